/*
 * Routes each keyed value to the ordinary preferences or to the signed file, and writes both to
 * the disk as one numbered save. Initialize hooks Save() into the application's flush and the
 * preferences' saver, then Load picks a matching pair of copies and fills the cached keys. After
 * that, a keyed Save changes only memory and tells cloud saving; Save() without arguments is what
 * reaches the disk. LoadFiles and Save() share m_Generations, the record of which save each of the
 * four copies holds, and m_IsBusy keeps loading and saving from running inside each other. Other
 * threads must go through SaveThreadSafe, whose queue Update drains.
 */
#include "persistence/save/SaveManager.h"

#include "core/logging/Detavix.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Application.h"
#include "persistence/cloud/CloudSyncListener.h"
#include "persistence/cloud/ICloudSaving.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/EncryptedPlayerPrefs.h"
#include "persistence/save/SaveManagerConfiguration.h"
#include "persistence/save/SaveManagerTelemetry.h"
#include "persistence/save/SecureFileStore.h"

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
    // A repeated call keeps the first listener instead of attaching a second one.
    if (!m_CloudSyncListener) {
        m_CloudSyncListener = GetGameObject()->AddComponent<TavixStudios::CloudStorage::CloudSyncListener>();
    }
}

void SaveManager::SetAllowPushCloudValues(bool allows) {
    // The setting is not remembered: before RegisterCloudSync has made the listener, the call has
    // no effect.
    if (m_CloudSyncListener) m_CloudSyncListener->SetAllowPushCloudValues(allows);
}

namespace {

// Words for the error that ReadStored logs. Any type other than int and float counts as text.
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

// Holds the flag for as long as a load or a save runs, and drops it on every way out, exceptions
// included. It does not remember an earlier value, so the caller must check that the flag is down
// first; a nested scope would clear it too early.
class BusyScope {
public:
    explicit BusyScope(bool& isBusy) : m_IsBusy(isBusy) { m_IsBusy = true; }
    BusyScope(const BusyScope&) = delete;
    ~BusyScope() { m_IsBusy = false; }

private:
    bool& m_IsBusy;
};

// These overloads let Write pass a value of any of its types and have the compiler pick the typed
// setter.
void SetPreference(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void SetPreference(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
}

void SetPreference(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

/// Carried by both files: a launch takes a copy of each of one generation, never of two.
constexpr std::string_view kGenerationKey = "SaveGeneration";

using Module::FileStorage::SignedSaveFile;
using Generations = std::array<std::optional<int>, 4>;
// The values index m_Generations and the tables in Save(), and their order is the order in which
// Save() looks for the next copy to write. Changing it means changing CopyName as well.
enum Copy { kSecureFile, kPreferencesFile, kSecureBackup, kPreferencesBackup };
constexpr std::array kSecureCopies = {kSecureFile, kSecureBackup};
constexpr std::array kPreferencesCopies = {kPreferencesFile, kPreferencesBackup};

bool IsSecureCopy(int copy) {
    return copy == kSecureFile || copy == kSecureBackup;
}

const char* CopyName(int copy) {
    constexpr std::array names = {"the save file", "the preferences", "the save file's backup",
                                  "the preferences' backup"};
    return names.at(copy);
}

/// A copy of each file holds the generation; without a signed file, a copy of the preferences does.
bool HoldsGeneration(const Generations& copies, int generation, bool hasSecureFile) {
    // A missing copy has no generation, and an empty optional never equals a number, so it never
    // counts as a holder.
    const auto holds = [&](const auto& group) {
        return std::ranges::any_of(group, [&](int copy) { return copies[copy] == generation; });
    };
    return holds(kPreferencesCopies) && (!hasSecureFile || holds(kSecureCopies));
}

/// The newest generation that the disk holds whole.
std::optional<int> NewestWhole(const Generations& copies, bool hasSecureFile) {
    // With copies {5, 4, 4, 4}, generation 5 is only in the signed file, while 4 is in the signed
    // backup and in the preferences, so the answer is 4. With {5, 4, none, none} no number is in
    // both groups and the answer is none. Without a signed file, {none, 5, none, 4} gives 5.
    std::optional<int> newest;
    for (const auto& generation : copies) {
        if (generation && (!newest || *generation > *newest) && HoldsGeneration(copies, *generation, hasSecureFile))
            newest = generation;
    }
    return newest;
}

/// The copy of the group that holds the generation, or without one the newest; the file before its backup.
std::optional<int> Choose(const Generations& copies, const std::array<Copy, 2>& group, std::optional<int> generation) {
    // The result is an index into copies, not a generation.
    std::optional<int> chosen;
    for (const int copy : group) {
        if (!copies[copy] || (generation && copies[copy] != generation)) continue;
        // The strict comparison keeps the earlier entry on a tie, so the file wins over a backup
        // of the same generation.
        if (!chosen || *copies[copy] > *copies[*chosen]) chosen = copy;
    }
    return chosen;
}

}  // namespace

Engine::Event<>& SaveManager::OnLoad() {
    return Engine::AppState<LoadEvent>().loaded;
}

// The hooks are in place before the load, but a save that they ask for during it returns false
// because the store is busy. The first-launch flag is read after the load, since both the stored
// value and an override for it come from there.
void SaveManager::Initialize() {
    SingletonComponent::Initialize();
    // Not in the pause and quit steps themselves, since other components still save in theirs.
    Engine::Application::Flushing().Add(this, [this] { Save(); });
    // Whoever saves the preferences saves the signed file with them.
    Preferences::SetSaver([this] { return Save(); });
    Load();
    m_IsFirstLaunch = Load(kFirstLaunchKey, true);
    Module::Telemetry::SaveManagerTelemetry::SendFirstLaunchEvent();
}

void SaveManager::Clear() {
    SingletonComponent::Clear();
    Engine::Application::Flushing().RemoveAll(this);
    // Asked after the base class has cleared itself: while an instance is still registered, the
    // saver stays in place for it.
    if (IsInstanceNull()) Preferences::SetSaver(nullptr);
    m_SecureKeys.clear();
    // Nothing is saved here, so secure values changed since the last Save() go with the file.
    m_SecureSaveFile.reset();
}

void SaveManager::Load() {
    // Once loaded, later calls end here, including the one that Reset makes.
    if (m_IsBusy || m_Loaded) return;
    const BusyScope busy(m_IsBusy);
    m_CloudStorage.Init();
    m_CloudStorage.Sync();
    Module::Telemetry::SaveManagerTelemetry::LogICloudTelemetry(m_CloudStorage.IsCloudAvailable());

    // The file comes first, as the document's filters may ask for secure values.
    LoadFiles();
    if (!m_Configuration) m_Configuration = Engine::Create<Module::SaveManagerConfiguration>();
    m_Configuration->Load();

    // Needs both steps above: a cached key takes its override if there is one, and otherwise the
    // stored value.
    LoadCachedKeys();
    m_Loaded = true;
    // The busy flag is still up while the handlers run. They can read and set keys, but a Save()
    // to the disk from one of them returns false.
    OnLoad().Raise();
}

void SaveManager::LoadCachedKeys() {
    // The type of each default value picks the Load overload, so a flag is read as a number and
    // compared with zero. A cached key that is left out of this list keeps its default for the
    // whole launch.
    const auto fill = [this](auto&... cached) { ((cached.value = Load(cached.key, cached.defaultValue)), ...); };
    fill(m_PreviousBossFought, m_PreviousStartBiome, m_LastSeenBiome, m_TriedToShowRewardedAd, m_PickupStatuses,
         m_IsFirstLaunchBoost, m_LastCharacterSelectUpSellCharacter, m_IsFreshInstall, m_CurrentAppVersion,
         m_OnboardingStateStatus, m_FTUXPhaseStatus, m_FTUXOnboardingMissionCompleted, m_SingleSpawnSegmentCleared,
         m_HasBeenToEventScreen, m_FTUXFirstLaunch, m_FTUXHasSeenNarrative, m_FTUXhasReceivedSecondCharCurrency,
         m_FTUXHasUsedFreeContinue, m_FTUXHasSeenBossLeaderboard, m_FTUXReachedGravok, m_FTUXStartedTelemetrySent);
}

// Reads all four copies, picks one of each file, and opens the signed file and the live
// preferences from the picks.
void SaveManager::LoadFiles() {
    const std::string paths[] = {SecureFileStore::GetSignedSaveFilePath(),
                                 SecureFileStore::GetSignedSaveFileBackupPath()};
    SecureFileStore::LoadedCopy secure[2];
    std::optional<Engine::Table> preferences[2];
    for (int i = 0; i < 2; ++i) {
        secure[i] = SecureFileStore::LoadCopy(paths[i]);
        // A usable copy without the key counts as generation 0, which differs from a missing copy:
        // two files that both lack it still match each other.
        if (secure[i].file) m_Generations[kSecureCopies[i]] = secure[i].file->Load(kGenerationKey, 0);
        preferences[i] = Preferences::ReadCopy(i == 0 ? Preferences::Copy::File : Preferences::Copy::Backup);
        if (preferences[i]) m_Generations[kPreferencesCopies[i]] = preferences[i]->Get(kGenerationKey, 0);
    }
    // Takes the highest number seen, even one that is not whole. With {5, 4, 4, 4} the launch uses
    // 4 but the next save is 6; if it were 5 again, the stray signed file could be paired with
    // preferences of another save.
    for (const auto& generation : m_Generations) m_Generation = std::max(m_Generation, generation.value_or(0));

    const bool hasSecureCopy = secure[0].file || secure[1].file;
    const bool isTampered = secure[0].isTampered || secure[1].isTampered;
    // Once one signed copy verifies, a whole save must include one; otherwise the preferences
    // alone decide. If no save is whole, both picks below fall back to the newest copy of their
    // own file.
    const auto whole = NewestWhole(m_Generations, hasSecureCopy);
    const auto chosenSecure = Choose(m_Generations, kSecureCopies, whole);
    const auto chosenPreferences = Choose(m_Generations, kPreferencesCopies, whole);
    if (!whole && chosenSecure && chosenPreferences) {
        Detavix::LogErrorFormat("SaveManager",
                                "The save file and the preferences are of different saves, so the newest of each is "
                                "used: generation {0} and {1}.",
                                *m_Generations[*chosenSecure], *m_Generations[*chosenPreferences]);
    }

    // Three outcomes: a verified copy supplies the data; with none and no sign of tampering an
    // empty file is opened, as on a first launch; with none but a tampered one, no file is opened
    // at all.
    if (chosenSecure) {
        SecureFileStore::LoadedCopy& copy = secure[*chosenSecure == kSecureFile ? 0 : 1];
        m_SecureSaveFile = SecureFileStore::NewFile();
        m_SecureSaveFile->SetSignedData(copy.file->SignedData());
    } else if (!isTampered) {
        m_SecureSaveFile = SecureFileStore::NewFile();
    }
    // A file that does not match its signature is never overwritten while no copy verifies: the secure keys then live
    // in the encrypted preferences.
    for (int i = 0; i < 2; ++i) {
        // Moves an unusable file out of the way before a later save writes to its path.
        if (secure[i].isTaken && !secure[i].file && m_SecureSaveFile) SecureFileStore::SetAside(paths[i]);
    }
    // The baseline by which Save() tells whether a secure value has changed.
    if (m_SecureSaveFile) m_SavedSecureData = m_SecureSaveFile->SignedData();

    if (chosenPreferences) {
        const Engine::Table& values = *preferences[*chosenPreferences == kPreferencesFile ? 0 : 1];
        // The live preferences are replaced only when they belong to another save than the chosen
        // copy, for example live 5 against chosen 4.
        if (Preferences::GetInt(kGenerationKey, 0) != values.Get(kGenerationKey, 0)) Preferences::Restore(values);
    }
}

bool SaveManager::Save() {
    if (m_IsBusy) return false;
    const BusyScope busy(m_IsBusy);
    const bool hasSecureFile = m_SecureSaveFile != nullptr;
    // Compares contents, so a value that was changed and then set back does not cause a write.
    const bool isSecureChanged = hasSecureFile && m_SecureSaveFile->SignedData() != m_SavedSecureData;
    const auto isWritten = [&](int generation) {
        return std::ranges::all_of(
            std::array{kSecureFile, kPreferencesFile, kSecureBackup, kPreferencesBackup},
            [&](int copy) { return (!hasSecureFile && IsSecureCopy(copy)) || m_Generations[copy] == generation; });
    };
    // A copy that failed earlier keeps this from returning: with {7, 7, 7, 6} the next call makes
    // generation 8 even if no value has changed.
    if (!isSecureChanged && Preferences::IsSaved() && isWritten(m_Generation)) return true;

    // Each copy is written only when, after it, the disk still holds this save or the last one whole: the save's own
    // copies first, and those of the last save once this one is whole. A copy that cannot be written waits for the
    // next save, and its twin holds the values meanwhile.
    const int generation = ++m_Generation;
    const std::optional<int> last = NewestWhole(m_Generations, hasSecureFile);
    // Both stores must carry the new number before the loop, because WriteCopy writes them as they
    // are at that moment.
    Preferences::SetInt(kGenerationKey, generation);
    if (hasSecureFile) m_SecureSaveFile->Save(kGenerationKey, generation);
    std::array<bool, 4> isTried{};
    std::string failures;
    // From four copies at 7, the signed file goes first, as the backups still hold 7 whole; the
    // preferences then make 8 whole, and the backups follow. If the signed file fails, the
    // preferences are written next, and the signed backup then completes 8.
    for (;;) {
        int next = -1;
        // Each round starts again from the first copy, as one skipped earlier may be allowed by
        // now. With {7, 7, 6, 7} the signed file is the only one at 7 and must wait; once the
        // preferences hold 8, writing it makes 8 whole.
        for (int copy = 0; copy < 4 && next < 0; ++copy) {
            if (isTried[copy] || (!hasSecureFile && IsSecureCopy(copy))) continue;
            Generations after = m_Generations;
            after[copy] = generation;
            // With no whole save on the disk there is nothing to protect, so any order will do.
            if (!last || HoldsGeneration(after, generation, hasSecureFile) ||
                HoldsGeneration(after, *last, hasSecureFile))
                next = copy;
        }
        if (next < 0) break;
        isTried[next] = true;
        try {
            WriteCopy(next);
            // Reached only when the write did not throw, so a failed copy stays on record with its
            // earlier generation.
            m_Generations[next] = generation;
        } catch (const Engine::IOException& error) {
            failures += fmt::format(" {}: {}", CopyName(next), error.what());
        }
    }
    // Taken even after a failure; the retry depends on the generations, not on this baseline.
    if (hasSecureFile) m_SavedSecureData = m_SecureSaveFile->SignedData();

    // One copy of each file is enough for success, so this can be true while a backup is still
    // behind and gets reported below.
    const bool isSaved = HoldsGeneration(m_Generations, generation, hasSecureFile);
    if (!failures.empty() || !isWritten(generation)) {
        if (!m_HasFailed) {
            SecureFileStore::ReportWriteFailure(Engine::IOException(
                fmt::format("The save was {}; each save tries again.{}",
                            isSaved ? "written, but not all of its copies" : "not written", failures)));
        }
        m_HasFailed = true;
    } else if (std::exchange(m_HasFailed, false)) {
        Detavix::Log("SaveManager", "The save was written whole again.");
    }
    return isSaved;
}

// Reports failure by exception, which Save() collects. The signed cases need an open file; Save()
// skips them when there is none.
void SaveManager::WriteCopy(int copy) {
    switch (copy) {
        case kSecureFile:
            return SecureFileStore::WriteCopy(*m_SecureSaveFile, SecureFileStore::GetSignedSaveFilePath());
        case kSecureBackup:
            return SecureFileStore::WriteCopy(*m_SecureSaveFile, SecureFileStore::GetSignedSaveFileBackupPath());
        case kPreferencesFile: return Preferences::WriteCopy(Preferences::Copy::File);
        default: return Preferences::WriteCopy(Preferences::Copy::Backup);
    }
}

// A key that the file holds stays secure in a launch that does not register it.
bool SaveManager::IsSecure(std::string_view key) const {
    return m_SecureKeys.contains(key) || ContainsEncryptedKey(key);
}

// Changes memory only, apart from the cloud call; the disk waits for the next Save(). The same
// IsSecure answer picks the store and tells the cloud whether the value is encrypted.
template <class T>
void SaveManager::Write(std::string_view key, T value) {
    const bool isEncrypted = IsSecure(key);
    if (!isEncrypted) {
        SetPreference(key, value);
    } else if (m_SecureSaveFile) {
        m_SecureSaveFile->Save(key, value);
    } else {
        // The encrypted preferences take text, which ReadStored parses back to the type.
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
    // Moved out before the pop, which destroys the element that front() refers to.
    const auto [key, value] = std::move(m_SaveQueue.front());
    m_SaveQueue.pop();
    // Released before saving, so that threads adding values do not wait for the store or the
    // cloud.
    lock.unlock();

    // A value of any other type matches none of these tests and is dropped. Three queued values
    // take three frames to arrive.
    if (value.Is<int>()) Save(key, value.As<int>());
    if (value.Is<float>()) Save(key, value.As<float>());
    if (value.Is<bool>()) Save(key, value.As<bool>());
    if (value.Is<std::string>()) Save(key, value.As<std::string>());
}

template <class T>
std::optional<T> SaveManager::TryLoadOverride(std::string_view key) const {
    // Before the configuration exists, no key has an override.
    const Engine::Value* value = m_Configuration ? m_Configuration->Overrides().Find(key) : nullptr;
    try {
        if (value) return TavixStudios::Velkar::Common::ConversionUtility::Convert<T>(*value);
    } catch (const Engine::Exception&) {
        // An override that cannot be converted counts as absent, so the caller goes on to the
        // stored value.
        Detavix::LogWarningFormat("SaveManager", "Override {0} is invalid!", key);
    }
    return std::nullopt;
}

// The template's body is visible only in this source file, so other files can link just these
// three types. Flags are asked for as integers.
template std::optional<int> SaveManager::TryLoadOverride<int>(std::string_view) const;
template std::optional<float> SaveManager::TryLoadOverride<float>(std::string_view) const;
template std::optional<std::string> SaveManager::TryLoadOverride<std::string>(std::string_view) const;

// Looks in the signed file first, then in the ordinary preferences for a key that is not
// registered as secure, and last in the encrypted preferences.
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

    // Also reached with a file open that lacks the key, so a value stored while no file was open
    // can still be read.
    const std::optional<std::string> text = EncryptedPlayerPrefs::GetValue(key);
    if constexpr (std::is_same_v<T, std::string>) {
        return text.value_or(defaultValue);
    } else {
        return Engine::TryParse<T>(text.value_or("")).value_or(defaultValue);
    }
}

int SaveManager::Load(std::string_view key, int defaultValue) const {
    const auto forced = TryLoadOverride<int>(key);
    // Tests whether an override is present, not its value, so a forced 0 still wins.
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
    // The default is copied into an owned string, since the result must not refer to the caller's
    // characters.
    return ReadStored(key, std::string(defaultValue));
}

bool SaveManager::ContainsKey(std::string_view key) const {
    // A key that is in the signed file but not registered in this launch is not found here,
    // although Load reads it; ContainsEncryptedKey covers that case.
    return m_SecureKeys.contains(key) || Preferences::HasKey(key);
}

bool SaveManager::ContainsEncryptedKey(std::string_view key) const {
    return m_SecureSaveFile && m_SecureSaveFile->ContainsKey(key);
}

Engine::Table SaveManager::SecureValues() const {
    return m_SecureSaveFile ? m_SecureSaveFile->SignedData() : Engine::Table{};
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
    // From here a new value for the key goes to the ordinary preferences, unless the key is
    // registered again.
    m_SecureKeys.erase(std::string(key));
}

void SaveManager::AddEncryptedKey(std::string_view key) {
    m_SecureKeys.emplace(key);
    if (!m_SecureSaveFile || !Preferences::HasKey(key)) return;
    // Replaces any value that the file already has for the key. The move is made in memory, and
    // the next Save() puts both sides of it under one generation, so a launch that finds that save
    // whole sees the value in one place.
    m_SecureSaveFile->Save(key, Preferences::Get(key));
    Preferences::DeleteKey(key);
}

void SaveManager::AddCloudKey(std::string_view key, bool useEncryption) {
    // Without encryption there is nothing to register, because Write offers ordinary keys to the
    // cloud as well.
    if (useEncryption) AddEncryptedKey(key);
}

void SaveManager::Reset() {
    ClearPlayerPrefs();
    Load();
}

void SaveManager::ClearPlayerPrefs() {
    // The generation key goes with the rest. Save() sets it again from m_Generation, which stays
    // as it is, so the numbers keep rising.
    Preferences::DeleteAll();
}
