#pragma once

#include "presentation/ramps/MultiColorRampData.h"

namespace Engine {
class Shader;
}

/// Recolours the sprite on its object with one ramp of a set.
class MultiColorRamp final : public Engine::Component {
public:
    static constexpr std::string_view DEFAULT_RAMP_TEXTURE_PROPERTY = "_RampTex";
    static constexpr std::string_view DETAVIX_TAG = "MULTI_COLOR_RAMP";
    static constexpr std::string_view SHADER_WARNING_FORMAT =
        "TO IMPROVE PERFORMANCE, consider setting default shader of material {0} to {1}";

    static void Describe(Engine::Fields<MultiColorRamp>& fields);

    Engine::Ref<Engine::Shader> ReplacementShader() const { return m_ReplacementShader; }
    void SetReplacementShader(Engine::Ref<Engine::Shader> shader) { m_ReplacementShader = shader; }
    const std::string& RampTextureProperty() const { return m_RampTextureProperty; }
    void SetRampTextureProperty(std::string name) { m_RampTextureProperty = std::move(name); }
    Engine::Ref<MultiColorRampData> RampData() const { return m_RampData; }
    void SetRampData(Engine::Ref<MultiColorRampData> rampData);

    const std::optional<ColorRampData>& CurrentRamp() const { return m_CurrentRamp; }
    void SetCurrentRamp(std::optional<ColorRampData> ramp);
    /// 0 and the empty name while there is no ramp.
    int RampId() const;
    std::string RampName() const { return m_CurrentRamp ? m_CurrentRamp->Name : ""; }
    /// A ramp that the set lacks, as an id below 0 or past the last, changes nothing.
    void SetRamp(int rampId);
    void SetRamp(std::string_view rampName);

    void Refresh();

    void OnValidate() override;

private:
    void Start() override;

    Engine::Ref<Engine::Shader> m_ReplacementShader;
    std::string m_RampTextureProperty{DEFAULT_RAMP_TEXTURE_PROPERTY};
    Engine::Ref<MultiColorRampData> m_RampData;
    std::optional<ColorRampData> m_CurrentRamp;
};
