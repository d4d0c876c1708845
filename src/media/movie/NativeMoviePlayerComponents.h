#pragma once

#include <memory>

#include "core/observer/Observer.h"
#include "core/touch/TappableComponent.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "ui/widgets/buttons/UIButton.h"

/// Engine-side touch handling over the native movie player: a full-screen tap area that toggles its button or stops
/// the movie. It acts only while the movie view is the flow's current view.
class NativeMoviePlayerComponent : public Observer, public ITappable {
public:
    static void Describe(Engine::Fields<NativeMoviePlayerComponent>& fields);

    bool IsButtonAlwaysVisible() const { return m_IsButtonAlwaysVisible; }
    void SetIsButtonAlwaysVisible(bool value) { m_IsButtonAlwaysVisible = value; }
    bool ShowButtonAtStart() const { return m_ShowButtonAtStart; }
    /// Also shows or hides the button at once.
    void SetShowButtonAtStart(bool value);
    bool UseSkipButton() const { return m_UseSkipButton; }
    void SetUseSkipButton(bool value) { m_UseSkipButton = value; }
    bool UseFullScreenTransparentButton() const { return m_UseFullScreenTransparentButton; }
    void SetUseFullScreenTransparentButton(bool value) { m_UseFullScreenTransparentButton = value; }

    void Setup();
    void SetButtonVisiblility(bool state);
    void ResizeCollider();
    void UnregisterTouches();
    void InitSkipButton();

    bool OnTapped(const TouchEvent& touch) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool IsButtonShown() const;
    void ToggleButton();

    Engine::Ref<UIButton> m_Button;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Lowest;
    bool m_IsButtonAlwaysVisible = false;
    bool m_ShowButtonAtStart = false;
    bool m_UseSkipButton = false;
    bool m_UseFullScreenTransparentButton = false;
    std::unique_ptr<TappableComponent> m_TappableComponent;
};

/// The tap area with a skip button: it skips once its timer has run out, and places its button for the screen's
/// orientation.
class NativeMoviePlayerSkipComponent final : public NativeMoviePlayerComponent {
public:
    static void Describe(Engine::Fields<NativeMoviePlayerSkipComponent>& fields);

    float SkipTimer() const { return m_SkipTimer; }
    void SetSkipTimer(float seconds) { m_SkipTimer = seconds; }
    /// Tells the movie view that the movie was skipped.
    void Skip();

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    bool OnTapped(const TouchEvent& touch) override;

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Transform> m_LandscapeButtonAnchor;
    Engine::Ref<Engine::Transform> m_PortraitButtonAnchor;
    float m_SkipTimer = 0.0f;
};

/// The tap area with an action button, whose press goes to NativeMoviePlayerView::OnActionButtonFire.
class NativeMoviePlayerActionComponent final : public NativeMoviePlayerComponent {
public:
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
};

/// The skip button, which shows its idle or pushed picture.
class NativeMoviePlayerSkipButton final : public UIButton {
public:
    static constexpr std::string_view IDLE_TEXTURE = "SkipButton_Big";
    static constexpr std::string_view PUSHED_TEXTURE = "SkipButtonPushed_Big";
    static constexpr std::string_view SHADER = "Unlit/Transparent";

    static void Describe(Engine::Fields<NativeMoviePlayerSkipButton>& fields);

    bool OnButtonDown() override;
    void OnButtonUp() override;

    void Init(bool isButtonVisible);
    /// Nothing in this game is named so, so both pictures stay empty.
    static Engine::Ref<Engine::Texture> LoadTexture(std::string_view textureName);
    void SetTexture(Engine::Ref<Engine::Texture> texture);

private:
    void Awake() override;
    void Start() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::Texture> m_IdleTexture;
    Engine::Ref<Engine::Texture> m_PushedTexture;
    Engine::Owned<Engine::Material> m_Material;
    bool m_IsButtonDown = false;
    Engine::Vector3 m_DefaultLocalPosition{0.0f};
    Engine::Vector3 m_DefaultLocalScale{1.0f};
};
