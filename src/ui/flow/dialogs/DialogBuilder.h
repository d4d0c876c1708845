#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"

namespace TavixStudios::TavixUI::Styles {
class TXUIStyleResource;
}

namespace TavixStudios::TavixUI::Views::Dialogs {

/// The keys of the table that opens the dialog prompt. Texts may hold the two characters backslash and n, which
/// become a line break.
namespace DialogParameterKeys {
inline constexpr std::string_view STYLE = "STYLE";
inline constexpr std::string_view DYNAMIC_BUTTONS = "DYNAMIC_BUTTONS";
inline constexpr std::string_view DYNAMIC_CONTENT = "DYNAMIC_CONTENT";
inline constexpr std::string_view IS_BACKGROUND_BUTTON_ENABLED = "IS_BACKGROUND_BUTTON_ENABLED";
inline constexpr std::string_view IS_OVERLAY_ENABLED = "IS_OVERLAY_ENABLED";
inline constexpr std::string_view IS_LOCALIZED = "IS_LOCALIZED";
inline constexpr std::string_view IS_CLOSE_BUTTON_ACTIVE = "IS_CLOSE_BUTTON_ACTIVE";
inline constexpr std::string_view IS_INTERNET_ENABLED = "IS_INTERNET_ENABLED";
inline constexpr std::string_view IS_CONFIRM_BUTTON_ENABLED = "IS_CONFIRM_BUTTON_ENABLED";
inline constexpr std::string_view IS_CANCEL_BUTTON_ENABLED = "IS_CANCEL_BUTTON_ENABLED";
inline constexpr std::string_view CANCELLED_ACTION = "CANCELLED_ACTION";
inline constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
inline constexpr std::string_view CONFIRMED_ACTION = "CONFIRMED_ACTION";
inline constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
inline constexpr std::string_view NO_BUTTON = "NO_BUTTON";
inline constexpr std::string_view YES_BUTTON = "YES_BUTTON";
inline constexpr std::string_view MESSAGE = "MESSAGE";
inline constexpr std::string_view SCROLLABLE_MESSAGE = "SCROLLABLE_MESSAGE";
inline constexpr std::string_view TITLE = "TITLE";
inline constexpr std::string_view TEXT_SIZE_OVERRIDE = "TEXT_SIZE_OVERRIDE";
}  // namespace DialogParameterKeys

/// One generic message box: fill it, listen and show it.
///
///     auto dialog = DialogBuilder::Create();
///     dialog->SetIsLocalized(true);
///     dialog->SetMessageText("RESET_ALL_CONFIRM_MSG");
///     dialog->SetConfirmButtonText("CONFIRM_BUTTON_MSG");
///     dialog->Confirmed.Add(this, &Reset::OnConfirmed);
///     dialog->ShowDialog();
///
/// The callbacks in the dialog's parameters keep the builder alive while the dialog is up, and forward to its
/// events, so a handler added after ShowDialog still runs. Confirming or cancelling does not close the dialog: the
/// handler does.
class DialogBuilder : public std::enable_shared_from_this<DialogBuilder> {
public:
    static constexpr std::string_view DEBUG_TAG = "TavixUI";
    static constexpr std::string_view DEFAULT_FLOW_ACTION = "GO_TO_DIALOG_PROMPT";

    static std::shared_ptr<DialogBuilder> Create() { return std::make_shared<DialogBuilder>(); }

    /// None lets the view choose. A hand-made "STYLE" parameter may also name one by its resource path.
    const Engine::Ref<Styles::TXUIStyleResource>& Style() const { return m_Style; }
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) { m_Style = std::move(style); }
    bool IsBackgroundButtonEnabled() const { return m_IsBackgroundButtonEnabled; }
    void SetIsBackgroundButtonEnabled(bool isEnabled) { m_IsBackgroundButtonEnabled = isEnabled; }
    bool IsOverlayEnabled() const { return m_IsOverlayEnabled; }
    void SetIsOverlayEnabled(bool isEnabled) { m_IsOverlayEnabled = isEnabled; }
    /// Every text is then a localization key.
    bool IsLocalized() const { return m_IsLocalized; }
    void SetIsLocalized(bool isLocalized) { m_IsLocalized = isLocalized; }
    const std::string& CancelButtonText() const { return m_CancelButtonText; }
    void SetCancelButtonText(std::string text) { m_CancelButtonText = std::move(text); }
    const std::string& ConfirmButtonText() const { return m_ConfirmButtonText; }
    void SetConfirmButtonText(std::string text) { m_ConfirmButtonText = std::move(text); }
    const std::string& FlowAction() const { return m_FlowAction; }
    void SetFlowAction(std::string action) { m_FlowAction = std::move(action); }
    const std::string& MessageText() const { return m_MessageText; }
    void SetMessageText(std::string text) { m_MessageText = std::move(text); }
    const std::string& ScrollMessageText() const { return m_ScrollMessageText; }
    void SetScrollMessageText(std::string text) { m_ScrollMessageText = std::move(text); }
    const std::string& TitleText() const { return m_TitleText; }
    void SetTitleText(std::string text) { m_TitleText = std::move(text); }
    /// The largest font size of the texts on phones; a negative one means 50.
    int TextSizeOverride() const { return m_TextSizeOverride; }
    void SetTextSizeOverride(int size) { m_TextSizeOverride = size; }
    bool IsCloseButtonActive() const { return m_IsCloseButtonActive; }
    void SetIsCloseButtonActive(bool isActive) { m_IsCloseButtonActive = isActive; }
    /// The dialog follows the internet's reachability.
    bool IsInternetEnabled() const { return m_IsInternetEnabled; }
    void SetIsInternetEnabled(bool isEnabled) { m_IsInternetEnabled = isEnabled; }
    /// Written over the standard keys last.
    Engine::Table& FlowParameters() { return m_FlowParameters; }

    /// An extra button. An empty text, no action, or a text already given is ignored.
    void AddButton(std::string_view text, const Engine::Action<>& action);
    /// A rectangle of the toolkit's layout, shown under the message.
    void AddContent(Engine::Value content);

    Engine::Table CreateFlowParameters();
    void ShowDialog();
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);
    static void SafeInvoke(const Engine::Action<>& action) { action(); }

    Engine::Event<> Cancelled;
    Engine::Event<> Closed;
    Engine::Event<> Confirmed;
    Engine::Event<> Opened;

    /// What the dialog's callbacks run: the events' handlers as they are then.
    void OnDialogCancelled() { Cancelled(); }
    void OnDialogClosed() { Closed(); }
    void OnDialogConfirmed() { Confirmed(); }
    void OnDialogOpened() { Opened(); }

private:
    Engine::Ref<Styles::TXUIStyleResource> m_Style;
    bool m_IsBackgroundButtonEnabled = true;
    bool m_IsOverlayEnabled = true;
    bool m_IsLocalized = false;
    std::string m_CancelButtonText;
    std::string m_ConfirmButtonText;
    std::string m_FlowAction = std::string(DEFAULT_FLOW_ACTION);
    std::string m_MessageText;
    std::string m_ScrollMessageText;
    std::string m_TitleText;
    int m_TextSizeOverride = -1;
    bool m_IsCloseButtonActive = true;
    bool m_IsInternetEnabled = false;
    Engine::Table m_FlowParameters;
    // Shared with every dialog this builder shows.
    std::shared_ptr<Engine::OrderedMap<std::string, Engine::Action<>>> m_DynamicButtons =
        std::make_shared<Engine::OrderedMap<std::string, Engine::Action<>>>();
    std::shared_ptr<Engine::List> m_DynamicContent = std::make_shared<Engine::List>();
};

/// Runs something only when the internet is reachable, and else says that it is not.
class NetworkReachabilityDialog {
public:
    static constexpr std::string_view DEBUG_TAG = "TavixUI";

    /// True, having called the first callback, when reachable. Otherwise it shows the dialog, which calls the second
    /// when it closes.
    static bool EvaluateConnectivity(const Engine::Action<>& onNetworkReachable = nullptr,
                                     const Engine::Action<>& onNetworkUnreachable = nullptr);
    static bool IsNetworkReachable();
    static void ShowNetworkUnreachable(const Engine::Action<>& onClosed);
    static void TriggerCloseFlowAction();
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);
};

}  // namespace TavixStudios::TavixUI::Views::Dialogs
