#pragma once

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace TavixStudios::Velkar::Utilities::RendererUtilities {

/// Fills the inside of a line of exactly four points.
class LineRendererBackground final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LineRendererBackground>& fields);

    LineRendererBackground() : Component(Passive{}) {}

    /// Call it after moving the line's points.
    void UpdateMesh();

private:
    void Awake() override;

    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Ref<Engine::Material> m_Material;
    bool m_HasMesh = false;
};

}  // namespace TavixStudios::Velkar::Utilities::RendererUtilities

namespace TavixStudios::Velkar {

/// Has a line's width, which ignores scale, follow this object's.
class LineRendererScaleFixer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LineRendererScaleFixer>& fields);

private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Vector2 m_InitialScale{1.0f};
    bool m_UseLossyScale = false;
    float m_InitialLaneWidth = 0.0f;
};

}  // namespace TavixStudios::Velkar
