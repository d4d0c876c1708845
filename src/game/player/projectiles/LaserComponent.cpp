/*
 * Holds a beam on a muzzle: each fixed step copies the muzzle's pose, casts rays for the nearest
 * wall, then sizes the warning look or the beam look by the time since launch. Launch brings every
 * look to zero size and keeps the collider off until the warning is over. Contacts come from the
 * collider relays, and a map from collider to waiting time turns them into an entering hit and
 * then paced repeat hits for the collision mediator. The drone variant adds two side rays that
 * watch for the player and reports at most one near miss per launch.
 */
#include "game/player/projectiles/LaserComponent.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/loop/PhysicsUpdateController.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(LaserComponent, ProjectileComponent);
ENGINE_CLASS(DroneLaserComponent, LaserComponent);

void LaserComponent::Describe(Fields<LaserComponent>& fields) {
    fields.Optional("m_BeamWidth", &LaserComponent::m_BeamWidth);
    fields.Optional("m_BeamVisualScaler", &LaserComponent::m_BeamVisualScaler);
    // The steps use the two primary looks without a null check, so they are required; the
    // secondary looks are tested before use.
    fields.Required("m_WarningVisual", &LaserComponent::m_WarningVisual);
    fields.Required("m_BeamVisual", &LaserComponent::m_BeamVisual);
    fields.Optional("m_SecondaryWarningVisual", &LaserComponent::m_SecondaryWarningVisual);
    fields.Optional("m_SecondaryBeamVisual", &LaserComponent::m_SecondaryBeamVisual);
    fields.Required("m_BeamCollider", &LaserComponent::m_BeamCollider);
    fields.Optional("m_SecondaryBeamCollider", &LaserComponent::m_SecondaryBeamCollider);
    fields.Optional("m_HitsPerSecond", &LaserComponent::m_HitsPerSecond);
    fields.Optional("m_WarningTime", &LaserComponent::m_WarningTime);
    fields.Optional("m_StartSFX", &LaserComponent::m_StartSFX);
    fields.Optional("m_LoopSFX", &LaserComponent::m_LoopSFX);
    fields.Optional("m_EndSFX", &LaserComponent::m_EndSFX);
}

void LaserComponent::Awake() {
    for (const Ref<LaserCollider>& relay : {m_BeamCollider, m_SecondaryBeamCollider}) {
        if (!relay) continue;
        relay->TriggerEnter.Add(this, &LaserComponent::OnBeamEnter);
        relay->TriggerStay.Add(this, &LaserComponent::OnBeamStay);
    }
    m_LayerMask = LayerMask::Of({INDESTRUCITBLE_WALL_LAYER});
    // This offset and the hit interval are worked out once from the authored fields, so a later
    // change to those would not reach them. Four hits per second give 0.25 seconds between hits.
    m_WidthOffset = {m_BeamWidth * 0.5f, 0.0f, 0.0f};
    m_TimeBetweenDamageHits = 1.0f / static_cast<float>(m_HitsPerSecond);
    m_ParticleDelayTimer.m_OnDone.Add(this, [this] { m_CanShowParticles = true; });
}

void LaserComponent::Update() {
    m_ParticleDelayTimer.Update();
}

void LaserComponent::OnDestroy() {
    for (const Ref<LaserCollider>& relay : {m_BeamCollider, m_SecondaryBeamCollider}) {
        if (!relay) continue;
        relay->TriggerEnter.RemoveAll(this);
        relay->TriggerStay.RemoveAll(this);
    }
    m_ParticleDelayTimer.m_OnDone.Clear();
}

// The base launch switches the collider on, so it has to run before the line here that switches it
// off. playSFX reaches only the base's appear sound; the looping sound starts with the beam
// whatever its value.
void LaserComponent::Init(float lifetime, float speed, float damage, bool playSFX) {
    ProjectileComponent::Init(lifetime, speed, damage, playSFX);
    m_HasPlayedSFX = false;
    m_TotalTime = lifetime;
    m_CanShowParticles = true;
    m_Collider->SetEnabled(false);
    m_CurrentBeamLength = m_CurrentBeamWidth = 0.0f;
    m_CurrentWarningVisual = m_WarningVisual;
    m_CurrentBeamVisual = m_BeamVisual;
    for (const auto& look : {m_WarningVisual, m_BeamVisual, m_SecondaryWarningVisual, m_SecondaryBeamVisual}) {
        if (!look) continue;
        look->UpdateDimensions(0.0f, 0.0f);
        Hide(look);
    }
    m_TimeSinceLastDamageHit.clear();
}

// The type of the fourth argument picks the overload: a float is a warning time, a bool the sound
// flag. The inner call passes a bool and is virtual, so a derived class's override runs too.
void LaserComponent::Init(float lifetime, float speed, float damage, float warningTime) {
    if (warningTime > 0.0f) m_WarningTime = warningTime;
    Init(lifetime, speed, damage, true);
}

void LaserComponent::ExtendByDuration(float duration) {
    SetLifetime(m_TotalTime = duration);
}

void LaserComponent::SwitchToPrimaryVisual() {
    m_CurrentWarningVisual = m_WarningVisual;
    m_CurrentBeamVisual = m_BeamVisual;
    Hide(m_SecondaryWarningVisual);
    Hide(m_SecondaryBeamVisual);
}

// A beam without a boosted look for its warning or for its beam keeps the plain one there.
void LaserComponent::SwitchToSecondaryVisual() {
    if (m_SecondaryWarningVisual) {
        m_CurrentWarningVisual = m_SecondaryWarningVisual;
        Hide(m_WarningVisual);
    }
    if (m_SecondaryBeamVisual) {
        m_CurrentBeamVisual = m_SecondaryBeamVisual;
        Hide(m_BeamVisual);
    }
}

void LaserComponent::Hide(const Ref<LaserBeamVisual>& look) {
    if (look) look->GetGameObject()->SetActive(false);
}

void LaserComponent::FixedUpdateProjectileComponent(float deltaTime) {
    // A collider that is gone or switched off loses its entry, so if it comes back it counts as
    // new and takes an entering hit again.
    std::erase_if(m_TimeSinceLastDamageHit,
                  [](const auto& hit) { return !hit.first || !hit.first->IsActiveAndEnabled(); });
    if (ElapsedTime() > m_WarningTime) m_Collider->SetEnabled(true);
    // The pose must be taken before the rays are cast, since they start from this transform and
    // follow its up direction.
    if (const Ref<Transform> muzzle = FollowTransform()) {
        GetTransform()->SetUp(muzzle->Up());
        GetTransform()->SetPosition(muzzle->Position());
        m_FiringLocationRotation = {0.0f, 0.0f, GetTransform()->EulerAngles().z};
        GetTransform()->SetEulerAngles(m_FiringLocationRotation);
    }
    m_TargetBeamLength = TargetLength();
    // The base step is not called here, so m_Speed lengthens the beam instead of moving it: a
    // speed of 100 and a step of 0.02 add 2 units.
    const float growth = m_Speed * deltaTime;
    ElapsedTime() < m_WarningTime ? UpdateWarning(growth) : UpdateBeam(growth);
}

// The middle ray decides, unless a wall's corner cuts a side of the beam off well before it.
float LaserComponent::TargetLength() const {
    const auto reach = [&](float side) {
        // m_WidthOffset is already half the width, so the side rays start an eighth of the width
        // from the middle, 0.125 for a width of 1.
        const Vector2 origin = Vectors::XY(GetTransform()->Position() + side * m_WidthOffset * 0.25f);
        const auto hit = Physics2D::Raycast(origin, GetTransform()->Up(), MAX_BEAM_LENGTH, m_LayerMask);
        return hit ? hit->distance : MAX_BEAM_LENGTH;
    };
    const float middle = reach(0.0f);
    const float shortest = std::min({middle, reach(-1.0f), reach(1.0f)});
    // With a width of 1, a middle reach of 10 and a side reach of 9.5 give 10, while a side reach
    // of 9 gives 9.
    return middle - shortest > 0.75f * m_BeamWidth ? shortest : middle;
}

void LaserComponent::UpdateWarning(float growth) {
    m_CurrentWarningVisual->GetGameObject()->SetActive(true);
    Hide(m_CurrentBeamVisual);
    // Growth goes on from the primary look's last length, and the clamp shortens the line at once
    // when a wall comes nearer.
    m_CurrentBeamLength = Mathf::Clamp(m_WarningVisual->CurrentLength() + growth, 0.0f, m_TargetBeamLength);
    m_CurrentBeamWidth = Mathf::Clamp01(ElapsedTime() / SCALE_IN_TIME);
    // Both looks get the same size, so a switch between them carries on at the current length and
    // width.
    for (const auto& look : {m_WarningVisual, m_SecondaryWarningVisual}) {
        if (look) look->UpdateDimensions(m_CurrentBeamLength, m_CurrentBeamWidth);
    }
}

void LaserComponent::UpdateBeam(float growth) {
    if (!std::exchange(m_HasPlayedSFX, true)) {
        AudioManager::Instance()->PlayLoopingSFX(SoundTag(), m_StartSFX, m_LoopSFX, m_EndSFX, 1.0f, false);
    }
    Hide(m_CurrentWarningVisual);
    m_CurrentBeamVisual->GetGameObject()->SetActive(true);
    m_CurrentBeamLength = Mathf::Clamp(m_BeamVisual->CurrentLength() + growth, 0.0f, m_TargetBeamLength);
    // The beam opens over SCALE_IN_TIME and closes over the last DISABLE_TIME: 0.1 seconds after
    // the warning it is half open, and with 0.035 seconds left it is half closed.
    const float opening =
        m_Lifetime > DISABLE_TIME ? (ElapsedTime() - m_WarningTime) / SCALE_IN_TIME : m_Lifetime / DISABLE_TIME;
    m_CurrentBeamWidth = Mathf::Clamp01(opening) * m_BeamWidth * m_BeamVisualScaler;
    for (const auto& look : {m_BeamVisual, m_SecondaryBeamVisual}) {
        if (look) look->UpdateDimensions(m_CurrentBeamLength, m_CurrentBeamWidth);
    }
    m_CurrentBeamVisual->PlayParticles(Mathf::Approximately(m_CurrentBeamLength, m_TargetBeamLength));
}

Ref<PhysicsUpdateController> LaserComponent::PhysicsUpdater() {
    if (!m_PhysicsUpdater) m_PhysicsUpdater = InGameServiceLocator::Find<PhysicsUpdateController>();
    return m_PhysicsUpdater;
}

void LaserComponent::OnBeamEnter(Collider2D& other) {
    // Entries stay when a collider leaves the beam, so one that touches it again, or touches the
    // second collider, goes on with its wait instead of taking another entering hit.
    if (!m_TimeSinceLastDamageHit.try_emplace(&other, 0.0f).second) return OnBeamStay(other);
    CollisionMediator::Instance()->AddTriggerEnter2D(m_Collider, other);
}

void LaserComponent::OnBeamStay(Collider2D& other) {
    const auto [hit, isNew] = m_TimeSinceLastDamageHit.try_emplace(&other, 0.0f);
    if (isNew) Log::Warning("Trigger stay with NO trigger enter between {0} and {1}", other.Name(), Name());
    hit->second += PhysicsUpdater()->FixedDeltaTime();
    if (hit->second < m_TimeBetweenDamageHits) return;
    // The surplus is dropped. With 0.25 seconds between hits and steps of 0.02, a hit falls on the
    // 13th stay, at 0.26, and the count restarts from 0.
    hit->second = 0.0f;
    CollisionMediator::Instance()->AddTriggerStay2D(m_Collider, other);
}

void LaserComponent::ShowDestructionParticles() {
    // A burst closes the gate and the timer's callback opens it again, so calls in between show
    // nothing.
    if (!std::exchange(m_CanShowParticles, false)) return;
    m_ParticleDelayTimer.Start(MIN_DELAY_BETWEEN_PARTICLES);
    ProjectileComponent::ShowDestructionParticles();
}

void LaserComponent::OnProjectileRemoved() {
    AudioManager::Instance()->StopLoopingSFX(SoundTag(), false);
    m_HasPlayedSFX = false;
    // The event is emptied before its handlers run, so a handler that subscribes again during the
    // call is kept for the next release.
    std::exchange(OnLaserDone, {}).Raise(this);
    m_TimeSinceLastDamageHit.clear();
}

// Start and stop must use the same tag; the instance id keeps beams of one class apart.
std::string LaserComponent::SoundTag() const {
    return ClassName() + std::to_string(InstanceId());
}

void DroneLaserComponent::Describe(Fields<DroneLaserComponent>& fields) {
    fields.Optional("m_NearMissWidthIn", &DroneLaserComponent::m_NearMissWidthIn);
}

void DroneLaserComponent::Init(float lifetime, float speed, float damage, bool playSFX) {
    m_PlayerWasInLeftRange = m_PlayerWasInRightRange = m_HasNearMissedPlayer = false;
    m_NearMissDisplacementVectorIn = {m_BeamWidth * 0.5f + m_NearMissWidthIn, 0.0f};
    LaserComponent::Init(lifetime, speed, damage, playSFX);
}

void DroneLaserComponent::FixedUpdateProjectileComponent(float deltaTime) {
    // The base step goes first because the side rays use the beam length it has just set.
    LaserComponent::FixedUpdateProjectileComponent(deltaTime);
    if (IsSpent() || m_HasNearMissedPlayer) return;
    const auto hasLeft = [&](float side, bool& wasInRange) {
        const Vector2 origin = Vectors::XY(GetTransform()->Position()) + side * m_NearMissDisplacementVectorIn;
        const bool isInRange =
            Physics2D::Raycast(origin, GetTransform()->Up(), m_CurrentBeamLength, LayerMask::Of({"Player"}))
                .has_value();
        // True only on the step where the ray loses a player it had on the step before.
        return std::exchange(wasInRange, isInRange) && !isInRange;
    };
    if (hasLeft(-1.0f, m_PlayerWasInLeftRange) || hasLeft(1.0f, m_PlayerWasInRightRange)) ReportNearMiss();
}

void DroneLaserComponent::OnProjectileRemoved() {
    // A beam that ends with the player still beside it counts as well, as no later step could see
    // the player leave.
    if (!m_HasNearMissedPlayer && (m_PlayerWasInLeftRange || m_PlayerWasInRightRange)) ReportNearMiss();
    LaserComponent::OnProjectileRemoved();
}

void DroneLaserComponent::ReportNearMiss() {
    using namespace TavixStudios::Velkar;
    m_HasNearMissedPlayer = true;
    MissionEvent::ForMission(MissionsUtilities::UNTOUCHABLE_DRONE_LASER).Dispatch();
}
