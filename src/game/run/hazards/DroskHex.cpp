/*
 * Shrinks the plate's top to nothing once it comes into view, then stretches the flat spikes up,
 * with a sound partway through. InternalInit sets the closed pose and subscribes BecameVisible,
 * which scales the timings by the hero's speed and starts the tweens and the sound timer. Update
 * must keep running for that timer to reach PlaySFX, and OnRemoved stops both.
 */
#include "game/run/hazards/DroskHex.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "game/player/car/PlayerCar.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/VisibilityUpdater.h"

using namespace Engine;

ENGINE_CLASS(DroskHex, GameEntityCollidable);

namespace {
constexpr float kSlowestSpeed = 5.0f;  // a hero that stands still would leave the spikes hidden for good
}  // namespace

void DroskHex::Describe(Fields<DroskHex>& fields) {
    fields.Required("m_VisibilityUpdater", &DroskHex::m_VisibilityUpdater);
    fields.Required("m_TopHexTransform", &DroskHex::m_TopHexTransform);
    fields.Required("m_SpikeTransform", &DroskHex::m_SpikeTransform);
    fields.Optional("m_SFXAnimationTimingRatio", &DroskHex::m_SFXAnimationTimingRatio);
    fields.Optional("m_AppearSFX", &DroskHex::m_AppearSFX);
}

void DroskHex::InternalInit() {
    GameEntityCollidable::InternalInit();
    // Removing first leaves one subscription when the same object is initialised again; two would
    // start every tween twice.
    m_VisibilityUpdater->RemoveBecameVisible({this, &DroskHex::BecameVisible});
    m_VisibilityUpdater->AddBecameVisible({this, &DroskHex::BecameVisible});
    m_TopHexTransform->SetLocalScale(Vectors::One);
    m_TopHexTransform->SetLocalPosition({0.0f, 0.0f, m_TopHexTransform->LocalPosition().z});
    m_TopHexTransform->SetRotation(Quaternions::Identity);
    m_SpikeTransform->SetLocalScale({1.0f, 0.0f, 1.0f});
}

void DroskHex::OnRemoved() {
    GameEntityCollidable::OnRemoved();
    Tweens::KillAllUnder(GetGameObject());
    m_SFXDelayTimer.Stop();
}

void DroskHex::BecameVisible() {
    // At speed 40 the factor is 20 / 40 = 0.5, so the shrink takes 0.225 s. At 5 or below it stays
    // at 4, giving 1.8 s.
    const float slowness = ANIMATED_FOR_CAR_SPEED / std::max(GetPlayerCar()->VerticalSpeed(), kSlowestSpeed);
    const float delay = ANIMATION_DELAY * slowness;
    const float shrink = ANIMATION_TIME * slowness;
    const float rise = SPIKE_ANIMATION_DURATION * slowness;
    Tweens::Scale(m_TopHexTransform, Vectors::Zero, shrink).SetDelay(delay).SetEase(Ease::InCirc);
    Tweens::ScaleY(m_SpikeTransform, 1.0f, rise).SetDelay(delay + shrink).SetEase(Ease::OutElastic);

    if (m_SFXAnimationTimingRatio <= 0.0f) return PlaySFX();
    // The plate can come into view more than once, and handlers left from the last time would play
    // the sound again.
    m_SFXDelayTimer.m_OnDone.Clear();
    m_SFXDelayTimer.m_OnDone.Add(this, &DroskHex::PlaySFX);
    // At speed 20 and ratio 0.5 this is (0.15 + 0.45 + 1.0) * 0.5 = 0.8 s, which is 0.2 s into the
    // rise.
    m_SFXDelayTimer.Start((delay + shrink + rise) * m_SFXAnimationTimingRatio);
}

void DroskHex::PlaySFX() {
    if (m_AppearSFX.empty()) return;
    AudioManager::Instance()->PlaySequentialAudio(m_AppearSFX, SPIKE_AUDIO_INTERVAL, AUDIO_KEY,
                                                  GetTransform()->Position().x, MAX_QUEUED_AUDIO_CLIPS);
}
