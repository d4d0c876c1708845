/*
 * Prepares a traffic car for each use, plays its passing sounds and throws it aside when it is
 * destroyed. InternalInit picks a variant, ShowVisual matches the companion, collider and
 * visibility updater to it, and the effects start a frame later. Physics updates fit the whoosh to
 * the player's distance. A crash halts the rail and starts tweens, which OnRemoved kills so that
 * they do not run on into the next use. The list of recent variants is application state shared
 * between cars.
 */
#include "game/run/hazards/CivilianCar.h"

#include <deque>

#include "engine/animation/tween/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AppState.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/motion/OnRailMovement.h"
#include "game/run/pause/PauseController.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

ENGINE_CLASS(CivilianCar, GameEntityCollidable);

namespace {

constexpr float WHOOSH_FADE_IN_TIME = 0.3f;
constexpr Vector2 WHOOSH_X_RANGE{2.0f, 0.5f};   // the sideways gap at which it is silent, and at its loudest
constexpr Vector2 WHOOSH_Y_RANGE{-1.5f, 2.0f};  // the hero's nose past the car's tail at its start, and at its end
constexpr float HORN_SFX_TRIGGER_CHANCE = 0.6f;
constexpr float COLLISION_ANIMATION_TIME = 0.35f;
constexpr size_t RANDOM_VISUAL_QUEUE_SIZE = 5;
constexpr float kDepth = -8.0f;

// Names of the variants picked last, oldest first. Sharing them keeps different cars from
// repeating each other's looks.
struct Traffic {
    std::deque<std::string> pastVisuals;
};

// Gives 0 at range.x and 1 at range.y, also for a falling range, and is not clamped: in {2.0, 0.5}
// a gap of 1.25 gives 0.5 and a gap of 3.5 gives -1. UpdateWhoosh uses the values outside 0 to 1
// to tell that the car is out of range.
float RatioIn(Vector2 range, float value) {
    return (value - range.x) / (range.y - range.x);
}

}  // namespace

void CivilianCar::Describe(Fields<CivilianCar>& fields) {
    fields.Required("m_OnRails", &CivilianCar::m_OnRails);
    fields.Optional("CollisionRotationAngleRange", &CivilianCar::CollisionRotationAngleRange);
    fields.Optional("CollisionMoveDistanceRange", &CivilianCar::CollisionMoveDistanceRange);
    fields.Optional("m_IsCivilianTruck", &CivilianCar::m_IsCivilianTruck);
    fields.Optional("m_UseSegmentDepth", &CivilianCar::m_UseSegmentDepth);
    fields.Required("m_RandomVisuals", &CivilianCar::m_RandomVisuals);
    fields.Optional("m_RandomBrokenVisuals", &CivilianCar::m_RandomBrokenVisuals);
    fields.Required("m_RandomVisualColliders", &CivilianCar::m_RandomVisualColliders);
    fields.Optional("m_ObjectsVFX", &CivilianCar::m_ObjectsVFX);
    fields.Optional("m_ParticlesVFX", &CivilianCar::m_ParticlesVFX);
    fields.Optional("m_TireTracks", &CivilianCar::m_TireTracks);
    fields.Optional("m_HornHonkingSFX", &CivilianCar::m_HornHonkingSFX);
    fields.Optional("m_WhooshSFX", &CivilianCar::m_WhooshSFX);
}

std::string CivilianCar::NearMissMissionKey() const {
    return m_IsCivilianTruck ? "MissionTruckLuck" : "MissionSundayDriver";
}

void CivilianCar::InternalInit() {
    GameEntityCollidable::InternalInit();
    // Gives the previous companion's sprites back the alphas a crash faded out. It must precede
    // ShowVisual, which clears that list and records the sprites' current alphas as the new full
    // values.
    FadeCompanion(0.0f);
    ShowVisual(SelectRandomVisual());
    StartRoutine(StartEffectsNextFrame());
    if (!m_UseSegmentDepth) GetTransform()->SetPosition(Vectors::WithZ(GetTransform()->Position(), kDepth));
}

void CivilianCar::OnRemoved() {
    GameEntityCollidable::OnRemoved();
    Tweens::KillAllUnder(GetGameObject());
    SetEffects(false);
    m_WhooshAudioSource = nullptr;
}

int CivilianCar::SelectRandomVisual() {
    std::deque<std::string>& pastVisuals = AppState<Traffic>().pastVisuals;
    const int count = static_cast<int>(m_RandomVisuals.size());
    const int start = m_Random->Range(0, count);
    // Walks round from a random start to the first variant whose name is not in the queue: with
    // four variants and start 2 it tries 2, 3, 0, 1.
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        const std::string& name = m_RandomVisuals[index]->Name();
        if (std::ranges::count(pastVisuals, name) > 0) continue;
        pastVisuals.push_back(name);
        if (pastVisuals.size() > RANDOM_VISUAL_QUEUE_SIZE) pastVisuals.pop_front();
        return index;
    }
    // Every variant was shown recently, so the random one is repeated and the queue stays
    // unchanged.
    return start;
}

void CivilianCar::ShowVisual(int index) {
    for (int i = 0; i < std::ssize(m_RandomVisuals); ++i) m_RandomVisuals[i]->SetActive(i == index);
    m_TargetFadeAlphas.clear();
    for (int i = 0; i < std::ssize(m_RandomBrokenVisuals); ++i) {
        const Ref<GameObject> companion = m_RandomBrokenVisuals[i];
        if (companion) companion->SetActive(i == index);
        // A variant may have no companion: the list may be shorter than the visuals or hold null
        // entries.
        if (!companion || i != index) continue;
        for (const Ref<TavixSprite>& sprite : companion->GetComponentsInChildren<TavixSprite>()) {
            m_TargetFadeAlphas.emplace_back(sprite, sprite->Alpha());
        }
    }
    m_OnRails->ChangeVisibilityUpdater(m_RandomVisuals[index]->GetComponent<VisibilityUpdater>());
    // Each variant needs its own collider entry, since at() throws when the index is out of range.
    if (m_Collider) m_RandomVisualColliders.at(index).UnboxData(*m_Collider, false);
}

void CivilianCar::FadeCompanion(float progress) {
    // Fades from each sprite's own alpha, so a sprite at 0.6 stands at 0.3 when progress is 0.5.
    for (const auto& [sprite, alpha] : m_TargetFadeAlphas) sprite->SetAlpha(Mathf::Lerp(alpha, 0.0f, progress));
}

// A frame late, so that no trail leads here from where the car was last used.
Routine CivilianCar::StartEffectsNextFrame() {
    co_await WaitForNextFrame();
    SetEffects(true);
}

void CivilianCar::SetEffects(bool areOn) {
    // Tracks are cleared on switching off as well as on, so none remain from before.
    for (const Ref<TrailRenderer>& track : m_TireTracks) track->Clear();
    for (const Ref<GameObject>& effect : m_ObjectsVFX) effect->SetActive(areOn);
    for (const Ref<ParticleSystem>& particles : m_ParticlesVFX) areOn ? particles->Play() : particles->Stop();
}

void CivilianCar::OnPhysicsUpdate() {
    GameEntityCollidable::OnPhysicsUpdate();
    if (!IsInitialized() || m_WhooshSFX.empty() || !GetPlayerCar() || !m_Collider->IsEnabled()) return;
    // The pause controller may be absent, which counts as not paused.
    const Ref<PauseController> pause = InGameServiceLocator::Find<PauseController>();
    if (GetPlayerCar()->Health()->CurrentHealth() > 0.0f && !(pause && pause->IsPaused())) UpdateWhoosh();
}

void CivilianCar::UpdateWhoosh() {
    m_WhooshFadeInTimer.Update();
    const Bounds player = GetPlayerCar()->Collider()->GetBounds();
    const Bounds car = m_Collider->GetBounds();
    // Sideways distance between the two edges, negative when they overlap. Centres 3 apart with
    // half-widths of 1 leave a gap of 1, a closeness of about 0.67.
    const float gap = std::abs(player.center.x - car.center.x) - player.extents.x - car.extents.x;
    const float closeness = RatioIn(WHOOSH_X_RANGE, gap);
    // A playing whoosh only has its volume adjusted. The timer's ratio makes it rise from silence
    // instead of starting abruptly.
    if (m_WhooshAudioSource && m_WhooshAudioSource->IsPlaying()) {
        return m_WhooshAudioSource->SetVolume(Mathf::Clamp01(closeness) * m_WhooshFadeInTimer.Ratio());
    }

    m_WhooshAudioSource = nullptr;
    // A nose 0.25 past the tail gives (0.25 + 1.5) / 3.5 = 0.5, the middle of the pass.
    const float passed = RatioIn(WHOOSH_Y_RANGE, player.Max().y - car.Min().y);
    if (passed < 0.0f || passed > 1.0f || closeness <= 0.0f) return;
    const Ref<AudioClip> clip = PickClip(m_WhooshSFX);
    m_WhooshAudioSource = AudioManager::Instance()->PlayPaningSFX(clip, car.center.x);
    if (!m_WhooshAudioSource) return;
    // Starts the clip as far in as the pass has come, so a whoosh that begins late still fits: at
    // 0.5 a clip of 2 s starts at 1 s.
    m_WhooshAudioSource->SetTime(passed * clip->Length());
    m_WhooshAudioSource->SetVolume(0.0f);
    m_WhooshFadeInTimer.Start(WHOOSH_FADE_IN_TIME);
}

void CivilianCar::OnNearMiss() {
    GameEntityCollidable::OnNearMiss();
    // A draw above 0.6 leaves the near miss without a horn.
    if (m_HornHonkingSFX.empty() || m_Random->value() > HORN_SFX_TRIGGER_CHANCE) return;
    AudioManager::Instance()->PlayPaningSFX(PickClip(m_HornHonkingSFX), GetTransform()->Position().x);
}

void CivilianCar::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    GameEntityCollidable::OnDestroyEntity(velocity, contactPoint);
    KnockAside();
    // Empties the member while stopping the sound, so the car keeps no hold on a finished source.
    if (const Ref<AudioSource> whoosh = std::exchange(m_WhooshAudioSource, nullptr)) whoosh->Stop();
}

void CivilianCar::KnockAside() {
    const Ref<Transform> transform = GetTransform();
    const Vector2 away =
        Vectors::Normalized(Vector2(transform->Position() - GetPlayerCar()->GetTransform()->Position()));
    const float distance = m_Random->Range(CollisionMoveDistanceRange.x, CollisionMoveDistanceRange.y);
    const float spin = m_Random->Range(CollisionRotationAngleRange.x, CollisionRotationAngleRange.y);

    // Local, since the world may be shifted meanwhile.
    Tweens::LocalMove(transform, transform->LocalPosition() + Vector3(away * distance, 0.0f), COLLISION_ANIMATION_TIME);
    // The spin follows the side of the push: with a spin of 20, a car pushed to the right turns by
    // -20 and one pushed to the left by 20.
    Tweens::Rotate(transform, {0.0f, 0.0f, away.x > 0.0f ? -spin : spin}, COLLISION_ANIMATION_TIME);
    // InQuad starts slowly: at half the time progress is 0.25, so the companion still has three
    // quarters of its alpha.
    Tweens::Value(0.0f, 1.0f, COLLISION_ANIMATION_TIME, {this, &CivilianCar::FadeCompanion}).SetEase(Ease::InQuad);
    SetEffects(false);
    // Leaves the car's motion to the tweens, which rail movement would otherwise work against.
    m_OnRails->SetIsMovementEnabled(false);
}
