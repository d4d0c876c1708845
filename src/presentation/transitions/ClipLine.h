#pragma once

namespace Engine {
class Renderer;
class Shader;
}  // namespace Engine

/// Tells a renderer's shader the line below which it is cut off, and the sides between which it shows.
class ClipLine final : public Engine::Component {
public:
    static constexpr std::string_view LINE_START_PROPERTY_KEY = "_LineStart";
    static constexpr std::string_view LINE_END_PROPERTY_KEY = "_LineEnd";
    static constexpr std::string_view CLIP_FADE_PROPERTY_KEY = "_ClipWidth";
    static constexpr Engine::Vector4 DEFAULT_CLIP_FADE_VECTOR{-1000.0f, 5000.0f, 5000.0f, 1.0f};

    static void Describe(Engine::Fields<ClipLine>& fields);

    /// Call it after the renderer's material has changed.
    void SetShader();

private:
    void Awake() override;
    void LateUpdate() override;

    Engine::Ref<Engine::Shader> m_ClipShader;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::Transform> m_LineStart;
    Engine::Ref<Engine::Transform> m_LineEnd;
    Engine::Ref<Engine::Transform> m_LeftClip;
    Engine::Ref<Engine::Transform> m_RightClip;
    Engine::Ref<Engine::Transform> m_FadeStart;
    float m_MaxFade = 0.0f;
    bool m_SetShaderOnAwake = false;
    /// The sides and the fade, as last found; they stay when their markers go.
    Engine::Vector4 m_ClipVector = DEFAULT_CLIP_FADE_VECTOR;
};
