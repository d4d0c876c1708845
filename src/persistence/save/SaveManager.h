#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <string_view>

#include "core/patterns/SingletonComponent.h"
#include "engine/base/Event.h"
#include "engine/scene/Asset.h"
#include "persistence/cloud/CloudStorage.h"
#include "persistence/save/SignedSaveFile.h"

namespace TavixStudios::SaveManagerModule {
class SaveManagerConfiguration;
}
namespace TavixStudios::CloudStorage {
class CloudSyncListener;
}

/// The store of all progress. An ordinary key lives in the preferences; a secure one in the signed save file, or in
/// the encrypted preferences while no file is open. Both reach the disk when the application pauses or quits, and
/// at Save(), together: each save is a generation that both files and their backups carry, and a launch takes the
/// newest generation that a copy of each file holds. A key must keep one type.
class SaveManager final : public SingletonComponent<SaveManager> {
public:
    static constexpr std::string_view kFirstLaunchKey = "FirstLaunch";

    /// Every write is also offered to cloud saving. A flag is stored as 1 or 0.
    void Save(std::string_view key, int value);
    void Save(std::string_view key, float value);
    void Save(std::string_view key, std::string_view value);
    void Save(std::string_view key, const char* value) { Save(key, std::string_view(value)); }
    void Save(std::string_view key, bool value) { Save(key, value ? 1 : 0); }
    /// For any thread. One queued value is applied each frame, if it is of one of the types above.
    void SaveThreadSafe(std::string key, Engine::Value value);

    /// An override in the "SaveManager" document comes before what is stored.
    int Load(std::string_view key, int defaultValue) const;
    float Load(std::string_view key, float defaultValue) const;
    std::string Load(std::string_view key, std::string_view defaultValue) const;
    std::string Load(std::string_view key, const char* defaultValue) const {
        return Load(key, std::string_view(defaultValue));
    }
    bool Load(std::string_view key, bool defaultValue) const { return Load(key, defaultValue ? 1 : 0) > 0; }

    /// The value that the "SaveManager" document forces for the key, if it names one that converts to T.
    template <class T>
    std::optional<T> TryLoadOverride(std::string_view key) const;

    /// What is stored, whatever the overrides say.
    int LoadLocal(std::string_view key, int defaultValue) const;
    float LoadLocal(std::string_view key, float defaultValue) const;
    std::string LoadLocal(std::string_view key, std::string_view defaultValue) const;

    /// True for an ordinary key with a value, and for a registered secure key with or without one.
    bool ContainsKey(std::string_view key) const;
    /// The open save file holds the key.
    bool ContainsEncryptedKey(std::string_view key) const;
    /// A secure key is unregistered too.
    void Remove(std::string_view key);
    /// What the open save file holds; nothing while none is open.
    Engine::Table SecureValues() const;
    /// Makes the key secure until the application ends, and moves an ordinary value of it into the file.
    void AddEncryptedKey(std::string_view key);
    void AddCloudKey(std::string_view key, bool useEncryption);

    /// Writes everything to the disk now, and tells whether a copy of each file holds it. A failure is logged once for
    /// a run of them; the next call tries again, and until then the launch finds the last save that was written.
    bool Save();
    /// Runs when the store is made, and does nothing after that.
    void Load();
    /// Both delete the ordinary keys only; secure keys and the cached values below stay.
    void Reset();
    void ClearPlayerPrefs();
    /// The signed file is never cleared from here, so this does nothing.
    void ClearEncryptedSaveFile() {}
    /// Reads the cached values below from the store again.
    void LoadCachedKeys();
    void Clear() override;

    bool IsFirstLaunch() const { return m_IsFirstLaunch; }
    /// Raised once, while the store is being made.
    static Engine::Event<>& OnLoad();

    bool iCloudEnabled() const { return m_CloudStorage.IsCloudAvailable(); }
    void SyncCloudService() { m_CloudStorage.Sync(); }
    void DebugClearCloudStorage() { m_CloudStorage.ClearCloudAccount(); }
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] bool
    IsMusicOn() const;
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] void
    SetIsMusicOn(bool isOn);
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] bool
    IsSFXOn() const;
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] void
    SetIsSFXOn(bool isOn);
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] bool
    IsVOSFXOn() const;
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] void
    SetIsVOSFXOn(bool isOn);
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] bool
    IsCellDataEnabled() const;
    [[deprecated(
        "This functionality is deprecated. Use the appropriate analogue in "
        "TavixStudios.Settings.Configurations.UserPreferences.")]] void
    SetIsCellDataEnabled(bool isEnabled);

    /// Attaches a listener that pushes the platform cloud's values on each change of view. Nothing in the game asks.
    void RegisterCloudSync();
    void SetAllowPushCloudValues(bool allows);
    /// The platform cloud never holds values to push, so this does nothing.
    void PushCloudValues() {}

    // The game's own keys. Each is read once at the load, and saved when it is set.
    const std::string& PreviousBossFought() const { return m_PreviousBossFought.value; }
    void SetPreviousBossFought(std::string_view value) { Set(m_PreviousBossFought, value); }
    const std::string& PreviousStartBiome() const { return m_PreviousStartBiome.value; }
    void SetPreviousStartBiome(std::string_view value) { Set(m_PreviousStartBiome, value); }
    const std::string& LastSeenBiome() const { return m_LastSeenBiome.value; }
    void SetLastSeenBiome(std::string_view value) { Set(m_LastSeenBiome, value); }
    bool TriedToShowRewardedAd() const { return m_TriedToShowRewardedAd.value; }
    void SetTriedToShowRewardedAd(bool value) { Set(m_TriedToShowRewardedAd, value); }
    const std::string& PickupStatuses() const { return m_PickupStatuses.value; }
    void SetPickupStatuses(std::string_view value) { Set(m_PickupStatuses, value); }
    bool IsFirstLaunchBoost() const { return m_IsFirstLaunchBoost.value; }
    void SetIsFirstLaunchBoost(bool value) { Set(m_IsFirstLaunchBoost, value); }
    const std::string& LastCharacterSelectUpSellCharacter() const { return m_LastCharacterSelectUpSellCharacter.value; }
    void SetLastCharacterSelectUpSellCharacter(std::string_view value) {
        Set(m_LastCharacterSelectUpSellCharacter, value);
    }
    bool IsFreshInstall() const { return m_IsFreshInstall.value; }
    void SetIsFreshInstall(bool value) { Set(m_IsFreshInstall, value); }
    const std::string& CurrentAppVersion() const { return m_CurrentAppVersion.value; }
    void SetCurrentAppVersion(std::string_view value) { Set(m_CurrentAppVersion, value); }
    const std::string& OnboardingStateStatus() const { return m_OnboardingStateStatus.value; }
    void SetOnboardingStateStatus(std::string_view value) { Set(m_OnboardingStateStatus, value); }
    const std::string& FTUXPhaseStatus() const { return m_FTUXPhaseStatus.value; }
    void SetFTUXPhaseStatus(std::string_view value) { Set(m_FTUXPhaseStatus, value); }
    const std::string& FTUXOnboardingMissionCompleted() const { return m_FTUXOnboardingMissionCompleted.value; }
    void SetFTUXOnboardingMissionCompleted(std::string_view value) { Set(m_FTUXOnboardingMissionCompleted, value); }
    const std::string& SingleSpawnSegmentCleared() const { return m_SingleSpawnSegmentCleared.value; }
    void SetSingleSpawnSegmentCleared(std::string_view value) { Set(m_SingleSpawnSegmentCleared, value); }
    bool HasBeenToEventScreen() const { return m_HasBeenToEventScreen.value; }
    void SetHasBeenToEventScreen(bool value) { Set(m_HasBeenToEventScreen, value); }
    bool FTUXFirstLaunch() const { return m_FTUXFirstLaunch.value; }
    void SetFTUXFirstLaunch(bool value) { Set(m_FTUXFirstLaunch, value); }
    bool FTUXHasSeenNarrative() const { return m_FTUXHasSeenNarrative.value; }
    void SetFTUXHasSeenNarrative(bool value) { Set(m_FTUXHasSeenNarrative, value); }
    bool FTUXhasReceivedSecondCharCurrency() const { return m_FTUXhasReceivedSecondCharCurrency.value; }
    void SetFTUXhasReceivedSecondCharCurrency(bool value) { Set(m_FTUXhasReceivedSecondCharCurrency, value); }
    bool FTUXHasUsedFreeContinue() const { return m_FTUXHasUsedFreeContinue.value; }
    void SetFTUXHasUsedFreeContinue(bool value) { Set(m_FTUXHasUsedFreeContinue, value); }
    bool FTUXHasSeenBossLeaderboard() const { return m_FTUXHasSeenBossLeaderboard.value; }
    void SetFTUXHasSeenBossLeaderboard(bool value) { Set(m_FTUXHasSeenBossLeaderboard, value); }
    bool FTUXReachedGravok() const { return m_FTUXReachedGravok.value; }
    void SetFTUXReachedGravok(bool value) { Set(m_FTUXReachedGravok, value); }
    bool FTUXStartedTelemetrySent() const { return m_FTUXStartedTelemetrySent.value; }
    void SetFTUXStartedTelemetrySent(bool value) { Set(m_FTUXStartedTelemetrySent, value); }

private:
    template <class T>
    struct Cached {
        std::string_view key;
        T defaultValue{};
        T value = defaultValue;  // until the load
    };

    void Initialize() override;
    void Update() override;

    bool IsSecure(std::string_view key) const;
    void LoadFiles();
    void WriteCopy(int copy);
    template <class T>
    T ReadStored(std::string_view key, T defaultValue) const;
    template <class T>
    void Write(std::string_view key, T value);

    template <class T, class Source>
    void Set(Cached<T>& cached, Source value) {
        cached.value = value;
        Save(cached.key, cached.value);
    }

    TavixStudios::CloudStorage::CloudStorage m_CloudStorage;
    Engine::Ref<TavixStudios::CloudStorage::CloudSyncListener> m_CloudSyncListener;
    Engine::Owned<TavixStudios::SaveManagerModule::SaveManagerConfiguration> m_Configuration;
    std::set<std::string, std::less<>> m_SecureKeys;
    std::unique_ptr<TavixStudios::SaveManagerModule::FileStorage::SignedSaveFile> m_SecureSaveFile;
    /// The generation that each copy holds as far as this launch knows, in the order that a save writes them when it
    /// can: the signed file, the preferences, their backups. None for a copy that is missing or cannot be used.
    std::array<std::optional<int>, 4> m_Generations;
    int m_Generation = 0;  // the newest that any copy has held
    Engine::Table m_SavedSecureData;
    bool m_HasFailed = false;  // the last save, whose failure is logged once
    bool m_IsFirstLaunch = true;
    bool m_Loaded = false;
    bool m_IsBusy = false;  // loading or saving, which must not nest

    std::mutex m_SaveQueueMutex;
    std::queue<std::pair<std::string, Engine::Value>> m_SaveQueue;

    Cached<std::string> m_PreviousBossFought{"PREVIOUS_BOSS_FOUGHT_KEY"};
    Cached<std::string> m_PreviousStartBiome{"PREVIOUS_START_BIOME_KEY"};
    Cached<std::string> m_LastSeenBiome{"LAST_SEEN_BIOME_KEY"};
    Cached<bool> m_TriedToShowRewardedAd{"TRIED_TO_SHOW_AD"};
    Cached<std::string> m_PickupStatuses{"BOOSTS_LOCK_STATUSES"};
    Cached<bool> m_IsFirstLaunchBoost{"FIRST_LAUNCH_BOOST_KEY", true};
    Cached<std::string> m_LastCharacterSelectUpSellCharacter{"CharacterUpsell"};
    Cached<bool> m_IsFreshInstall{"IS_FRESH_INSTALL", true};
    Cached<std::string> m_CurrentAppVersion{"CURRENT_APP_VERSION_KEY", "0.0"};
    Cached<std::string> m_OnboardingStateStatus{"FTUX_ONBOARDING_STATE_STATUS_KEY"};
    Cached<std::string> m_FTUXPhaseStatus{"FTUX_PHASE_STATUS_KEY"};
    Cached<std::string> m_FTUXOnboardingMissionCompleted{"FTUX_COMPLETED_ONBOARDING_MISSIONS"};
    Cached<std::string> m_SingleSpawnSegmentCleared{"UNIQUE_SEGMENT_CLEARED_KEY"};
    Cached<bool> m_HasBeenToEventScreen{"FTUX_HAS_BEEN_TO_EVENT_SCREEN_KEY"};
    Cached<bool> m_FTUXFirstLaunch{"FTUX_IS_FIRST_LAUNCH", true};
    Cached<bool> m_FTUXHasSeenNarrative{"FTUX_HAS_SEEN_NARRATIVE", false, true};
    Cached<bool> m_FTUXhasReceivedSecondCharCurrency{"FTUX_HAS_RECEIVED_SECOND_CHAR_FREE_CURRENCY"};
    Cached<bool> m_FTUXHasUsedFreeContinue{"FTUX_HAS_USED_FREE_CONTINUE"};
    Cached<bool> m_FTUXHasSeenBossLeaderboard{"FTUX_HAS_SEEN_BOSS_LEADERBOARD"};
    Cached<bool> m_FTUXReachedGravok{"FTUX_REACHED_GRAVOK_KEY"};
    Cached<bool> m_FTUXStartedTelemetrySent{"FTUXStartedTelemetrySent"};
};
