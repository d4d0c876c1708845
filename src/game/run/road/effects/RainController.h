#pragma once

namespace Engine {
class Material;
class Renderer;
class Texture;
}  // namespace Engine
class PlayerCar;
class ScrollController;

namespace TavixStudios::Velkar::GameScene {

/// The rain and clouds of a boss fight.
class RainController final : public Engine::Component {
public:
    static constexpr float RAIN_ALPHA = 0.3f;
    static constexpr float CAR_SPEED_CLOUD_MULTIPLIER = 25.0f;
    static constexpr float RAIN_ANIMATION_TIME = 8.0f;
    static constexpr std::string_view CLOUD_RATIO_SHADER_KEY = "_Ratio";

    static void Describe(Engine::Fields<RainController>& fields);

    /// It fades in, but ends at once.
    void TriggerRainOn() { SetRaining(true); }
    void TriggerRainOff() { SetRaining(false); }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetRaining(bool isOn);

    std::vector<Engine::Ref<Engine::Renderer>> m_RainQuads;  // they share one material
    std::vector<Engine::Ref<Engine::Texture>> m_RainTextures;
    float m_RainFadeSpeed = 0.1f;
    float m_CloudFadeSpeed = 0.1f;
    Engine::Ref<ScrollController> m_CloudScroll;
    Engine::Ref<Engine::Renderer> m_CloudQuad;  // a storm may have none

    Engine::Ref<Engine::Material> m_RainSharedMaterial;
    Engine::Ref<Engine::Material> m_CloudMaterial;  // the cloud quad's own
    bool m_IsOn = false;
    float m_CloudAlpha = 0.0f;
    float m_RainAnimationTime = 0.0f;
    Engine::Ref<PlayerCar> m_PlayerCar;
};

}  // namespace TavixStudios::Velkar::GameScene
