#pragma once

#include "debug/dashboard/DebugDashboard.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/economy/currency/Currencies.h"

namespace Engine {
class Button;
class CanvasLabel;
class Toggle;
}  // namespace Engine

/// Hero select's panel: opens crates, the boss list and the reward view, and gives or takes currency.
class CharacterSelectDebugDashboard final : public SubDashboard {
public:
    static void Describe(Engine::Fields<CharacterSelectDebugDashboard>& fields);

    void SetupUI() override;
    void ClearUI() override;

    void ShowFreeCrateButtonClicked();
    void ShowDroskCrateButtonClicked();
    void ShowEventCrateButtonClicked();
    void ShowBossesButtonClicked();
    void ResetCloud() {}
    void ResetCloudStatus();
    void ShowGameOverReward();
    void OnToggleGodMode(bool) {}
    void ShowFuelUpsell();
    void ShowEventEndPopup();
    void ShowNarrative();

    // For controls authored to call them.
    void ShowCharacterUpsell();
    void ShowCharacterBackupUpsell();
    /// Shows the timed reward and the time it last appeared.
    void ShowDailyReward();
    void RegisterCloudNotifications() {}
    void UnregisterCloudNotifications() {}

    /// A negative amount larger than the balance leaves 0.
    static void GiveFuel(int amount) { Give(eCurrencies::FUEL, amount); }
    static void GiveSoftCurrency(int amount) { Give(eCurrencies::SOFT_CURRENCY, amount); }
    static void GiveHardCurrency(int amount) { Give(eCurrencies::HARD_CURRENCY, amount); }

    void CloudServerChanged() { AppendCloudStatus("Cloud Server Changed\n"); }
    void CloudInitialSync() { AppendCloudStatus("Cloud Initial Sync\n"); }
    void CloudQuotaViolation() { AppendCloudStatus("Cloud Quoata Violation\n"); }
    void CloudAccountChanged() { AppendCloudStatus("Cloud Account Changed\n"); }

    /// The visual that the next free crate shows, and the next event crate's tier.
    static CrateConfig::VisualType NextFreeVisual();
    static int EventTier();

private:
    static void Give(eCurrencies currency, int amount);
    void AppendCloudStatus(std::string_view text);

    Engine::Ref<Engine::Button> m_ShowFreeCrate;
    Engine::Ref<Engine::Button> m_ShowDroskCrate;
    Engine::Ref<Engine::Button> m_ShowEventCrate;
    Engine::Ref<Engine::Button> m_ShowBosses;
    Engine::Ref<Engine::Button> m_ClearCloud;
    Engine::Ref<Engine::Button> m_ResetCloudStatus;
    Engine::Ref<Engine::CanvasLabel> m_CloudStatus;
    Engine::Ref<Engine::Button> m_ShowGameOverCrate;
    Engine::Ref<Engine::Button> m_ShowFuelUpsell;
    Engine::Ref<Engine::Button> m_EventEndPopup;
    Engine::Ref<Engine::Button> m_Narrative;
    Engine::Ref<Engine::Toggle> m_GodModeToggle;
    Engine::Ref<Engine::CanvasLabel> m_LastRewardTimeText;
    Engine::Ref<Engine::CanvasLabel> m_TimeUntilNextReward;
};
