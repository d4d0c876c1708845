/*
 * Turns a firing schedule into placed shots. UpdateFiring counts down the cooldown, Fire chooses
 * the muzzles, FireFrom lays out the rows, and PlaceRow sets up each shot that the subclass
 * supplies. There are two sets of data: the starting set, and the one in force, which the
 * power-ups change and ResetFiringData overwrites with the starting one. Live beams are kept in a
 * list, so that a change of damage can reach them after they have been fired.
 */
#include "game/player/weapons/BaseFiringComponent.h"

#include "core/logging/Detavix.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics2D.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/projectiles/LaserComponent.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

constexpr float kSoundInterval = 0.1f;
constexpr int kSpawnCastHits = 4;

// Only a shot lying flat in the road's plane is moved onto an obstacle it would skip.
bool IsUpright(const Transform& shot) {
    // Rotation about z is not looked at, so the turned rows of a fan pass as well.
    const Vector3 angles = shot.LocalEulerAngles();
    return angles.x == 0.0f && angles.y == 0.0f;
}

}  // namespace

ENGINE_CLASS(BaseFiringComponent, Component);

void BaseFiringComponent::FiringData::Describe(Fields<FiringData>& fields) {
    fields.Optional("ProjectilePrefab", &FiringData::ProjectilePrefab).NamesResource();
    fields.Optional("Damage", &FiringData::Damage);
    fields.Optional("Rows", &FiringData::Rows);
    fields.Optional("RowAngles", &FiringData::RowAngles);
    fields.Optional("GapBetweenBullets", &FiringData::GapBetweenBullets);
    fields.Optional("Speed", &FiringData::Speed);
    fields.Optional("MaxLifetime", &FiringData::MaxLifetime);
    fields.Optional("Cooldown", &FiringData::Cooldown);
}

void BaseFiringComponent::Describe(Fields<BaseFiringComponent>& fields) {
    fields.Optional("m_PlayerMovementController", &BaseFiringComponent::m_PlayerMovementController);
    fields.Optional("m_FiringLocation", &BaseFiringComponent::m_FiringLocation);
    fields.Optional("m_FiringLocations", &BaseFiringComponent::m_FiringLocations);
    fields.Optional("m_StartFiringData", &BaseFiringComponent::m_StartFiringData);
    fields.Optional("m_CollidersToIgnoreCollisionsWith", &BaseFiringComponent::m_CollidersToIgnoreCollisionsWith);
    fields.Optional("m_TriShotSFXs", &BaseFiringComponent::m_TriShotSFXs);
    fields.Optional("m_AlternateBetweenRows", &BaseFiringComponent::m_AlternateBetweenRows);
    fields.Optional("m_AlternateBetweenFiringPositions", &BaseFiringComponent::m_AlternateBetweenFiringPositions);
    fields.Optional("m_TrySpawnCastOnce", &BaseFiringComponent::m_TrySpawnCastOnce);
}

void BaseFiringComponent::Init(const FiringData& data) {
    // Data with rows replaces the starting set, data without rows leaves it alone, and the one-row
    // default steps in only if the starting set has no rows either.
    if (data.Rows != 0) {
        m_StartFiringData = data;
    } else if (m_StartFiringData.Rows == 0) {
        m_StartFiringData = FiringData(DEFAULT_BULLET_PREFAB);
    }
    ResetFiringData();
}

void BaseFiringComponent::ResetFiringData() {
    // The reference is to the copy in force, so the repairs below leave the starting set as it was
    // and are made again at each reset.
    FiringData& data = m_CurrentFiringData = m_StartFiringData;
    // After the copy, so that live beams take the restored damage and their primary look.
    RefreshLasers(false);
    if (data.ProjectilePrefab.empty()) {
        Detavix::LogWarning(FIRING_COMPONENT_TAG, "Projectile prefab path is null or Empty.");
        data.ProjectilePrefab = DEFAULT_BULLET_PREFAB;
    }
    if (std::ssize(data.RowAngles) == data.Rows) return;
    Detavix::LogWarning(FIRING_COMPONENT_TAG,
                        "Firing component has different counts of rows and angles. Angles will be set to default.");
    // Three rows with two angles become three straight rows. The lower bound keeps a negative
    // count from turning into a huge unsigned size.
    data.RowAngles.assign(std::max(data.Rows, 0), 0.0f);
}

void BaseFiringComponent::SetFiringData(FiringData data) {
    // Only the name has a fallback. Rows and angles are not matched here; PlaceRow lets a row
    // without an angle fly straight.
    if (data.ProjectilePrefab.empty()) data.ProjectilePrefab = m_CurrentFiringData.ProjectilePrefab;
    m_CurrentFiringData = std::move(data);
}

void BaseFiringComponent::SetCanFire(bool canFire) {
    m_CanFire = canFire;
    // Calling this with true on a gun that is already firing also puts its next shot off by a full
    // cooldown.
    if (canFire) m_NextBullet = m_CurrentFiringData.Cooldown;
}

void BaseFiringComponent::FixedUpdateFiringComponent(float deltatime) {
    if (m_CanFire) UpdateFiring(deltatime);
}

void BaseFiringComponent::UpdateFiring(float deltatime) {
    if ((m_NextBullet -= deltatime) > 0.0f) return;
    if (m_PlayerMovementController) m_MovingSpeed = m_PlayerMovementController->VerticalSpeed();
    // Adding the cooldown, rather than setting it, carries the overshoot over. With a cooldown of
    // 0.1 and a countdown at -0.005, the next wait is 0.095 and the shot is 0.005 seconds late. At
    // most one shot leaves per call.
    m_NextBullet += m_CurrentFiringData.Cooldown;
    Fire(m_CurrentFiringData.Cooldown - m_NextBullet);
}

void BaseFiringComponent::Fire(float shotLatency) {
    // An inactive gun loses the shot rather than postponing it, as the schedule has already moved
    // on. A forced shot is dropped too.
    if (!GetGameObject()->IsActiveInHierarchy()) return;
    if (m_FiringLocations.empty()) return FireFrom(m_FiringLocation ? *m_FiringLocation : *GetTransform(), shotLatency);
    if (m_AlternateBetweenFiringPositions) {
        // A list that has shrunk since the last shot starts again at its first muzzle.
        if (m_CurrentFiringLocationIndex >= m_FiringLocations.size()) m_CurrentFiringLocationIndex = 0;
        // The index may come to rest one past the end; the check above brings it back at the next
        // shot.
        return FireFrom(*m_FiringLocations[m_CurrentFiringLocationIndex++], shotLatency);
    }
    for (size_t i = 0; i < m_FiringLocations.size(); ++i) FireFrom(*m_FiringLocations[i], shotLatency);
}

void BaseFiringComponent::FireFrom(Transform& muzzle, float shotLatency) {
    const int rows = m_CurrentFiringData.Rows;
    // A late shot starts further along: at speed 10 plus 5 from the carrier, 0.01 seconds put it
    // 0.15 ahead.
    const Vector3 middle = muzzle.Position() + muzzle.Up() * (m_CurrentFiringData.Speed + m_MovingSpeed) * shotLatency;
    const auto fireRow = [&](int row) {
        // Centres the rows on the muzzle. With a gap of 1, three rows lie at -1, 0 and 1, and two
        // at -0.5 and 0.5. Row 0 is the leftmost.
        const float aside =
            (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * m_CurrentFiringData.GapBetweenBullets;
        PlaceRow(muzzle, middle + muzzle.Right() * aside, row);
    };
    if (m_AlternateBetweenRows && rows > 0) {
        // Fewer rows than when the last shot left start again at the first.
        if (m_NextRowToFire >= rows) m_NextRowToFire = 0;
        // One row per shot, at the offset it has in the full layout. This path returns before the
        // tri-shot sound.
        fireRow(m_NextRowToFire);
        m_NextRowToFire = (m_NextRowToFire + 1) % rows;
        return;
    }

    if (m_IsTrishotFiring && !m_TriShotSFXs.empty()) {
        const Ref<AudioClip> clip = m_TriShotSFXs[Random::Range(0, static_cast<int>(m_TriShotSFXs.size()))];
        AudioManager::Instance()->PlayPaningSFX(clip, muzzle.Position().x, kSoundInterval);
    }
    for (int row = 0; row < rows; ++row) fireRow(row);
}

void BaseFiringComponent::PlaceRow(Transform& muzzle, Vector3 position, int row) {
    const Ref<GameObject> object = GetProjectile();
    if (!object) return Log::Warning("Tried to fire a null projectile !");
    const std::vector<float>& angles = m_CurrentFiringData.RowAngles;
    object->GetTransform()->SetPosition(position);
    // The up vector is set first and the row's angle is then turned from it; in the other order
    // SetUp would undo the turn.
    object->GetTransform()->SetUp(muzzle.Up());
    if (row < std::ssize(angles)) object->GetTransform()->Rotate({0.0f, 0.0f, angles[row]});

    const Ref<ProjectileComponent> projectile = object->GetComponent<ProjectileComponent>();
    // Set before InitProjectile, so that the subclass already finds the muzzle on the shot.
    projectile->SetFollowTransform(&muzzle);
    InitProjectile(*projectile);
    const Ref<LaserComponent> laser = projectile.As<LaserComponent>();
    if (laser) {
        // The beam is listed until LaserDone takes it off; until then it receives changes of
        // damage, extensions and kills.
        laser->OnLaserDone.Add(this, &BaseFiringComponent::LaserDone);
        m_ActiveLasers.push_back(laser);
    }
    for (const Ref<Collider2D>& ignored : m_CollidersToIgnoreCollisionsWith) {
        if (ignored && projectile->Collider()) Physics2D::IgnoreCollision(*ignored, *projectile->Collider());
    }
    if (!laser && m_TrySpawnCastOnce && IsUpright(*object->GetTransform()))
        CatchUpWithSkippedObstacle(muzzle, *projectile);
    OnProjectileSpawned(*projectile);
}

// A long gun reaches past a thin obstacle that its carrier stands against; the shot then starts in that obstacle.
void BaseFiringComponent::CatchUpWithSkippedObstacle(const Transform& muzzle, ProjectileComponent& projectile) {
    const Vector2 reach = muzzle.LocalPosition();
    const Vector2 tip = muzzle.Position();
    // The box is as tall as the muzzle's offset from its parent and centred half of that below the
    // tip. With an offset of 2 and the tip at y 10, it covers 8 to 10.
    const auto hits = Physics2D::BoxCastAll({tip.x, tip.y - reach.y * 0.5f}, glm::abs(reach), {}, glm::length(reach),
                                            LayerMask::Of({PLAYER_PROJECTILE_LAYERS[0], PLAYER_PROJECTILE_LAYERS[1]}),
                                            kSpawnCastHits);
    const auto hit = std::ranges::find_if(hits, [](const RaycastHit2D& each) { return each.collider != nullptr; });
    // Only an obstacle less than twice as high as the reach counts as thin: for a reach of 1,
    // anything 2 or higher is left to ordinary collision.
    if (hit == hits.end() || 2.0f * reach.y <= hit->collider->GetBounds().Size().y) return;
    const Vector3 position = projectile.GetTransform()->Position();
    const float colliderY = projectile.Collider()->GetTransform()->Position().y + projectile.Collider()->Offset().y;
    const float obstacleY = hit->collider->GetTransform()->Position().y;
    // It is the collider's centre, not the shot's origin, that must meet the obstacle. With the
    // shot at 10, its collider at 10.3 and the obstacle at 9, the shot goes to 8.7.
    projectile.GetTransform()->SetPosition({tip.x, obstacleY + position.y - colliderY, 0.0f});
}

void BaseFiringComponent::AddColliderToIgnoreCollision(Ref<Collider2D> collider) {
    m_CollidersToIgnoreCollisionsWith.push_back(collider);
}

void BaseFiringComponent::RemoveColliderToIgnoreCollision(Ref<Collider2D> collider) {
    std::erase(m_CollidersToIgnoreCollisionsWith, collider);
}

void BaseFiringComponent::ExtendLaser(float duration) {
    for (const Ref<LaserComponent>& laser : m_ActiveLasers) laser->ExtendByDuration(duration);
}

void BaseFiringComponent::KillLaser() {
    std::erase(m_ActiveLasers, nullptr);
    for (const Ref<LaserComponent>& laser : m_ActiveLasers) laser->Kill();
}

void BaseFiringComponent::LaserDone(Ref<LaserComponent> laser) {
    // The beam leaves the list before the event is raised, so a listener that asks LaserActive
    // hears about the other beams only.
    std::erase(m_ActiveLasers, laser);
    // The listeners are moved out before they are called. Each hears of one ending, and one that
    // subscribes again during the call is kept for the next.
    std::exchange(OnLaserDone, {}).Raise();
}

void BaseFiringComponent::SetToTriShotFiring() {
    m_IsTrishotFiring = true;
    FiringData& data = m_CurrentFiringData;
    // A gun with more than two rows keeps its layout, which also stops a repeated call from
    // tripling the rows again.
    if (data.Rows > 2) return;
    data.Rows *= NUMBER_OF_TRISHOT_ROWS;
    data.RowAngles.assign(std::max(data.Rows, 0), 0.0f);
    // One row becomes a fan of three, its leftmost row turned left and its rightmost right. Two
    // rows become six, all straight.
    if (data.Rows == NUMBER_OF_TRISHOT_ROWS) data.RowAngles = {VFIRING_ANGLE_DEGREES, 0.0f, -VFIRING_ANGLE_DEGREES};
}

void BaseFiringComponent::EndTriShotFiring() {
    // Without a tri-shot in force nothing changes, so a repeated call does not divide the rows
    // twice.
    if (!std::exchange(m_IsTrishotFiring, false)) return;
    FiringData& data = m_CurrentFiringData;
    // Six rows go back to two and three to one. A gun that StartLaserFiring has cut to one row
    // stays at one.
    if (data.Rows >= NUMBER_OF_TRISHOT_ROWS) data.Rows /= NUMBER_OF_TRISHOT_ROWS;
    data.RowAngles.assign(std::max(data.Rows, 0), 0.0f);
}

// How many of the rows in force fly straight ahead, and whether any other is turned aside.
std::pair<int, bool> BaseFiringComponent::StraightRows() const {
    const FiringData& data = m_CurrentFiringData;
    int straight = 0;
    bool angled = false;
    for (int row = 0; row < data.Rows; ++row) {
        // A missing angle counts as straight, just as PlaceRow treats it.
        const float angle = row < std::ssize(data.RowAngles) ? data.RowAngles[row] : 0.0f;
        angle == 0.0f ? ++straight : angled = true;
    }
    return {straight, angled};
}

void BaseFiringComponent::BoostFiringDamage(int rows) {
    FiringData& data = m_CurrentFiringData;
    // A gun whose rows are all turned aside is left alone. A fan of three has one straight row, so
    // it qualifies, and doubling it gives six straight rows.
    if (data.Rows < 1 || StraightRows().first == 0) return;
    data.Rows *= rows;
    data.RowAngles.assign(std::max(data.Rows, 0), 0.0f);
    data.GapBetweenBullets = 1.0f;
}

void BaseFiringComponent::EndBoostFiringDamage() {
    FiringData& data = m_CurrentFiringData;
    const auto [straight, angled] = StraightRows();
    if (data.Rows < 1 || straight == 0) return;
    // Counts the straight rows only: two go back to one, six to three.
    data.Rows = std::max(1, straight / 2);
    data.RowAngles.assign(data.Rows, 0.0f);
    // More than two straight rows, or any angled one, brings back the turned outer rows, so six
    // boosted rows end as the fan of 25, 0 and -25 degrees.
    if (straight > 2 || angled) {
        data.RowAngles.front() = VFIRING_ANGLE_DEGREES;
        if (data.Rows > 1) data.RowAngles.back() = -VFIRING_ANGLE_DEGREES;
    }
    data.GapBetweenBullets = 0.0f;
}

void BaseFiringComponent::StartBoostLaserDamage() {
    m_CurrentFiringData.Damage *= 2.0f;
    RefreshLasers(true);
}

void BaseFiringComponent::EndBoostLaserDamage() {
    // Doubling and halving a float are exact in the normal range, so a matched pair restores the
    // very same damage.
    m_CurrentFiringData.Damage *= 0.5f;
    RefreshLasers(false);
}

void BaseFiringComponent::RefreshLasers(bool isBoosted) {
    // Entries that have become null are dropped before the loop dereferences the rest.
    std::erase(m_ActiveLasers, nullptr);
    for (const Ref<LaserComponent>& laser : m_ActiveLasers) {
        laser->SetDamage(m_CurrentFiringData.Damage);
        isBoosted ? laser->SwitchToSecondaryVisual() : laser->SwitchToPrimaryVisual();
    }
}
