#pragma once

#include "core/random/MinMax.h"
#include "engine/scene/Component.h"
#include "game/run/modes/GameModeIds.h"

class Segment;
class SegmentSpawner;

namespace Engine {
class Camera;
}

/// Lays road and grass under a run of city segments that bring no ground of their own: three quads, each a unit high,
/// which it stretches over as much of the city as the camera sees.
class WorldQuadResizer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<WorldQuadResizer>& fields);

    void OnSegmentSpawned(int length, Engine::Ref<Segment> segment, Engine::Ref<Engine::GameObject> createdSegment);

private:
    void Awake() override;
    void LateUpdate() override { ResizeAndRepositionQuads(); }
    void OnWorldShifted(Engine::Vector3 shift);
    void ResizeAndRepositionQuads();

    Engine::Ref<Engine::Transform> m_LeftGrass;
    Engine::Ref<Engine::Transform> m_RightGrass;
    Engine::Ref<Engine::Transform> m_Road;
    float m_Margin = 2.0f;
    Engine::Ref<SegmentSpawner> m_SegmentSpawner;

    Engine::Ref<Engine::Camera> m_Camera;
    MinMaxFloat m_CityRange{-2000.0f, -2000.0f};
    eBiomeId m_CurrentBiome = eBiomeId::NONE;
};
