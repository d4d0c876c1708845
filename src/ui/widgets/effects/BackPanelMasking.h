/*
 * Holds the cut-off settings of a panel together with the material they are written to, which
 * Awake looks up and the setters and LateUpdate then share.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

/// Tells a panel's shader where to cut it off: at two moving limits, and at a share of its height.
class BackPanelMasking final : public Engine::Component {
public:
    // These strings must match the property names of the shader in use, including any
    // m_ReplacementShader.
    struct ShaderProperties {
        static constexpr std::string_view TOP_CUTOFF = "_TopCutoff";
        static constexpr std::string_view LEFT_LIMIT = "_LimitLeft";
        static constexpr std::string_view RIGHT_LIMIT = "_LimitRight";
        static constexpr std::string_view DIMENSIONS = "_Dimensions";
    };

    static void Describe(Engine::Fields<BackPanelMasking>& fields);

    float TopRatioCutoff() const { return m_TopRatioCutoff; }
    void SetTopRatioCutoff(float ratio);
    Engine::Vector2 Dimensions() const { return m_Dimensions; }
    void SetDimensions(Engine::Vector2 dimensions);

private:
    void Awake() override;
    void LateUpdate() override;
    // Both reads and updates previous, so each limit needs a variable of its own.
    void FollowLimit(const Engine::Transform& limit, float& previous, std::string_view property);

    Engine::Ref<Engine::Transform> m_LimitLeft;
    Engine::Ref<Engine::Transform> m_LimitRight;
    float m_TopRatioCutoff = 0.0f;
    Engine::Vector2 m_Dimensions{0.0f};
    Engine::Ref<Engine::Shader> m_ReplacementShader;

    Engine::Ref<Engine::Material> m_Material;
    // The zeros here are never compared: LateUpdate waits for m_Material, and the Awake that finds
    // it also seeds these.
    float m_PreviousLeft = 0.0f;
    float m_PreviousRight = 0.0f;
};
