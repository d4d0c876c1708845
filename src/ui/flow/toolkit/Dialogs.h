#pragma once

#include "engine/base/OrderedMap.h"
#include "ui/flow/toolkit/Navigation.h"
#include "ui/flow/toolkit/TXUIView.h"

class TXUIButton;
class TXUIText;
class TXUITextContent;

/// The extra buttons of a dialog, by label, in the order of adding.
using DialogButtons = Engine::OrderedMap<std::string, Engine::Action<>>;
using DialogContent = std::vector<Engine::Ref<Engine::CanvasRect>>;

/// What a caller fills to show a message box: texts, flags, handlers, extra buttons and content. The dialog is a
/// screen of its own, opened by a flow action with the builder's parameters.
class DialogBuilder : public Engine::Tracked, public std::enable_shared_from_this<DialogBuilder> {
public:
    /// One that its dialog keeps alive until the dialog is gone, so that the caller need not.
    static std::shared_ptr<DialogBuilder> Create() { return std::make_shared<DialogBuilder>(); }
    static constexpr std::string_view DEFAULT_FLOW_ACTION = "GO_TO_DIALOG_PROMPT";

    Engine::Ref<TXUIStyleResource> Style;
    bool IsBackgroundButtonEnabled = true;
    bool IsOverlayEnabled = true;
    bool IsLocalized = false;
    std::optional<std::string> CancelButtonText;
    std::optional<std::string> ConfirmButtonText;
    std::string FlowAction{DEFAULT_FLOW_ACTION};
    std::optional<std::string> MessageText;
    std::optional<std::string> ScrollMessageText;
    std::optional<std::string> TitleText;
    /// The largest font size of labels, message and title on phones; negative means 50.
    int TextSizeOverride = -1;
    bool IsCloseButtonActive = true;
    bool IsInternetEnabled = false;
    /// Copied into the parameters last, over the standard keys.
    Engine::Table& FlowParameters() { return m_FlowParameters; }

    Engine::Event<> Cancelled;
    Engine::Event<> Closed;
    Engine::Event<> Confirmed;
    Engine::Event<> Opened;

    /// The first button of a label stays; an empty label or no action is ignored.
    void AddButton(const std::string& text, Engine::Action<> action);
    void AddContent(const Engine::Ref<Engine::CanvasRect>& content);
    void ShowDialog();
    Engine::Table CreateFlowParameters();
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);
    static void SafeInvoke(const Engine::Action<>& action) { action(); }

    void OnDialogCancelled() { Cancelled.Raise(); }
    void OnDialogClosed() { Closed.Raise(); }
    void OnDialogConfirmed() { Confirmed.Raise(); }
    void OnDialogOpened() { Opened.Raise(); }

private:
    std::shared_ptr<DialogButtons> m_DynamicButtons = std::make_shared<DialogButtons>();
    std::shared_ptr<DialogContent> m_DynamicContent = std::make_shared<DialogContent>();
    Engine::Table m_FlowParameters;
};

/// The one message box of the toolkit. It reads the builder's parameters, lays out its parts and reports the
/// player's choice through the parameters' callbacks.
class DialogPromptView : public TXUIView {
public:
    static void Describe(Engine::Fields<DialogPromptView>& fields);
    static constexpr std::string_view NO_INTERNET_POPUP_MSG_KEY = "NO_INTERNET_POPUP_MSG";
    static constexpr int PHONE_TEXT_SIZE = 50;
    static constexpr int TABLET_TEXT_SIZE = 32;

    static void CloseView();
    Engine::Ref<TXUIButton> CreateButton(const std::string& text, const Engine::Action<>& action, bool isLocalized);
    static void SetText(const Engine::Ref<TXUIButton>& button, const std::optional<std::string>& value, bool isKey);
    static void SetText(const Engine::Ref<TXUIText>& text, const std::optional<std::string>& value, bool isKey);
    static void SetButtonActive(const Engine::Ref<TXUIButton>& button, bool isActive);
    void ClearAllText();
    static std::string GetFlowParameterText(const Engine::Table& parameters, std::string_view key);
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    static bool IsLocalized(const Engine::Table& parameters);
    static bool IsTablet();

protected:
    void Awake() override;
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewOpened() override;
    void OnFocusGain() override;
    void OnViewClosed() override;
    void OnDestroy() override;
    virtual void OnCloseButtonReleased(ITXUIButton& button);

private:
    void OnCancelButtonReleased(ITXUIButton& button) { m_Cancelled.Raise(); }
    void OnConfirmButtonReleased(ITXUIButton& button) { m_Confirmed.Raise(); }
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
    bool m_ShouldCloseOnFocusGain = true;

    Engine::Event<> m_Cancelled;
    Engine::Event<> m_Closed;
    Engine::Event<> m_Confirmed;
    Engine::Action<> m_Opened;
    Engine::Action<bool> m_InternetReachabilityCallback;
    std::vector<Engine::Ref<TXUIButton>> m_DynamicButtons;
};

/// Puts the close button above the dialog's buttons in navigation.
class DialogNavigationLayout final : public NavigationLayout {
public:
    static void Describe(Engine::Fields<DialogNavigationLayout>& fields);
    void UpdateNavigationLinks() override;

private:
    Engine::Ref<NavigationGroup> m_ButtonNavigationGroup;
    Engine::Ref<Engine::Selectable> m_CloseButton;
};

/// Runs what needs the internet only when it is reachable, and otherwise says that it is not.
namespace NetworkReachabilityDialog {
bool EvaluateConnectivity(const Engine::Action<>& onNetworkReachable, const Engine::Action<>& onNetworkUnreachable);
bool IsNetworkReachable();
void ShowNetworkUnreachable(const Engine::Action<>& onClosed);
void TriggerCloseFlowAction();
void TriggerFlowAction(std::string_view action, const Engine::Table& parameters = {});
}  // namespace NetworkReachabilityDialog
