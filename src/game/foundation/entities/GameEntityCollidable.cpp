/*
 * Turns a placed entity into something that can be struck, dodged or narrowly missed. InternalInit
 * resets it and registers it for physics steps, which watch for the player passing and move a
 * struck entity along. A strike by a car goes through DoTriggerEnter to OnDestroyEntity, which
 * swaps the visuals, starts effects and sliding, and reports to the missions. m_HasTriggered is
 * shared by all these paths: once a hit, an avoid or a near miss has set it, the other rewards are
 * off until the next placement.
 */
#include "game/foundation/entities/GameEntityCollidable.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/score/ScoreEvent.h"
#include "media/audio/AudioManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(GameEntityCollidable, GameEntity);
ENGINE_CLASS(IndestructibleObject, GameEntityCollidable);

namespace {

constexpr float kSoundSequenceResetTime = 1.0f;

float HalfHeight(const Transform& transform, const Collider2D& collider) {
    return collider.GetBounds().Size().y * transform.WorldScale().y * 0.5f;
}

}  // namespace

void GameEntityCollidable::Describe(Fields<GameEntityCollidable>& fields) {
    using Self = GameEntityCollidable;
    fields.Optional("m_PreCollisionVisuals", &Self::m_PreCollisionVisuals);
    fields.Optional("m_PostCollisionVisuals", &Self::m_PostCollisionVisuals);
    fields.Optional("m_Collider", &Self::m_Collider);
    fields.Optional("m_SubEntities", &Self::m_SubEntities);
    fields.Optional("m_ReactionType", &Self::m_ReactionType);
    fields.Optional("m_Radius", &Self::m_Radius);
    fields.Optional("m_VelocityMultiplier", &Self::m_VelocityMultiplier);
    fields.Optional("m_RotationMultiplier", &Self::m_RotationMultiplier);
    fields.Optional("m_ParticleDistanceEmissionsMultiplier", &Self::m_ParticleDistanceEmissionsMultiplier);
    fields.Optional("m_SlideFriction", &Self::m_SlideFriction);
    fields.Optional("m_VelocityAffectsParticlesSpeed", &Self::m_VelocityAffectsParticlesSpeed);
    fields.Optional("m_ReactionSFXs", &Self::m_ReactionSFXs);
    fields.Optional("m_PlaySFXSequentially", &Self::m_PlaySFXSequentially);
    fields.Optional("m_RepeatSFXSequence", &Self::m_RepeatSFXSequence);
    fields.Optional("m_PlayAllSFXSimultaneous", &Self::m_PlayAllSFXSimultaneous);
    fields.Optional("m_SFXReplayClampOverride", &Self::m_SFXReplayClampOverride);
}

void GameEntityCollidable::Awake() {
    GameEntity::Awake();
    // Slides move the parts, so their places are stored once here, and InternalInit puts them back
    // for each placement.
    for (const Ref<GameEntityCollidable>& part : m_SubEntities) part->CacheStartingPosition();
    if (HasSoundSequence() && !AudioManager::IsInstanceNull()) {
        AudioManager::Instance()->RegisterSequentialSFX(ID(), m_ReactionSFXs, m_RepeatSFXSequence,
                                                        kSoundSequenceResetTime);
    }
}

void GameEntityCollidable::OnDestroy() {
    GameEntity::OnDestroy();
    // Also done in OnRemoved; this covers an entity destroyed while still on the road.
    m_PhysicsSteps.Unregister();
    if (HasSoundSequence() && !AudioManager::IsInstanceNull()) AudioManager::Instance()->ClearSequentialSFX(ID());
}

float GameEntityCollidable::Radius() const {
    return m_Radius * GetTransform()->WorldScale().x;
}

void GameEntityCollidable::CacheStartingPosition() {
    m_StartingLocalPosition = GetTransform()->LocalPosition();
}

void GameEntityCollidable::RestoreStartingPosition() {
    GetTransform()->SetLocalPosition(m_StartingLocalPosition);
}

void GameEntityCollidable::InternalInit() {
    ShowLook(false);
    if (m_BakedInParticles) m_BakedInParticles->Stop();
    if (m_Collider) {
        // Off and on again, so that its contacts start afresh.
        m_Collider->SetEnabled(false);
        m_Collider->SetEnabled(true);
    }
    // Clears what the last placement left. With m_HasTriggered still set, the entity could score
    // neither an avoid nor a near miss.
    m_HasTriggered = false;
    m_TriggeredNearMiss = false;
    m_Velocity = Vector2(0.0f);
    for (const Ref<GameEntityCollidable>& part : m_SubEntities) {
        part->RestoreStartingPosition();
        // No segment state is passed, so the parts take their attributes at difficulty 0.
        part->Initialize(Colorizer);
    }
    // Registered before Initialize has finished; OnPhysicsUpdate does nothing until IsInitialized
    // is true.
    m_PhysicsSteps.Register(this);
}

void GameEntityCollidable::OnRemoved() {
    GameEntity::OnRemoved();
    for (const Ref<GameEntityCollidable>& part : m_SubEntities) {
        // A part that is also among m_ChildEntities was removed by the base call above, and the
        // test keeps it from being removed twice.
        if (part->IsInitialized()) part->OnRemoved();
    }
    m_PhysicsSteps.Unregister();
}

void GameEntityCollidable::ShowLook(bool isWrecked) {
    if (m_PreCollisionVisuals) m_PreCollisionVisuals->SetActive(!isWrecked);
    if (m_PostCollisionVisuals) m_PostCollisionVisuals->SetActive(isWrecked);
}

void GameEntityCollidable::OnPhysicsUpdate() {
    if (!IsInitialized()) return;
    // The sign of NearMissRadius decides which check applies: a negative radius leaves only the
    // avoid, and 0 or more leaves only the near miss.
    CheckAvoid();
    CheckNearMiss();
    if (m_HasTriggered && m_ReactionType != eReactionType::NONE) StepSlide();
}

bool GameEntityCollidable::IsAheadOfPlayer() {
    const Ref<PlayerCar> player = GetPlayerCar();
    const Ref<Collider2D> playerCollider = player ? player->Collider() : nullptr;
    // With no player or collider to compare, the entity counts as ahead, so that nothing is scored
    // for passing it.
    if (!playerCollider || !m_Collider) return true;
    const float top = GetTransform()->Position().y + HalfHeight(*GetTransform(), *m_Collider);
    // It stays ahead until its top is level with or below the player's bottom edge. A top at 11 is
    // ahead of a player at 12.5 with half height 2, whose bottom is 10.5, but not of one at 14,
    // whose bottom is 12.
    return top > player->GetTransform()->Position().y - HalfHeight(*player->GetTransform(), *playerCollider);
}

void GameEntityCollidable::CheckAvoid() {
    const bool scoresAvoid = AttributeData.ScoreOnAvoid || AttributeData.IsInstaKill;
    if (m_HasTriggered || !scoresAvoid || AttributeData.NearMissRadius >= 0.0f) return;
    if (IsAheadOfPlayer() || !GetGameObject()->IsActiveInHierarchy()) return;
    DispatchScoreEvent(eScoreType::ENTITY_AVOID);
    m_HasTriggered = true;
}

void GameEntityCollidable::CheckNearMiss() {
    if (m_HasTriggered || AttributeData.NearMissRadius < 0.0f || !GetPlayerCar()) return;
    // A near miss takes two stages. Coming within the radius only arms it, and the reward follows
    // once the player is past. A hit in between sets m_HasTriggered through BecomeWreck, and the
    // reward is lost.
    if (m_TriggeredNearMiss) {
        if (IsAheadOfPlayer()) return;
        OnNearMiss();
        m_HasTriggered = true;
        return;
    }
    const Vector2 toPlayer = GetPlayerCar()->GetTransform()->Position() - GetTransform()->Position();
    // Measured between the two positions, not the collider edges. With radius 5, an offset of (3,
    // 4) has length 5 and still arms it.
    if (glm::length(toPlayer) > AttributeData.NearMissRadius || !IsAheadOfPlayer()) return;
    m_TriggeredNearMiss = true;
    OnNearMissTriggered();
}

void GameEntityCollidable::OnNearMiss() {
    DispatchScoreEvent(eScoreType::NEAR_MISS);
    // Sent even when a ScoreModifier of 0 holds back the score event above.
    MissionEvent::ForMission(NearMissMissionKey()).Dispatch();
}

void GameEntityCollidable::DoTriggerEnter(ICollisionHandler& other) {
    const bool isPlayer = other.ColliderType() == eColliderType::PLAYER_CAR;
    if (!isPlayer && other.ColliderType() != eColliderType::ENEMY_CAR) return;

    if (const Ref<Collider2D> striker = other.Collider(); striker && m_Collider) {
        const Ref<Rigidbody2D> body = striker->AttachedRigidbody();
        // A striker without a rigidbody counts as standing still, so the impulse is zero.
        OnDestroyEntity(body ? body->Velocity() : Vector2(0.0f), striker->Distance(*m_Collider).pointA);
    }
    const bool isHarmless = AttributeData.DamageAmountOnCollision == 0 && !AttributeData.IsInstaKill;
    // Only harmless things pay for being hit, and only when the player hits them: an enemy car
    // wrecks the entity without a score, and so does a player who takes damage from it.
    if (isPlayer && isHarmless && ColliderType() != eColliderType::PICKUP) DispatchScoreEvent(eScoreType::ENTITY_HIT);
}

void GameEntityCollidable::BecomeWreck() {
    m_HasTriggered = true;
    m_TriggeredNearMiss = false;
    ShowLook(true);
    // The wreck takes no further contacts. InternalInit enables the collider again for the next
    // placement.
    if (m_Collider) m_Collider->SetEnabled(false);
}

void GameEntityCollidable::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    BecomeWreck();
    if (m_BakedInParticles) PlayBakedInParticles(velocity, contactPoint);
    PlayPooledParticles(m_OnDestroyedPooledParticles, GetTransform()->Position());
    // Each part goes through its own full destruction with the same velocity and contact point,
    // including its own slide, mission report and sounds.
    for (const Ref<GameEntityCollidable>& part : m_SubEntities) part->OnDestroyEntity(velocity, contactPoint);
    if (m_ReactionType != eReactionType::NONE) StartSlide(velocity, contactPoint);
    ReportDestruction();
    PlayReactionSounds();
}

void GameEntityCollidable::PlayBakedInParticles(Vector2 velocity, Vector2 contactPoint) {
    if (m_VelocityAffectsParticlesSpeed) {
        for (const auto& system :
             m_BakedInParticles->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
            system->Settings().speed.max = glm::length(velocity) * PARTICLE_VELOCITY_MAGNITUDE;
        }
        const Ref<Transform> emitter = m_BakedInParticles->GetTransform();
        // Turns the emitter so that its up axis points at the contact.
        emitter->SetUp({contactPoint - Vector2(emitter->Position()), 0.0f});
    }
    m_BakedInParticles->GetGameObject()->SetActive(true);
    m_BakedInParticles->Play();
}

void GameEntityCollidable::StartSlide(Vector2 impulse, Vector2 contactPoint) {
    // The entity is pushed away from the contact, not along the striker's path. For an entity at
    // (0, 0) touched at (0, -1) the direction is (0, 1).
    const Vector2 direction = Vectors::Normalized(Vector2(GetTransform()->Position()) - contactPoint);
    // The share of the impulse is the cosine between push and impulse: (0, 20) gives 1 in that
    // example and (20, 0) gives 0. The floor applies to glancing blows, and to a negative cosine.
    const float transfer = std::max(MIN_VELOCITY_TRANSFER, glm::dot(direction, Vectors::Normalized(impulse)));
    m_Velocity = direction * transfer * glm::length(impulse) * m_VelocityMultiplier;
    // A contact exactly at the entity's position gives no direction to turn to.
    if (m_ReactionType == eReactionType::SLIDE && direction != Vector2(0.0f)) GetTransform()->SetUp({direction, 0.0f});
}

void GameEntityCollidable::StepSlide() {
    // An avoid or a near miss also sets m_HasTriggered but starts no slide, so such an entity
    // stops here.
    if (m_Velocity == Vector2(0.0f)) return;
    const Vector2 displacement = m_Velocity * Time::DeltaTime();
    GetTransform()->Translate({displacement, 0.0f});
    if (m_BakedInParticles) {
        // Emission follows the distance covered, not time: 0.5 units with a multiplier of 10 emit
        // 5 particles.
        m_BakedInParticles->Emit(Mathf::ToInt(glm::length(displacement) * m_ParticleDistanceEmissionsMultiplier));
    }

    // m_SlideFriction is the share of speed left after one second, so the step length does not
    // alter the decay. At 0.25, a step of half a second keeps 0.5, and two of them keep 0.25.
    m_Velocity *= std::pow(m_SlideFriction, Time::DeltaTime());
    // Decay by a factor only approaches zero, so a small remainder is cut off to end the slide and
    // its particles.
    if (glm::length(m_Velocity) > NO_VELOCITY_THRESHOLD) return;
    m_Velocity = Vector2(0.0f);
    if (m_BakedInParticles) m_BakedInParticles->Stop();
}

void GameEntityCollidable::ReportDestruction() {
    MissionEvent event = MissionEvent::ForObject(Data->m_AttributeID);
    // The player's state is added only when there is a player; the event goes out either way.
    if (const Ref<PlayerCar> player = GetPlayerCar())
        event.With(MissionsUtilities::PLAYER_STATE, player->Context()->StateValue());
    event.Dispatch();
}

Ref<AudioClip> GameEntityCollidable::PickClip(const std::vector<Ref<AudioClip>>& clips) const {
    // Callers must expect null, which comes back both for an empty list and before a random has
    // been seeded.
    if (clips.empty() || !m_Random) return nullptr;
    return clips[m_Random->Range(0, static_cast<int>(clips.size()))];
}

void GameEntityCollidable::PlayReactionSounds() {
    if (m_ReactionSFXs.empty()) return;
    const Ref<AudioManager> audio = AudioManager::Instance();
    const float x = GetTransform()->Position().x;
    // The flags are tried in order, so playing all at once outranks the sequence, and with neither
    // set one clip is picked at random.
    if (m_PlayAllSFXSimultaneous) {
        const float interval =
            m_SFXReplayClampOverride > 0.0f ? m_SFXReplayClampOverride : AudioManager::DEFAULT_CLAMP_INTERVAL;
        for (const Ref<AudioClip>& clip : m_ReactionSFXs) audio->PlaySFXClamped(clip, interval);
    } else if (m_PlaySFXSequentially) {
        audio->PlaySequentialAudio(ID(), true, x);
    } else if (const Ref<AudioClip> clip = PickClip(m_ReactionSFXs)) {
        audio->PlayPaningSFX(clip, x);
    }
}

void GameEntityCollidable::OnTriggerEnter2D(Collider2D& other) {
    // The callbacks from here on share a pattern: the entity's own handling comes first, then the
    // contact goes to CollisionMediator. A trigger callback names only the other collider, so
    // m_Collider is passed along as this side.
    OnTriggerEnter(*this, other);
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}

void GameEntityCollidable::OnCollisionEnter2D(const Collision2D& collision) {
    OnCollisionEnter(*this, collision);
    CollisionMediator::Instance()->AddCollisionEnter2D(collision);
}

void GameEntityCollidable::OnTriggerStay2D(Collider2D& other) {
    OnTriggerStay(*this, other);
    CollisionMediator::Instance()->AddTriggerStay2D(m_Collider, other);
}

void GameEntityCollidable::OnCollisionStay2D(const Collision2D& collision) {
    OnCollisionStay(*this, collision);
    CollisionMediator::Instance()->AddCollisionStay2D(collision);
}

void GameEntityCollidable::OnTriggerExit2D(Collider2D& other) {
    OnTriggerExit(*this, other);
    CollisionMediator::Instance()->AddTriggerExit2D(m_Collider, other);
}

void GameEntityCollidable::OnCollisionExit2D(const Collision2D& collision) {
    OnCollisionExit(*this, collision);
    CollisionMediator::Instance()->AddCollisionExit2D(collision);
}
