/*
 * Shows one power-up's name, icon and level notches, and runs the purchase and animation of its
 * next level. Init sets the type's visuals and the level, and may go on to RefreshButtons, which
 * looks up the upgrade cost and keeps it in m_UpgradeCost for the button handler. A press either
 * sends the player to the store or upgrades, rereads the level, refreshes the buttons and plays
 * the notch sequence. That sequence can also be started from outside with a callback, which is run
 * once at its end unless KillSequence drops it first.
 */
#include "game/meta/economy/powerups/BoostTab.h"

#include "core/time/DelayCall.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/meta/economy/powerups/BoostsView.h"
#include "game/meta/economy/store/CustomStoreView.h"
#include "game/player/boosts/BoostDataManager.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::MainMenu {

ENGINE_CLASS(BoostTab, Component);

namespace {

// A cost below 1, or one in a currency other than these two, means that there is nothing left to
// buy. SetUpgradeButtonState then shows the maxed visuals.
bool CanUpgrade(const BoostConfig::sCostTuple& cost) {
    return cost.Cost >= 1 &&
           (cost.CurencyType == eCurrencies::SOFT_CURRENCY || cost.CurencyType == eCurrencies::HARD_CURRENCY);
}

bool IsAffordable(const BoostConfig::sCostTuple& cost) {
    return CanUpgrade(cost) && PlayerFunds::GetAmount(cost.CurencyType) >= cost.Cost;
}

bool HasLocalization() {
    return Tavix::Localization::Services::ILocalizationService::Find() != nullptr;
}

void Show(const Ref<GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// The object is activated as well as the pulse enabled, so a pulse that is off is hidden and does
// not just stand still.
void ShowPulse(const Ref<PulseAlpha>& pulse, bool isShown) {
    if (!pulse) return;
    pulse->GetGameObject()->SetActive(isShown);
    pulse->SetIsEnabled(isShown);
}

}  // namespace

void BoostTab::sParticleColor::Describe(Fields<sParticleColor>& fields) {
    fields.Required("Boost", &sParticleColor::Boost);
    fields.Required("Color", &sParticleColor::Color);
}

// The name and the icon are used without a null check, while the optional buttons, texts, effects
// and sounds are tested before use. A field that moves from Required to Optional needs such a test
// too.
void BoostTab::Describe(Fields<BoostTab>& fields) {
    fields.Optional("m_Type", &BoostTab::m_Type);
    fields.Required("m_BoostName", &BoostTab::m_BoostName);
    fields.Required("m_BoostIcon", &BoostTab::m_BoostIcon);
    fields.Optional("m_Notches", &BoostTab::m_Notches);
    fields.Required("m_FullNotches", &BoostTab::m_FullNotches);
    fields.Required("m_EmptyNotch", &BoostTab::m_EmptyNotch);
    fields.Required("m_LockedNotch", &BoostTab::m_LockedNotch);
    fields.Optional("m_Burst", &BoostTab::m_Burst);
    fields.Optional("m_Trail", &BoostTab::m_Trail);
    fields.Optional("m_ParticleColors", &BoostTab::m_ParticleColors);
    fields.Optional("m_Director", &BoostTab::m_Director);
    fields.Optional("m_InfoButton", &BoostTab::m_InfoButton);
    fields.Optional("m_CostText", &BoostTab::m_CostText);
    fields.Optional("m_UpgradeSCButton", &BoostTab::m_UpgradeSCButton);
    fields.Optional("m_UpgradeHCButton", &BoostTab::m_UpgradeHCButton);
    fields.Optional("m_SoftCurrencyUpgradeVisuals", &BoostTab::m_SoftCurrencyUpgradeVisuals);
    fields.Optional("m_HardCurrencyUpgradeVisuals", &BoostTab::m_HardCurrencyUpgradeVisuals);
    fields.Optional("m_UpgradeSCHintPulse", &BoostTab::m_UpgradeSCHintPulse);
    fields.Optional("m_UpgradeHCHintPulse", &BoostTab::m_UpgradeHCHintPulse);
    fields.Optional("m_MaxedUpgradeVisuals", &BoostTab::m_MaxedUpgradeVisuals);
    fields.Optional("m_LockedUpgradeVisuals", &BoostTab::m_LockedUpgradeVisuals);
    fields.Optional("m_BoostIconAppearSFX", &BoostTab::m_BoostIconAppearSFX);
    fields.Optional("m_NotchIncrementSFX", &BoostTab::m_NotchIncrementSFX);
    fields.Optional("m_InsufficientFundsSFX", &BoostTab::m_InsufficientFundsSFX);
}

// The type has to be stored first, because the other overload picks the name, icon and effect
// colour from m_Type. With no view passed on, an upgrade refreshes this tab alone.
void BoostTab::Init(ePickup type, int level, const Action<ePickup>& onButtonDown, bool updateUpgradeButtons) {
    m_Type = type;
    Init(level, onButtonDown, nullptr, updateUpgradeButtons);
}

void BoostTab::Init(int level, const Action<ePickup>& onButtonDown, Ref<BoostsView> view, bool updateUpgradeButtons) {
    m_BoostView = view;
    if (HasLocalization()) m_BoostName->UpdateText(BoostTexts::Name(m_Type));
    m_BoostIcon->SwitchSprite(BoostTexts::Icon(m_Type));
    if (m_InfoButton) {
        // An empty callback leaves the earlier one in place, so a tab can be set up again without
        // losing its info handler.
        if (onButtonDown) m_OnButtonDown = onButtonDown;
        // Removed before it is added, so that repeated Init calls leave one subscription and a
        // click is answered once.
        m_InfoButton->ButtonFiredResponse.Remove(this, &BoostTab::OnInfoClicked);
        m_InfoButton->ButtonFiredResponse.Add(this, &BoostTab::OnInfoClicked);
    }
    m_Level = level;
    SetNotchLevel(level);

    const auto entry = std::ranges::find(m_ParticleColors, m_Type, &sParticleColor::Boost);
    // A power-up without an entry gets a fully transparent colour.
    const Color color = entry == m_ParticleColors.end() ? Color{0, 0, 0, 0} : entry->Color;
    for (const Ref<ParticleSystem>& effect : {m_Burst, m_Trail}) {
        if (effect) effect->Settings().color = color;
    }
    // Comes after m_Level is set, since the icon's alpha depends on it. When skipped, the stored
    // cost and the icon's alpha stay as they were.
    if (updateUpgradeButtons) RefreshButtons();
}

// The filled sprites are spread over the row: notch i of N, or the level L being animated, takes sprite i / N x F.
const std::string& BoostTab::FullNotch(int index) const {
    // With 8 notches and 4 sprites, index 5 gives 5 / 8 x 4 = 2.5, which is cut to sprite 2. The
    // division is done in floats because integers would give 0 for each index below the notch
    // count.
    const float spread =
        static_cast<float>(index) / static_cast<float>(m_Notches.size()) * static_cast<float>(m_FullNotches.size());
    return m_FullNotches[std::clamp(static_cast<int>(spread), 0, static_cast<int>(m_FullNotches.size()) - 1)];
}

// Level 0 gives the whole row the locked sprite. At level 2 of 5, indexes 0 and 1 are filled and 2
// to 4 are empty. Notches are activated here when filled, but not deactivated.
void BoostTab::SetNotchLevel(int level) {
    for (int index = 0; index < std::ssize(m_Notches); ++index) {
        const Ref<TavixSprite>& notch = m_Notches[index];
        if (level != 0 && index < level) notch->GetGameObject()->SetActive(true);
        notch->SwitchSprite(level == 0 ? m_LockedNotch : index < level ? FullNotch(index) : m_EmptyNotch);
    }
}

void BoostTab::RefreshButtons() {
    SetUpgradeButtonState();
    m_BoostIcon->SetAlpha(m_Level > 0 ? 1.0f : LOCKED_ALPHA_VALUE);
}

// Reads the cost afresh, as the price and even the currency can differ from one level to the next.
// The result stays in m_UpgradeCost, which is what a later press is judged by.
void BoostTab::SetUpgradeButtonState() {
    m_UpgradeCost = BoostDataManager::Instance()->GetPickupUpgradeCost(m_Type);
    const bool canUpgrade = CanUpgrade(m_UpgradeCost);
    const bool affordable = IsAffordable(m_UpgradeCost);
    const bool isSoft = m_UpgradeCost.CurencyType == eCurrencies::SOFT_CURRENCY;
    if (m_CostText) m_CostText->GetGameObject()->SetActive(canUpgrade);

    if (!canUpgrade) {
        Show(m_MaxedUpgradeVisuals, true);
        for (const Ref<UIButton>& button : {m_UpgradeSCButton, m_UpgradeHCButton}) {
            if (button) button->GetGameObject()->SetActive(false);
        }
        Show(m_SoftCurrencyUpgradeVisuals, false);
        Show(m_HardCurrencyUpgradeVisuals, false);
        return;
    }
    ShowPulse(m_UpgradeSCHintPulse, isSoft && affordable);
    ShowPulse(m_UpgradeHCHintPulse, !isSoft && affordable);
    Show(m_MaxedUpgradeVisuals, false);
    Show(m_HardCurrencyUpgradeVisuals, !isSoft);
    Show(m_SoftCurrencyUpgradeVisuals, isSoft);
    if (m_CostText) m_CostText->SetText(std::to_string(m_UpgradeCost.Cost));
    // Only the button for the cost's currency is enabled. This also undoes the disabling done in
    // OnUpgradeButtonPressed, once the next level has a price.
    if (m_UpgradeHCButton) m_UpgradeHCButton->SetEnabled(!isSoft);
    if (m_UpgradeSCButton) m_UpgradeSCButton->SetEnabled(isSoft);
    if (const Ref<UIButton> button = isSoft ? m_UpgradeSCButton : m_UpgradeHCButton) {
        button->ButtonFiredResponse.Remove(this, &BoostTab::OnUpgradeButtonPressed);
        button->ButtonFiredResponse.Add(this, &BoostTab::OnUpgradeButtonPressed);
    }
}

void BoostTab::OnUpgradeButtonPressed() {
    // Funds are compared again at the press, since they may have changed after the buttons were
    // last refreshed.
    if (!IsAffordable(m_UpgradeCost)) {
        if (m_InsufficientFundsSFX) AudioManager::Instance()->PlayUISFX(m_InsufficientFundsSFX);
        const std::string key(m_UpgradeCost.CurencyType == eCurrencies::SOFT_CURRENCY
                                  ? CustomStoreView::UPSELL_REQUIRED_SOFT_CURRENCY_KEY
                                  : "UPSELL_REQUIRED_HARD_CURRENCY");
        // The store is given the full price and not the shortfall: with 300 in hand and a cost of
        // 500, it receives 500.
        FlowManager::Instance()->TriggerAction("GO_TO_STORE", {{key, m_UpgradeCost.Cost}});
        return;
    }

    const Ref<BoostDataManager> boosts = BoostDataManager::Instance();
    boosts->UpgradePickup(m_Type, true);
    // Both buttons go off before the refresh below, which turns on the one that fits the new cost.
    // Doing this after the refresh would leave the tab without a working button.
    for (const Ref<UIButton>& button : {m_UpgradeSCButton, m_UpgradeHCButton}) {
        if (button) button->SetEnabled(false);
    }
    const std::map<ePickup, int> levels = boosts->BoostsStatuses();
    // The new level is taken from the data manager and not counted up here. If the type is not
    // listed, the old level stays.
    if (const auto level = levels.find(m_Type); level != levels.end()) m_Level = level->second;
    SetNotchLevel(m_Level);
    if (m_BoostView) {
        m_BoostView->RefreshButtons();
    } else {
        RefreshButtons();
    }
    ShowUpgradeSequence();
}

void BoostTab::OnInfoClicked() {
    if (m_OnButtonDown) m_OnButtonDown(m_Type);
}

// Expects m_Level to hold the new level already: the row steps back by one, and the sequence then
// fills the missing notch. The callback may run before this returns, when there is nothing to
// animate.
void BoostTab::BeginUpgradeSequence(const Action<>& onDone) {
    m_OnUpgradeSequenceDone = onDone;
    SetNotchLevel(m_Level - 1);
    ShowUpgradeSequence();
}

void BoostTab::ShowUpgradeSequence() {
    if (m_NotchIncrementSFX) AudioManager::Instance()->PlayUISFX(m_NotchIncrementSFX);
    // With 5 notches, levels 1 to 4 are animated, while level 5 is filled and finished at once.
    // The test also keeps the index m_Level - 1 below within the row, and covers a tab with no
    // notches.
    if (m_Level < 1 || m_Level >= std::ssize(m_Notches)) {
        // The last notch has no animation of its own, but is filled all the same.
        if (m_Level >= 1) SetNotchLevel(m_Level);
        return FinishUpgradeSequence();
    }

    m_Notches[m_Level - 1]->SwitchSprite(FullNotch(m_Level));
    m_AnimatingNotch = m_Notches[m_Level - 1]->GetTransform();
    // The notch is moved in z for the length of the punch, and FinishUpgradeSequence puts it back
    // to 0.
    m_AnimatingNotch->SetLocalPosition(Vectors::WithZ(m_AnimatingNotch->LocalPosition(), NOTCH_ANIMATING_Z_DEPTH));
    Tweens::PunchScale(m_AnimatingNotch, PUNCH_AMOUNT, PUNCH_SCALE_DURATION, 1, 0.0f)
        .OnComplete({this, &BoostTab::FinishUpgradeSequence});
}

void BoostTab::FinishUpgradeSequence() {
    // The member is emptied before the call, so the callback runs once and may store a new one by
    // starting another sequence.
    std::exchange(m_OnUpgradeSequenceDone, nullptr)();
    // No notch has been stored yet if the sequences so far ended without an animation.
    if (m_AnimatingNotch) m_AnimatingNotch->SetLocalPosition(Vectors::WithZ(m_AnimatingNotch->LocalPosition(), 0));
}

// The callback is dropped without being run, so a caller waiting for the end of the sequence has
// to move on by itself.
void BoostTab::KillSequence() {
    if (m_Director) m_Director->Stop();
    DelayCallUtilities::SafeCancel(m_DelayCallID);
    m_OnUpgradeSequenceDone = nullptr;
}

// Neither this nor PlayBurst does anything on a tab that lacks the effect.
void BoostTab::PlayTrail(bool play) {
    if (m_Trail) play ? m_Trail->Play() : m_Trail->Stop();
}

void BoostTab::PlayBurst(bool play) {
    if (m_Burst) play ? m_Burst->Play() : m_Burst->Stop();
}

}  // namespace TavixStudios::Velkar::MainMenu
