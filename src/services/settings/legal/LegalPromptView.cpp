/*
 * Builds the legal notice's dialog from the configuration in its parameters and handles presses on
 * its links, logo and buttons. OnViewLoaded copies the link prefab once for each item, and
 * LegalLink::Setup passes the item's address and gate setting to its button effect. A press then
 * runs through the connectivity check, the age gate if one is asked for, and OpenURL, which logs
 * before it opens the web view. The logo takes the same path after reading its settings from the
 * current configuration.
 */
#include "services/settings/legal/LegalPromptView.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/legal/LegalPopupConfiguration.h"
#include "services/settings/legal/LegalRequirementsManager.h"
#include "services/settings/legal/LegalView.h"
#include "services/settings/webview/NativeWebView.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/dialogs/DialogBuilder.h"
#include "ui/flow/screens/FlowManager.h"

using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::TXUIButtonEffect;
using TavixStudios::TavixUI::Views::TXUIView;
using TavixStudios::TavixUI::Views::Dialogs::DialogPromptView;

namespace Tavix::LegalRequirements::Popup {

using namespace Engine;
using TavixStudios::NativeUtilities::NativeWebView::NativeWebViewManager;
using TavixStudios::TavixUI::Views::Dialogs::NetworkReachabilityDialog;

ENGINE_CLASS(OpenLinkButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(ESRBButtonEffect, OpenLinkButtonEffect);
ENGINE_CLASS(TelemetryEventButtonEffect, TXUIButtonEffect);
ENGINE_CLASS(LegalLink, Component);
ENGINE_CLASS(LegalPromptView, TavixStudios::TavixUI::Views::Dialogs::DialogPromptView);

void OpenLinkButtonEffect::Describe(Fields<OpenLinkButtonEffect>& fields) {
    fields.Optional("m_Text", &OpenLinkButtonEffect::m_Text);
    fields.Optional("m_URL", &OpenLinkButtonEffect::m_URL);
    fields.Optional("m_UseAgeGate", &OpenLinkButtonEffect::m_UseAgeGate);
}

void OpenLinkButtonEffect::OnButtonPressed(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonPressed(button);
    // When this is false the press ends here, with no gate and no telemetry.
    if (!NetworkReachabilityDialog::EvaluateConnectivity()) return;
    if (!m_UseAgeGate) return OpenURL();
    const auto gate = AgeGateBuilder::Create();
    // Subscribed before the gate is shown, so that its result cannot be missed. Only SUCCESS goes
    // on; after any other result nothing is opened or logged.
    gate->Closed.Add(this, [this](AgeGate::eResult result) {
        if (result == AgeGate::eResult::SUCCESS) OpenURL();
    });
    gate->ShowAgeGate();
}

void OpenLinkButtonEffect::OpenURL() {
    // Virtual, so the logo reports its own event while sharing the rest of this method.
    LogTelemetry();
    NativeWebViewManager::Instance()->OpenNativeWebView(m_URL);
}

void OpenLinkButtonEffect::LogTelemetry() {
    LegalPopupTelemetry::LogEvent(LINK, {{std::string(LINK), m_Text ? m_Text->Value() : std::string()}});
}

void ESRBButtonEffect::OnButtonPressed(ITXUIButton& button) {
    const auto config = LegalRequirementsInitializer::Configuration();
    // A logo that cannot be tapped returns before the base call, so the base button effect does
    // not run for that press either.
    if (!config || !config->ESRBLogo().CanTap) return;
    // Read at each press, so a reloaded configuration counts from the next press on. Both values
    // must be set before the base call, which uses them.
    m_UseAgeGate = config->ESRBLogo().UseAgeGate;
    m_URL = config->ESRBLogo().Url;
    OpenLinkButtonEffect::OnButtonPressed(button);
}

void ESRBButtonEffect::LogTelemetry() {
    LegalPopupTelemetry::LogEvent(LOGO, {{std::string(LOGO), std::string(ESRB)}});
}

void TelemetryEventButtonEffect::OnButtonReleased(ITXUIButton& button) {
    TXUIButtonEffect::OnButtonReleased(button);
    LegalPopupTelemetry::LogEvent(LegalPopupTelemetry::Events::CONFIRM_PRESSED);
}

void LegalLink::Describe(Fields<LegalLink>& fields) {
    // Setup uses both references without a null check, so they are declared as required.
    fields.Required("m_Text", &LegalLink::m_Text);
    fields.Required("m_ButtonEffect", &LegalLink::m_ButtonEffect);
}

void LegalLink::Setup(const PopupItem& item) {
    m_Text->SetLocalizationKey(item.Text());
    m_ButtonEffect->SetURL(item.UrlMap().GetUrl());
    m_ButtonEffect->SetUseAgeGate(item.UseAgeGate());
}

void LegalPromptView::Describe(Fields<LegalPromptView>& fields) {
    fields.Optional("m_LinkParent", &LegalPromptView::m_LinkParent);
    fields.Optional("m_LinkAnchor", &LegalPromptView::m_LinkAnchor);
    fields.Optional("m_LinkPrefab", &LegalPromptView::m_LinkPrefab);
    fields.Optional("m_ESRBLogo", &LegalPromptView::m_ESRBLogo);
}

// T needs a Setup that takes a PopupItem. A copy without a T stays in the scene but is not set up.
// The body stands in this source file, so other source files cannot instantiate it for a new T.
template <class T>
void LegalPromptView::SetupElements(const std::vector<PopupItem>& items, const Ref<GameObject>& parent,
                                    const Ref<Transform>& anchor, const Ref<GameObject>& original) {
    for (const PopupItem& item : items) {
        const Ref<GameObject> instance = Instantiate(original, anchor);
        if (const auto element = instance->GetComponent<T>()) element->Setup(item);
    }
    if (items.empty() && parent) parent->SetActive(false);
}

void LegalPromptView::OnViewLoaded(const Table& parameters) {
    DialogPromptView::OnViewLoaded(parameters);
    // LegalView puts the configuration under this key. If it is missing or null, no links are made
    // and the logo keeps the state it has.
    if (const auto* config = parameters.Get(LEGAL_CONFIG).TryAs<Ref<LegalPopupConfiguration>>(); config && *config) {
        SetupElements<LegalLink>((*config)->Links(), m_LinkParent, m_LinkAnchor, m_LinkPrefab);
        if (m_ESRBLogo) m_ESRBLogo->GetGameObject()->SetActive((*config)->ESRBLogo().Show);
    }
    // Read here and written back in CloseView, so a change made in between does not outlast the
    // dialog.
    m_HandleMultiTouchCachedValue = Input::MultiTouchEnabled();
}

void LegalPromptView::CloseView(const Table& parameters) {
    TXUIView::CloseView(parameters);
    Input::SetMultiTouchEnabled(m_HandleMultiTouchCachedValue);
}

void LegalPromptView::OnCloseButtonReleased(ITXUIButton&) {
    FlowManager::Instance()->TriggerAction("CLOSE_LEGAL_PROMPT", {}, nullptr, LoadSceneMode::Additive);
}

}  // namespace Tavix::LegalRequirements::Popup
