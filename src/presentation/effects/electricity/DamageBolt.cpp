/*
 * Runs one bolt from birth to end. StartBolt picks two ends in different quadrants of the spawn
 * area and works out where each will have drifted to; UpdateBolt, which the owner has to call,
 * moves them there through ApplyRatio. When the duration is over the bolt is hidden and reported
 * through the callback given at the start.
 */
#include "presentation/effects/electricity/DamageBolt.h"

#include "engine/base/Random.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/scene/Layers.h"
#include "presentation/effects/electricity/Electricity.h"

using namespace Engine;

namespace TavixStudios::Velkar::VFX {

ENGINE_CLASS(DamageBolt, Component);

void DamageBolt::Describe(Fields<DamageBolt>& fields) {
    fields.Required("m_Electricity", &DamageBolt::m_Electricity);
    fields.Required("m_SpawnArea", &DamageBolt::m_SpawnArea);
    fields.Optional("m_BoltEndChasesStart", &DamageBolt::m_BoltEndChasesStart);
}

void DamageBolt::Awake() {
    m_SpawnArea->GetGameObject()->SetLayerRecursively(Layers::Find(SPAWN_LAYER));
}

DamageBolt::eSpawnQuadrant DamageBolt::PickRandomQuadrant(std::optional<eSpawnQuadrant> exclude) {
    constexpr int kQuadrants = 4;
    const int drawn = Random::Range(0, kQuadrants);
    // A draw that hits the excluded quadrant moves on to the next and wraps: with 3 excluded, a
    // drawn 3 becomes 0. The quadrant after the excluded one therefore gets its share of the draws
    // too.
    return eSpawnQuadrant(eSpawnQuadrant(drawn) == exclude ? (drawn + 1) % kQuadrants : drawn);
}

Vector3 DamageBolt::GetRandomPositionInQuadrant(const BoxCollider2D& area, eSpawnQuadrant quadrant) {
    using enum eSpawnQuadrant;
    // Half the scaled size, as the signs below choose the side of the centre: a size of (4, 2) at
    // a scale of (2, 1) gives extents of (4, 1).
    const Vector2 extents = area.Size() * Vectors::XY(area.GetTransform()->LocalScale()) / 2.0f;
    const float y = Random::Range(0.0f, extents.y) * (quadrant == TOP_LEFT || quadrant == TOP_RIGHT ? 1.0f : -1.0f);
    const float x = Random::Range(0.0f, extents.x) * (quadrant == TOP_RIGHT || quadrant == BOT_RIGHT ? 1.0f : -1.0f);
    return area.GetTransform()->LocalPosition() + Vector3(x, y, 0.0f);
}

void DamageBolt::StartBolt(Vector3 movementOffset, float arc, float duration, Action<Ref<DamageBolt>> onDone) {
    m_Arc = arc;
    m_Duration = duration;
    m_OnDone = std::move(onDone);
    m_CurrentTime = 0.0f;

    const eSpawnQuadrant from = PickRandomQuadrant();
    const eSpawnQuadrant to = PickRandomQuadrant(from);
    m_OriginStartPosition = GetRandomPositionInQuadrant(*m_SpawnArea, from);
    m_DestinationStartPosition = GetRandomPositionInQuadrant(*m_SpawnArea, to);
    // For a movement of (8, 0, 0) a chased origin drifts by 2 while the destination ends 8 from
    // the origin's start. Without the chase both ends move by 8 and the bolt keeps its length and
    // direction.
    m_OriginEndPosition = m_OriginStartPosition + movementOffset * (m_BoltEndChasesStart ? ORIGION_OFFSET_RATIO : 1.0f);
    m_DestinationEndPosition =
        (m_BoltEndChasesStart ? m_OriginStartPosition : m_DestinationStartPosition) + movementOffset;

    // Comes before the bolt is shown, so that it never appears at its former ends. Switching it on
    // then reshapes it with the arc multiplier of 0 set here, without the bow of an earlier run.
    ApplyRatio(0.0f);
    m_Electricity->SetEnabled(true);
}

void DamageBolt::UpdateBolt(float deltaTime) {
    m_CurrentTime += deltaTime;
    if (m_CurrentTime < m_Duration) return ApplyRatio(Ratio());
    ApplyRatio(1.0f);
    Stop();
    // The callback is taken out of the member and the bolt hidden before the call, so a callback
    // that starts this bolt again keeps its new callback and stays visible.
    std::exchange(m_OnDone, nullptr)(this);
}

void DamageBolt::Stop() {
    m_Electricity->SetEnabled(false);
}

void DamageBolt::ApplyRatio(float ratio) {
    m_Electricity->SetPositions(Vectors::Lerp(m_OriginStartPosition, m_OriginEndPosition, ratio),
                                Vectors::Lerp(m_DestinationStartPosition, m_DestinationEndPosition, ratio));
    // The bow shows from the next re-jitter on.
    m_Electricity->SetArcMultiplier(m_Arc * ratio);
}

}  // namespace TavixStudios::Velkar::VFX
