/*
 * Carries one shell from aiming to landing on three timers, which advance when the owner calls
 * UpdateShot. StartShot takes an aiming strategy and, after an optional delay, BeginAiming fixes
 * the ends of the flight and starts the aim and shadow timers together. The end of aiming starts
 * the flashing delay, and the end of that delay reports the landing through the callback given to
 * StartShot. StopShot breaks this chain at any point and hides the shell, so that the same object
 * can be started again.
 */
#include "game/enemies/mortar/MortarShot.h"

#include "core/time/DelayCall.h"
#include "engine/animation/Ease.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(MortarShot, Engine::Component);

namespace {

constexpr float CROSSHAIR_TURN = 90.0f;  // in degrees, over the aiming

}  // namespace

void MortarShot::Describe(Fields<MortarShot>& fields) {
    fields.Required("m_CrosshairAnchor", &MortarShot::m_CrosshairAnchor);
    fields.Optional("m_CrosshairScaleRange", &MortarShot::m_CrosshairScaleRange);
    fields.Required("m_CrosshairSprite", &MortarShot::m_CrosshairSprite);
    fields.Optional("m_StartColor", &MortarShot::m_StartColor);
    fields.Optional("m_EndColor", &MortarShot::m_EndColor);
    fields.Required("m_ShadowRenderer", &MortarShot::m_ShadowRenderer);
    fields.Required("m_ShadowAnchor", &MortarShot::m_ShadowAnchor);
    fields.Required("m_ShotOrigin", &MortarShot::m_ShotOrigin);
    fields.Required("m_ShotDestination", &MortarShot::m_ShotDestination);
    fields.Optional("m_WarningSFX", &MortarShot::m_WarningSFX);
}

// The timers are chained here: the end of aiming starts the shot delay, whose end lands the shell.
// The shadow timer has no end handler, because it drives the picture alone.
void MortarShot::Awake() {
    m_AimTimer.m_OnUpdate.Add(this, &MortarShot::UpdateAim);
    m_AimTimer.m_OnDone.Add(this, &MortarShot::OnAimDone);
    m_ShotDelayTimer.m_OnUpdate.Add(this, &MortarShot::UpdateFlash);
    m_ShotDelayTimer.m_OnDone.Add(this, &MortarShot::Land);
    m_ShadowTimer.m_OnUpdate.Add(this, &MortarShot::UpdateShadow);
}

void MortarShot::OnDestroy() {
    DelayCallUtilities::SafeCancel(m_DelayID);
}

Vector2 MortarShot::AimPosition() const {
    return Vectors::XY(m_CrosshairAnchor->Position());
}

void MortarShot::StartShot(std::unique_ptr<IAimingStrategy> aimingStrategy, float aimTime,
                           Ref<Transform> canonTransform, float delay, Done onDone) {
    m_AimingStrategy = std::move(aimingStrategy);
    m_CanonTransform = canonTransform;
    m_OnShotDone = std::move(onDone);
    // The strategy's later positions are worked out from where the crosshair stands, so it has to
    // be put at the starting point before aiming begins.
    MoveCrosshair(m_AimingStrategy->CurrentPosition());
    if (delay > 0.0f) {
        m_DelayID = DelayCall::BySeconds(delay, {this, [this, aimTime] { BeginAiming(aimTime); }});
    } else {
        BeginAiming(aimTime);
    }
}

void MortarShot::BeginAiming(float aimTime) {
    m_DelayID = -1;
    GetGameObject()->SetActive(true);
    // Depth orders the picture: the whole flight stays at the crosshair's, in front of the cars it passes over.
    const float depth = m_CrosshairAnchor->Position().z;
    m_ShotOrigin->SetPosition(Vectors::WithZ(m_CanonTransform->Position(), depth));
    m_ShotDestination->SetPosition(Vectors::WithZ(m_AimingStrategy->GetUpdatedPosition(AimPosition(), aimTime), depth));

    m_AimTimer.Start(aimTime);
    UpdateAim();
    // With an aim time of 1.5 seconds the shadow flies for 2, so it is three quarters of the way
    // when the flashing starts.
    m_ShadowTimer.Start(aimTime + SHOT_DELAY_TIME);
    UpdateShadow();
}

void MortarShot::UpdateShot() {
    // A delay that the end of aiming begins in this frame waits its whole time from there, so that the shell comes down
    // with its shadow, the aim time and half a second after it began to aim.
    const bool isDelaying = m_ShotDelayTimer.IsStarted();
    m_AimTimer.Update();
    if (isDelaying) m_ShotDelayTimer.Update();
    m_ShadowTimer.Update();
}

void MortarShot::StopShot() {
    m_AimTimer.Stop();
    m_ShotDelayTimer.Stop();
    m_ShadowTimer.Stop();
    DelayCallUtilities::SafeCancel(m_DelayID);
    // With the timers stopped, these two put back the starting look, so the next use does not open
    // with the last one's. Both return early on a shell that has never had a strategy.
    UpdateAim();
    UpdateShadow();
    m_OnShotDone = nullptr;
    GetGameObject()->SetActive(false);
}

void MortarShot::MoveCrosshair(Vector2 position) {
    m_CrosshairAnchor->SetPosition(Vectors::WithZ(position, m_CrosshairAnchor->Position().z));
}

void MortarShot::UpdateAim() {
    if (!m_AimingStrategy) return;
    m_AimingStrategy->UpdateTime(m_AimTimer.TimeSpent());
    MoveCrosshair(m_AimingStrategy->GetUpdatedPosition(AimPosition(), 0.0f));

    const float ratio = m_AimTimer.Ratio();
    // Halfway through aiming, the default range of 1 to 0.5 gives a scale of 0.75, and the
    // crosshair has turned 45 degrees.
    const float scale = Mathf::Lerp(m_CrosshairScaleRange.x, m_CrosshairScaleRange.y, ratio);
    m_CrosshairAnchor->SetLocalScale({scale, scale, 1.0f});
    m_CrosshairAnchor->SetLocalAngle(CROSSHAIR_TURN * ratio);
    m_CrosshairSprite->SetColor(Color::Lerp(m_StartColor, m_EndColor, ratio));
}

void MortarShot::OnAimDone() {
    AudioManager::Instance()->PlaySFX(m_WarningSFX);
    m_ShotDelayTimer.Start(SHOT_DELAY_TIME);
}

void MortarShot::UpdateFlash() {
    // The sine runs from -1 to 1 and is mapped to a blend of 0 to 1. At five waves per second, the
    // half second of delay shows two and a half of them.
    const float wave = std::sin(Time::GameTime() * 2.0f * Mathf::Pi * SHOT_DELAY_FLASH_FREQUENCY);
    m_CrosshairSprite->SetColor(Color::Lerp(m_StartColor, m_EndColor, (wave + 1.0f) / 2.0f));
}

void MortarShot::UpdateShadow() {
    if (!m_AimingStrategy) return;
    const float ratio = m_ShadowTimer.Ratio();
    // The height climbs from 0 to 1 at mid-flight and falls back to 0. At a ratio of 0.25 the
    // inner value is 0.5, which OutQuart lifts to 0.9375, for a scale of about 0.52. At 0.5 the
    // height is 1, so the change from start scale to end scale makes no jump.
    const float height = EvaluateEase(Ease::OutQuart, 1.0f - std::abs(2.0f * ratio - 1.0f));
    const float scale = Mathf::Lerp(ratio < 0.5f ? SHADOW_START_SCALE : SHADOW_END_SCALE, SHADOW_MID_SCALE, height);
    m_ShadowAnchor->SetLocalScale({scale, scale, 1.0f});
    m_ShadowRenderer->GetMaterial()->SetFloat(SHADOW_SHADER_PROPERTY,
                                              Mathf::Lerp(MIN_ALPHA_CUTOFF, MAX_ALPHA_CUTOFF, height));

    const bool chasesHero = dynamic_cast<const CarTargetAimingStrategy*>(m_AimingStrategy.get()) != nullptr;
    // A crosshair that chases the hero keeps moving, so the shadow heads for where it is now.
    // Other shells fly to the destination worked out when aiming began.
    const Ref<Transform> goal = chasesHero ? m_CrosshairAnchor : m_ShotDestination;
    m_ShadowAnchor->SetPosition(Vectors::Lerp(m_ShotOrigin->Position(), goal->Position(), ratio));
}

void MortarShot::Land() {
    // The callback is moved out before it runs, because its receiver may call StopShot, which
    // clears m_OnShotDone and would otherwise destroy the callback in the middle of its own call.
    std::exchange(m_OnShotDone, nullptr)(this);
}
