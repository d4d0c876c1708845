/*
 * Asks the player two questions on top of the hub: the exit gate before leaving for an app, and a
 * like-or-dislike vote on an app. Both are opened as flow actions with a table of parameters, and
 * both hide the hub's popup while they are up and show it again when they close. The gate hands
 * its result to the caller's callback and then restores the back button and the hub. The vote's
 * view passes the picture to its UIUserInterestAsset components through an event, logs the answer,
 * waits a moment and sends CLOSE.
 */
#include "services/network/hub/TavixNetworkHubAgeGate.h"

#include "engine/base/AppState.h"
#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Material.h"
#include "engine/render/particles/ParticleSystem.h"
#include "platform/localization/Localization.h"
#include "services/network/drawer/DrawerUserActivity.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/agegate/AgeGateTelemetry.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::Views::TXUIView;

namespace TavixStudios::TavixNetwork {

ENGINE_CLASS(TavixNetworkHubUserInterestView, TXUIView);
ENGINE_CLASS(UIUserInterestAsset, Engine::Component);

// ---- The exit gate

bool TavixNetworkHubAgeGate::Show(const std::shared_ptr<CachedAd>& record,
                                  Engine::Action<AgeGate::eResult> resultCallback,
                                  const Engine::Ref<Engine::Texture>& iconTexture, const std::string& appTitle) {
    // Without a record the entry point and its details are reported as empty strings, so these
    // properties are written at every call.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::EntryPoint, record ? record->AdEntry.EntryPoint : std::string());
    // Only the rest of the location is of interest: "HubButtonMain" is reported as "Main", and
    // plain "HubButton" as an empty string.
    AgeGateTelemetry::AddProperty(
        AgeGateTelemetry::EntryPointDetails,
        record ? Engine::Strings::Replace(record->AdEntry.Location, "HubButton", "") : std::string());

    auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(AgeGate::eChallengeType::EXIT_SHAPE_IMAGE);
    // A reference to the gate's own table, so these entries land in the gate. They must be in
    // place before CreateFlowParameters is called below.
    Engine::Table& parameters = gate->ChallengeParameters();
    parameters[IMAGE_SHAPE_GATE] = Engine::Value(iconTexture);
    parameters[APP_NAME] = appTitle;
    // The key is either true or absent; it is never set to false.
    if (record && record->App && !record->App->Url.empty()) parameters[EXTERNAL_URL] = true;
    // The hub steps aside for its gate in every window shape (below), so the gate stays on the flow's own layer: on
    // the hub's layer it would lie where the hub's far-off camera does not look.

    gate->Opened.Add(this, [this] { OnOpened(); });
    // Added before the gate's own handler, so the caller hears the result while the hub is still
    // hidden and the back button still muted.
    if (resultCallback) gate->Closed.Add(resultCallback);
    gate->Closed.Add(this, [this](AgeGate::eResult result) { OnClosed(result); });

    AgeGateTelemetry::OpenExitGate();
    // The clock starts before the flow is asked, so the time that the screen takes to open counts
    // in the duration.
    m_DurationTracker.Begin();
    if (FlowManager::IsInstanceNull()) return false;
    const auto flow = FlowManager::Instance();
    // Both refusals return before the back button is touched, so there is no handler to restore
    // after them.
    if (!flow->TriggerAction(gate->FlowAction(), gate->CreateFlowParameters())) return false;
    if (flow->OnBackButtonPressed()) {
        // The back button does nothing while a grown-up is asked.
        m_SavedAndroidBackButtonPressed = flow->OnBackButtonPressed();
        // Set only when a handler was really saved. If the flow had none, OnClosed leaves the back
        // button alone.
        m_HasSavedBackButton = true;
        flow->SetOnBackButtonPressed(nullptr);
    }
    return true;
}

// The hub is hidden when the gate has opened, not when it is requested, so a gate that the flow
// refuses leaves the hub in view.
void TavixNetworkHubAgeGate::OnOpened() {
    SetHubCameraEnabled(false);
}

void TavixNetworkHubAgeGate::OnClosed(AgeGate::eResult result) {
    // Reading the flag also clears it, so a second close cannot install the handler that the first
    // one has already moved out.
    if (!FlowManager::IsInstanceNull() && std::exchange(m_HasSavedBackButton, false))
        FlowManager::Instance()->SetOnBackButtonPressed(std::move(m_SavedAndroidBackButtonPressed));
    // The invariant culture keeps the number's form the same whatever the player's language.
    // Duration and reason are added before CloseExitGate so that they are present when the close
    // is recorded.
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::Duration,
                                  Engine::Format(Engine::Culture::Invariant(), "{0}", m_DurationTracker.End()));
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::CloseReason, Engine::EnumName(result));
    AgeGateTelemetry::CloseExitGate();
    SetHubCameraEnabled(true);
}

// Does nothing when there is no popup service or no popup, so it can be called at any time.
void TavixNetworkHubAgeGate::SetHubCameraEnabled(bool enabled) {
    auto* loader = TavixNetworkHubAdService::MoreTavixAdService();
    if (!loader || !loader->MoreTavixHub()) return;
    loader->MoreTavixHub()->RegisterHubCamera();
    // The sense is reversed: SetHubCameraEnabled(false) ends in SetHidden(true).
    loader->MoreTavixHub()->SetHidden(!enabled);
}

// ---- The vote

Engine::Table& TavixNetworkHubUserInterestService::Parameters() {
    return Engine::AppState<Engine::Table>();
}

void TavixNetworkHubUserInterestService::PresentPopup(const Engine::Ref<Engine::Texture>& appImage, eLocation location,
                                                      TappableHubAsset::eType assetType) {
    Engine::Table& parameters = Parameters();
    // The same table serves one vote after another, so entries of an earlier vote must go first.
    parameters.Clear();
    parameters[TavixNetworkHubUserInterestView::APP_ICON_IMAGE] = Engine::Value(appImage);
    // Location and asset type travel as names: Drawer becomes "Drawer", and OnViewLoaded parses it
    // back into the enum.
    parameters[TavixNetworkHubUserInterestView::LOCATION] = std::string(Engine::EnumName(location));
    parameters[TavixNetworkHubUserInterestView::ASSET_TYPE] = std::string(Engine::EnumName(assetType));
    TavixNetworkHubAdService::DisableTouches();
    // The hub draws with a camera of its own over the flow's views: it steps aside while the vote asks.
    if (auto* loader = TavixNetworkHubAdService::MoreTavixAdService(); loader && loader->MoreTavixHub())
        loader->MoreTavixHub()->SetHidden(true);
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction(FLOW_ACTION, parameters);
}

void TavixNetworkHubUserInterestView::Describe(Engine::Fields<TavixNetworkHubUserInterestView>& fields) {
    TXUIView::Describe(reinterpret_cast<Engine::Fields<TXUIView>&>(fields));
    fields.Required("m_YesButton", &TavixNetworkHubUserInterestView::m_YesButton);
    fields.Required("m_NoButton", &TavixNetworkHubUserInterestView::m_NoButton);
    // The only optional field: without particles a like still shows its thanks, just without the
    // effect.
    fields.Optional("m_ParticleSystem", &TavixNetworkHubUserInterestView::m_ParticleSystem);
    fields.Required("m_Payoff", &TavixNetworkHubUserInterestView::m_Payoff);
    fields.Required("m_PayOffText", &TavixNetworkHubUserInterestView::m_PayOffText);
}

void TavixNetworkHubUserInterestView::OnViewLoaded(const Engine::Table& parameters) {
    TXUIView::OnViewLoaded(parameters);
    PopUpAsset asset;
    asset.Image = parameters.Get(APP_ICON_IMAGE).AsOr<Engine::Ref<Engine::Texture>>(nullptr);
    asset.Mask = parameters.Get(APP_MASK_IMAGE).AsOr<Engine::Ref<Engine::Texture>>(nullptr);
    // A name that does not parse becomes None, which reaches only those pictures that are set up
    // for None.
    asset.Type = Engine::TryParseEnum<TappableHubAsset::eType>(parameters.Get(ASSET_TYPE).ToString())
                     .value_or(TappableHubAsset::eType::None);
    // A name that does not parse counts as Hub, and this choice decides which log receives the
    // answer.
    m_Location =
        Engine::TryParseEnum<TavixNetworkHubUserInterestService::eLocation>(parameters.Get(LOCATION).ToString())
            .value_or(TavixNetworkHubUserInterestService::eLocation::Hub);
    // Fired once, during loading, so only pictures that have already subscribed in OnEnable
    // receive it.
    PopupImageReceived(asset);
    if (m_YesButton) m_YesButton->Released.Add(this, &TavixNetworkHubUserInterestView::OnYesButtonReleased);
    if (m_NoButton) m_NoButton->Released.Add(this, &TavixNetworkHubUserInterestView::OnNoButtonReleased);
}

// OnPromptClosed sets m_IsClosing and gives the hub back itself; after that, only the base class's
// clean-up is left to do here.
void TavixNetworkHubUserInterestView::OnDestroy() {
    // Closed any other way, the hub must answer touches again.
    if (!m_IsClosing) {
        TavixNetworkHubAdService::EnabledHubTouches();
        if (auto* loader = TavixNetworkHubAdService::MoreTavixAdService(); loader && loader->MoreTavixHub())
            loader->MoreTavixHub()->SetHidden(false);
    }
    TXUIView::OnDestroy();
}

void TavixNetworkHubUserInterestView::OnYesButtonReleased(ITXUIButton&) {
    // A new tap replaces a vote that is still waiting and starts the wait afresh: Yes at 0 s and
    // No at 1 s close the screen at about 3.5 s, not 2.5 s.
    m_Routine.Stop();
    m_Routine = StartRoutine(ShowUpVotePopup());
}

void TavixNetworkHubUserInterestView::OnNoButtonReleased(ITXUIButton&) {
    m_Routine.Stop();
    m_Routine = StartRoutine(ShowDownVotePopup());
}

// Not a coroutine itself: it hands on the one that Vote creates, so the two answers differ only in
// their arguments.
Engine::Routine TavixNetworkHubUserInterestView::ShowUpVotePopup() {
    return Vote(LIKE_TEXT_KEY, LIKE_TEXT, "like", true);
}

Engine::Routine TavixNetworkHubUserInterestView::ShowDownVotePopup() {
    return Vote(DISLIKE_TEXT_KEY, DISLIKE_TEXT, "dislike", false);
}

// The coroutine keeps only the pointers, which is enough because the callers pass string constants
// that outlive the wait.
Engine::Routine TavixNetworkHubUserInterestView::Vote(const char* key, const char* text, const char* response,
                                                      bool celebrate) {
    // The text is set before the payoff object is switched on, so the player does not see an
    // earlier text first.
    if (m_PayOffText) m_PayOffText->SetText(Tavix::Localization::GetText(key, text));
    LogTelemetry(response);
    if (m_Payoff) m_Payoff->SetActive(true);
    if (celebrate && m_ParticleSystem) m_ParticleSystem->Play();
    // The hub also opens from the paused run, where game time stands still.
    co_await Engine::WaitForRealSeconds(WAIT_TIME_TO_CLOSE);
    OnPromptClosed();
}

// An answer goes to one log only: the hub's for Hub, the drawer's for any other location.
void TavixNetworkHubUserInterestView::LogTelemetry(const std::string& response) const {
    if (m_Location == TavixNetworkHubUserInterestService::eLocation::Hub)
        UserActivity::AddToHubTelemery("early_concept_response", response);
    else
        DrawerUserActivity::AddTelemetry(DrawerUserActivity::EarlyConceptResponse, response);
}

void TavixNetworkHubUserInterestView::OnPromptClosed() {
    // Tests and sets the flag in one step, so a second call returns at once and OnDestroy knows
    // that the hub has been given back.
    if (std::exchange(m_IsClosing, true)) return;
    if (m_Payoff) m_Payoff->SetActive(false);
    PopupImageReceived.Clear();
    TavixNetworkHubAdService::EnabledHubTouches();
    if (auto* loader = TavixNetworkHubAdService::MoreTavixAdService(); loader && loader->MoreTavixHub())
        loader->MoreTavixHub()->SetHidden(false);
    // Comes last because closing can destroy this view; by then the flag is set and the hub
    // answers touches again.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->TriggerAction("CLOSE");
}

void UIUserInterestAsset::Describe(Engine::Fields<UIUserInterestAsset>& fields) {
    fields.Required("m_UserInterestView", &UIUserInterestAsset::m_UserInterestView);
    fields.Required("m_TargetImage", &UIUserInterestAsset::m_TargetImage);
    // When this field is not given, the picture keeps the Ico default from its declaration.
    fields.Optional("m_AssetType", &UIUserInterestAsset::m_AssetType);
}

void UIUserInterestAsset::OnEnable() {
    if (!m_UserInterestView) return;
    // Removing first keeps the subscription single, even if the picture is enabled again without
    // having been disabled.
    m_UserInterestView->PopupImageReceived.Remove(this, &UIUserInterestAsset::SetImage);
    m_UserInterestView->PopupImageReceived.Add(this, &UIUserInterestAsset::SetImage);
}

void UIUserInterestAsset::OnDisable() {
    if (m_UserInterestView) m_UserInterestView->PopupImageReceived.Remove(this, &UIUserInterestAsset::SetImage);
}

// Each picture hears the same event and picks itself by type: with a Vid asset, a picture set to
// Ico returns at once and is left as it was.
void UIUserInterestAsset::SetImage(const TavixNetworkHubUserInterestView::PopUpAsset& asset) {
    if (!m_TargetImage || asset.Type != m_AssetType) return;
    if (asset.Image) m_TargetImage->SetTexture(asset.Image);
    // The mask goes into the material, so it needs both a mask and a material; otherwise the
    // material keeps the texture it has.
    if (asset.Mask && m_TargetImage->GetMaterial()) m_TargetImage->GetMaterial()->SetTexture("_SrcTex", asset.Mask);
    // Switched on after the textures are set, so the picture does not appear with its old content.
    m_TargetImage->GetGameObject()->SetActive(true);
}

}  // namespace TavixStudios::TavixNetwork
