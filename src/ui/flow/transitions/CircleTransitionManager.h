#pragma once

#include "core/interpolation/InterpolateValue.h"
#include "engine/base/Color.h"

namespace Engine {
class AudioClip;
class Material;
}  // namespace Engine

/// Covers the screen with a colour that has one or two round holes. Closing a hole hides the screen, or narrows the
/// view to a spot. Places and radii are in interface units.
class CircleTransitionManager final : public Engine::Component {
public:
    /// "In" means that the overlay is in, and the screen hidden.
    enum class eTransitionState { FADED_IN, FADING_IN, FADED_OUT, FADING_OUT };

    struct Parameters {
        Engine::Ref<Engine::Transform> Target;  // stands in for Origin
        Engine::Vector2 Origin;
        float Radius = 0.0f;
        Engine::Ref<Engine::Transform> SecondTarget;
        Engine::Vector2 SecondOrigin;
        float SecondRadius = 0.0f;
        float Alpha = 1.0f;
        Engine::Color Color = Engine::Color::Black;
        bool FadeToAlpha = false;
        bool FadeToColor = false;
        bool Continue = false;  // from the radii that are showing
        float TotalFadeTime = 0.75f;
        std::optional<Engine::Vector3> Position;
        bool PlaySecondCircle = false;
    };

    static constexpr std::string_view TRANSITION_ORIGIN_KEY = "TransitionOrigin";
    static constexpr std::string_view DEFAULT_SHADER = "Tavix Studios/Unlit Transparent";
    static constexpr std::string_view TRANSITION_SHADER = "Tavix Studios/Circle Transition";
    static constexpr std::string_view RESOLUTION_PROPERTY = "_Resolution";
    static constexpr std::string_view ORIGIN_PROPERTY = "_Origin";
    static constexpr std::string_view SECOND_ORIGIN_PROPERTY = "_SecondOrigin";
    static constexpr std::string_view RADIUS_PROPERTY = "_Radius";
    static constexpr std::string_view SECOND_RADIUS_PROPERTY = "_SecondRadius";
    static constexpr std::string_view FUZZ_RATIO_PROPERTY = "_FuzzRatio";
    static constexpr float SCALE_BUFFER = 10.0f;

    static void Describe(Engine::Fields<CircleTransitionManager>& fields);

    /// A new transition replaces a running one, whose callback is dropped.
    void HideScreen(Engine::Action<> onDone = nullptr);
    void HideScreen(const Parameters& parameters, Engine::Action<> onDone);
    void HideScreenImmediate();
    /// It lasts as long as the last hide did.
    void ShowScreen(Engine::Action<> onDone = nullptr);
    void ShowScreen(const Parameters& parameters, Engine::Action<> onDone);
    void ShowScreenImmediate();

    /// These two keep the overlay's alpha.
    void SetStartColor(Engine::Color color);
    void SetOverlayColor(Engine::Color color);
    void SetOverlayTransparency(float alpha);
    void UpdateOrigin(Engine::Vector2 origin, Engine::Vector2 secondOrigin, bool updateSecondOrigin);

    eTransitionState State() const { return m_State; }
    void SetState(eTransitionState state) { m_State = state; }
    bool InTransition() const { return !ScreenHidden() && !ScreenShowing(); }
    bool ScreenHidden() const { return m_State == eTransitionState::FADED_IN; }
    bool ScreenShowing() const { return m_State == eTransitionState::FADED_OUT; }
    Engine::Vector2 TransitionOrigin() const;
    Engine::Vector2 SecondTransitionOrigin() const;

private:
    void Awake() override;
    void Update() override;

    void Prepare(const Parameters& parameters);
    void Begin(const Parameters& parameters, eTransitionState state, Engine::Ref<Engine::AudioClip> sound);
    float FadedOutRadius() const;
    void SetDefaultShader(float alpha);
    void UpdateRatios();
    void OnScreenHidden();
    void OnScreenShown();

    Engine::Ref<Engine::GameObject> m_Overlay;
    float m_TotalFadeTime = 0.75f;
    Engine::Color m_FadeColor = Engine::Color::Black;
    EaseType m_FadeInEaseType = EaseType::QuadIn;
    EaseType m_FadeOutEaseType = EaseType::QuadOut;
    bool m_UseUnscaledTime = false;
    float m_EdgeFuzzRatio = 0.1f;
    Engine::Ref<Engine::AudioClip> m_TransitionOutOfScene;
    Engine::Ref<Engine::AudioClip> m_TransitionIntoScene;

    Engine::Vector3 m_StartPosition;
    Engine::Ref<Engine::Material> m_OverlayMaterial;
    eTransitionState m_State = eTransitionState::FADED_OUT;
    Parameters m_Request;
    Engine::Vector2 m_StartRadii;  // of the first circle and the second
    Engine::Vector2 m_EndRadii;
    float m_StartAlpha = 1.0f;
    float m_EndAlpha = 1.0f;
    Engine::Color m_StartColor = Engine::Color::Black;
    float m_CurrentFadeTime = 0.0f;
    Engine::Action<> m_OnDone;
};
