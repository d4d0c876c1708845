/*
 * Declares a bolt that is started with a drift, an arc and a duration, and is then advanced by its
 * owner through UpdateBolt. The start and end positions are fixed at the start, and the elapsed
 * share of the duration blends between them.
 */
#pragma once

namespace Engine {
class BoxCollider2D;
}

namespace TavixStudios::Velkar::VFX {
class Electricity;

/// One short-lived bolt, which drifts across a box and bows as it ages.
class DamageBolt final : public Engine::Component {
public:
    // PickRandomQuadrant casts 0 to 3 to these values, so they must stay consecutive from 0.
    enum class eSpawnQuadrant { TOP_LEFT, TOP_RIGHT, BOT_LEFT, BOT_RIGHT };

    static constexpr std::string_view SPAWN_LAYER = "SpawnArea";
    // The share of the movement that the origin covers when the destination chases it.
    static constexpr float ORIGION_OFFSET_RATIO = 0.25f;

    static void Describe(Engine::Fields<DamageBolt>& fields);

    static eSpawnQuadrant PickRandomQuadrant(std::optional<eSpawnQuadrant> exclude = {});
    /// In the space of the area's parent.
    static Engine::Vector3 GetRandomPositionInQuadrant(const Engine::BoxCollider2D& area, eSpawnQuadrant quadrant);

    DamageBolt() : Component(Passive{}) {}

    void StartBolt(Engine::Vector3 movementOffset, float arc, float duration,
                   Engine::Action<Engine::Ref<DamageBolt>> onDone);
    void UpdateBolt(float deltaTime);
    /// Hides it without reporting.
    void Stop();

    // Not clamped: it can pass 1 on the last step, where UpdateBolt applies exactly 1 instead. A
    // duration of zero gives 0 rather than a division by zero.
    float Ratio() const { return m_Duration > 0.0f ? m_CurrentTime / m_Duration : 0.0f; }

private:
    void Awake() override;

    void ApplyRatio(float ratio);

    Engine::Ref<Electricity> m_Electricity;
    Engine::Ref<Engine::BoxCollider2D> m_SpawnArea;
    bool m_BoltEndChasesStart = true;

    float m_Arc = 0.0f;
    float m_Duration = 0.0f;
    float m_CurrentTime = 0.0f;
    // These four share the space of the spawn area's parent.
    Engine::Vector3 m_OriginStartPosition;
    Engine::Vector3 m_OriginEndPosition;
    Engine::Vector3 m_DestinationStartPosition;
    Engine::Vector3 m_DestinationEndPosition;
    Engine::Action<Engine::Ref<DamageBolt>> m_OnDone;
};

}  // namespace TavixStudios::Velkar::VFX
