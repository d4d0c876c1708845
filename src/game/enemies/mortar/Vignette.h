#pragma once

#include "engine/animation/tween/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
}

/// Darkens the screen from its edges. While it shows, its overlay hangs under the main camera.
class Vignette final : public Engine::Component {
public:
    static void Describe(Engine::Fields<Vignette>& fields);

    bool IsShowing() const;
    void Show(bool immediate);
    void Hide(bool immediate);

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// 0 is open, and 1 closed in.
    void SetSizeRatio(float ratio);
    void FadeTo(float ratio);
    void TurnOff();

    Engine::Ref<Engine::MeshRenderer> m_Vignette;
    Engine::Vector3 m_VignetteSize{12.0f, 20.0f, 7.0f};  // the clear middle and its soft edge, in world units
    Engine::Vector3 m_VignetteCenterUV{0.5f, 0.5f, 0.0f};
    float m_FadeTime = 1.0f;

    float m_SizeRatio = 0.0f;
    Engine::Tween m_Fade;
};
