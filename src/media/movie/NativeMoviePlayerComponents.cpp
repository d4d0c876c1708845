/*
 * Handles taps and button presses laid over a playing movie. The base component registers for
 * touches, stretches its collider over the screen and shows or hides a button. The skip variant
 * adds a countdown and asks the view object to skip, while the action variant closes the movie and
 * runs the view's callback. Both react to button notifications through OnNotify, separately from
 * taps on the screen. The skip button itself swaps its texture as it is pressed and released.
 */
#include "media/movie/NativeMoviePlayerComponents.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/device/Screen.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "media/movie/NativeMoviePlayer.h"
#include "media/movie/NativeMoviePlayerView.h"
#include "media/movie/NativeMoviePlayerWorker_Android.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(NativeMoviePlayerComponent, Observer);
ENGINE_CLASS(NativeMoviePlayerSkipComponent, NativeMoviePlayerComponent);
ENGINE_CLASS(NativeMoviePlayerActionComponent, NativeMoviePlayerComponent);
ENGINE_CLASS(NativeMoviePlayerSkipButton, UIButton);

namespace {

// A press of this component's own button.
bool IsPressOf(const Ref<UIButton>& button, const Ref<ISubject>& subject, const Value& args) {
    const Ref<UIButton> notifying = subject.As<UIButton>();
    const auto state = args.TryAs<UIButton::ButtonState>();
    return notifying && state && *state == UIButton::ButtonState::ButtonFire && notifying == button;
}

}  // namespace

void NativeMoviePlayerComponent::Describe(Fields<NativeMoviePlayerComponent>& fields) {
    fields.Optional("m_Button", &NativeMoviePlayerComponent::m_Button);
    fields.Optional("m_TouchPriority", &NativeMoviePlayerComponent::m_TouchPriority);
    fields.Optional("m_IsButtonAlwaysVisible", &NativeMoviePlayerComponent::m_IsButtonAlwaysVisible);
    fields.Optional("m_ShowButtonAtStart", &NativeMoviePlayerComponent::m_ShowButtonAtStart);
    fields.Optional("m_UseSkipButton", &NativeMoviePlayerComponent::m_UseSkipButton);
    fields.Optional("m_UseFullScreenTransparentButton", &NativeMoviePlayerComponent::m_UseFullScreenTransparentButton);
}

void NativeMoviePlayerComponent::Awake() {
    Setup();
}

void NativeMoviePlayerComponent::Setup() {
    // Makes repeated calls harmless: touches are registered once, until UnregisterTouches clears
    // the pointer and allows a new registration.
    if (m_TappableComponent) return;
    m_TappableComponent = std::make_unique<TappableComponent>(*this);
    m_TappableComponent->RegisterTouchComponent(m_TouchPriority);
}

void NativeMoviePlayerComponent::Start() {
    Observer::Start();
    ResizeCollider();
    if (m_Button) SetButtonVisiblility(m_ShowButtonAtStart);
}

// Applied on every update, so an always visible button comes back even if it was hidden at the
// start or by other code.
void NativeMoviePlayerComponent::Update() {
    if (m_IsButtonAlwaysVisible) SetButtonVisiblility(true);
}

// The touch helper was built on this object, so it is unregistered and released while the object
// still exists.
void NativeMoviePlayerComponent::OnDestroy() {
    Observer::OnDestroy();
    UnregisterTouches();
}

void NativeMoviePlayerComponent::SetShowButtonAtStart(bool value) {
    m_ShowButtonAtStart = value;
    if (m_Button) SetButtonVisiblility(value);
}

void NativeMoviePlayerComponent::SetButtonVisiblility(bool state) {
    if (m_Button) GameObjectPre4Support::SetActiveRecursivelyPre4(*m_Button->GetGameObject(), state);
}

// Reads the button's own active flag, so an inactive parent does not make it count as hidden.
bool NativeMoviePlayerComponent::IsButtonShown() const {
    return m_Button && m_Button->GetGameObject()->IsActiveSelf();
}

void NativeMoviePlayerComponent::ToggleButton() {
    SetButtonVisiblility(!IsButtonShown());
}

// Makes the whole screen the tap area. Start calls it once, so a later change of screen size needs
// another call.
void NativeMoviePlayerComponent::ResizeCollider() {
    if (const Ref<BoxCollider> collider = GetGameObject()->GetComponent<BoxCollider>()) {
        collider->SetSize({static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 1.0f});
    }
}

void NativeMoviePlayerComponent::UnregisterTouches() {
    if (!m_TappableComponent) return;
    m_TappableComponent->UnregisterTouchComponent();
    m_TappableComponent.reset();
}

void NativeMoviePlayerComponent::InitSkipButton() {
    if (const Ref<NativeMoviePlayerSkipButton> button = m_Button.As<NativeMoviePlayerSkipButton>()) {
        button->Init(m_IsButtonAlwaysVisible);
    }
}

// Without a button a tap ends the movie and runs its follow-up action. A tap during playback
// returns true even when it changes nothing, as with an always visible button.
bool NativeMoviePlayerComponent::OnTapped(const TouchEvent&) {
    if (!IsEnabled() || !NativeMoviePlayer::IsPlaying()) return false;
    if (!m_Button) {
        NativeMoviePlayer::Stop(true);
    } else if (!m_IsButtonAlwaysVisible) {
        ToggleButton();
    }
    return true;
}

void NativeMoviePlayerSkipComponent::Describe(Fields<NativeMoviePlayerSkipComponent>& fields) {
    fields.Optional("m_LandscapeButtonAnchor", &NativeMoviePlayerSkipComponent::m_LandscapeButtonAnchor);
    fields.Optional("m_PortraitButtonAnchor", &NativeMoviePlayerSkipComponent::m_PortraitButtonAnchor);
    fields.Optional("m_SkipTimer", &NativeMoviePlayerSkipComponent::m_SkipTimer);
}

void NativeMoviePlayerSkipComponent::Start() {
    NativeMoviePlayerComponent::Start();
    Ref<Camera> camera;
    if (!CameraManager::IsInstanceNull()) camera = CameraManager::Instance()->GUICamera();
    // Width over height below 1 is portrait: 1080 by 1920 gives 0.5625. A square screen, or no GUI
    // camera, takes the landscape anchor.
    const bool isPortrait = camera && camera->Aspect() < 1.0f;
    const Ref<Transform> anchor = isPortrait ? m_PortraitButtonAnchor : m_LandscapeButtonAnchor;
    // Keeping the local values lets the button's offset apply relative to the chosen anchor.
    if (anchor && m_Button) m_Button->GetTransform()->SetParent(anchor, Keep::Local);
}

void NativeMoviePlayerSkipComponent::Update() {
    NativeMoviePlayerComponent::Update();
    m_SkipTimer -= Time::DeltaTime();
}

// In full-screen mode with a skip button, the first tap reveals a hidden button and the next one
// skips; without a skip button the first tap skips. Outside that mode taps only toggle the button,
// and skipping takes a press of it.
bool NativeMoviePlayerSkipComponent::OnTapped(const TouchEvent&) {
    if (!IsEnabled() || !NativeMoviePlayer::IsPlaying()) return false;
    if (!m_Button) {
        NativeMoviePlayer::Stop(true);
    } else if (m_UseFullScreenTransparentButton && (!m_UseSkipButton || IsButtonShown())) {
        Skip();
    } else if (!m_IsButtonAlwaysVisible) {
        ToggleButton();
    }
    return true;
}

void NativeMoviePlayerSkipComponent::Skip() {
    // The timer must fall below zero, not just reach it. Starting at 2 with updates of 0.5
    // seconds, it is 0 after four updates and still blocks; the fifth makes it -0.5 and lets the
    // skip through.
    if (m_SkipTimer >= 0) return;
    const Ref<GameObject> view = GameObject::Find(std::string(NativeMoviePlayer::MODULE_KEY));
    if (!view) {
        Log::Error("The movie player's callback object '{}' was not found.",
                   std::string(NativeMoviePlayer::MODULE_KEY));
        return;
    }
    // The receiver is found by object name and the method by its text, so renaming either breaks
    // skipping without a compile error.
    view->SendMessage("OnMovieSkipped");
}

void NativeMoviePlayerSkipComponent::OnNotify(Ref<ISubject> subject, const Value& args) {
    if (IsPressOf(m_Button, subject, args)) Skip();
}

void NativeMoviePlayerActionComponent::OnNotify(Ref<ISubject> subject, const Value& args) {
    if (!IsPressOf(m_Button, subject, args)) return;
    // Closes the worker directly instead of through NativeMoviePlayer::Stop, so the movie's
    // follow-up flow action is not triggered here. The callback runs last, after the button has
    // been hidden.
    NativeMoviePlayerWorker_Android::Close();
    if (!m_IsButtonAlwaysVisible) SetButtonVisiblility(false);
    if (NativeMoviePlayerView::OnActionButtonFire()) NativeMoviePlayerView::OnActionButtonFire()();
}

void NativeMoviePlayerSkipButton::Describe(Fields<NativeMoviePlayerSkipButton>& fields) {}

void NativeMoviePlayerSkipButton::Awake() {
    UIButton::Awake();
    // Init restores this placement, so Awake has to run before Init.
    m_DefaultLocalPosition = GetTransform()->LocalPosition();
    m_DefaultLocalScale = GetTransform()->LocalScale();
}

void NativeMoviePlayerSkipButton::Start() {
    UIButton::Start();
    m_IdleTexture = LoadTexture(IDLE_TEXTURE);
    m_PushedTexture = LoadTexture(PUSHED_TEXTURE);
    m_Renderer = GetGameObject()->GetComponent<Renderer>();
    if (const Ref<Shader> shader = Shader::Find(SHADER); shader && m_Renderer) {
        // The button gets a material of its own, so texture swaps do not show on other objects.
        // Without the shader the renderer keeps the material it had.
        m_Material = Create<Material>(shader);
        m_Renderer->SetSharedMaterial(m_Material);
    }
    // Has to follow the renderer and material setup, because SetTexture does nothing while either
    // is absent.
    SetTexture(m_IdleTexture);
}

Ref<Texture> NativeMoviePlayerSkipButton::LoadTexture(std::string_view) {
    return nullptr;
}

void NativeMoviePlayerSkipButton::SetTexture(Ref<Texture> texture) {
    if (m_Renderer && m_Renderer->SharedMaterial()) m_Renderer->SharedMaterial()->SetMainTexture(texture);
}

bool NativeMoviePlayerSkipButton::OnButtonDown() {
    // The flag limits the swap to once per press; repeated down events still reach the base class.
    if (!m_IsButtonDown) {
        SetTexture(m_PushedTexture);
        m_IsButtonDown = true;
    }
    return UIButton::OnButtonDown();
}

void NativeMoviePlayerSkipButton::OnButtonUp() {
    UIButton::OnButtonUp();
    // A release without a recorded press leaves the texture alone.
    if (m_IsButtonDown) {
        SetTexture(m_IdleTexture);
        m_IsButtonDown = false;
    }
}

void NativeMoviePlayerSkipButton::Init(bool isButtonVisible) {
    // Init may come before Start, which otherwise fetches the renderer.
    if (!m_Renderer) m_Renderer = GetGameObject()->GetComponent<Renderer>();
    GetTransform()->SetLocalPosition(m_DefaultLocalPosition);
    GetTransform()->SetLocalScale(m_DefaultLocalScale);
    GetGameObject()->SetActive(isButtonVisible);
}
