/*
 * Shows one stat of a hero as locked, maxed or for sale, and buys the next upgrade when its button
 * fires. SetCharacter picks the hero, then refreshes the state objects and the notches from
 * PlayerCarsDataManager. UpgradeStat goes back through SetCharacter after a purchase and then
 * raises OnUpgradePurchased for the screen around it.
 */
#include "game/meta/economy/heroselect/StatBarHandler.h"

#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/MenuSounds.h"
#include "game/meta/economy/heroselect/StatRow.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(StatBarHandler, Component);

void StatBarHandler::Describe(Fields<StatBarHandler>& fields) {
    fields.Required("m_StatRow", &StatBarHandler::m_StatRow);
    fields.Required("m_UpgradeButton", &StatBarHandler::m_UpgradeButton);
    fields.Required("m_LockedState", &StatBarHandler::m_LockedState);
    fields.Required("m_MaxedState", &StatBarHandler::m_MaxedState);
    fields.Required("m_PurchasableState", &StatBarHandler::m_PurchasableState);
    fields.Optional("m_PurchasableStateHighlight", &StatBarHandler::m_PurchasableStateHighlight);
    fields.Required("m_PurchasableStateCost", &StatBarHandler::m_PurchasableStateCost);
}

// Only an enabled bar sells its upgrade.
void StatBarHandler::OnEnable() {
    Heroes();
    m_UpgradeButton->ButtonFiredResponse.Add(this, &StatBarHandler::UpgradeStat);
}

void StatBarHandler::OnDisable() {
    // Undoes the Add in OnEnable, so that enabling the bar again does not make one press buy
    // twice.
    if (m_UpgradeButton) m_UpgradeButton->ButtonFiredResponse.RemoveAll(this);
}

const Ref<PlayerCarsDataManager>& StatBarHandler::Heroes() const {
    if (!m_PlayerCarsDataManager) m_PlayerCarsDataManager = PlayerCarsDataManager::Instance();
    return m_PlayerCarsDataManager;
}

void StatBarHandler::SetCharacter(eCars character) {
    m_Character = character;
    UpdateStatBarVisualState();
    m_StatRow->SetCurrentLevel(StatLevel(), character);
}

void StatBarHandler::ResetStatBarVisualState() {
    UpdateStatBarVisualState();
    // The row is emptied whatever the hero's real level; the next SetCharacter fills it again.
    m_StatRow->SetCurrentLevel(0, m_Character);
}

void StatBarHandler::CancelTouches() {
    m_UpgradeButton->CancelButton();
}

bool StatBarHandler::IsMaxed() const {
    const Ref<PlayerCarsDataManager>& heroes = Heroes();
    // Either is enough: this stat has gone as far as the current evolution allows, or the whole
    // hero is maxed.
    return heroes->HasMaxedStatInEvolution(m_Character, m_StatRow->StatType()) ||
           heroes->HasMaxedCharacter(m_Character);
}

int StatBarHandler::StatLevel() const {
    const Ref<PlayerCarsDataManager>& heroes = Heroes();
    if (!heroes->HasUnlockedCharacter(m_Character)) return 0;
    const int perEvolution = heroes->Config()->LevelCountPerEvolution;
    // Has to come before the remainder below, which can never give a full row.
    if (heroes->HasMaxedStatInEvolution(m_Character, m_StatRow->StatType())) return perEvolution;
    // Levels count from 0 and start over with each evolution. With 5 per evolution, level 2 fills
    // (2 + 1) % 5 = 3 notches, and so does level 7. The count per evolution must not be 0.
    return (heroes->StatLevel(m_Character, m_StatRow->StatType()) + 1) % perEvolution;
}

void StatBarHandler::UpdateStatBarVisualState() {
    const Ref<PlayerCarsDataManager>& heroes = Heroes();
    const bool isUnlocked = heroes->HasUnlockedCharacter(m_Character);
    // The three states exclude each other, so exactly one of their objects is switched on.
    const bool isPurchasable = isUnlocked && !IsMaxed();
    m_LockedState->SetActive(!isUnlocked);
    m_MaxedState->SetActive(isUnlocked && !isPurchasable);
    m_PurchasableState->SetActive(isPurchasable);
    // A maxed stat leaves the highlight as it was.
    if (m_PurchasableStateHighlight && (isPurchasable || !isUnlocked))
        m_PurchasableStateHighlight->SetActive(isPurchasable);
    // The price is asked for only when there is a next upgrade to sell.
    if (!isPurchasable) return;
    m_PurchasableStateCost->SetText(
        CurrencyFormatter::FormatAmount(heroes->NextUpgradePrice(m_Character, m_StatRow->StatType())));
}

void StatBarHandler::UpgradeStat() {
    const Ref<PlayerCarsDataManager>& heroes = Heroes();
    if (!m_IsUpgradeEnabled || !heroes->HasUnlockedCharacter(m_Character)) return;

    const eStat stat = m_StatRow->StatType();
    if (IsMaxed()) {
        m_StatRow->VFXOffsetFromNotch = 0;
    } else if (heroes->CanUpgradeStat(m_Character, stat)) {
        heroes->UpgradeStat(m_Character, stat, true);
        // The row shows the new level before the listeners of OnUpgradePurchased hear of it.
        SetCharacter(m_Character);
        OnUpgradePurchased();
    } else {
        PlayMenuSound(eMenuSound::STORE_NOT_ENOUGH);
        // The upsell is handed this same method as its callback. If it runs, it starts from the
        // top, so the lock, the maximum and the funds are all checked again.
        TavixStudios::Velkar::UpsellController::Instance()->ShowNotEnoughSoftCurrencyUpsell(
            heroes->NextUpgradePrice(m_Character, stat), {this, &StatBarHandler::UpgradeStat});
    }
}
