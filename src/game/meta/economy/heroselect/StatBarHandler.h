#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class TextRenderer;
}
class PlayerCarsDataManager;
class StatRow;
class UIButton;

/// One stat's row and its upgrade button, which makes the purchase.
class StatBarHandler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatBarHandler>& fields);

    void SetCharacter(eCars character);
    void UpdateStatBarVisualState();
    /// Empties the notches.
    void ResetStatBarVisualState();
    void CancelTouches();
    void SetIsUpgradeEnabled(bool isEnabled) { m_IsUpgradeEnabled = isEnabled; }
    /// How many notches are filled.
    int StatLevel() const;
    Engine::Ref<Engine::GameObject> UpgradeButton() const { return m_PurchasableState; }

    Engine::Event<> OnUpgradePurchased;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpgradeStat();
    bool IsMaxed() const;
    /// Taken when the bar is enabled, or at its first use before that.
    const Engine::Ref<PlayerCarsDataManager>& Heroes() const;

    Engine::Ref<StatRow> m_StatRow;
    Engine::Ref<UIButton> m_UpgradeButton;
    Engine::Ref<Engine::GameObject> m_LockedState;
    Engine::Ref<Engine::GameObject> m_MaxedState;
    Engine::Ref<Engine::GameObject> m_PurchasableState;
    Engine::Ref<Engine::GameObject> m_PurchasableStateHighlight;
    Engine::Ref<Engine::TextRenderer> m_PurchasableStateCost;
    eCars m_Character = eCars::ZARVO;
    mutable Engine::Ref<PlayerCarsDataManager> m_PlayerCarsDataManager;
    bool m_IsUpgradeEnabled = true;
};
