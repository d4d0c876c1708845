/*
 * Declares the component behind a promotion tray that slides in from the top or bottom of the
 * screen, together with the helper that places its parts. Outside code drives the component
 * through its public methods and follows it through its events, while the engine calls the private
 * lifecycle overrides. Whether the tray is visible and whether it is open are two separate flags.
 * The scene references, current edge, last label position and time spent in view are all kept per
 * component.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/time/Timer.h"
#include "presentation/screenfit/RepositionToResizeCam.h"
#include "services/network/drawer/CrossPromoConfiguration.h"

// The header names these classes only as arguments of Engine::Ref, so forward declarations are
// enough here. Source that uses the objects themselves needs the full headers.
class UIButton;
class UIPanel;
class LocalizedText;

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Tavix::CrossPromo {

class CrossPromoController;

/// Places one of the tray's parts for the screen, against a view whose size can be scaled.
class ResettableRepositionToResizeCam final : public RepositionToResizeCam {
public:
    static void Describe(Engine::Fields<ResettableRepositionToResizeCam>& fields);
    void Refresh(bool forceReposition) override;
    // The start position is stored in the base class; this pair of accessors opens it to code
    // outside the hierarchy.
    Engine::Vector3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(Engine::Vector3 position) { m_StartPosition = position; }
    Engine::Vector2 Scaler() const { return m_Scaler; }
    // Only stores the factor; the call itself moves nothing.
    void SetScaler(Engine::Vector2 scaler) { m_Scaler = scaler; }

private:
    // One on both axes is the neutral factor.
    Engine::Vector2 m_Scaler{1.0f, 1.0f};
};
/// The tray's visuals: its sliding panels, its tab and close buttons, the advertisement label and its scale.
class CrossPromoUI final : public Engine::Component {
public:
    using eScreenPosition = CrossPromo::eScreenPosition;
    static constexpr float HIDDEN_POSITION_DIFFERENCE = 160.0f;
    static constexpr const char* TRAY_IN_SOUND = "Audio/SFX/Network_TrayIn";
    static constexpr const char* TRAY_OUT_SOUND = "Audio/SFX/Network_TrayOut";

    static void Describe(Engine::Fields<CrossPromoUI>& fields);

    void SetToAnchor(eScreenPosition position);
    void SetToTopAnchor();
    void SetToBottomAnchor();
    void Show();
    // Three adjacent bools convert to one another without complaint, so the compiler can't catch
    // arguments passed in the wrong order.
    void Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent);
    void SetVisible(bool visible, bool instant);
    void SetCloseButtonVisible(bool visible);
    void UpdateTrayButton();
    void UpdateAdvertisementText(const CrossPromoConfiguration& configuration);
    void UpdateTrayScale(const CrossPromoConfiguration& configuration);
    // Takes the configuration by non-const reference, unlike the two update methods above, so the
    // caller's own object is open to change.
    void OnConfigurationUpdated(CrossPromoConfiguration& configuration);
    bool IsVisible() const { return m_IsVisible; }
    bool IsTrayOpen() const { return m_IsTrayOpen; }
    eScreenPosition CurrentPosition() const { return m_CurrentPosition; }
    float InverseTrayScaler() const { return m_InverseTrayScaler; }

    Engine::Event<> TrayOpened;
    Engine::Event<> TrayClosed;
    Engine::Event<bool> Visible;
    Engine::Event<bool> Invisible;
    Engine::Event<float> TrayScaleChange;
    Engine::Event<> TrayButtonFired;
    Engine::Event<> HideButtonFired;

private:
    // Private here, yet still reachable by the engine, because virtual calls through the base
    // class ignore the access level of an override.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Shares its name with the public overload, and the argument count picks between them: one
    // argument for an edge, two for a distance and an anchor.
    void SetToAnchor(float difference, const Engine::Ref<Engine::Transform>& anchor);
    void OnPanelAnimationComplete(bool hidden);
    void OnTimeSpentDone();
    void SetupBackground();
    void SlideButtonPanels(bool in, bool immediate);
    bool AllowsClosing() const;
    CrossPromoController* Controller() const;

    Engine::Ref<Engine::Renderer> m_Background;
    std::vector<Engine::Ref<Engine::Renderer>> m_DarkenedBackgrounds;
    Engine::Ref<Engine::Renderer> m_AdvertisementTextBackground;
    Engine::Ref<LocalizedText> m_AdvertisementText;
    Engine::Ref<Engine::Transform> m_Root;
    Engine::Ref<Engine::GameObject> m_TouchBlocker;
    Engine::Ref<UIPanel> m_Panel;
    Engine::Ref<UIPanel> m_TopPanel;
    Engine::Ref<UIPanel> m_BottomPanel;
    Engine::Ref<Engine::Transform> m_ScrollLimitParent;
    Engine::Ref<ResettableRepositionToResizeCam> m_TrayButtonParent;
    Engine::Ref<ResettableRepositionToResizeCam> m_AdvertisementTextResize;
    Engine::Ref<ResettableRepositionToResizeCam> m_HideButtonResize;
    // The two label positions differ only in x: -735 with the button and -823.5 without it, a
    // shift of 88.5 units. A change to y or z belongs in both.
    Engine::Vector3 m_AdTextWithButtonPosition{-735.0f, 65.95f, -2.0f};
    Engine::Vector3 m_AdTextNoButtonPosition{-823.5f, 65.95f, -2.0f};
    Engine::Ref<Engine::Transform> m_TopScreenAnchor;
    Engine::Ref<Engine::Transform> m_BottomScreenAnchor;
    Engine::Ref<Engine::Transform> m_HideButtonAnchor;
    Engine::Ref<Engine::Transform> m_HideOffscreenAnchor;
    Engine::Ref<Engine::GameObject> m_TopShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_TopHideTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomShowTrayButtonParent;
    Engine::Ref<Engine::GameObject> m_BottomHideTrayButtonParent;
    Engine::Ref<UIButton> m_TopShowTrayButton;
    Engine::Ref<UIButton> m_TopHideTrayButton;
    Engine::Ref<UIButton> m_BottomShowTrayButton;
    Engine::Ref<UIButton> m_BottomHideTrayButton;
    Engine::Ref<UIButton> m_HideButtonBottom;
    Engine::Ref<UIButton> m_HideButtonTop;
    Engine::Color m_PrimaryColor{0.19f, 0.32f, 0.72f, 1.0f};

    eScreenPosition m_CurrentPosition = eScreenPosition::BOTTOM;
    Engine::Vector3 m_InitialTopPanelScale{1.0f};
    Engine::Vector3 m_InitialBottomPanelScale{1.0f};
    Engine::Vector3 m_InitialScrollLimitsScale{1.0f};
    bool m_InitialSizesSet = false;
    float m_InverseTrayScaler = 1.0f;
    // Empty until a position has been stored, which keeps "none so far" distinct from every real
    // enum value.
    std::optional<CrossPromoConfiguration::eAdTextPosition> m_AdTextLastPosition;
    bool m_IsVisible = true;
    bool m_IsTrayOpen = false;
    // Owned by this component. The class declares no destructor, so the implicit one needs the
    // complete Timer type, hence the include instead of a forward declaration.
    std::unique_ptr<Timer> m_TimeSpentInView;
    float m_TotalTimeSpent = 0.0f;
};

}  // namespace Tavix::CrossPromo
