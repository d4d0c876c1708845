/*
 * Holds the pacing counts in memory as pairs of save key and value, with inline getters and with
 * setters that store and save in one step. Nothing here advances a count by itself, apart from the
 * launch count at start-up and the reset that follows a fall in hard currency. Two flags beside
 * them are never saved and describe the present launch.
 */
#pragma once

#include <string_view>

#include "core/patterns/Singleton.h"

namespace TavixStudios::VirtualCurrencies {
// A forward declaration is enough, since the handler takes only a pointer.
class IFunds;
}

namespace TavixStudios::Velkar {

/// The counts of runs ("loops") that pace advertisements, offers and gem pickups. Their owners advance them; each is
/// saved as it changes.
class GameStatistics final : public Singleton<GameStatistics> {
public:
    /// "It has never happened."
    static constexpr int DEFAULT_NON_ZERO_LOOP_COUNT = -1;

    int LoopsCompleted() const { return m_LoopsCompleted.value; }
    // Also raises HasCompletedLoop, which loading the same counter does not do.
    void SetLoopsCompleted(int count);
    int LoopsSinceAdPrompt() const { return m_SinceAdPrompt.value; }
    void SetLoopsSinceAdPrompt(int count) { m_SinceAdPrompt.Set(count); }
    int LoopsSinceAds() const { return m_SinceAds.value; }
    void SetLoopsSinceAds(int count) { m_SinceAds.Set(count); }
    int StatUpgradesSinceLastHardCurrencySpawn() const { return m_UpgradesSinceSpawn.value; }
    void SetStatUpgradesSinceLastHardCurrencySpawn(int count) { m_UpgradesSinceSpawn.Set(count); }
    int LoopsSinceStatUpgrade() const { return m_SinceStatUpgrade.value; }
    void SetLoopsSinceStatUpgrade(int count) { m_SinceStatUpgrade.Set(count); }
    int LoopsSinceHardCurrencyPurchase() const { return m_SincePurchase.value; }
    void SetLoopsSinceHardCurrencyPurchase(int count) { m_SincePurchase.Set(count); }
    int LoopsSinceLastInAppPurchaseForStarterPack() const { return m_SinceStarterPack.value; }
    void SetLoopsSinceLastInAppPurchaseForStarterPack(int count) { m_SinceStarterPack.Set(count); }
    int LoopsSinceLastDoubleCurrency() const { return m_SinceDoubleCurrency.value; }
    void SetLoopsSinceLastDoubleCurrency(int count) { m_SinceDoubleCurrency.Set(count); }
    int LoopsSinceLastCharacterUpsell() const { return m_SinceCharacterUpsell.value; }
    void SetLoopsSinceLastCharacterUpsell(int count) { m_SinceCharacterUpsell.Set(count); }
    int LoopsSinceLastBackupUpsell() const { return m_SinceBackupUpsell.value; }
    void SetLoopsSinceLastBackupUpsell(int count) { m_SinceBackupUpsell.Set(count); }
    int LoopsSinceLastCharacterUnlock() const { return m_SinceCharacterUnlock.value; }
    void SetLoopsSinceLastCharacterUnlock(int count) { m_SinceCharacterUnlock.Set(count); }
    /// This launch included.
    int NumAppLaunches() const { return m_AppLaunches.value; }
    void SetNumAppLaunches(int count) { m_AppLaunches.Set(count); }

    // These two describe this launch only.
    bool HasCompletedLoop() const { return m_HasCompletedLoop; }
    // Changes the flag alone; the saved number of runs stays as it is.
    void SetHasCompletedLoop(bool hasCompleted) { m_HasCompletedLoop = hasCompleted; }
    bool FailedLastLoop() const { return m_FailedLastLoop; }
    void SetFailedLastLoop(bool hasFailed) { m_FailedLastLoop = hasFailed; }

private:
    // One saved number. Set keeps memory and save in step, so writing to value directly would lose
    // the change at the next launch.
    struct Counter {
        void Load();
        void Set(int count);

        // A view that owns no text: it must point at something that outlives the counter, as the
        // literals below do.
        std::string_view key;
        int value = 0;  // the default, until the load
    };

    void Initialize() override;
    // The argument is not used; the balance is read anew from PlayerFunds.
    void OnHardCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);

    // These texts identify the counts in existing saves, so a changed key makes a player's count
    // start again from its default.
    Counter m_LoopsCompleted{"GAME_LOOPS_COMPLETED"};
    Counter m_SinceAdPrompt{"GAME_LOOPS_SINCE_AD_PROMPT"};
    Counter m_SinceAds{"GAME_LOOPS_SINCE_AD"};
    Counter m_UpgradesSinceSpawn{"STAT_UPGRADES_SINCE_LAST_SPAWN"};
    // Starts at -1 because 0 already has a meaning: the upgrade has happened and no run has been
    // counted since.
    Counter m_SinceStatUpgrade{"GAME_LOOPS_SINCE_STAT_UPGRADE", DEFAULT_NON_ZERO_LOOP_COUNT};
    // Reset to 0 by OnHardCurrencyChanged, which is why "never" needs the separate value -1.
    Counter m_SincePurchase{"GAME_LOOPS_SINCE_HC_PURCHASE", DEFAULT_NON_ZERO_LOOP_COUNT};
    Counter m_SinceStarterPack{"GAME_LOOPS_SINCE_STARTER_PACK_PURCHASE"};
    Counter m_SinceDoubleCurrency{"GAME_LOOPS_SINCE_LAST_DOUBLE_CURRENCY"};
    Counter m_SinceCharacterUpsell{"GAME_LOOPS_SINCE_LAST_CHARACTER_UPSELL"};
    Counter m_SinceBackupUpsell{"GAME_LOOPS_SINCE_LAST_BACKUP_UPSELL"};
    Counter m_SinceCharacterUnlock{"GAME_LOOPS_SINCE_LAST_CHARACTER_UNLOCK"};
    Counter m_AppLaunches{"NUM_APP_LAUNCHES"};
    bool m_HasCompletedLoop = false;
    bool m_FailedLastLoop = false;
    // The balance at the last change, set in Initialize and compared in OnHardCurrencyChanged.
    int m_PreviousHardCurrency = 0;
};

}  // namespace TavixStudios::Velkar
