/*
 * Gives settings buttons their actions and the store button its colors. A release passes
 * AgeGateButtonEffect's preconditions and then reaches OnAgeGateSuccess, either directly or
 * through an age gate; subclasses override that method to open an address or start the rating
 * flow. The address effects read m_Configuration and can show a text dialog when there is no
 * address, while the ESRB effect reads the loaded configuration at each tap. StoreButtonEffect
 * stands apart: SetGraphics collects the images and texts under its anchors, and Apply fades them
 * to the color of the current button state.
 */
#include "services/settings/buttoneffects/SettingsButtonEffects.h"

#include "core/logging/Detavix.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Format.h"
#include "engine/device/SystemInfo.h"
#include "platform/localization/Localization.h"
#include "platform/native/Utils.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "services/settings/rating/RateThisAppManager.h"
#include "services/settings/webview/NativeWebView.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::ResolveStyleMask;
using TavixStudios::TavixUI::TXUIButtonEffect;
using TavixStudios::TavixUI::TXUIImage;
using TavixStudios::TavixUI::TXUIText;
using TavixStudios::TavixUI::ButtonEffects::JSON::ButtonEffectsSettings;
using TavixStudios::TavixUI::Configurations::TavixUIConfiguration;
using TavixStudios::TavixUI::Styles::TXUIStyleResource;
using TavixStudios::TavixUI::Views::Dialogs::DialogBuilder;
using TavixStudios::TavixUI::Views::Dialogs::NetworkReachabilityDialog;

namespace TavixStudios::Settings::ButtonEffects {

using namespace Engine;
using NativeUtilities::NativeWebView::NativeWebViewManager;
using NativeUtilities::NativeWebView::NativeWebViewOption;
using TavixUI::Views::Dialogs::DialogBuilder;
using TavixUI::Views::Dialogs::NetworkReachabilityDialog;

ENGINE_CLASS(AgeGateButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(OpenUrlButtonEffect, AgeGateButtonEffect);
ENGINE_CLASS(UrlAltPopupButtonEffect, OpenUrlButtonEffect);
ENGINE_CLASS(PrivacyPolicyButtonEffect, UrlAltPopupButtonEffect);
ENGINE_CLASS(UserAgreementButtonEffect, UrlAltPopupButtonEffect);
ENGINE_CLASS(HelpAndFaqOpenUrlButtonEffect, UrlAltPopupButtonEffect);
ENGINE_CLASS(ESRBButtonEffect, UrlAltPopupButtonEffect);
ENGINE_CLASS(MoreAppsButtonEffect, AgeGateButtonEffect);
ENGINE_CLASS(RateThisAppButtonEffect, AgeGateButtonEffect);
ENGINE_CLASS(StoreButtonEffect, TXUIButtonEffect);

namespace {

/// As the content of a script string in single or double quotes.
std::string EscapeForScriptString(std::string_view text) {
    // Each input character is handled once and the result goes to a separate string, so added
    // backslashes are not escaped again. The 7 characters of Pad "7" become the 9 of Pad \"7\".
    // Characters without a case of their own pass through unchanged.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\'': escaped += "\\'"; break;
            case '"': escaped += "\\\""; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '<': escaped += "\\x3C"; break;  // so that no "</script>" ends the page's script
            default: escaped.push_back(c);
        }
    }
    return escaped;
}

}  // namespace

void AgeGateButtonEffect::Describe(Fields<AgeGateButtonEffect>& fields) {
    fields.Optional("m_AgeGateFlowAction", &AgeGateButtonEffect::m_AgeGateFlowAction);
    fields.Optional("m_Configuration", &AgeGateButtonEffect::m_Configuration);
    fields.Optional("m_ChallengeType", &AgeGateButtonEffect::m_ChallengeType);
    fields.Optional("m_ShowLeavingAgeGate", &AgeGateButtonEffect::m_ShowLeavingAgeGate);
    fields.Optional("m_UseAgeGate", &AgeGateButtonEffect::m_UseAgeGate);
}

void AgeGateButtonEffect::SetConfiguration(const Ref<SettingsConfiguration>& configuration) {
    // A null configuration leaves the earlier one and its flow action in place. A given one
    // replaces the flow action even with an empty value, unlike OnConfigurationUpdated, which
    // skips empty values.
    if (!configuration) return;
    m_Configuration = configuration;
    m_AgeGateFlowAction = configuration->AgeGateFlowAction();
}

void AgeGateButtonEffect::OnButtonReleased(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonReleased(button);
    // The base has handled the release by now, so its effects happen even when the preconditions
    // stop the action.
    if (!ArePreconditionsSatisfied()) return;
    // Without a gate the action runs within this call; with one it runs later, when the gate
    // reports success.
    if (!m_UseAgeGate) return OnAgeGateSuccess();

    // The request opens its own flow action; the one held here is the record's.
    const auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(m_ChallengeType);
    gate->SetShowLeavingAgeGate(m_ShowLeavingAgeGate);
    // All three outcomes are bound before the gate is shown, so a result raised while it opens
    // still reaches this effect.
    gate->Cancelled.Add(this, &AgeGateButtonEffect::OnAgeGateCancellation);
    gate->Failed.Add(this, &AgeGateButtonEffect::OnAgeGateFailure);
    gate->Succeeded.Add(this, &AgeGateButtonEffect::OnAgeGateSuccess);
    gate->ShowAgeGate();
}

void AgeGateButtonEffect::OnConfigurationUpdated(const Ref<TavixUIConfiguration>& configuration) {
    TXUIButtonEffect::OnConfigurationUpdated(configuration);
    if (!configuration) return;
    const auto& settings = configuration->ButtonEffectsSettings();
    // Settings are matched by m_ConfigID. A button without an entry keeps the values it already
    // has, and an entry with an empty flow action does not erase the current one.
    const auto entry = settings.find(m_ConfigID);
    if (entry == settings.end()) return;
    if (!entry->second.FlowAction().empty()) m_AgeGateFlowAction = entry->second.FlowAction();
    entry->second.UseAgeGate(m_UseAgeGate);
}

bool AgeGateButtonEffect::IsInternetReachable() {
    return NetworkReachabilityDialog::EvaluateConnectivity();
}

void OpenUrlButtonEffect::Describe(Fields<OpenUrlButtonEffect>& fields) {
    fields.Optional("m_UrlType", &OpenUrlButtonEffect::m_UrlType);
    fields.Optional("m_UseNativeWebView", &OpenUrlButtonEffect::m_UseNativeWebView);
    fields.Optional("m_JavascriptSource", &OpenUrlButtonEffect::m_JavascriptSource);
}

void OpenUrlButtonEffect::OnAgeGateSuccess() {
    // A missing configuration counts as an empty address. OpenUrl is overridden further down, so
    // the same empty value does nothing in this class but can open the text dialog in
    // UrlAltPopupButtonEffect.
    OpenUrl(m_Configuration ? m_Configuration->GetUrl(m_UrlType) : std::string(), m_UseNativeWebView);
}

void OpenUrlButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    if (url.empty()) return;
    // Without the native view the address goes to the platform helper, and m_JavascriptSource is
    // not used.
    if (!useNativeView) return ::Tavix::NativeUtilities::Utils::OpenUrl(url);
    // An unassigned script asset and an empty one are treated alike: the page opens without a
    // script. Otherwise the script passes through ProcessJavascript first, where a subclass can
    // put its own data in front of the page.
    const std::string source = m_JavascriptSource ? m_JavascriptSource->Text() : std::string();
    if (source.empty()) return NativeWebViewManager::Instance()->OpenNativeWebView(url);
    NativeWebViewManager::Instance()->OpenNativeWebView(url,
                                                        {NativeWebViewOption::Javascript(ProcessJavascript(source))});
}

void UrlAltPopupButtonEffect::Describe(Fields<UrlAltPopupButtonEffect>& fields) {
    fields.Optional("m_IsMessageTextScrollable", &UrlAltPopupButtonEffect::m_IsMessageTextScrollable);
}

void UrlAltPopupButtonEffect::OpenUrl(const std::string& url, bool useNativeView) {
    // An address takes precedence over the text. The dialog is the fallback for text without an
    // address, and with neither the base call returns without opening anything.
    if (url.empty() && !Text().empty()) return OpenAlternatePopup();
    OpenUrlButtonEffect::OpenUrl(url, useNativeView);
}

void UrlAltPopupButtonEffect::OpenAlternatePopup() const {
    const auto dialog = DialogBuilder::Create();
    dialog->SetTitleText(Title());
    // The text goes into just one of the two message slots and the other is set to an empty
    // string, so the dialog does not show it twice.
    dialog->SetMessageText(m_IsMessageTextScrollable ? std::string() : Text());
    dialog->SetScrollMessageText(m_IsMessageTextScrollable ? Text() : std::string());
    // One button that says so closes it; the close button and the back key do too.
    dialog->SetConfirmButtonText(Tavix::Localization::GetText("CONFIRM_BUTTON_MSG"));
    dialog->Confirmed.Add([] { DialogBuilder::TriggerFlowAction(FlowActions::CLOSE, {}); });
    dialog->ShowDialog();
}

std::string PrivacyPolicyButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->PrivacyPolicyTitle() : std::string();
}

std::string PrivacyPolicyButtonEffect::Text() const {
    // An empty text is what keeps UrlAltPopupButtonEffect::OpenUrl from opening the dialog, so
    // without a configuration and an address a tap shows nothing. The other Text methods below
    // follow the same rule.
    return m_Configuration ? m_Configuration->PrivacyPolicy() : std::string();
}

std::string UserAgreementButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->UserAgreementTitle() : std::string();
}

std::string UserAgreementButtonEffect::Text() const {
    return m_Configuration ? m_Configuration->UserAgreement() : std::string();
}

std::string HelpAndFaqOpenUrlButtonEffect::Title() const {
    return m_Configuration ? m_Configuration->HelpAndFaqTitle() : std::string();
}

std::string HelpAndFaqOpenUrlButtonEffect::Text() const {
    return m_Configuration ? m_Configuration->HelpAndFaq() : std::string();
}

std::string HelpAndFaqOpenUrlButtonEffect::DeviceInformation() {
    // Reads the running device and leaves the formatting to the overload below, which depends only
    // on its arguments.
    return DeviceInformation(SystemInfo::OperatingSystem(), SystemInfo::DeviceModel());
}

std::string HelpAndFaqOpenUrlButtonEffect::DeviceInformation(std::string_view system, std::string_view model) {
    // The two parts are escaped one by one, and the separator is added as it is, since escaping
    // the joined text would escape the separator a second time. System "OS 1" and model X "2" give
    // OS 1, the separator, then X \"2\".
    return EscapeForScriptString(system) + std::string(ESCAPED_NEWLINE) + EscapeForScriptString(model);
}

std::string HelpAndFaqOpenUrlButtonEffect::ProcessJavascript(const std::string& originalSource) const {
    // The argument order matters: device information first, already escaped for use inside a
    // script string, then the authored script, which goes in unescaped because it is code.
    return Format(JAVASCRIPT_FORMAT, DeviceInformation(), originalSource);
}

void ESRBButtonEffect::Awake() {
    UrlAltPopupButtonEffect::Awake();
    // Hides the logo only when a configuration is present and says so; without one the object
    // stays active. This is decided once, in Awake, from m_Configuration rather than from the
    // loaded configuration that the taps use.
    GetGameObject()->SetActive(!m_Configuration || m_Configuration->ESRBLogo().Show);
}

void ESRBButtonEffect::OnButtonReleased(ITXUIButton& button) {
    const Ref<SettingsConfiguration> loaded = Initialization::SettingsInitializer::Configuration();
    // Returns before the base call, so a logo that cannot be tapped skips the base's release
    // handling too, not just the opening of the page.
    if (!loaded || !loaded->ESRBLogo().CanTap) return;
    // Has to be set before the base call, which reads m_UseAgeGate to choose between the gate and
    // the direct action. It replaces whatever value the button held before.
    m_UseAgeGate = loaded->ESRBLogo().UseAgeGate;
    UrlAltPopupButtonEffect::OnButtonReleased(button);
}

void ESRBButtonEffect::OpenUrl(const std::string&, bool useNativeView) {
    // The address passed in is ignored in favor of the logo's own. The configuration is fetched
    // again because a gate may have been open since the tap; if there is none now, nothing opens.
    // An empty logo address still goes through the dialog fallback of the base.
    const Ref<SettingsConfiguration> loaded = Initialization::SettingsInitializer::Configuration();
    if (loaded) UrlAltPopupButtonEffect::OpenUrl(loaded->ESRBLogo().Url, useNativeView);
}

void MoreAppsButtonEffect::OnAgeGateSuccess() {
    Detavix::LogWarning("TavixSettings", "MOREAPPS is undefined.");
}

void RateThisAppButtonEffect::OnAgeGateSuccess() {
    // Reached only after a passed gate, or at once when the effect uses none.
    RateThisAppManager::Instance()->HandleRateItPressed();
}

void StoreButtonEffect::Describe(Fields<StoreButtonEffect>& fields) {
    fields.Optional("m_DefaultStyleMask", &StoreButtonEffect::m_DefaultStyleMask);
    fields.Optional("m_PlatformSpecificStyleMasks", &StoreButtonEffect::m_PlatformSpecificStyleMasks);
    fields.Optional("m_Style", &StoreButtonEffect::m_Style);
    fields.Optional("m_StoreGraphicAnchors", &StoreButtonEffect::m_StoreGraphicAnchors);
    fields.Optional("m_StoreTextAnchors", &StoreButtonEffect::m_StoreTextAnchors);
    fields.Optional("m_ButtonColors", &StoreButtonEffect::m_ButtonColors);
    fields.Optional("m_TextColors", &StoreButtonEffect::m_TextColors);
}

void StoreButtonEffect::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    m_Style = style;
    // The mask is resolved before the colors are copied, because it decides which parts the style
    // may change. A part outside the mask keeps its current colors: with only the text covered,
    // m_ButtonColors stays as authored.
    m_ActiveStyleMask = ResolveStyleMask(m_PlatformSpecificStyleMasks, m_DefaultStyleMask);
    if (TXUIStyleResource::ShouldStyleBackground(m_ActiveStyleMask)) m_ButtonColors = style->ButtonColors();
    if (TXUIStyleResource::ShouldStyleText(m_ActiveStyleMask)) m_TextColors = style->ButtonTextColors();
    // Shows the new colors right away, but only on graphics that SetGraphics has already
    // collected. If the style is set before that, the colors first appear at the next button
    // event.
    Apply(&ColorBlock::normalColor);
}

void StoreButtonEffect::SetGraphics() {
    SetStoreGraphics();
    SetStoreText();
}

void StoreButtonEffect::SetStoreGraphics() {
    // Starts from an empty list so that a repeated call does not add the same image twice, which
    // would fade it twice in Apply.
    m_StoreGraphics.clear();
    for (const Ref<Transform>& anchor : m_StoreGraphicAnchors) {
        // Unset anchors and anchors without an image are skipped, so the list can be shorter than
        // the anchors and the two must not be matched by index.
        if (!anchor) continue;
        if (const auto image = anchor->GetComponentInChildren<TXUIImage>()) m_StoreGraphics.push_back(image);
    }
}

void StoreButtonEffect::SetStoreText() {
    // Rebuilt in the same way as the images, with at most one text for each anchor.
    m_StoreTexts.clear();
    for (const Ref<Transform>& anchor : m_StoreTextAnchors) {
        if (!anchor) continue;
        if (const auto text = anchor->GetComponentInChildren<TXUIText>()) m_StoreTexts.push_back(text);
    }
}

void StoreButtonEffect::OnButtonPressed(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonPressed(button);
    Apply(&ColorBlock::pressedColor);
}

void StoreButtonEffect::OnButtonReleased(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonReleased(button);
    // A release returns to the normal color, not the highlighted one, even if the button is still
    // selected.
    Apply(&ColorBlock::normalColor);
}

void StoreButtonEffect::OnButtonSelected(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonSelected(button);
    Apply(&ColorBlock::highlightedColor);
}

void StoreButtonEffect::OnButtonDeselected(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonDeselected(button);
    Apply(&ColorBlock::normalColor);
}

void StoreButtonEffect::Apply(Color ColorBlock::*state) {
    // The member pointer picks the same state from two separate color blocks. With
    // &ColorBlock::pressedColor, images fade to the pressed color of m_ButtonColors and texts to
    // that of m_TextColors, each over its own block's fadeDuration.
    for (const Ref<TXUIImage>& image : m_StoreGraphics) {
        // The lists are filled once and used at later events, so a reference that has become empty
        // in the meantime is skipped.
        if (image) image->CrossFadeColor(m_ButtonColors.*state, m_ButtonColors.fadeDuration, true, true);
    }
    for (const Ref<TXUIText>& text : m_StoreTexts) {
        if (text) text->CrossFadeColor(m_TextColors.*state, m_TextColors.fadeDuration, true, true);
    }
}

}  // namespace TavixStudios::Settings::ButtonEffects
