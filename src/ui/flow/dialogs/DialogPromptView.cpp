/*
 * Turns a parameter table into a visible message box and carries the player's choice back to the
 * callbacks in that table. Loading stores the callbacks, then decides part by part what to show,
 * hide or label; the release handlers raise the stored events, and opening and closing report
 * through their own hooks. When the dialog follows reachability, a registered callback rewrites
 * the message and adjusts the buttons until closing unregisters it. The navigation layout at the
 * end links the close button with the group of the other buttons.
 */
#include "ui/flow/dialogs/DialogPromptView.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "platform/device/HardwareManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using Tavix::Localization::Services::ILocalizationService;

namespace TavixStudios::TavixUI::Views::Dialogs {

using Styles::TXUIStyleResource;

ENGINE_CLASS(DialogPromptView, TXUIView);
ENGINE_CLASS(DialogNavigationLayout, NavigationLayout);

namespace {
constexpr std::string_view CLOSE_ACTION = "CLOSE";
using DialogButtons = OrderedMap<std::string, Action<>>;
}  // namespace

// ---- prompt

void DialogPromptView::Describe(Fields<DialogPromptView>& fields) {
    // These parts may be absent, so the code below checks each for null before it uses it.
    fields.Optional("m_BackgroundButton", &DialogPromptView::m_BackgroundButton);
    fields.Optional("m_CancelButton", &DialogPromptView::m_CancelButton);
    fields.Optional("m_CloseButton", &DialogPromptView::m_CloseButton);
    fields.Optional("m_ConfirmButton", &DialogPromptView::m_ConfirmButton);
    fields.Optional("m_Message", &DialogPromptView::m_Message);
    fields.Optional("m_Title", &DialogPromptView::m_Title);
    fields.Optional("m_ScrollableMessage", &DialogPromptView::m_ScrollableMessage);
    fields.Optional("m_ButtonsContainer", &DialogPromptView::m_ButtonsContainer);
    fields.Optional("m_MessageContainer", &DialogPromptView::m_MessageContainer);
    fields.Optional("m_ScrollableMessageContainer", &DialogPromptView::m_ScrollableMessageContainer);
    fields.Optional("m_TitleContainer", &DialogPromptView::m_TitleContainer);
    fields.Optional("m_Overlay", &DialogPromptView::m_Overlay);
    fields.Optional("m_ShouldCloseOnFocusGain", &DialogPromptView::m_ShouldCloseOnFocusGain);
}

void DialogPromptView::Awake() {
    TXUIView::Awake();
    ClearAllText();
}

// Blanks the labels as plain text, since an empty string is no localization key. The scrollable
// message is not touched here: OnViewLoaded sets its content whether or not one is given.
void DialogPromptView::ClearAllText() {
    SetText(m_CancelButton, std::string(), false);
    SetText(m_ConfirmButton, std::string(), false);
    SetText(m_Message, std::string(), false);
    SetText(m_Title, std::string(), false);
}

std::string DialogPromptView::GetFlowParameterText(const Table& parameters, std::string_view key) {
    // A missing text, a value of another type and an empty string all come back empty, and the
    // callers read that as "not given".
    const std::string* text = parameters.Get(key).TryAs<std::string>();
    return text ? Strings::Replace(*text, "\\n", "\n") : std::string();
}

bool DialogPromptView::IsLocalized(const Table& parameters) {
    return parameters.Get("IS_LOCALIZED").AsOr<bool>(false);
}

std::string DialogPromptView::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    const Ref<ILocalizationService> service = ILocalizationService::Find();
    // Without a localization service the default is the result, so callers that pass "" then show
    // nothing.
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

bool DialogPromptView::IsTablet() {
    return HardwareManager::Instance()->IsTablet();
}

void DialogPromptView::SetText(const Ref<TXUIText>& text, const std::optional<std::string>& value, bool isKey) {
    // No value leaves the label as it is, while an empty string is written and blanks it.
    if (!text || !value) return;
    isKey ? text->SetLocalizationKey(*value) : text->SetValue(*value);
}

void DialogPromptView::SetText(const Ref<TXUIButton>& button, const std::optional<std::string>& value, bool isKey) {
    if (button) SetText(button->Text(), value, isKey);
}

void DialogPromptView::SetButtonActive(const Ref<TXUIButton>& button, bool isActive) {
    if (button) button->GetGameObject()->SetActive(isActive);
}

void DialogPromptView::LimitSize(const Ref<TXUIText>& text, int size) const {
    // Tablets keep the font size the label already has, whatever size the parameters ask for.
    if (text && !IsTablet()) text->SetFontSize(static_cast<float>(size));
}

// Makes an extra button by copying the confirm button beside it, under the same parent. The result
// is null when the text is empty, the action is unset, there is no confirm button to copy, or the
// copy has no button component.
Ref<TXUIButton> DialogPromptView::CreateButton(const std::string& text, const Action<>& action, bool isLocalized) {
    if (text.empty() || !action || !m_ConfirmButton) return nullptr;
    const Ref<Transform> parent = m_ConfirmButton->GetTransform()->Parent();
    const Ref<GameObject> copy = Instantiate(m_ConfirmButton->GetGameObject(), parent);
    // The name follows the raw text, even when that is a key: "RETRY" gives "RETRYButton".
    copy->SetName(text + "Button");
    const Ref<TXUIButton> button = copy->GetComponent<TXUIButton>();
    if (!button) return nullptr;
    // The action is captured by value, so the button keeps its own copy and does not depend on the
    // map it came from. The lambda drops the button argument, which the action does not take.
    button->Released.Add(this, [action](ITXUIButton&) { action(); });
    SetText(button, text, isLocalized);
    m_DynamicButtons.push_back(button);
    return button;
}

void DialogPromptView::OnViewLoaded(const Table& parameters) {
    TXUIView::OnViewLoaded(parameters);
    const bool isLocalized = IsLocalized(parameters);
    // A missing key, or a value that is no action, gives an unset action.
    const auto action = [&](std::string_view key) { return parameters.Get(key).AsOr<Action<>>(nullptr); };
    m_Cancelled.Add(action("CANCELLED_ACTION"));
    m_Closed.Add(action("CLOSED_ACTION"));
    // Cleared first, so loading the view again leaves just the newest confirm action instead of
    // running both.
    m_Confirmed.Clear();
    m_Confirmed.Add(action("CONFIRMED_ACTION"));
    m_Opened = action("OPENED_ACTION");

    // Buttons.
    if (m_BackgroundButton) m_BackgroundButton->SetEnabled(GetParameterValue<bool>("IS_BACKGROUND_BUTTON_ENABLED"));
    const std::string cancelText = GetFlowParameterText(parameters, "NO_BUTTON");
    const bool isCancelEnabled = GetParameterValue<bool>("IS_CANCEL_BUTTON_ENABLED");
    const std::string confirmText = GetFlowParameterText(parameters, "YES_BUTTON");
    const bool isConfirmEnabled = GetParameterValue<bool>("IS_CONFIRM_BUTTON_ENABLED");
    const auto dynamicButtons = GetParameterValue<std::shared_ptr<DialogButtons>>(DialogParameterKeys::DYNAMIC_BUTTONS);
    // A missing map and an empty one both count as no extra buttons.
    const bool hasDynamicButtons = dynamicButtons && dynamicButtons->size() > 0;
    // A dictionary made by hand may lack the size: that counts as unset, not as a size of 0.
    const int sizeOverride =
        parameters.Contains("TEXT_SIZE_OVERRIDE") ? GetParameterValue<int>("TEXT_SIZE_OVERRIDE") : -1;
    // A negative override falls back to the phone size: -1 gives 50, while 36 stays 36 and 0 stays
    // 0.
    const int size = sizeOverride < 0 ? PHONE_TEXT_SIZE : sizeOverride;
    // The whole button area goes only when nothing would stand in it. One enabled button or one
    // extra button is enough to keep it.
    if (!isCancelEnabled && !isConfirmEnabled && !hasDynamicButtons) {
        if (m_ButtonsContainer) m_ButtonsContainer->GetGameObject()->SetActive(false);
    } else {
        // Switched on explicitly, because an earlier load may have hidden it.
        if (m_ButtonsContainer) m_ButtonsContainer->GetGameObject()->SetActive(true);
        if (hasDynamicButtons) {
            // The copies are made before the confirm button is set up below, so they start from it
            // before this load changes its label, size or active state.
            for (const auto& [text, callback] : *dynamicButtons) CreateButton(text, callback, isLocalized);
        }
        // Shared by the cancel and confirm buttons. A disabled button is only hidden; an enabled
        // one with no text keeps the label it has and is still wired to its handler.
        const auto setUp = [&](const Ref<TXUIButton>& button, bool isEnabled, const std::string& text,
                               void (DialogPromptView::*handler)(ITXUIButton&)) {
            if (!button) return;
            if (!isEnabled) {
                SetButtonActive(button, false);
                return;
            }
            SetButtonActive(button, true);
            if (!text.empty()) {
                SetText(button, text, isLocalized);
                LimitSize(button->Text(), size);
            }
            // Removing before adding keeps a single registration when the view is loaded more than
            // once, so one press is reported once.
            button->Released.Remove(this, handler);
            button->Released.Add(this, handler);
        };
        setUp(m_CancelButton, isCancelEnabled, cancelText, &DialogPromptView::OnCancelButtonReleased);
        setUp(m_ConfirmButton, isConfirmEnabled, confirmText, &DialogPromptView::OnConfirmButtonReleased);
    }
    if (m_CloseButton) {
        SetButtonActive(m_CloseButton, GetParameterValue<bool>("IS_CLOSE_BUTTON_ACTIVE"));
        m_CloseButton->Released.Remove(this, &DialogPromptView::OnCloseButtonReleased);
        m_CloseButton->Released.Add(this, &DialogPromptView::OnCloseButtonReleased);
    }

    // Content.
    const std::string message = GetFlowParameterText(parameters, "MESSAGE");
    if (message.empty()) {
        if (m_MessageContainer) m_MessageContainer->GetGameObject()->SetActive(false);
        // The label is blanked too, so no text of an earlier load stays behind in the hidden
        // container.
        SetText(m_Message, std::string(), false);
    } else {
        if (m_MessageContainer) m_MessageContainer->GetGameObject()->SetActive(true);
        SetText(m_Message, message, isLocalized);
        LimitSize(m_Message, size);
    }
    const std::string scrolling = GetFlowParameterText(parameters, "SCROLLABLE_MESSAGE");
    if (scrolling.empty()) {
        if (m_ScrollableMessageContainer) m_ScrollableMessageContainer->GetGameObject()->SetActive(false);
        if (m_ScrollableMessage) m_ScrollableMessage->SetContent("");
    } else {
        if (m_ScrollableMessageContainer) m_ScrollableMessageContainer->GetGameObject()->SetActive(true);
        // Unlike the labels, this part is given finished text and no key, so the lookup happens
        // here.
        if (m_ScrollableMessage)
            m_ScrollableMessage->SetContent(isLocalized ? GetLocalizedText(scrolling, "") : scrolling);
    }
    const std::string title = GetFlowParameterText(parameters, "TITLE");
    if (!title.empty()) {
        SetText(m_Title, title, isLocalized);
        LimitSize(m_Title, size);
    } else if (m_TitleContainer) {
        m_TitleContainer->GetGameObject()->SetActive(false);
    }
    // Extra content comes either as a layout rectangle or as a game object that carries one.
    if (const auto content = GetParameterValue<std::shared_ptr<List>>(DialogParameterKeys::DYNAMIC_CONTENT)) {
        for (const Value& item : *content) {
            Ref<CanvasRect> rect;
            if (const auto* given = item.TryAs<Ref<CanvasRect>>()) rect = *given;
            if (const auto* object = item.TryAs<Ref<GameObject>>(); object && *object)
                rect = (*object)->GetComponent<CanvasRect>();
            // Null entries, other kinds of value and objects without a rectangle are passed over,
            // and the rest of the list is still shown.
            if (!rect) continue;
            // Keep::Local asks for the local placement to be kept under the new parent. Without a
            // message container the content stays where it is, but is styled all the same.
            if (m_MessageContainer) rect->GetTransform()->SetParent(m_MessageContainer->GetTransform(), Keep::Local);
            ApplyStyle(m_Style, rect->GetComponentsInChildren<ITXUIStylable>());
        }
    }
    if (m_Overlay) m_Overlay->SetActive(GetParameterValue<bool>("IS_OVERLAY_ENABLED"));

    // A callback that is already set means the dialog is registered, so another load does not
    // register it twice.
    if (GetParameterValue<bool>("IS_INTERNET_ENABLED") && !m_InternetReachabilityCallback) {
        m_InternetReachabilityCallback = {this, &DialogPromptView::OnInternetStatusChanged};
        TavixInternetReachability::Instance()->RegisterCallback(m_InternetReachabilityCallback);
    }
}

void DialogPromptView::ApplyStyle(const Ref<TXUIStyleResource>& style,
                                  const std::vector<Ref<ITXUIStylable>>& stylables) {
    // Without a style the parts keep the look they have.
    if (!style) return;
    for (const Ref<ITXUIStylable>& stylable : stylables) {
        if (stylable) stylable->Style(style);
    }
}

void DialogPromptView::OnViewOpened() {
    TXUIView::OnViewOpened();
    m_Opened();
}

void DialogPromptView::OnFocusGain() {
    TXUIView::OnFocusGain();
    // The dialog closes itself when focus returns while the flow's last active view is not the one
    // named by FromViewKey. With "SHOP" as that key, a last active "SHOP" keeps it open and "HOME"
    // closes it. The null test has to come before the instance is used.
    if (m_ShouldCloseOnFocusGain && !FlowManager::IsInstanceNull() &&
        FlowManager::Instance()->LastActiveViewKey() != FromViewKey()) {
        CloseView();
    }
}

void DialogPromptView::OnViewClosed() {
    TXUIView::OnViewClosed();
    // The one place that raises this event, so the close button does not report by itself: it goes
    // through the flow and ends up here. The handlers run before reachability is unregistered.
    m_Closed.Raise();
    UnregisterReachability();
}

void DialogPromptView::UnregisterReachability() {
    if (!m_InternetReachabilityCallback) return;
    // The service may already be gone by now. The callback is dropped either way, which lets a
    // later load register again.
    if (!TavixInternetReachability::IsInstanceNull())
        TavixInternetReachability::Instance()->UnRegisterCallback(m_InternetReachabilityCallback);
    m_InternetReachabilityCallback = nullptr;
}

void DialogPromptView::OnCloseButtonReleased(ITXUIButton& button) {
    CloseView();
}

void DialogPromptView::CloseView() {
    // Closing is requested from the flow with an empty table and touches no member, which is why
    // this can be static.
    DialogBuilder::TriggerFlowAction(CLOSE_ACTION, {});
}

void DialogPromptView::OnInternetStatusChanged(bool isInternetReachable) {
    // The text is built afresh from the parameters on each change and not from the label, so
    // notices never pile up. With "Buy now?" as message, going offline shows the notice, an empty
    // line and "Buy now?"; coming back online shows "Buy now?" alone.
    std::string text = GetFlowParameterText(m_Parameters, "MESSAGE");
    if (!text.empty() && IsLocalized(m_Parameters)) text = GetLocalizedText(text, "");
    // The notice is looked up by key even when the dialog's own texts are not localized.
    if (!isInternetReachable) text = GetLocalizedText(NO_INTERNET_POPUP_MSG_KEY, "") + "\n\n" + text;
    // Passed as plain text, because the keys are already resolved and joined.
    SetText(m_Message, text, false);
    // The confirm button follows the connection only when the parameters gave it a text; otherwise
    // its state is left alone.
    if (m_ConfirmButton && !GetFlowParameterText(m_Parameters, "YES_BUTTON").empty())
        m_ConfirmButton->SetInteractable(isInternetReachable);
    if (m_CloseButton && GetParameterValue<bool>("IS_CLOSE_BUTTON_ACTIVE")) {
        if (const Ref<Graphic> image = m_CloseButton->TargetGraphic()) {
            if (const Ref<CanvasRect> rect = image->GetRect()) {
                // Offline, the close button's graphic grows by a quarter in width and height, and
                // returns to normal size online. Only the graphic is scaled, not the button's own
                // transform.
                rect->GetTransform()->SetLocalScale(isInternetReachable ? Vector3(1.0f) : Vector3(1.25f, 1.25f, 1.0f));
            }
        }
    }
}

// ---- navigation

void DialogNavigationLayout::Describe(Fields<DialogNavigationLayout>& fields) {
    fields.Optional("m_ButtonNavigationGroup", &DialogNavigationLayout::m_ButtonNavigationGroup);
    fields.Optional("m_CloseButton", &DialogNavigationLayout::m_CloseButton);
}

void DialogNavigationLayout::UpdateNavigationLinks() {
    if (!m_ButtonNavigationGroup) return;
    // The group links its members first, because the loop below replaces their upward links. In
    // the reverse order the group's update could overwrite them.
    m_ButtonNavigationGroup->UpdateNavigationLinks();
    if (!m_CloseButton) return;
    const auto& group = m_ButtonNavigationGroup->Selectables();
    Navigation close = m_CloseButton->GetNavigation();
    close.mode = NavigationMode::Explicit;
    // Down from the close button leads to the group member nearest to it.
    close.selectOnDown = SelectableExtensions::FindNearestSelectable(m_CloseButton, group);
    m_CloseButton->SetNavigation(close);
    for (const Ref<Selectable>& selectable : group) {
        // The close button may itself belong to the group, and must not get an upward link to
        // itself.
        if (!selectable || selectable == m_CloseButton) continue;
        // The links are read, changed in one direction and written back, so the others stay as the
        // group set them.
        Navigation navigation = selectable->GetNavigation();
        navigation.selectOnUp = m_CloseButton;
        selectable->SetNavigation(navigation);
    }
}

}  // namespace TavixStudios::TavixUI::Views::Dialogs
