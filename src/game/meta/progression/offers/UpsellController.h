#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/patterns/Singleton.h"
#include "core/random/Random.h"
#include "engine/base/DateTime.h"
#include "game/meta/economy/crates/DoubleCurrencyConfiguration.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/offers/UpsellConfiguration.h"

struct GameOverData;

namespace TavixStudios::Velkar {

/// Decides when the game offers something. A Show that gives a bool checks its own rule, and gives true when it has
/// opened its screen, so that callers can try several in turn. Dates are on the device's clock.
class UpsellController final : public Singleton<UpsellController>, public SeededRandom::ISeed {
public:
    enum class eCharacterUpsells { UPGRADE, CHARACTER };
    friend ENGINE_ENUM(eCharacterUpsells, UPGRADE, CHARACTER);
    using Date = std::optional<Engine::DateTime>;

    Engine::Ref<Configs::UpsellConfiguration> Config() const { return m_Config; }
    int LoopsBetweenCharacterUpsell() const { return Rules().LoopsBetweenCharacterUpsell; }
    int LoopsBetweenForcedAds() const { return Rules().LoopsBetweenForcedAds; }

    bool ShowFasterFuelAd(bool isHighPriority);
    bool ShowFreeCrateUpsell();
    void ShowOutOfFuelUpsell();
    /// These two open the store, unless the balance is enough.
    /// The store opens when the balance is short; `onPopupClosed` is taken and never called.
    void ShowNotEnoughSoftCurrencyUpsell(int softCurrencyNeeded, const Engine::Action<>& onPopupClosed = nullptr);
    void ShowGemPacksUpsell(int requiredHardCurrency);
    bool ShowDoubleCurrencyPopUp(const std::shared_ptr<GameOverData>& runResult);
    bool ShowCharacterUpsell(bool isForced);
    bool ShowBackupUpsell(bool isForced);
    bool ShowFTUXCharacterUpsell();
    /// Whether calling a backup hero costs an advertisement rather than gems.
    bool IsBackupContinueAd() const;
    /// Shows it too.
    bool ShouldShowTimeBasedReward();
    void ShowTimeBasedReward();
    bool ShowEventEnd();
    /// The dearest hero that the player can afford and has not been offered in this launch, and then each in turn.
    std::optional<eCars> SelectUpsellCharacter();

    // Each setter saves.
    int PurchasedFuelWithHardCurrencyCount() const { return m_PurchasedFuelCount; }
    void SetPurchasedFuelWithHardCurrencyCount(int count);
    int FuelEmptiedCount() const { return m_FuelEmptiedCount; }
    void SetFuelEmptiedCount(int count);
    bool HaveNewlyAffordCharacter() const { return m_HaveNewlyAffordCharacter; }
    void SetHaveNewlyAffordCharacter(bool canAfford);
    Date LastFasterFuelAdDate() const { return m_FasterFuelAd.date; }
    void SetLastFasterFuelAdDate(Date date) { m_FasterFuelAd.Set(date); }
    Date LastDoubleFuelUpsellDate() const { return m_DoubleCurrency.date; }
    void SetLastDoubleFuelUpsellDate(Date date) { m_DoubleCurrency.Set(date); }
    Date LastFuelAdWatched() const { return m_FuelAd.date; }
    void SetLastFuelAdWatched(Date date) { m_FuelAd.Set(date); }
    Date LastCharacterUnlockDate() const { return m_CharacterUnlock.date; }
    void SetLastCharacterUnlockDate(Date date) { m_CharacterUnlock.Set(date); }
    Date LastBackupAd() const { return m_BackupAd.date; }
    void SetLastBackupAd(Date date) { m_BackupAd.Set(date); }
    Date LastTimedRewardAppearance() const { return m_TimedReward.date; }
    void SetLastTimedRewardAppearance(Date date) { m_TimedReward.Set(date); }
    void SetLastOpenedStore(Date date) { m_OpenedStore.Set(date); }

    // A wait is over at zero or less.
    Engine::TimeSpan TimeLeftUntilNextFasterFuelAd() const;
    Engine::TimeSpan TimeLeftForNextDoubleCurrencyUpsell() const;
    Engine::TimeSpan TimeLeftUntilNextEmptyFuelAd() const;
    Engine::TimeSpan TimeLeftUntilBackupUpsellFromCharacterUnlock() const;
    Engine::TimeSpan TimeLeftForNextADBackup() const;
    Engine::TimeSpan TimeSinceLastRewardAppearance() const;

    void SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) override;
    int GetSeedOffset() const override { return 0; }

private:
    /// When something last happened.
    struct Stamp {
        void Set(Date newDate);

        std::string_view key;
        Date date = std::nullopt;
    };

    void Initialize() override;
    const Configs::UpsellData& Rules() const { return m_Config->UpsellConfigData; }
    SeededRandom::Random& Random();
    bool CheckPlayerRandomChance(const std::vector<CrystalSpawnChance>& spawnChances, int crystalInGame);
    std::optional<eCars> TakeNextAffordableHero();
    /// Whether the hero at newIndex costs more than the one at oldIndex, soft prices counted in gems; true while
    /// oldIndex is -1.
    bool CompareCharacterPricesNewToOld(const std::vector<eCars>& cars, int newIndex, int oldIndex) const;
    int ComparablePrice(eCars car) const;
    bool IsBackupUpsellDue() const;

    Engine::Owned<Configs::UpsellConfiguration> m_Config;
    Engine::Owned<DoubleCurrencyConfiguration> m_DoubleCurrencyConfig;
    std::shared_ptr<SeededRandom::Random> m_Random;
    Stamp m_FasterFuelAd{"NEXT_FASTER_FUEL_AD_DATE"};
    Stamp m_DoubleCurrency{"DOUBLE_FUEL_DATE_SAVE_KEY"};
    Stamp m_FuelAd{"FUEL_AD_WATCH_DATE_KEY"};
    Stamp m_CharacterUnlock{"LAST_CHARACTER_UNLOCK_DATE_KEY"};
    Stamp m_BackupAd{"LAST_BACKUP_AD_DATE_KEY"};
    Stamp m_TimedReward{"TimeBasedRewardSaveKey"};
    Stamp m_OpenedStore{"LAST_OPENED_STORE_DATA_SAVE_KEY"};
    int m_PurchasedFuelCount = 0;
    int m_FuelEmptiedCount = 0;
    bool m_HaveNewlyAffordCharacter = false;
    int m_FreeCrateOffers = 0;         // in this launch
    std::vector<eCars> m_ShownHeroes;  // likewise, the one offered longest ago first
};

}  // namespace TavixStudios::Velkar
