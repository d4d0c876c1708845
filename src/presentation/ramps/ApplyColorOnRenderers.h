#pragma once

#include "engine/render/Material.h"
#include "presentation/ramps/MultiColorRampData.h"

class TavixSprite;

/// Gives all the sprites below an object one ramp, on a material that only they share.
class ApplyColorOnRenderers final : public Engine::Component {
public:
    static void Describe(Engine::Fields<ApplyColorOnRenderers>& fields);

    /// What is left out is taken from the fields.
    void ApplyColor(std::optional<std::string> rampName = std::nullopt,
                    Engine::Ref<Engine::GameObject> targetObj = nullptr);

private:
    void Start() override;

    Engine::Ref<Engine::GameObject> m_TargetObject;
    bool m_ApplyOnStart = true;
    Engine::Ref<Engine::Shader> m_RampReplacementShader;
    Engine::Ref<MultiColorRampData> m_RampData;
    std::string m_RampName;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    Engine::Owned<Engine::Material> m_CachedMaterial;
};
