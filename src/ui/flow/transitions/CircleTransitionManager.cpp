/*
 * Animates an overlay whose material draws one or two holes, to hide or show the screen. A request
 * goes through Prepare, which stores it and resets the clock, then Begin, which sets the starting
 * picture and state. Update advances the clock and redraws until the time is up, then
 * OnScreenHidden or OnScreenShown settles the state and runs the callback. The material itself
 * holds the current colour, alpha and radii, and new transitions read them from there before
 * overwriting them.
 */
#include "ui/flow/transitions/CircleTransitionManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(CircleTransitionManager, Component);

namespace {

Vector2 ViewSize() {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    // Orthographic size is half the view's height. With size 5 and aspect 1.6, the result is (1.6,
    // 1) * 10 = (16, 10).
    return Vector2(camera->Aspect(), 1.0f) * (2.0f * camera->OrthographicSize());
}

/// Zero while the plain shader is in use.
Vector2 ShownRadii(const Material& material) {
    if (!material.HasProperty(CircleTransitionManager::RADIUS_PROPERTY)) return {};
    return {material.GetFloat(CircleTransitionManager::RADIUS_PROPERTY),
            material.GetFloat(CircleTransitionManager::SECOND_RADIUS_PROPERTY)};
}

void ShowRadii(Material& material, Vector2 radii) {
    material.SetFloat(CircleTransitionManager::RADIUS_PROPERTY, radii.x);
    material.SetFloat(CircleTransitionManager::SECOND_RADIUS_PROPERTY, radii.y);
}

void ShowOrigins(Material& material, Vector2 first, Vector2 second) {
    material.SetVector(CircleTransitionManager::ORIGIN_PROPERTY, {first, 0.0f, 0.0f});
    material.SetVector(CircleTransitionManager::SECOND_ORIGIN_PROPERTY, {second, 0.0f, 0.0f});
}

}  // namespace

void CircleTransitionManager::Describe(Fields<CircleTransitionManager>& fields) {
    fields.Required("m_Overlay", &CircleTransitionManager::m_Overlay);
    fields.Optional("m_TotalFadeTime", &CircleTransitionManager::m_TotalFadeTime);
    fields.Optional("m_FadeColor", &CircleTransitionManager::m_FadeColor);
    fields.Optional("m_FadeInEaseType", &CircleTransitionManager::m_FadeInEaseType);
    fields.Optional("m_FadeOutEaseType", &CircleTransitionManager::m_FadeOutEaseType);
    fields.Optional("m_UseUnscaledTime", &CircleTransitionManager::m_UseUnscaledTime);
    fields.Optional("m_EdgeFuzzRatio", &CircleTransitionManager::m_EdgeFuzzRatio);
    fields.Optional("m_TransitionOutOfScene", &CircleTransitionManager::m_TransitionOutOfScene);
    fields.Optional("m_TransitionIntoScene", &CircleTransitionManager::m_TransitionIntoScene);
}

void CircleTransitionManager::Awake() {
    // Only a root object is kept across scene loads; one with a parent shares that parent's life.
    if (!GetTransform()->Parent()) DontDestroyOnLoad(GetGameObject());
    m_OverlayMaterial = m_Overlay->GetComponentInChildren<Renderer>(Search::IncludeInactive)->GetMaterial();
    SetDefaultShader(0.0f);
    // Kept so that Prepare can put the overlay back after a request that placed it elsewhere.
    m_StartPosition = m_Overlay->GetTransform()->LocalPosition();
    m_Overlay->SetActive(false);
}

Vector2 CircleTransitionManager::TransitionOrigin() const {
    // The target's position is read afresh on each call, so the hole follows a moving target
    // whenever the origins are redrawn.
    return m_Request.Target ? Vectors::XY(m_Request.Target->Position()) : m_Request.Origin;
}

Vector2 CircleTransitionManager::SecondTransitionOrigin() const {
    // With one circle, both holes get the same centre, and Begin gives them the same radius, so
    // they look like one.
    if (!m_Request.PlaySecondCircle) return TransitionOrigin();
    return m_Request.SecondTarget ? Vectors::XY(m_Request.SecondTarget->Position()) : m_Request.SecondOrigin;
}

float CircleTransitionManager::FadedOutRadius() const {
    // The distance from the origin to the farthest corner of a view centred on zero. For a 16 by
    // 10 view and origin (3, -1), that is the length of (11, 6), about 12.5.
    return glm::length(glm::abs(TransitionOrigin()) + ViewSize() / 2.0f);
}

void CircleTransitionManager::HideScreen(Action<> onDone) {
    HideScreen(Parameters(), std::move(onDone));
}

void CircleTransitionManager::HideScreen(const Parameters& parameters, Action<> onDone) {
    m_Overlay->SetActive(true);
    m_OnDone = std::move(onDone);
    // An already hidden screen has nothing to animate, so the callback runs before this call
    // returns. A request for a second circle still goes ahead, since it changes the picture.
    if (!parameters.PlaySecondCircle && ScreenHidden()) {
        m_Request.PlaySecondCircle = false;
        return OnScreenHidden();
    }

    // Must come before FadedOutRadius, which takes the origin from the stored request.
    Prepare(parameters);
    m_TotalFadeTime = parameters.TotalFadeTime;
    // When continuing, the first hole starts as it is and the second starts closed; Begin
    // overwrites the second value if only one circle is wanted.
    m_StartRadii = parameters.Continue ? Vector2(ShownRadii(*m_OverlayMaterial).x, 0.0f) : Vector2(FadedOutRadius());
    m_EndRadii = {parameters.Radius, parameters.SecondRadius};
    m_FadeColor = parameters.Color.WithAlpha(m_OverlayMaterial->GetColor().a);
    m_EndAlpha = parameters.Alpha;
    Begin(parameters, eTransitionState::FADING_IN, m_TransitionOutOfScene);
    SetOverlayTransparency(m_StartAlpha);
}

void CircleTransitionManager::HideScreenImmediate() {
    m_Overlay->SetActive(true);
    Prepare(Parameters());
    // Zero radii make OnScreenHidden switch to the plain opaque shader. A callback left by an
    // unfinished transition is run there too.
    m_EndRadii = {};
    OnScreenHidden();
}

void CircleTransitionManager::ShowScreen(Action<> onDone) {
    ShowScreen(Parameters(), std::move(onDone));
}

void CircleTransitionManager::ShowScreen(const Parameters& parameters, Action<> onDone) {
    m_OnDone = std::move(onDone);
    if (ScreenShowing()) {
        m_Request.PlaySecondCircle = parameters.PlaySecondCircle;
        return OnScreenShown();
    }

    Prepare(parameters);
    const Color shown = m_OverlayMaterial->GetColor();
    // After a full hide the plain shader is in use and ShownRadii gives zero, which matches a
    // closed hole.
    m_StartRadii =
        parameters.Continue ? ShownRadii(*m_OverlayMaterial) : Vector2(parameters.Radius, parameters.SecondRadius);
    m_EndRadii = Vector2(FadedOutRadius());
    // Continuing keeps the colour and alpha on screen, so the request's own are not used as the
    // end values.
    m_FadeColor = parameters.Continue ? shown : parameters.Color.WithAlpha(shown.a);
    m_EndAlpha = parameters.Continue ? shown.a : parameters.Alpha;
    Begin(parameters, eTransitionState::FADING_OUT, m_TransitionIntoScene);
    SetOverlayTransparency(parameters.Alpha);
}

void CircleTransitionManager::ShowScreenImmediate() {
    OnScreenShown();
}

void CircleTransitionManager::Prepare(const Parameters& parameters) {
    m_Request = parameters;
    m_CurrentFadeTime = 0.0f;
    const Ref<Transform> overlay = m_Overlay->GetTransform();
    // The margin is added to both sides: a 16 by 10 view gives a 26 by 20 overlay, which reaches
    // past the screen's edges.
    overlay->SetLocalScale({ViewSize() + SCALE_BUFFER, 0.0f});
    if (parameters.Position) {
        overlay->SetPosition(*parameters.Position);
    } else {
        overlay->SetLocalPosition(m_StartPosition);
    }
}

void CircleTransitionManager::Begin(const Parameters& parameters, eTransitionState state, Ref<AudioClip> sound) {
    if (!parameters.PlaySecondCircle) {
        m_StartRadii.y = m_StartRadii.x;
        m_EndRadii.y = m_EndRadii.x;
    }
    const Color shown = m_OverlayMaterial->GetColor();
    // A colour fade starts from what is showing; otherwise the requested colour applies at once,
    // with the current alpha.
    m_StartColor = parameters.FadeToColor ? shown : parameters.Color.WithAlpha(shown.a);
    m_StartAlpha = parameters.FadeToAlpha ? shown.a : parameters.Alpha;

    m_OverlayMaterial->SetShader(Shader::Find(TRANSITION_SHADER));
    m_OverlayMaterial->SetColor(m_StartColor);
    // Uses the overlay's scale, margin included, so Prepare has to have set it already.
    m_OverlayMaterial->SetVector(RESOLUTION_PROPERTY, {m_Overlay->GetTransform()->LocalScale(), 0.0f});
    m_OverlayMaterial->SetFloat(FUZZ_RATIO_PROPERTY, m_EdgeFuzzRatio);
    ShowRadii(*m_OverlayMaterial, m_StartRadii);
    ShowOrigins(*m_OverlayMaterial, TransitionOrigin(), SecondTransitionOrigin());

    AudioManager::Instance()->PlayUISFX(sound);
    m_State = state;
}

void CircleTransitionManager::Update() {
    if (!InTransition()) return;
    // Tested before any drawing, so a total time of zero finishes on the first update and never
    // reaches the division in UpdateRatios.
    if (m_CurrentFadeTime >= m_TotalFadeTime) {
        return m_State == eTransitionState::FADING_IN ? OnScreenHidden() : OnScreenShown();
    }
    if (m_CurrentFadeTime > 0.0f) UpdateRatios();
    // Unscaled time keeps the transition moving while the game's time scale is zero.
    const float step = m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    m_CurrentFadeTime = std::min(m_CurrentFadeTime + step, m_TotalFadeTime);
}

void CircleTransitionManager::UpdateRatios() {
    const bool isHiding = m_State == eTransitionState::FADING_IN;
    const float ratio = InterpolateValue::GetValue(isHiding ? m_FadeInEaseType : m_FadeOutEaseType,
                                                   m_CurrentFadeTime / m_TotalFadeTime, 1.0f, 0.0f);
    Vector2 radii = Vectors::Lerp(m_StartRadii, m_EndRadii, ratio);
    // When hiding with two circles, the first hole is held at its final radius and only the second
    // one animates.
    if (isHiding && m_Request.PlaySecondCircle) radii.x = m_EndRadii.x;
    ShowRadii(*m_OverlayMaterial, radii);

    if (!m_Request.Continue) {
        // The holes drift out from the centre while hiding and back to it while showing. For
        // origin (4, 2) at ratio 0.25, hiding gives (1, 0.5) and showing gives (3, 1.5).
        const float fromCentre = isHiding ? ratio : 1.0f - ratio;
        ShowOrigins(*m_OverlayMaterial, TransitionOrigin() * fromCentre, SecondTransitionOrigin() * fromCentre);
    }
    // SetOverlayColor ignores the blended alpha, so the colour and alpha fades do not disturb each
    // other.
    if (m_Request.FadeToColor) SetOverlayColor(Color::Lerp(m_StartColor, m_FadeColor, ratio));
    if (m_Request.FadeToAlpha) SetOverlayTransparency(Mathf::Lerp(m_StartAlpha, m_EndAlpha, ratio));
}

void CircleTransitionManager::OnScreenHidden() {
    m_State = eTransitionState::FADED_IN;
    // A hole that stays open needs the circle shader, so the plain one takes over only when the
    // first radius ends at exactly zero.
    if (m_EndRadii.x == 0.0f) SetDefaultShader(1.0f);
    // The member is emptied before the call, so a callback can start another transition and store
    // its own callback without losing it.
    std::exchange(m_OnDone, nullptr)();
}

void CircleTransitionManager::OnScreenShown() {
    m_Overlay->SetActive(false);
    SetDefaultShader(0.0f);
    // Set before the callback, which therefore sees the screen as showing and can start a new
    // hide.
    m_State = eTransitionState::FADED_OUT;
    std::exchange(m_OnDone, nullptr)();
    Resources::UnloadUnusedAssets();
}

void CircleTransitionManager::SetDefaultShader(float alpha) {
    m_OverlayMaterial->SetShader(Shader::Find(DEFAULT_SHADER));
    m_OverlayMaterial->SetColor(m_FadeColor.WithAlpha(alpha));
}

void CircleTransitionManager::SetStartColor(Color color) {
    // Also moves the starting point of a running colour fade, which blends from this value on the
    // next update.
    m_StartColor = color;
    SetOverlayColor(color);
}

void CircleTransitionManager::SetOverlayColor(Color color) {
    m_OverlayMaterial->SetColor(color.WithAlpha(m_OverlayMaterial->GetColor().a));
}

void CircleTransitionManager::SetOverlayTransparency(float alpha) {
    m_OverlayMaterial->SetColor(m_OverlayMaterial->GetColor().WithAlpha(alpha));
}

void CircleTransitionManager::UpdateOrigin(Vector2 origin, Vector2 secondOrigin, bool updateSecondOrigin) {
    // A target in the request still takes precedence over these points, because the origin getters
    // check it first.
    m_Request.Origin = origin;
    m_Request.SecondOrigin = updateSecondOrigin ? secondOrigin : origin;
    ShowOrigins(*m_OverlayMaterial, TransitionOrigin(), SecondTransitionOrigin());
}
