/*
 * Bursts into several pickups and throws them outward. Initialize draws the number, spawns them
 * through SpawnPickup and passes them to Scatter, which draws the throw, has ClearDistance check
 * it against walls, and adds a FountainEffect to play it. The amounts come from the authored
 * fields unless InternalInit finds configured ones. The effect lives on the thrown pickup, not on
 * the cluster, so it runs on after the cluster has switched itself off.
 */
#include "game/player/pickups/ObjectClusterPickup.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/physics/Physics2D.h"
#include "game/player/pickups/PickupsDataManager.h"

using namespace Engine;

ENGINE_CLASS(ObjectClusterPickup, Pickup);
ENGINE_CLASS(FountainEffect, Component);

void ObjectClusterPickup::Describe(Fields<ObjectClusterPickup>& fields) {
    fields.Optional("m_ObjectDropped", &ObjectClusterPickup::m_ObjectDropped);
    fields.Optional("m_AnimationDurationMin", &ObjectClusterPickup::m_AnimationDurationMin);
    fields.Optional("m_AnimationDurationMax", &ObjectClusterPickup::m_AnimationDurationMax);
    fields.Optional("m_ObjectAmountMin", &ObjectClusterPickup::m_ObjectAmountMin);
    fields.Optional("m_ObjectAmountMax", &ObjectClusterPickup::m_ObjectAmountMax);
    fields.Optional("m_ScaleUpMin", &ObjectClusterPickup::m_ScaleUpMin);
    fields.Optional("m_ScaleUpMax", &ObjectClusterPickup::m_ScaleUpMax);
    fields.Optional("m_DistanceFromSpawnerMin", &ObjectClusterPickup::m_DistanceFromSpawnerMin);
    fields.Optional("m_DistanceFromSpawnerMax", &ObjectClusterPickup::m_DistanceFromSpawnerMax);
}

namespace {

/// A maximum below its minimum is raised a gap above it, and the new value noted.
template <class T>
void RaiseAboveMinimum(T minimum, T& maximum, T gap, std::string_view message) {
    // Equal bounds pass unchanged. T is deduced from all three numbers, so the float ranges must
    // pass a float gap and the amounts an int.
    if (minimum <= maximum) return;
    maximum = minimum + gap;
    Log::Info("{}{}", message, maximum);
}

}  // namespace

// An authored range that cannot be drawn from is put right.
void ObjectClusterPickup::OnValidate() {
    // Each bound gets its own floor before the two are compared, so that the comparison sees
    // corrected values. A minimum of 1.5 with a maximum of 0.8 first gives 1.1, which is still too
    // low, and ends at 1.7.
    if (m_ScaleUpMin < 1.0f) m_ScaleUpMin = 1.0f;
    if (m_ScaleUpMax <= 1.0f) m_ScaleUpMax = 1.1f;
    RaiseAboveMinimum(m_ScaleUpMin, m_ScaleUpMax, 0.2f, "Scale up max was less then scale up min. Value changed to ");
    if (m_DistanceFromSpawnerMin <= 0.0f) m_DistanceFromSpawnerMin = 0.1f;
    if (m_DistanceFromSpawnerMax <= 0.0f) m_DistanceFromSpawnerMax = 0.2f;
    RaiseAboveMinimum(m_DistanceFromSpawnerMin, m_DistanceFromSpawnerMax, 0.1f,
                      "Distance from spawner max was less then distance from spawner min. Value changed to ");
    // Zero is allowed here, so a cluster may drop nothing.
    if (m_ObjectAmountMin < 0) m_ObjectAmountMin = 0;
    if (m_ObjectAmountMax < 1) m_ObjectAmountMax = 1;
    // As the maximum is excluded, a minimum of 5 with a maximum of 3 becomes 5 to 6, which yields
    // exactly 5.
    RaiseAboveMinimum(m_ObjectAmountMin, m_ObjectAmountMax, 1,
                      "Object amount max was less then object amount min. Value changed to ");
    if (m_AnimationDurationMin <= 0.0f) m_AnimationDurationMin = 0.4f;
    if (m_AnimationDurationMax <= 0.0f) m_AnimationDurationMax = 0.6f;
    RaiseAboveMinimum(m_AnimationDurationMin, m_AnimationDurationMax, 0.1f,
                      "Animation speed max was less then animation speed min. Value changed to ");
}

void ObjectClusterPickup::InternalInit() {
    Pickup::InternalInit();
    const auto& rates = PickupsDataManager::Instance()->PickupsConfigData().BundleDropRates;
    // Compares the parsed name of the entries with the dropped kind; the first match counts.
    const auto rate = std::ranges::find(rates, m_ObjectDropped, &PickupsConfig::BundleInfo::PickupEnumType);
    // Without an entry for this kind, the authored amounts stand.
    if (rate == rates.end()) return;
    m_ObjectAmountMin = rate->Min;
    m_ObjectAmountMax = rate->Max;
}

void ObjectClusterPickup::Initialize(Ref<ColorizeController> colorizer, SegmentState segmentState) {
    Pickup::Initialize(colorizer, segmentState);
    // With 4 and 6 the draw gives 4 or 5.
    m_RandomObjectAmount = m_Random->Range(m_ObjectAmountMin, m_ObjectAmountMax);
    for (int i = 0; i < m_RandomObjectAmount; ++i) {
        // A spawn that returns nothing is skipped, so fewer pickups than drawn may appear.
        if (const Ref<Pickup> pickup = SpawnPickup(m_ObjectDropped)) Scatter(*pickup);
    }
    GetGameObject()->SetActive(false);
}

void ObjectClusterPickup::Scatter(Pickup& pickup) {
    // Normalizing drops the random radius and keeps the direction; the distance is drawn
    // separately below.
    const Vector2 direction = Vectors::Normalized(m_Random->insideUnitCircle());
    const float duration = m_Random->Range(m_AnimationDurationMin, m_AnimationDurationMax);
    const float scale = m_Random->Range(m_ScaleUpMin, m_ScaleUpMax);
    const float distance =
        ClearDistance(pickup, direction, m_Random->Range(m_DistanceFromSpawnerMin, m_DistanceFromSpawnerMax));
    pickup.GetGameObject()->AddComponent<FountainEffect>()->Initialize(duration, scale, distance, direction);
}

float ObjectClusterPickup::ClearDistance(const Pickup& pickup, Vector2 direction, float distance) const {
    const Vector2 half = pickup.Collider()->GetBounds().extents;
    // The ray starts at the cluster and runs past the throw by the box's full diagonal, so that it
    // also finds a wall the box would touch while its centre is still short of it. For half
    // extents of 0.5 by 0.5 and a throw of 2, it is about 3.41 long.
    const auto wall = Physics2D::Raycast(GetTransform()->Position(), direction, distance + 2.0f * glm::length(half),
                                         LayerMask::Of({RAY_HIT_LAYER}));
    if (!wall) return distance;
    // How far back along the throw the centre stays so that the box clears the wall. Thrown straight along an axis,
    // the other axis's margin is endless, and the pickup stays by the cluster.
    const Vector2 margins = half / glm::abs(direction);
    // With half extents of 0.5, a direction of (0.6, 0.8) gives margins of 0.83 and 0.625. The
    // larger one counts, so a wall at 2 leaves 1.17. A wall at 0.5 would give a negative distance
    // and throw the pickup backwards, hence the floor of zero.
    return std::max(wall->distance - std::max(margins.x, margins.y), 0.0f);
}

void FountainEffect::Initialize(float duration, float scaleUpAmount, float distanceFromSpawnLocation,
                                Vector2 direction) {
    m_Duration = duration;
    const Ref<Transform> transform = GetTransform();
    // From a scale of 1 and a pop of 1.2 the object starts at 1.1, then grows to 1.2 and shrinks
    // back to 1. The x scale stands for both axes.
    const float start = Mathf::Lerp(transform->LocalScale().x, scaleUpAmount, SCALE_UP_START_PERCENTAGE);
    transform->SetLocalScale({start, start, 1.0f});
    m_ScaleUpTween = Tweens::Scale(transform, {scaleUpAmount, scaleUpAmount, 1.0f}, duration * SCALE_UP_DURATION)
                         .SetEase(Ease::OutQuad);
    m_ScaleDownTween = Tweens::Scale(transform, Vectors::One, duration * SCALE_DOWN_DURATION).SetEase(Ease::InQuad);
    // In sequence, so that the two tweens do not write the scale at the same time. A third plus
    // two thirds of the duration makes the scaling end together with the movement.
    m_ScaleSequence = Tweens::NewSequence(this).Append(m_ScaleUpTween).Append(m_ScaleDownTween);
    // Local, so that a shift of the world in mid-throw takes it along.
    m_MovementTween = Tweens::LocalMove(
        transform, transform->LocalPosition() + Vector3(direction * distanceFromSpawnLocation, 0.0f), duration);
}

// Pauses without killing, so the tweens remain for OnDisable to end.
void FountainEffect::ClearAnimations() {
    m_MovementTween.Pause();
    m_ScaleSequence.Pause();
}

// The tweens are killed before the scale is reset, so that they cannot overwrite it. The reset
// keeps a pickup switched off in mid-throw from coming back enlarged, and removing the effect lets
// the next throw add a fresh one.
void FountainEffect::OnDisable() {
    m_MovementTween.Kill();
    m_ScaleSequence.Kill();
    GetTransform()->SetLocalScale(Vectors::One);
    Destroy(this);
}
