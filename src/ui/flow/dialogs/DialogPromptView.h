/*
 * Declares the message box view and the layout that links its buttons for navigation. The view
 * keeps the callbacks it was loaded with in events, which its release handlers and its open and
 * close hooks raise. The static helpers work on what they are passed, and so need no loaded
 * dialog.
 */
#pragma once

#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/toolkit/Navigation.h"
#include "ui/flow/toolkit/TXUIView.h"

namespace TavixStudios::TavixUI {
// Declared without their headers, since this header only holds references to them.
class TXUIButton;
class TXUIText;
class TXUITextContent;
}  // namespace TavixStudios::TavixUI

namespace TavixStudios::TavixUI::Views::Dialogs {

/// The one message box of the toolkit. It reads the builder's parameters, lays out its parts and reports the
/// player's choice through the parameters' callbacks.
class DialogPromptView : public TXUIView {
public:
    static void Describe(Engine::Fields<DialogPromptView>& fields);
    static constexpr std::string_view DEBUG_TAG = "TavixUI";
    static constexpr std::string_view NO_INTERNET_POPUP_MSG_KEY = "NO_INTERNET_POPUP_MSG";
    // Stands in when the parameters give no size or a negative one.
    static constexpr int PHONE_TEXT_SIZE = 50;
    static constexpr int TABLET_TEXT_SIZE = 32;

    static void CloseView();
    Engine::Ref<TXUIButton> CreateButton(const std::string& text, const Engine::Action<>& action, bool isLocalized);
    // Forwards to the text overload below with the button's own label.
    static void SetText(const Engine::Ref<TXUIButton>& button, const std::optional<std::string>& value, bool isKey);
    static void SetText(const Engine::Ref<TXUIText>& text, const std::optional<std::string>& value, bool isKey);
    static void SetButtonActive(const Engine::Ref<TXUIButton>& button, bool isActive);
    void ClearAllText();
    static void ApplyStyle(const Engine::Ref<Styles::TXUIStyleResource>& style,
                           const std::vector<Engine::Ref<ITXUIStylable>>& stylables);
    static std::string GetFlowParameterText(const Engine::Table& parameters, std::string_view key);
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    static bool IsLocalized(const Engine::Table& parameters);
    static bool IsTablet();
    /// Neither closes the dialog: that is the handler's business.
    void OnCancelButtonReleased(ITXUIButton& button) { m_Cancelled.Raise(); }
    void OnConfirmButtonReleased(ITXUIButton& button) { m_Confirmed.Raise(); }

protected:
    void Awake() override;
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    // Registered through a member pointer, which still calls an override in a derived class.
    virtual void OnCloseButtonReleased(ITXUIButton& button);

private:
    void OnInternetStatusChanged(bool isInternetReachable);
    void UnregisterReachability();
    void LimitSize(const Engine::Ref<TXUIText>& text, int size) const;

    Engine::Ref<TXUIButton> m_BackgroundButton;
    Engine::Ref<TXUIButton> m_CancelButton;
    Engine::Ref<TXUIButton> m_CloseButton;
    Engine::Ref<TXUIButton> m_ConfirmButton;
    Engine::Ref<TXUIText> m_Message;
    Engine::Ref<TXUIText> m_Title;
    Engine::Ref<TXUITextContent> m_ScrollableMessage;
    Engine::Ref<Engine::CanvasRect> m_ButtonsContainer;
    Engine::Ref<Engine::CanvasRect> m_MessageContainer;
    Engine::Ref<Engine::CanvasRect> m_ScrollableMessageContainer;
    Engine::Ref<Engine::CanvasRect> m_TitleContainer;
    Engine::Ref<Engine::GameObject> m_Overlay;
    // Lets a layout opt out of the closing that OnFocusGain does.
    bool m_ShouldCloseOnFocusGain = true;

    Engine::Event<> m_Cancelled;
    Engine::Event<> m_Closed;
    Engine::Event<> m_Confirmed;
    Engine::Action<> m_Opened;
    // Also serves as the mark of being registered: set just before registering and emptied by
    // UnregisterReachability, it must be the same callback in both calls.
    Engine::Action<bool> m_InternetReachabilityCallback;
    // Filled by CreateButton, one entry for each copy that has a button component.
    std::vector<Engine::Ref<TXUIButton>> m_DynamicButtons;
};

/// Puts the close button above the dialog's buttons in navigation.
class DialogNavigationLayout final : public NavigationLayout {
public:
    static void Describe(Engine::Fields<DialogNavigationLayout>& fields);
    // Leaves the links within the group to the group, then adds those to and from the close
    // button. Without a group nothing is changed.
    void UpdateNavigationLinks() override;

private:
    Engine::Ref<NavigationGroup> m_ButtonNavigationGroup;
    // When null, the group's own links stand as they are.
    Engine::Ref<Engine::Selectable> m_CloseButton;
};

}  // namespace TavixStudios::TavixUI::Views::Dialogs
