#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

/// Darkens the screen from its edges. While it shows, its overlay hangs under the main camera.
class Vignette final : public Engine::Component {
public:
    static constexpr float START_VIGNETTE_SIZE_MULTIPLIER = 3.0f;  // fully open

    struct ShaderProperties {
        static constexpr std::string_view SIZE = "_Size";
        static constexpr std::string_view CENTER = "_Center";
    };
    struct Defaults {
        static constexpr Engine::Vector3 VIGNETTE_SIZE{12.0f, 20.0f, 7.0f};
        static constexpr Engine::Vector3 VIGNETTE_UV_CENTER{0.5f, 0.5f, 0.0f};
    };

    static void Describe(Engine::Fields<Vignette>& fields);

    bool IsShowing() const;
    void Show(bool immediate);
    void Hide(bool immediate);

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The camera's view in world units. The run's camera changes its shape with the window's, so it is measured
    /// anew in every frame.
    void MeasureScreen();
    void ApplySize();
    /// 0 is open, and 1 closed in.
    void SetSizeRatio(float ratio);
    float SizeRatio() const;
    void FadeTo(float ratio);
    void TurnOff();

    Engine::Ref<Engine::MeshRenderer> m_Vignette;
    Engine::Vector3 m_VignetteSize = Defaults::VIGNETTE_SIZE;  // the clear middle and its soft edge, in world units
    Engine::Vector3 m_VignetteCenterUV = Defaults::VIGNETTE_UV_CENTER;
    float m_FadeTime = 1.0f;
    float m_VignetteSizeMultiplier = START_VIGNETTE_SIZE_MULTIPLIER;  // 3 is open, 1 closed in
    Engine::Vector3 m_ScreenSize;

    Engine::Tween m_Fade;
};
