#pragma once

#include "core/interpolation/InterpolationAnimation.h"
#include "core/observer/Observer.h"

namespace Engine {
class AudioClip;
}

/// Slides between the place where it is shown and one where it is hidden.
class UIPanel : public Observer {
public:
    using PanelAnimationCompleteDelegate = Engine::Action<bool>;

    /// The two start settings, by their authored names.
    static constexpr std::string_view HIDDEN_AT_START = "m_HiddenAtStart";
    static constexpr std::string_view HIDE_ON_START = "m_HideOnStart";

    static void Describe(Engine::Fields<UIPanel>& fields);

    /// Changes as a slide begins.
    bool IsHidden() const { return m_IsHidden; }

    void Toggle(bool display);
    virtual void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false);
    virtual void Hide(float duration, bool playSFX, bool canPause, bool useUnscaledTime);
    virtual void HideImmediate(bool stopAnimation = true);
    Engine::Vector3 HiddenPositionDiff() const { return m_HiddenPositionDiff; }
    /// Where hiding moves it, from the shown place.
    void SetHiddenPositionDiff(Engine::Vector3 difference) { m_HiddenPositionDiff = difference; }
    void SetAnimationDuration(float seconds) { m_AnimationDuration = seconds; }
    /// Takes the present place as the shown one. Only the first call counts.
    virtual void Initialize();

    /// Gets IsHidden when a slide ends or is cut short. A slide without duration does not call it.
    PanelAnimationCompleteDelegate PanelAnimationComplete;

protected:
    void Start() override;
    virtual void InterpolationCompleteDelegate(Engine::Ref<Engine::GameObject> animatedObject);

    Engine::Vector3 m_HiddenPositionDiff{0.0f};
    float m_AnimationDuration = 0.3f;

private:
    void Animate(Engine::Vector3 target, float duration, bool canPause, bool useUnscaledTime);
    void StopAnimation();
    void Place(Engine::Vector3 position);

    bool m_IsLocal = true;
    bool m_HideOnStart = false;
    bool m_HiddenAtStart = false;  // the scene has it at its hidden place
    Engine::Ref<Engine::AudioClip> m_SFXShow;
    Engine::Ref<Engine::AudioClip> m_SFXHide;
    EaseInOutType m_EaseType = EaseInOutType::Quad;

    Engine::Vector3 m_DisplayedPosition{0.0f};
    Engine::Ref<InterpolationAnimation> m_CurrentAnimation;
    bool m_IsInitialized = false;
    bool m_IsHidden = false;
};
