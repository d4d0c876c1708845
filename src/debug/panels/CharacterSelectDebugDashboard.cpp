/*
 * Binds the hero select debug panel's buttons to handlers that open crates, popups and other
 * screens. Most handlers just trigger an action on the flow manager, and the crate ones add a
 * made-up reward and a look for the crate. Which look or tier comes next is kept in application
 * state instead of in the panel, so it carries on when the panel is built again. SetupUI may be
 * called repeatedly because it starts by clearing its own handlers.
 */
#include "debug/panels/CharacterSelectDebugDashboard.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"
#include "game/enemies/ladder/BossData.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/player/boosts/BoostDataManager.h"
#include "persistence/save/SaveManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"

using namespace Engine;
using VisualType = CrateConfig::VisualType;
using eCrateType = CrateConfig::eCrateType;

ENGINE_CLASS(CharacterSelectDebugDashboard, SubDashboard);

namespace {

/// Kept across the panel's lives, as the buttons step through them.
struct Shown {
    // Starting from LUCKY makes SMALL the first crate shown, as NextFreeVisual steps on from this
    // value.
    VisualType lastFreeVisual = VisualType::LUCKY;
    // The tier that the next event crate will show, from 0 to 9.
    int eventTier = 0;
};

Shown& State() {
    // Hands out a reference, so the handlers' assignments change the stored values and not a copy.
    return AppState<Shown>();
}

// The base amounts are the same for each crate; callers vary just the upgrade, the type and the
// bonuses. The named initializers must stay in the order in which the struct declares its fields.
CrateConfig::sRewardInfo Reward(ePickup upgrade, eCrateType type, int hardBonus, int softBonus) {
    return {.HardCurrency = 20,
            .SoftCurrency = 100,
            .Fuel = 5,
            .Upgrade = upgrade,
            .CrateType = type,
            .HardCurrencyBonus = hardBonus,
            .SoftCurrencyBonus = softBonus};
}

}  // namespace

void CharacterSelectDebugDashboard::Describe(Fields<CharacterSelectDebugDashboard>& fields) {
    using Self = CharacterSelectDebugDashboard;
    fields.Optional("m_ShowFreeCrate", &Self::m_ShowFreeCrate);
    fields.Optional("m_ShowDroskCrate", &Self::m_ShowDroskCrate);
    fields.Optional("m_ShowEventCrate", &Self::m_ShowEventCrate);
    fields.Optional("m_ShowBosses", &Self::m_ShowBosses);
    fields.Optional("m_ClearCloud", &Self::m_ClearCloud);
    fields.Optional("m_ResetCloudStatus", &Self::m_ResetCloudStatus);
    fields.Optional("m_CloudStatus", &Self::m_CloudStatus);
    fields.Optional("m_ShowGameOverCrate", &Self::m_ShowGameOverCrate);
    fields.Optional("m_ShowFuelUpsell", &Self::m_ShowFuelUpsell);
    fields.Optional("m_EventEndPopup", &Self::m_EventEndPopup);
    fields.Optional("m_Narrative", &Self::m_Narrative);
    fields.Optional("m_GodModeToggle", &Self::m_GodModeToggle);
    fields.Optional("m_LastRewardTimeText", &Self::m_LastRewardTimeText);
    fields.Optional("m_TimeUntilNextReward", &Self::m_TimeUntilNextReward);
}

void CharacterSelectDebugDashboard::SetupUI() {
    using Self = CharacterSelectDebugDashboard;
    // Without this, a second setup would add the handlers again and one press could open two
    // crates.
    ClearUI();
    const std::pair<Ref<Button>, Action<>> bindings[] = {
        {m_ShowFreeCrate, {this, &Self::ShowFreeCrateButtonClicked}},
        {m_ShowDroskCrate, {this, &Self::ShowDroskCrateButtonClicked}},
        {m_ShowEventCrate, {this, &Self::ShowEventCrateButtonClicked}},
        {m_ShowBosses, {this, &Self::ShowBossesButtonClicked}},
        {m_ClearCloud, {this, &Self::ResetCloud}},
        {m_ResetCloudStatus, {this, &Self::ResetCloudStatus}},
        {m_ShowGameOverCrate, {this, &Self::ShowGameOverReward}},
        {m_ShowFuelUpsell, {this, &Self::ShowFuelUpsell}},
        {m_EventEndPopup, {this, &Self::ShowEventEndPopup}},
        {m_Narrative, {this, &Self::ShowNarrative}},
    };
    for (const auto& [button, handler] : bindings) {
        // Buttons are optional fields, so one that is absent is passed over and the rest still
        // work.
        if (button && handler) button->Click.Add(handler);
    }
    if (m_GodModeToggle) {
        m_GodModeToggle->ValueChanged.Add(this, &Self::OnToggleGodMode);
        // Switched off without notifying, since the handler bound just above would otherwise run
        // during setup.
        m_GodModeToggle->SetIsOnWithoutNotify(false);
        m_GodModeToggle->SetInteractable(false);
    }
}

void CharacterSelectDebugDashboard::ClearUI() {
    // Must name the same buttons as the table in SetupUI. One left out would keep its handler
    // after clearing and gain another at the next setup. RemoveAll is given this panel, so it is
    // aimed at the panel's own handlers.
    for (const Ref<Button>& button :
         {m_ShowFreeCrate, m_ShowDroskCrate, m_ShowEventCrate, m_ShowBosses, m_ClearCloud, m_ResetCloudStatus,
          m_ShowGameOverCrate, m_ShowFuelUpsell, m_EventEndPopup, m_Narrative}) {
        if (button) button->Click.RemoveAll(this);
    }
    if (m_GodModeToggle) m_GodModeToggle->ValueChanged.RemoveAll(this);
}

CrateConfig::VisualType CharacterSelectDebugDashboard::NextFreeVisual() {
    // Steps round SMALL, NORMAL, LUCKY and back to SMALL; the default takes LUCKY and any other
    // look. It only reads the state, so asking twice gives the same answer until a crate is shown.
    switch (State().lastFreeVisual) {
        case VisualType::SMALL: return VisualType::NORMAL;
        case VisualType::NORMAL: return VisualType::LUCKY;
        default: return VisualType::SMALL;
    }
}

int CharacterSelectDebugDashboard::EventTier() {
    return State().eventTier;
}

void CharacterSelectDebugDashboard::ShowFreeCrateButtonClicked() {
    const VisualType visual = NextFreeVisual();
    // Stored before the action, so anything that asks for the next look while the action runs
    // already gets the one after this.
    State().lastFreeVisual = visual;
    FlowManager::Instance()->TriggerAction("FREE_CRATE",
                                           {{"RewardInfo", std::vector{Reward(ePickup::NONE, eCrateType::AD, 0, 0)}},
                                            {"CrateVisual", std::vector{visual}}});
}

void CharacterSelectDebugDashboard::ShowDroskCrateButtonClicked() {
    // Replaces the saved name of the last defeated boss with the active one's, ahead of opening
    // the crate. With no active boss the saved name stays as it was.
    if (const auto boss = BossDataManager::Instance()->GetActiveBoss()) {
        SaveManager::Instance()->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, boss->BossName());
    }
    std::vector<ePickup> every;
    // Walks the enum by number with both ends included, so NONE is among the candidates too. A
    // kind numbered outside these two ends is not offered to PickUpgrade.
    for (int kind = int(ePickup::NONE); kind <= int(ePickup::SOFT_CURRENCY_BUNDLE); ++kind)
        every.push_back(ePickup(kind));
    const ePickup upgrade = BoostDataManager::Instance()->PickUpgrade(every);
    FlowManager::Instance()->TriggerAction("FREE_CRATE",
                                           {{"RewardInfo", std::vector{Reward(upgrade, eCrateType::BOSS, 5, 50)}},
                                            {"CrateVisual", std::vector{VisualType::DROSK}}});
}

void CharacterSelectDebugDashboard::ShowEventCrateButtonClicked() {
    FlowManager::Instance()->TriggerAction("FREE_CRATE",
                                           {{"RewardInfo", std::vector{Reward(ePickup::NONE, eCrateType::EVENT, 0, 0)}},
                                            {"CrateVisual", std::vector{VisualType::EVENT}},
                                            {"CrateTier", std::vector{State().eventTier}}});
    // Moves on only after the current tier has been sent: the first press sends 0, the tenth sends
    // 9, and the eleventh sends 0 again.
    State().eventTier = (State().eventTier + 1) % 10;
}

void CharacterSelectDebugDashboard::ShowBossesButtonClicked() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_BOSS_LEADERBOARD);
}

void CharacterSelectDebugDashboard::ResetCloudStatus() {
    // Blanks the label only and touches nothing stored.
    if (m_CloudStatus) m_CloudStatus->SetText("");
}

void CharacterSelectDebugDashboard::ShowGameOverReward() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_REWARD_VIEW);
}

void CharacterSelectDebugDashboard::ShowFuelUpsell() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_FASTER_FUEL_UPSELL_POPUP);
}

void CharacterSelectDebugDashboard::ShowEventEndPopup() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_EVENT_END_POPUP);
}

void CharacterSelectDebugDashboard::ShowNarrative() {
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_NARRATIVE_POPUP);
}

void CharacterSelectDebugDashboard::ShowCharacterUpsell() {
    TavixStudios::Velkar::UpsellController::Instance()->ShowCharacterUpsell(true);
}

void CharacterSelectDebugDashboard::ShowCharacterBackupUpsell() {
    TavixStudios::Velkar::UpsellController::Instance()->ShowBackupUpsell(true);
}

void CharacterSelectDebugDashboard::ShowDailyReward() {
    const Ref<TavixStudios::Velkar::UpsellController> upsells = TavixStudios::Velkar::UpsellController::Instance();
    // Shown before the time is read below, so the label can take in this very appearance.
    upsells->ShowTimeBasedReward();
    if (!m_LastRewardTimeText) return;
    const auto last = upsells->LastTimedRewardAppearance();
    // With no recorded appearance the label is cleared, so an old time does not linger.
    m_LastRewardTimeText->SetText(last ? last->ToString() : "");
}

void CharacterSelectDebugDashboard::Give(eCurrencies currency, int amount) {
    // A negative amount takes currency away, but never below zero: 30 held and -50 given would
    // make -20, so the balance is set to 0. Taking exactly 30 makes 0 and still goes through
    // GiveCurrency with its DEBUG tag.
    if (PlayerFunds::GetAmount(currency) + amount < 0) {
        PlayerFunds::SetAmount(currency, 0);
    } else {
        PlayerFunds::GiveCurrency(currency, "DEBUG", amount);
    }
}

void CharacterSelectDebugDashboard::AppendCloudStatus(std::string_view text) {
    // Adds straight on to the present text with no separator, so callers bring their own line
    // breaks. The view is copied into a string because the two cannot be joined directly.
    if (m_CloudStatus) m_CloudStatus->SetText(m_CloudStatus->Text() + std::string(text));
}
