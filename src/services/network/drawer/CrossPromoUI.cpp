/*
 * Shows, hides and places the tray and its buttons, and scales them to the screen. The
 * controller's state decides what is drawn: Show and Hide move the panels, UpdateTrayButton and
 * SetCloseButtonVisible read the state and location back, and OnPanelAnimationComplete finishes a
 * sliding hide. m_IsVisible, set by SetVisible, is a second gate, so an open tray's anchors stay
 * off while the view is hidden. Configuration updates set the animation time, scale and
 * advertisement text, but scaling waits until Start has recorded the original sizes.
 */
#include "services/network/drawer/CrossPromoUI.h"

#include <algorithm>
#include <cmath>

#include "core/colors/ColorExtensions.h"
#include "core/logging/Detavix.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/text/TextRenderer.h"
#include "media/audio/AudioManager.h"
#include "services/network/drawer/CrossPromo.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "ui/flow/toolkit/TXUIStyleResource.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/buttons/UIPanel.h"
#include "ui/widgets/localized/LocalizedText.h"

using TavixStudios::TavixUI::Styles::TXUIStyle;

namespace Tavix::CrossPromo {

ENGINE_CLASS(ResettableRepositionToResizeCam, RepositionToResizeCam);
ENGINE_CLASS(CrossPromoUI, Engine::Component);

// ---- Placement against a scaled view

void ResettableRepositionToResizeCam::Describe(Engine::Fields<ResettableRepositionToResizeCam>& fields) {
    RepositionToResizeCam::Describe(reinterpret_cast<Engine::Fields<RepositionToResizeCam>&>(fields));
}

// Repositions when the scaled view differs from the one last used, or on force; ShouldReposition
// can still refuse both. The stored size changes just when the move happens, so a refused change
// is tried again on the next call.
void ResettableRepositionToResizeCam::Refresh(bool forceReposition) {
    if (!m_Camera) Setup();
    if (!m_Camera) return;
    // OrthographicSize is half the view's height: a size of 5 with an aspect of 1.5 gives a height
    // of 10 and a width of 15, and a scaler of (0.5, 1) makes that width 7.5.
    float height = 2.0f * m_Camera->OrthographicSize();
    float width = height * m_Camera->Aspect();
    if (m_RespectSafeArea) {
        const Engine::Vector2 ratios = GetSafeAreaRatiosForSymmetricInsets();
        width *= ratios.x;
        height *= ratios.y;
    }
    const float scaledWidth = width * m_Scaler.x;
    const float scaledHeight = height * m_Scaler.y;
    if ((forceReposition || scaledHeight != m_ScreenHeight || scaledWidth != m_ScreenWidth) && ShouldReposition()) {
        m_ScreenHeight = scaledHeight;
        m_ScreenWidth = scaledWidth;
        Reposition();
    }
}

// ---- The tray's visuals

void CrossPromoUI::Describe(Engine::Fields<CrossPromoUI>& fields) {
    fields.Optional("m_Background", &CrossPromoUI::m_Background);
    fields.Optional("m_DarkenedBackgrounds", &CrossPromoUI::m_DarkenedBackgrounds);
    fields.Optional("m_AdvertisementTextBackground", &CrossPromoUI::m_AdvertisementTextBackground);
    fields.Optional("m_AdvertisementText", &CrossPromoUI::m_AdvertisementText);
    // Optional references are tested before use. m_Root, m_Panel, the two button panels and the
    // four button parents are used without a test, so they have to stay required.
    fields.Required("m_Root", &CrossPromoUI::m_Root);
    fields.Optional("m_TouchBlocker", &CrossPromoUI::m_TouchBlocker);
    fields.Required("m_Panel", &CrossPromoUI::m_Panel);
    fields.Required("m_TopPanel", &CrossPromoUI::m_TopPanel);
    fields.Required("m_BottomPanel", &CrossPromoUI::m_BottomPanel);
    fields.Optional("m_ScrollLimitParent", &CrossPromoUI::m_ScrollLimitParent);
    fields.Optional("m_TrayButtonParent", &CrossPromoUI::m_TrayButtonParent);
    fields.Optional("m_AdvertisementTextResize", &CrossPromoUI::m_AdvertisementTextResize);
    fields.Optional("m_HideButtonResize", &CrossPromoUI::m_HideButtonResize);
    fields.Optional("m_AdTextWithButtonPosition", &CrossPromoUI::m_AdTextWithButtonPosition);
    fields.Optional("m_AdTextNoButtonPosition", &CrossPromoUI::m_AdTextNoButtonPosition);
    fields.Required("m_TopScreenAnchor", &CrossPromoUI::m_TopScreenAnchor);
    fields.Required("m_BottomScreenAnchor", &CrossPromoUI::m_BottomScreenAnchor);
    fields.Optional("m_HideButtonAnchor", &CrossPromoUI::m_HideButtonAnchor);
    fields.Optional("m_HideOffscreenAnchor", &CrossPromoUI::m_HideOffscreenAnchor);
    fields.Required("m_TopShowTrayButtonParent", &CrossPromoUI::m_TopShowTrayButtonParent);
    fields.Required("m_TopHideTrayButtonParent", &CrossPromoUI::m_TopHideTrayButtonParent);
    fields.Required("m_BottomShowTrayButtonParent", &CrossPromoUI::m_BottomShowTrayButtonParent);
    fields.Required("m_BottomHideTrayButtonParent", &CrossPromoUI::m_BottomHideTrayButtonParent);
    fields.Required("m_TopShowTrayButton", &CrossPromoUI::m_TopShowTrayButton);
    fields.Required("m_TopHideTrayButton", &CrossPromoUI::m_TopHideTrayButton);
    fields.Required("m_BottomShowTrayButton", &CrossPromoUI::m_BottomShowTrayButton);
    fields.Required("m_BottomHideTrayButton", &CrossPromoUI::m_BottomHideTrayButton);
    fields.Optional("m_HideButtonBottom", &CrossPromoUI::m_HideButtonBottom);
    fields.Optional("m_HideButtonTop", &CrossPromoUI::m_HideButtonTop);
}

// Null while the drawer does not exist or holds no controller, so callers test the result.
CrossPromoController* CrossPromoUI::Controller() const {
    if (CrossPromoDrawer::IsInstanceNull()) return nullptr;
    return CrossPromoDrawer::Instance()->Controller().Get();
}

bool CrossPromoUI::AllowsClosing() const {
    const auto* controller = Controller();
    const CrossPromoLocation* location = controller ? controller->CurrentLocation() : nullptr;
    return location && location->m_AllowTrayToClose;
}

void CrossPromoUI::Start() {
    // Removing first keeps a single subscription. The event is static and outlives this object, so
    // OnDestroy has to remove it again.
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    CrossPromoDrawer::ConfigurationUpdated().Add(this, &CrossPromoUI::OnConfigurationUpdated);
    if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
    if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
    for (const auto& button :
         {m_TopShowTrayButton, m_TopHideTrayButton, m_BottomShowTrayButton, m_BottomHideTrayButton})
        if (button) button->ButtonFiredResponse.Add(this, [this] { TrayButtonFired(); });
    for (const auto& button : {m_HideButtonBottom, m_HideButtonTop})
        if (button) button->ButtonFiredResponse.Add(this, [this] { HideButtonFired(); });
    m_Panel->PanelAnimationComplete = {this, &CrossPromoUI::OnPanelAnimationComplete};
    // Recorded before any scaling: UpdateTrayScale multiplies these originals, so repeated updates
    // do not compound. A scale of 2 applied twice stays at 2 and does not become 4.
    m_InitialTopPanelScale = m_TopPanel->GetTransform()->Parent()->LocalScale();
    m_InitialBottomPanelScale = m_BottomPanel->GetTransform()->Parent()->LocalScale();
    if (m_ScrollLimitParent) m_InitialScrollLimitsScale = m_ScrollLimitParent->LocalScale();
    // Switched off as components, so they move when Refresh is called from here rather than by
    // their own updates.
    for (const auto& resizer : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize})
        if (resizer) resizer->SetEnabled(false);
    m_InitialSizesSet = true;
    SetupBackground();
}

void CrossPromoUI::OnDestroy() {
    CrossPromoDrawer::ConfigurationUpdated().RemoveAll(this);
    if (m_TimeSpentInView) m_TimeSpentInView->Stop();
}

void CrossPromoUI::Update() {
    if (m_TimeSpentInView) m_TimeSpentInView->Update();
}

void CrossPromoUI::SetToTopAnchor() {
    m_CurrentPosition = eScreenPosition::TOP;
    // HIDDEN_POSITION_DIFFERENCE is used with opposite signs for the two edges, so the tray hides
    // in opposite directions.
    SetToAnchor(HIDDEN_POSITION_DIFFERENCE, m_TopScreenAnchor);
}

void CrossPromoUI::SetToBottomAnchor() {
    m_CurrentPosition = eScreenPosition::BOTTOM;
    SetToAnchor(-HIDDEN_POSITION_DIFFERENCE, m_BottomScreenAnchor);
}

void CrossPromoUI::SetToAnchor(eScreenPosition position) {
    position == eScreenPosition::TOP ? SetToTopAnchor() : SetToBottomAnchor();
}

// Places the panel afresh: back to its origin, given its new hidden offset, then hidden at once so
// that it takes up that offset before the root moves to the anchor. This also takes an open tray
// off the screen.
void CrossPromoUI::SetToAnchor(float difference, const Engine::Ref<Engine::Transform>& anchor) {
    m_Panel->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_Panel->SetHiddenPositionDiff({0.0f, difference, 0.0f});
    m_Panel->HideImmediate(true);
    // Keeping the local transform lets the root take its place relative to the new anchor instead
    // of staying where it was on screen.
    if (anchor) m_Root->SetParent(anchor, Engine::Keep::Local);
}

// The immediate flag wins over the direction: it hides both panels at once whatever in says, and
// the callers here pass false with it.
void CrossPromoUI::SlideButtonPanels(bool in, bool immediate) {
    for (const auto& panel : {m_TopPanel, m_BottomPanel}) {
        if (immediate)
            panel->HideImmediate(true);
        else if (in)
            panel->Show(true, true, false);
        else
            panel->Hide(true, true, false);
    }
}

void CrossPromoUI::Show() {
    // Guards against a second opening, so the sound, the telemetry and TrayOpened run once per
    // opening.
    if (!m_Panel->IsHidden()) return;
    m_IsTrayOpen = true;
    TrayOpened();
    DrawerUserActivity::OpenTNDrawer();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::DrawerDisplayed, "true");
    if (CrossPromoDrawer::Instance()->Configuration())
        UpdateAdvertisementText(*CrossPromoDrawer::Instance()->Configuration());
    SetCloseButtonVisible(true);
    UpdateTrayButton();
    if (m_IsVisible) {
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(true);
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
    }
    if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->PlaySFX(TRAY_IN_SOUND);
    m_Panel->Show(true, true, false);
    SlideButtonPanels(true, false);
    // The timer is made on the first opening and reused, so OnTimeSpentDone is attached once;
    // later openings reset it.
    if (!m_TimeSpentInView) {
        m_TimeSpentInView = std::make_unique<Timer>(1.0f, false);
        m_TimeSpentInView->m_OnDone.Add(this, &CrossPromoUI::OnTimeSpentDone);
    } else {
        m_TimeSpentInView->Reset();
    }
    m_TimeSpentInView->Start();
}

// Restarts the timer at the end of each round, so the reported duration grows while the tray is
// open. m_TotalTimeSpent runs on across openings, and the value sent is rounded down: 7.9 goes out
// as "7".
void CrossPromoUI::OnTimeSpentDone() {
    m_TotalTimeSpent += m_TimeSpentInView->TimeSpent();
    DrawerUserActivity::AddTelemetry(DrawerUserActivity::Duration,
                                     std::to_string(static_cast<int>(std::floor(m_TotalTimeSpent))));
    m_TimeSpentInView->Start();
}

void CrossPromoUI::Hide(bool hideImmediately, bool hideTrayButton, bool trayHasContent) {
    // Tested before the panel moves, since hiding changes the answer; a tray that was already
    // hidden sends no second TrayClosed.
    if (!m_Panel->IsHidden()) TrayClosed();
    m_IsTrayOpen = false;
    if (m_TimeSpentInView) m_TimeSpentInView->Stop();
    if (hideImmediately) {
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
        // An immediate hide updates the buttons here, while a sliding one leaves them to
        // OnPanelAnimationComplete, so they do not change during the slide.
        UpdateTrayButton();
        m_Panel->HideImmediate(true);
        if (hideTrayButton) {
            if (m_TouchBlocker) m_TouchBlocker->SetActive(false);
            SlideButtonPanels(false, true);
            return;
        }
    } else {
        if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->PlaySFX(TRAY_OUT_SOUND);
        m_Panel->Hide(true, true, false);
        if (hideTrayButton) {
            SlideButtonPanels(false, false);
            return;
        }
    }
    // Reached when the tray button is to stay; it comes back just when there is something to open.
    if (trayHasContent) {
        if (m_IsVisible && m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
        SlideButtonPanels(true, false);
    }
}

// At most one of the four parents is active: a tray at the top uses the Bottom pair, and otherwise
// the Top pair is used. The controller's state is read here, so it must be changed before this
// call.
void CrossPromoUI::UpdateTrayButton() {
    const auto* controller = Controller();
    const bool shown = controller && controller->IsActive() &&
                       controller->CurrentState() != CrossPromoController::eState::HIDE_WITHOUT_TRAY_BUTTON &&
                       controller->CurrentState() != CrossPromoController::eState::HIDE_IMMEDIATE_WITHOUT_TRAY_BUTTON;
    const bool open = controller && controller->CurrentState() == CrossPromoController::eState::SHOW;
    const bool top = m_CurrentPosition == eScreenPosition::TOP;
    m_TopShowTrayButtonParent->SetActive(shown && !top && open);
    m_TopHideTrayButtonParent->SetActive(shown && !top && !open);
    m_BottomShowTrayButtonParent->SetActive(shown && top && open);
    m_BottomHideTrayButtonParent->SetActive(shown && top && !open);
}

void CrossPromoUI::SetCloseButtonVisible(bool visible) {
    if (!m_HideButtonAnchor) return;
    // Three conditions have to hold: the caller wants the button, the location permits closing,
    // and the view is visible. SetVisible therefore sets m_IsVisible before calling here.
    m_HideButtonAnchor->GetGameObject()->SetActive(visible && AllowsClosing() && m_IsVisible);
    const bool bottom = m_CurrentPosition == eScreenPosition::BOTTOM;
    if (m_HideButtonTop) m_HideButtonTop->GetTransform()->Parent()->GetGameObject()->SetActive(bottom);
    if (m_HideButtonBottom) m_HideButtonBottom->GetTransform()->Parent()->GetGameObject()->SetActive(!bottom);
}

void CrossPromoUI::OnPanelAnimationComplete(bool hidden) {
    if (!hidden) return;
    UpdateTrayButton();
    if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
    if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
}

void CrossPromoUI::UpdateAdvertisementText(const CrossPromoConfiguration& configuration) {
    if (!m_AdvertisementText) return;
    const auto side = configuration.AdTextPosition();
    const bool right = side == CrossPromoConfiguration::eAdTextPosition::RIGHT;
    const auto text = m_AdvertisementText->GetComponent<Engine::TextRenderer>();
    if (m_AdTextLastPosition != side && text)
        text->SetAnchor(right ? Engine::TextAnchor::MiddleRight : Engine::TextAnchor::MiddleLeft);
    // Room for the close button matters on the right side alone. Both stored positions are used as
    // they stand on the left, while on the right x changes sign: 120 becomes -120.
    Engine::Vector3 position = AllowsClosing() && right ? m_AdTextWithButtonPosition : m_AdTextNoButtonPosition;
    if (right) position.x = -position.x;
    if (m_AdvertisementTextResize) {
        m_AdvertisementTextResize->SetStartPosition(position);
        m_AdvertisementTextResize->Refresh(true);
    } else {
        m_AdvertisementText->GetTransform()->SetLocalPosition(position);
    }
    m_AdvertisementText->SetDefaultText(configuration.AdText());
    m_AdvertisementText->SetKey(configuration.AdTextLocalizationKey());
    m_AdvertisementText->RefreshText();
    if (m_AdvertisementTextBackground && text) {
        // Measured after RefreshText, so the plate fits the new text. Extents are half sizes: with
        // extents of 50 by 10 and an m_InverseTrayScaler of 0.5, the plate's scale becomes 62.5 by
        // 15.
        const Engine::Bounds bounds = text->GetBounds();
        const auto plate = m_AdvertisementTextBackground->GetTransform();
        plate->SetPosition({bounds.center.x, bounds.center.y, plate->Position().z});
        plate->SetLocalScale({m_InverseTrayScaler * (25.0f + 2.0f * bounds.extents.x),
                              m_InverseTrayScaler * (10.0f + 2.0f * bounds.extents.y), plate->LocalScale().z});
    }
    m_AdTextLastPosition = side;
}

void CrossPromoUI::SetVisible(bool visible, bool instant) {
    m_IsVisible = visible;
    const auto* controller = Controller();
    if (visible && instant) {
        if (controller && controller->CurrentState() == CrossPromoController::eState::SHOW) {
            SetCloseButtonVisible(true);
            if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(true);
        }
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(true);
    } else if (visible) {
        // A view that comes in with an animation starts with the panel and buttons off-screen,
        // whatever was open before.
        m_Panel->HideImmediate(true);
        SlideButtonPanels(false, true);
    } else {
        if (m_HideButtonAnchor) m_HideButtonAnchor->GetGameObject()->SetActive(false);
        if (m_HideOffscreenAnchor) m_HideOffscreenAnchor->GetGameObject()->SetActive(false);
        if (m_TrayButtonParent) m_TrayButtonParent->GetGameObject()->SetActive(false);
    }
    visible ? Visible(instant) : Invisible(instant);
    if (m_TouchBlocker) m_TouchBlocker->SetActive(visible);
}

void CrossPromoUI::OnConfigurationUpdated(CrossPromoConfiguration& configuration) {
    for (const auto& panel : {m_Panel, m_TopPanel, m_BottomPanel})
        panel->SetAnimationDuration(configuration.TrayPopUpTime());
    // Scaling comes first because UpdateAdvertisementText sizes the plate with
    // m_InverseTrayScaler, which UpdateTrayScale sets.
    UpdateTrayScale(configuration);
    UpdateAdvertisementText(configuration);
}

void CrossPromoUI::UpdateTrayScale(const CrossPromoConfiguration& configuration) {
    // A zero scaler or target ratio would lead to a division by zero below, so such a
    // configuration leaves the present scale in place.
    if (CrossPromoDrawer::IsInstanceNull() || !m_InitialSizesSet || configuration.TrayScaler() == 0.0f ||
        configuration.TrayTargetAspectRatio() == 0.0f)
        return;
    // Long over short side gives the same ratio in portrait and landscape. With a scaler of 1, a
    // 2000 by 1000 screen and a target of 1.6, scale is 1.25 and its inverse 0.8.
    const float longSide = static_cast<float>(std::max(Engine::Screen::Width(), Engine::Screen::Height()));
    const float shortSide =
        static_cast<float>(std::max(1, std::min(Engine::Screen::Width(), Engine::Screen::Height())));
    const float scale = configuration.TrayScaler() * (longSide / shortSide) / configuration.TrayTargetAspectRatio();
    m_InverseTrayScaler = 1.0f / scale;
    m_TopPanel->GetTransform()->Parent()->SetLocalScale(m_InitialTopPanelScale * scale);
    m_BottomPanel->GetTransform()->Parent()->SetLocalScale(m_InitialBottomPanelScale * scale);
    // The limits take the inverse, so they shrink as the tray grows.
    if (m_ScrollLimitParent) m_ScrollLimitParent->SetLocalScale(m_InitialScrollLimitsScale * m_InverseTrayScaler);
    for (const auto& resizer : {m_TrayButtonParent, m_AdvertisementTextResize, m_HideButtonResize}) {
        if (!resizer) continue;
        // Just the width of the view is scaled back; the height factor stays 1.
        resizer->SetScaler({m_InverseTrayScaler, 1.0f});
        resizer->Refresh(true);
    }
    TrayScaleChange(scale);
}

void CrossPromoUI::SetupBackground() {
    const auto style = TXUIStyle::Instance() ? TXUIStyle::Instance()->Style() : nullptr;
    if (!style) {
        Detavix::LogWarning(CrossPromoController::TAG,
                            "There currently is no Style set to choose material colours with for your tray. Is your "
                            "TXUIStyle scriptable asset missing a reference?");
        return;
    }
    const Engine::Color primary = style->PrimaryColor();
    if (m_Background) m_Background->GetMaterial()->SetColor("_Color", primary);
    // The first renderer supplies the one material that the whole list then shares, so the colour
    // is set once. If the first entry is empty, none of them is darkened.
    if (!m_DarkenedBackgrounds.empty() && m_DarkenedBackgrounds.front()) {
        const auto material = m_DarkenedBackgrounds.front()->GetMaterial();
        material->SetColor("_Color", ColorExtensions::Darken(primary, 0.5f));
        for (const auto& renderer : m_DarkenedBackgrounds)
            if (renderer) renderer->SetSharedMaterial(material);
    }
}

}  // namespace Tavix::CrossPromo
