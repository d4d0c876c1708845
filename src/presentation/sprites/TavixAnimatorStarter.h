#pragma once

#include <string>

#include "core/animation/AnimationParameters.h"
#include "engine/scene/Component.h"

namespace TavixStudios::TavixAnimations {
class TavixAnimator;
}

namespace TavixStudios::Velkar::Common {

/// Takes over the animator on or below its object, and starts one animation on it whenever it is enabled.
class TavixAnimatorStarter final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TavixAnimatorStarter>& fields);

    const std::string& AnimationToStart() const { return m_AnimationToStart; }
    /// Also starts it.
    void SetAnimationToStart(std::string name);
    void StartAnimator();

    void OnValidate() override;

private:
    void Awake() override;
    void OnEnable() override { StartAnimator(); }
    void Start() override;

    std::string m_AnimationToStart;
    TavixAnimations::WrapMode m_WrapMode = TavixAnimations::WrapMode::Loop;
    float m_Speed = 1.0f;
    Engine::Ref<TavixAnimations::TavixAnimator> m_TavixAnimator;
};

}  // namespace TavixStudios::Velkar::Common
