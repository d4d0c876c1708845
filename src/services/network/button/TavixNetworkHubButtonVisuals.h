#pragma once

#include <string>

#include "engine/animation/Ease.h"
#include "engine/animation/tween/Tween.h"
#include "engine/render/Image.h"
#include "presentation/screenfit/ScaleByDeviceScreenSize.h"
#include "services/network/core/TextureProcessors.h"
#include "ui/widgets/buttons/UIPanel.h"

namespace Engine {
class ClipPlayer;
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace Engine

namespace TavixStudios::TavixNetwork {

class TavixNetworkHubButton;

/// The button's slide from the screen's edge, which tells the button how far it has come.
class TavixNetworkHubButtonUIPanel final : public UIPanel {
public:
    enum class eSlideAxis { HORIZONTAL = 0, VERTICAL = 1 };
    friend ENGINE_ENUM(eSlideAxis, HORIZONTAL, VERTICAL);

    static void Describe(Engine::Fields<TavixNetworkHubButtonUIPanel>& fields);

    void Show(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    void Hide(bool playSFX = true, bool canPause = true, bool useUnscaledTime = false) override;
    using UIPanel::Hide;
    void HideImmediate(bool stopAnimation = true) override;

    eSlideAxis SlideAxis() const { return m_CustomSlideAxis; }

protected:
    void InterpolationCompleteDelegate(Engine::Ref<Engine::GameObject> animatedObject) override;

private:
    eSlideAxis m_CustomSlideAxis = eSlideAxis::HORIZONTAL;
    Engine::Ref<TavixNetworkHubButton> m_TavixNetworkHubButton;
};

/// The button's animation, and its clock for icon changes: it reports the moment to show the next icon.
class TavixNetworkHubButtonUIEffect : public Engine::Component {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUIEffect>& fields);

    virtual void StartEffect() {}
    virtual void PlaySlideEffect() {}
    virtual void StopEffect(bool stopAnimation);
    virtual bool CanSwitchIcon() { return true; }
    virtual void ChangeIcon();

    /// Real or game time, as the manager counts.
    static Engine::Routine WaitForSeconds(float duration, bool isRealtime);

protected:
    void Awake() override;
    void OnDestroy() override;
    static bool UsesUnscaledTime();
    void KillTween();
    float DeltaTime() const;

    Engine::Tween m_CurrentTween;
    Engine::Ref<TavixNetworkHubButton> m_TavixNetworkHubButton;
    Engine::Ease m_EaseType = Engine::Ease::Linear;
    bool m_CanPause = true;
};

/// A speech balloon that pops in beside the icon.
class TavixNetworkHubButtonUIBlurbBalloon final : public TavixNetworkHubButtonUIEffect {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUIBlurbBalloon>& fields);
    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine Intro();
    Engine::Routine Change();
    void StopSequences();

    Engine::Ref<Engine::ClipPlayer> m_Animation;
    Engine::RoutineHandle m_Intro;
    Engine::RoutineHandle m_Change;
};

/// A wave of the blurb, with sparkles when it arrives.
class TavixNetworkHubButtonUIBlurbWave final : public TavixNetworkHubButtonUIEffect {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUIBlurbWave>& fields);
    void StartEffect() override;
    void PlaySlideEffect() override;
    void StopEffect(bool stopAnimation) override;

private:
    void Awake() override;
    void OnDestroy() override;
    Engine::Routine Intro();
    Engine::Routine Change();

    Engine::Ref<Engine::ClipPlayer> m_Animation;
    Engine::Ref<Engine::ParticleSystem> m_IntroSparkles;
    Engine::RoutineHandle m_Intro;
    Engine::RoutineHandle m_Change;
};

/// A band of light across the icon.
class TavixNetworkHubButtonUIShine final : public TavixNetworkHubButtonUIEffect {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUIShine>& fields);
    void StartEffect() override;
    bool CanSwitchIcon() override;
    float ShineLerp() const { return m_ShineLerp; }

private:
    Engine::Routine Shine();

    Engine::Ref<Engine::Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    bool m_IsShinning = false;
    float m_ShineLerp = 0.0f;
    float m_PreviousLerp = 0.0f;
    Engine::RoutineHandle m_Routine;
};

/// A flash of the icon with a burst of sparkles.
class TavixNetworkHubButtonUISparkle final : public TavixNetworkHubButtonUIEffect {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUISparkle>& fields);
    void StartEffect() override;
    bool CanSwitchIcon() override;

private:
    Engine::Routine Sparkle();

    Engine::Ref<Engine::Renderer> m_Renderer;
    float m_ShiningTime = 0.5f;
    float m_ShineLerp = 0.0f;
    Engine::Ref<Engine::ParticleSystem> m_SparkleParticleSystem;
    Engine::RoutineHandle m_Routine;
};

/// Squeezes the button to a sliver and back, swapping the icon at the narrowest.
class TavixNetworkHubButtonUISpinner : public TavixNetworkHubButtonUIEffect {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUISpinner>& fields);
    void StartEffect() override;
    void StopEffect(bool stopAnimation) override;
    bool CanSwitchIcon() override;

protected:
    void Start() override;
    void TweenScale(Engine::Vector3 target, Engine::Action<> completed);

    Engine::Vector3 m_OriginalScale{1.0f};
    bool m_IsSpinning = false;
    Engine::Vector3 m_TragetScale{0.0f};
    float m_SpinScaleThreshold = 0.15f;
    float m_Duration = 0.1f;
};

/// Shrinks, swaps the icon, overshoots and settles.
class TavixNetworkHubButtonUIPunchScale final : public TavixNetworkHubButtonUISpinner {
public:
    static void Describe(Engine::Fields<TavixNetworkHubButtonUIPunchScale>& fields);
    void StartEffect() override;

private:
    float m_MaxScaleUp = 0.3f;
    float m_MaxScaleUpDuration = 0.2f;
};

/// Pins the button's container to a corner or an edge of the screen.
class TavixNetworkHubButtonUIAnchorScale final : public ScaleByDeviceScreenSize {
public:
    enum class eScreenPosition {
        TOP_LEFT = 0,
        TOP_RIGHT = 1,
        BOTTOM_RIGHT = 2,
        BOTTOM_LEFT = 3,
        RIGHT_EDGE = 4,
        LEFT_EDGE = 5,
        TOP_EDGE = 6,
        BOTTOM_EDGE = 7
    };
    friend ENGINE_ENUM(eScreenPosition, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, RIGHT_EDGE, LEFT_EDGE, TOP_EDGE,
                       BOTTOM_EDGE);
    static constexpr float HALF = 0.5f;

    static void Describe(Engine::Fields<TavixNetworkHubButtonUIAnchorScale>& fields);
    void UpdateScale() override;

private:
    eScreenPosition m_ScreenPosition = eScreenPosition::BOTTOM_LEFT;
    Engine::Ref<Engine::Transform> m_TavixNetworkHubButtonContainer;
    Engine::Ref<Engine::Transform> m_TavixNetworkHubButtonTransform;
};

/// The component of that type on the object, or null after an error in the log.
template <class T>
Engine::Ref<T> GetComponentInObject(const Engine::Ref<Engine::GameObject>& object);

}  // namespace TavixStudios::TavixNetwork
