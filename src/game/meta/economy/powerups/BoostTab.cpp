#include "game/meta/economy/powerups/BoostTab.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/powerups/BoostTexts.h"
#include "game/meta/economy/store/CustomStoreView.h"
#include "game/player/boosts/BoostDataManager.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

ENGINE_CLASS(BoostTab, Component);

namespace {

constexpr Vector3 PUNCH_AMOUNT{3, 3, 0};
constexpr float NOTCH_ANIMATING_Z_DEPTH = -1;
constexpr float PUNCH_SCALE_DURATION = 0.3f;
constexpr float LOCKED_ALPHA_VALUE = 0.5f;

bool IsForSale(const BoostConfig::sCostTuple& cost) {
    return cost.Cost > 0 && cost.CurencyType != Fuel::Id;
}

bool IsAffordable(const BoostConfig::sCostTuple& cost) {
    return IsForSale(cost) && PlayerFunds::GetAmount(cost.CurencyType) >= cost.Cost;
}

}  // namespace

void BoostTab::Describe(Fields<BoostTab>& fields) {
    fields.Optional("m_Type", &BoostTab::m_Type);
    fields.Required("m_BoostName", &BoostTab::m_BoostName);
    fields.Required("m_BoostIcon", &BoostTab::m_BoostIcon);
    fields.Required("m_Notches", &BoostTab::m_Notches);
    fields.Required("m_FullNotches", &BoostTab::m_FullNotches);
    fields.Required("m_EmptyNotch", &BoostTab::m_EmptyNotch);
    fields.Required("m_LockedNotch", &BoostTab::m_LockedNotch);
    fields.Optional("m_Burst", &BoostTab::m_Burst);
    fields.Optional("m_Trail", &BoostTab::m_Trail);
    fields.Optional("m_ParticleColors", &BoostTab::m_ParticleColors);
    fields.Optional("m_InfoButton", &BoostTab::m_InfoButton);
    fields.Optional("m_UpgradeSCButton", &BoostTab::m_UpgradeSCButton);
    fields.Optional("m_UpgradeHCButton", &BoostTab::m_UpgradeHCButton);
    fields.Optional("m_CostText", &BoostTab::m_CostText);
    fields.Optional("m_UpgradeHintPulse", &BoostTab::m_UpgradeHintPulse);
    fields.Optional("m_MaxedUpgradeVisuals", &BoostTab::m_MaxedUpgradeVisuals);
    fields.Optional("m_NotchIncrementSFX", &BoostTab::m_NotchIncrementSFX);
    fields.Optional("m_InsufficientFundsSFX", &BoostTab::m_InsufficientFundsSFX);
}

void BoostTab::Awake() {
    if (m_InfoButton) m_InfoButton->ButtonFiredResponse.Add(this, [this] { m_OnButtonDown(m_Type); });
    for (const Ref<UIButton>& button : {m_UpgradeSCButton, m_UpgradeHCButton}) {
        if (button) button->ButtonFiredResponse.Add(this, &BoostTab::OnUpgradeButtonPressed);
    }
}

void BoostTab::Init(ePickup type, int level, const Action<ePickup>& onButtonDown, bool updateUpgradeButtons) {
    m_Type = type;
    m_Level = level;
    m_OnButtonDown = onButtonDown;
    m_BoostName->UpdateText(BoostTexts::Name(type));
    m_BoostIcon->SwitchSprite(BoostTexts::Icon(type));
    SetNotchLevel(level);

    const auto color = m_ParticleColors.find(EnumName(type));
    for (const Ref<ParticleSystem>& effect : {m_Burst, m_Trail}) {
        if (effect && color != m_ParticleColors.end()) effect->Settings().color = color->second;
    }
    if (updateUpgradeButtons) RefreshButtons();
}

const std::string& BoostTab::FullNotch(int index) const {
    return m_FullNotches[std::min(index * m_FullNotches.size() / m_Notches.size(), m_FullNotches.size() - 1)];
}

void BoostTab::SetNotchLevel(int level) {
    for (int index = 0; index < std::ssize(m_Notches); ++index) {
        m_Notches[index]->SwitchSprite(level == 0 ? m_LockedNotch : index < level ? FullNotch(index) : m_EmptyNotch);
    }
}

void BoostTab::RefreshButtons() {
    const BoostConfig::sCostTuple cost = BoostDataManager::Instance()->GetPickupUpgradeCost(m_Type);
    m_UpgradeSCButton->GetGameObject()->SetActive(IsForSale(cost) && cost.CurencyType == SoftCurrency::Id);
    m_UpgradeHCButton->GetGameObject()->SetActive(IsForSale(cost) && cost.CurencyType == HardCurrency::Id);
    m_CostText->GetGameObject()->SetActive(IsForSale(cost));
    m_CostText->SetText(std::to_string(cost.Cost));
    m_MaxedUpgradeVisuals->SetActive(!IsForSale(cost));
    m_UpgradeHintPulse->GetGameObject()->SetActive(IsAffordable(cost));
    m_BoostIcon->SetAlpha(m_Level > 0 ? 1.0f : LOCKED_ALPHA_VALUE);
}

void BoostTab::OnUpgradeButtonPressed() {
    const Ref<BoostDataManager> boosts = BoostDataManager::Instance();
    const BoostConfig::sCostTuple cost = boosts->GetPickupUpgradeCost(m_Type);
    if (!IsAffordable(cost)) {
        AudioManager::Instance()->PlayUISFX(m_InsufficientFundsSFX);
        const std::string key(cost.CurencyType == SoftCurrency::Id ? CustomStoreView::UPSELL_REQUIRED_SOFT_CURRENCY_KEY
                                                                   : "UPSELL_REQUIRED_HARD_CURRENCY");
        FlowManager::Instance()->TriggerAction("GO_TO_STORE", {{key, cost.Cost}});
        return;
    }

    boosts->UpgradePickup(m_Type, true);
    m_Level = boosts->PickupLevel(m_Type);
    RefreshButtons();
    ShowUpgradeSequence();
    Upgraded();
}

void BoostTab::BeginUpgradeSequence(const Action<>& onDone) {
    m_OnUpgradeSequenceDone = onDone;
    ShowUpgradeSequence();
}

void BoostTab::ShowUpgradeSequence() {
    AudioManager::Instance()->PlayUISFX(m_NotchIncrementSFX);
    SetNotchLevel(m_Level);
    if (m_Level < 1 || m_Level > std::ssize(m_Notches)) return std::exchange(m_OnUpgradeSequenceDone, nullptr)();

    const Ref<Transform> notch = m_Notches[m_Level - 1]->GetTransform();
    notch->SetLocalPosition(Vectors::WithZ(notch->LocalPosition(), NOTCH_ANIMATING_Z_DEPTH));
    Tweens::PunchScale(notch, PUNCH_AMOUNT, PUNCH_SCALE_DURATION, 1, 0.0f)
        .OnComplete({this, [this, notch] {
                         notch->SetLocalPosition(Vectors::WithZ(notch->LocalPosition(), 0));
                         std::exchange(m_OnUpgradeSequenceDone, nullptr)();
                     }});
}

void BoostTab::PlayTrail(bool play) {
    if (m_Trail) play ? m_Trail->Play() : m_Trail->Stop();
}

void BoostTab::PlayBurst(bool play) {
    if (m_Burst) play ? m_Burst->Play() : m_Burst->Stop();
}
