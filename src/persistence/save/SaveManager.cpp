#include "persistence/save/SaveManager.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Application.h"
#include "persistence/cloud/CloudSyncListener.h"
#include "persistence/cloud/ICloudSaving.h"
#include "persistence/save/EncryptedPlayerPrefs.h"
#include "persistence/save/SaveManagerConfiguration.h"
#include "persistence/save/SaveManagerTelemetry.h"
#include "persistence/save/SecureFileStore.h"
#include "services/settings/preferences/UserPreferences.h"

ENGINE_CLASS(SaveManager, SingletonComponent<SaveManager>);

// The player's switches live with the settings now; these pass through to them.
bool SaveManager::IsMusicOn() const {
    return TavixStudios::Settings::Configurations::UserPreferences::MusicEnabled();
}

void SaveManager::SetIsMusicOn(bool isOn) {
    TavixStudios::Settings::Configurations::UserPreferences::SetMusicEnabled(isOn);
}

bool SaveManager::IsSFXOn() const {
    return TavixStudios::Settings::Configurations::UserPreferences::SoundEffectsEnabled();
}

void SaveManager::SetIsSFXOn(bool isOn) {
    TavixStudios::Settings::Configurations::UserPreferences::SetSoundEffectsEnabled(isOn);
}

bool SaveManager::IsVOSFXOn() const {
    return TavixStudios::Settings::Configurations::UserPreferences::VoiceoversEnabled();
}

void SaveManager::SetIsVOSFXOn(bool isOn) {
    TavixStudios::Settings::Configurations::UserPreferences::SetVoiceoversEnabled(isOn);
}

bool SaveManager::IsCellDataEnabled() const {
    return TavixStudios::Settings::Configurations::UserPreferences::MobileDataEnabled();
}

void SaveManager::SetIsCellDataEnabled(bool isEnabled) {
    TavixStudios::Settings::Configurations::UserPreferences::SetMobileDataEnabled(isEnabled);
}

void SaveManager::RegisterCloudSync() {
    if (!m_CloudSyncListener) {
        m_CloudSyncListener = GetGameObject()->AddComponent<TavixStudios::CloudStorage::CloudSyncListener>();
    }
}

void SaveManager::SetAllowPushCloudValues(bool allows) {
    if (m_CloudSyncListener) m_CloudSyncListener->SetAllowPushCloudValues(allows);
}

namespace {

template <class T>
constexpr const char* KindName() {
    if constexpr (std::is_same_v<T, int>) return "an integer";
    if constexpr (std::is_same_v<T, float>) return "a number";
    return "text";
}

namespace Preferences = Engine::Preferences;
namespace Module = TavixStudios::SaveManagerModule;
namespace SecureFileStore = Module::FileStorage::SecureFileStore;

struct LoadEvent {
    Engine::Event<> loaded;
};

class BusyScope {
public:
    explicit BusyScope(bool& isBusy) : m_IsBusy(isBusy) { m_IsBusy = true; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { m_IsBusy = false; }

private:
    bool& m_IsBusy;
};

void SetPreference(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void SetPreference(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void SetPreference(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

}  // namespace

Engine::Event<>& SaveManager::OnLoad() {
    return Engine::AppState<LoadEvent>().loaded;
}

void SaveManager::Initialize() {
    SingletonComponent::Initialize();
    // Not in the pause and quit steps themselves, since other components still save in theirs.
    Engine::Application::Flushing().Add(this, [this] { Save(); });
    Load();
    m_IsFirstLaunch = Load(kFirstLaunchKey, true);
    Module::Telemetry::SaveManagerTelemetry::SendFirstLaunchEvent();
}

void SaveManager::Clear() {
    SingletonComponent::Clear();
    Engine::Application::Flushing().RemoveAll(this);
    m_SecureKeys.clear();
    m_SecureSaveFile.reset();
}

void SaveManager::Load() {
    if (m_IsBusy || m_Loaded) return;
    const BusyScope busy(m_IsBusy);
    m_CloudStorage.Init();
    m_CloudStorage.Sync();
    Module::Telemetry::SaveManagerTelemetry::LogICloudTelemetry(m_CloudStorage.IsCloudAvailable());

    // The file comes first, as the document's filters may ask for secure values.
    if (!m_SecureSaveFile) m_SecureSaveFile = SecureFileStore::LoadFile();
    if (!m_Configuration) m_Configuration = Engine::Create<Module::SaveManagerConfiguration>();
    m_Configuration->Load();

    LoadCachedKeys();
    m_Loaded = true;
    OnLoad().Raise();
}

void SaveManager::LoadCachedKeys() {
    const auto fill = [this](auto&... cached) { ((cached.value = Load(cached.key, cached.defaultValue)), ...); };
    fill(m_PreviousBossFought, m_PreviousStartBiome, m_LastSeenBiome, m_TriedToShowRewardedAd, m_PickupStatuses,
         m_IsFirstLaunchBoost, m_LastCharacterSelectUpSellCharacter, m_IsFreshInstall, m_CurrentAppVersion,
         m_OnboardingStateStatus, m_FTUXPhaseStatus, m_FTUXOnboardingMissionCompleted, m_SingleSpawnSegmentCleared,
         m_HasBeenToEventScreen, m_FTUXFirstLaunch, m_FTUXHasSeenNarrative, m_FTUXhasReceivedSecondCharCurrency,
         m_FTUXHasUsedFreeContinue, m_FTUXHasSeenBossLeaderboard, m_FTUXReachedGravok, m_FTUXStartedTelemetrySent);
}

void SaveManager::Save() {
    if (m_IsBusy) return;
    const BusyScope busy(m_IsBusy);
    if (!m_SecureSaveFile) m_SecureSaveFile = SecureFileStore::LoadFile();
    SecureFileStore::SaveFile(m_SecureSaveFile.get());
    Preferences::Save();
}

// A key that the file holds stays secure in a launch that does not register it.
bool SaveManager::IsSecure(std::string_view key) const {
    return m_SecureKeys.contains(key) || ContainsEncryptedKey(key);
}

template <class T>
void SaveManager::Write(std::string_view key, T value) {
    const bool isEncrypted = IsSecure(key);
    if (!isEncrypted) {
        SetPreference(key, value);
    } else if (m_SecureSaveFile) {
        m_SecureSaveFile->Save(key, value);
    } else {
        EncryptedPlayerPrefs::SetValue(key, Engine::ToText(value, "R"));
    }
    if (const auto cloud = Tavix::Core::CoreServices::Get<ICloudSaving>()) cloud->Save(key, value, isEncrypted);
}

void SaveManager::Save(std::string_view key, int value) {
    Write(key, value);
}

void SaveManager::Save(std::string_view key, float value) {
    Write(key, value);
}

void SaveManager::Save(std::string_view key, std::string_view value) {
    Write(key, value);
}

void SaveManager::SaveThreadSafe(std::string key, Engine::Value value) {
    const std::lock_guard lock(m_SaveQueueMutex);
    m_SaveQueue.emplace(std::move(key), std::move(value));
}

void SaveManager::Update() {
    std::unique_lock lock(m_SaveQueueMutex);
    if (m_SaveQueue.empty()) return;
    const auto [key, value] = std::move(m_SaveQueue.front());
    m_SaveQueue.pop();
    lock.unlock();

    if (value.Is<int>()) Save(key, value.As<int>());
    if (value.Is<float>()) Save(key, value.As<float>());
    if (value.Is<bool>()) Save(key, value.As<bool>());
    if (value.Is<std::string>()) Save(key, value.As<std::string>());
}

template <class T>
std::optional<T> SaveManager::TryLoadOverride(std::string_view key) const {
    const Engine::Value* value = m_Configuration ? m_Configuration->Overrides().Find(key) : nullptr;
    try {
        if (value) return TavixStudios::Velkar::Common::ConversionUtility::Convert<T>(*value);
    } catch (const Engine::Exception&) {
        Detavix::LogWarningFormat("SaveManager", "Override {0} is invalid!", key);
    }
    return std::nullopt;
}

template std::optional<int> SaveManager::TryLoadOverride<int>(std::string_view) const;
template std::optional<float> SaveManager::TryLoadOverride<float>(std::string_view) const;
template std::optional<std::string> SaveManager::TryLoadOverride<std::string>(std::string_view) const;

template <class T>
T SaveManager::ReadStored(std::string_view key, T defaultValue) const {
    if (ContainsEncryptedKey(key)) {
        // An earlier version's file is accepted unsigned, so a value there may be of any kind.
        try {
            return m_SecureSaveFile->Load(key, defaultValue);
        } catch (const Engine::Exception& error) {
            Detavix::LogErrorFormat("SaveManager",
                                    "The saved value of \"{0}\" cannot be read as {1}, so the default is used: {2}",
                                    key, KindName<T>(), error.what());
            return defaultValue;
        }
    }
    if (!m_SecureKeys.contains(key)) return Preferences::Get(key).AsOr<T>(defaultValue);

    const std::optional<std::string> text = EncryptedPlayerPrefs::GetValue(key);
    if constexpr (std::is_same_v<T, std::string>) {
        return text.value_or(defaultValue);
    } else {
        return Engine::TryParse<T>(text.value_or("")).value_or(defaultValue);
    }
}

int SaveManager::Load(std::string_view key, int defaultValue) const {
    const auto forced = TryLoadOverride<int>(key);
    return forced ? *forced : LoadLocal(key, defaultValue);
}

float SaveManager::Load(std::string_view key, float defaultValue) const {
    const auto forced = TryLoadOverride<float>(key);
    return forced ? *forced : LoadLocal(key, defaultValue);
}

std::string SaveManager::Load(std::string_view key, std::string_view defaultValue) const {
    const auto forced = TryLoadOverride<std::string>(key);
    return forced ? *forced : LoadLocal(key, defaultValue);
}

int SaveManager::LoadLocal(std::string_view key, int defaultValue) const {
    return ReadStored(key, defaultValue);
}

float SaveManager::LoadLocal(std::string_view key, float defaultValue) const {
    return ReadStored(key, defaultValue);
}

std::string SaveManager::LoadLocal(std::string_view key, std::string_view defaultValue) const {
    return ReadStored(key, std::string(defaultValue));
}

bool SaveManager::ContainsKey(std::string_view key) const {
    return m_SecureKeys.contains(key) || Preferences::HasKey(key);
}

bool SaveManager::ContainsEncryptedKey(std::string_view key) const {
    return m_SecureSaveFile && m_SecureSaveFile->ContainsKey(key);
}

void SaveManager::Remove(std::string_view key) {
    if (!IsSecure(key)) {
        Preferences::DeleteKey(key);
        return;
    }
    if (m_SecureSaveFile) {
        m_SecureSaveFile->Remove(key);
    } else {
        EncryptedPlayerPrefs::RemoveKey(key);
    }
    m_SecureKeys.erase(std::string(key));
}

void SaveManager::AddEncryptedKey(std::string_view key) {
    m_SecureKeys.emplace(key);
    if (!m_SecureSaveFile || !Preferences::HasKey(key)) return;
    m_SecureSaveFile->Save(key, Preferences::Get(key));
    Preferences::DeleteKey(key);
}

void SaveManager::AddCloudKey(std::string_view key, bool useEncryption) {
    if (useEncryption) AddEncryptedKey(key);
}

void SaveManager::Reset() {
    ClearPlayerPrefs();
    Load();
}

void SaveManager::ClearPlayerPrefs() {
    Preferences::DeleteAll();
}
