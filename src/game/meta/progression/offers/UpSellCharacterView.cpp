/*
 * Presents one hero with an offer text, in a plain or a call-for-backup layout, and passes the
 * player's answer to the screen flow. OnViewLoaded turns the parameters into the hero, the layout
 * and the forced state, and ShowHero then switches on the matching object and fills the texts.
 * ShowHero depends on the hero and the forced state, so both are set before it runs. CloseView
 * sends the forced state back with the answer.
 */
#include "game/meta/progression/offers/UpSellCharacterView.h"

#include "engine/base/Format.h"
#include "game/player/LocalizationUtilities.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/HighlightLocalizedText.h"

using namespace Engine;
using Tavix::Localization::GetText;

ENGINE_CLASS(UpSellCharacterView, BaseUpsellPopupView);

void UpSellCharacterView::UpsellObject::Describe(Fields<UpsellObject>& fields) {
    fields.Required("CarObject", &UpsellObject::CarObject);
    fields.Required("CarType", &UpsellObject::CarType);
    fields.Required("LocalizeName", &UpsellObject::LocalizeName);
}

void UpSellCharacterView::Describe(Fields<UpSellCharacterView>& fields) {
    fields.Required("m_CharacterObjects", &UpSellCharacterView::m_CharacterObjects);
    fields.Required("m_Text", &UpSellCharacterView::m_Text);
    fields.Required("m_BackupLayout", &UpSellCharacterView::m_BackupLayout);
    fields.Required("m_BackupText", &UpSellCharacterView::m_BackupText);
    // Optional, since without close buttons the loop in OnViewLoaded simply has nothing to do.
    fields.Optional("m_CloseButtons", &UpSellCharacterView::m_CloseButtons);
}

// The key that ShowHero puts in for a forced offer is not checked here unless an entry already
// uses it.
void UpSellCharacterView::OnValidate() {
    for (const UpsellObject& entry : m_CharacterObjects) Tavix::Localization::ValidateKey(entry.LocalizeName);
}

void UpSellCharacterView::OnViewLoaded(const Table& parameters) {
    ShowOnlyCurrencyCounters(true);

    // Unlike the hero and the layout, the forced state does not carry over: when left out, it is
    // false.
    m_IsForcedUpsell = parameters.Get(FORCED_PURCHASE_UPSELL, false);
    if (parameters.Contains(FORCED_PURCHASE_UPSELL)) {
        for (const auto& button : m_CloseButtons) button->GetGameObject()->SetActive(!m_IsForcedUpsell);
    }
    // Back accepts only an offer that cannot be declined, whatever else the parameters say.
    FlowManager::Instance()->SetOnBackButtonPressed({this, &UpSellCharacterView::OnBackButton});

    // An offer that leaves out its hero or its kind shows the one of the offer before.
    if (parameters.Contains(CAR_TYPE_KEY)) m_CarType = TryParseEnum<eCars>(parameters.Get(CAR_TYPE_KEY).ToString());
    if (parameters.Contains(IS_BACKUP_UPSELL_KEY))
        m_ShowCallForBackupTitle = parameters.Get(IS_BACKUP_UPSELL_KEY, false);
    // Exactly one layout shows, though ShowHero fills the texts of both.
    m_BackupLayout->SetActive(m_ShowCallForBackupTitle);
    m_Text->GetGameObject()->SetActive(!m_ShowCallForBackupTitle);
    ShowHero();

    BaseUpsellPopupView::OnViewLoaded(parameters);
}

void UpSellCharacterView::Start() {
    BaseUpsellPopupView::Start();
    if (FlowManager::IsInstanceNull()) OnViewLoaded({});
}

void UpSellCharacterView::TriggerFlowYES() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::YES);
}

void UpSellCharacterView::TriggerFlowCLOSE() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE);
}

void UpSellCharacterView::CloseView(const Table& parameters) {
    // The handler is bound to this view, so it is taken off before the view closes.
    FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    Table answer = parameters;
    // Replaces whatever the caller passed under this key.
    answer.Set(FORCED_PURCHASE_UPSELL, m_IsForcedUpsell);
    BaseUpsellPopupView::CloseView(answer);
}

void UpSellCharacterView::ShowHero() {
    // Switching all of them off first keeps the hero of an earlier offer from standing beside the
    // new one. If no entry matches, or no hero is set, they stay off and the texts are left alone.
    for (const UpsellObject& entry : m_CharacterObjects) entry.CarObject->SetActive(false);
    const auto entry = std::ranges::find_if(
        m_CharacterObjects, [&](const UpsellObject& candidate) { return candidate.CarType == m_CarType; });
    if (entry == m_CharacterObjects.end()) return;

    // The hero the tutorial makes one buy is offered as one the player can afford, from then on.
    if (m_IsForcedUpsell) entry->LocalizeName = "UPSELL_AFFORD_CHARACTER";
    entry->CarObject->SetActive(true);
    const std::string offer = GetText(entry->LocalizeName);
    // The offer's key gives a sentence with {0}, and the hero's own key gives the name to put
    // there. An offered hero therefore needs an entry in CAR_TYPE_TOSTRING.
    const std::string text = Format(offer, GetText(LocalizationUtilities::CAR_TYPE_TOSTRING.at(entry->CarType)));
    FillText(*m_Text, text);
    FillText(*m_BackupText, text);
}

/// Without a localization service the text stays as it is, and only its glow is drawn again.
void UpSellCharacterView::FillText(HighlightLocalizedText& text, const std::string& content) {
    if (Tavix::Localization::Services::ILocalizationService::Find()) {
        text.UpdateText(content);
    } else {
        text.RefreshGlow();
    }
}

void UpSellCharacterView::OnBackButton() const {
    FlowManager::Instance()->TriggerAction(m_IsForcedUpsell ? FlowManagerUtility::YES : FlowManagerUtility::CLOSE);
}
