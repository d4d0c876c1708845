#include "engine/assets/Preferences.h"

#include <algorithm>
#include <array>

#include "engine/assets/Files.h"
#include "engine/base/AppState.h"
#include "engine/base/Crypto.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/formats/Json.h"
#include "engine/device/Platform.h"

namespace Engine::Preferences {
namespace {

// In the file a float is {"float": "1.5"}: JSON has no NaN, and its numbers do not say which type they are.
constexpr std::string_view kFloatTag = "float";

Value ToStored(const Value& value) {
    return value.Is<float>() ? Value(Table{{std::string(kFloatTag), ToText(value, "R")}}) : value;
}

Value FromStored(const Value& stored) {
    if (stored.Is<int>() || stored.Is<std::string>()) return stored;
    return Parse<float>(stored.As<Table>().At(kFloatTag).As<std::string>());
}

/// The backup is the last file that was written whole: a damaged file gives way to it.
std::string BackupPath(std::string_view path) {
    return Path::ChangeExtension(path, ".jsonbackup");
}

/// A folder or some other thing in the file's place counts as a file that cannot be read.
bool IsTaken(const std::string& path) {
    return Files::Exists(path) || Files::DirectoryExists(path);
}

/// A member of the file beside the values: the digest of the file's text without it. A file from before it had one
/// is read as it stands.
constexpr std::string_view kChecksumKey = "PreferencesChecksum";
/// Far more than the game ever keeps: a larger file is damage, and reading it would stall the launch.
constexpr std::int64_t kMaxFileBytes = std::int64_t{2} << 20;

std::string Checksum(const Table& stored) {
    return Crypto::ToHex(Crypto::Sha256(Json::Write(stored, 1)));
}

class Store {
public:
    Store() {
        const std::string& folder = Platform::Current().dataFolder;
        if (folder.empty()) return;
        m_Path = Path::Combine(folder, "preferences.json");
        Load();
    }

    const std::string& FilePath() const { return m_Path; }
    const Table& Values() const { return m_Values; }

    Table& Edit() {
        m_IsDue.fill(true);
        return m_Values;
    }

    void Set(std::string_view key, Value value) {
        if (m_Values.Get(key) != value) Edit().Set(key, std::move(value));
    }

    void SetSaver(std::function<bool()> saver) { m_Saver = std::move(saver); }

    bool Save() {
        if (m_Saver) return m_Saver();
        if (IsSaved()) return true;
        try {
            // The backup only once the file is whole, so that one of the two always is.
            WriteCopy(Copy::File);
            WriteCopy(Copy::Backup);
        } catch (const IOException& error) {
            if (!m_HasFailed) Log::Error("The preferences were not saved; each save tries again. {}", error.what());
            m_HasFailed = true;
            return false;
        }
        if (m_HasFailed) Log::Info("The preferences were saved again.");
        m_HasFailed = false;
        return true;
    }

    bool IsSaved() const { return m_Path.empty() || std::ranges::none_of(m_IsDue, std::identity()); }

    void WriteCopy(Copy copy) {
        if (m_Path.empty() || !m_IsDue[Index(copy)]) return;
        const std::string path = PathOf(copy);
        if (copy == Copy::File && m_IsFileDamaged) SetFileAside();
        if (Files::DirectoryExists(path)) {
            Log::Error("A folder was in the place of the preferences' file \"{}\", and is set aside.", path);
            Files::SetAside(path);
        }
        Files::Write(path, Text());
        m_IsDue[Index(copy)] = false;
    }

    std::optional<Table> ReadCopy(Copy copy) const {
        const std::string path = PathOf(copy);
        if (m_Path.empty() || !Files::Exists(path)) return std::nullopt;
        try {
            return Read(path);
        } catch (const Exception&) {
            return std::nullopt;
        }
    }

    void Restore(Table values) {
        m_Values = std::move(values);
        m_IsDue.fill(true);
    }

private:
    static std::size_t Index(Copy copy) { return copy == Copy::File ? 0 : 1; }
    std::string PathOf(Copy copy) const { return copy == Copy::File ? m_Path : BackupPath(m_Path); }

    std::string Text() const {
        Table stored;
        for (const auto& [key, value] : m_Values) stored.Set(key, ToStored(value));
        stored.Set(kChecksumKey, Checksum(stored));
        return Json::Write(std::move(stored), 1);
    }

    void Load() {
        const std::string backup = BackupPath(m_Path);
        if (!IsTaken(m_Path) && !Files::Exists(backup)) return;
        std::string reason = "The file is missing.";
        if (IsTaken(m_Path)) {
            try {
                m_Values = Read(m_Path);
                m_IsDue.fill(false);
                return;
            } catch (const Exception& error) {
                reason = error.what();
            }
        }
        m_IsFileDamaged = IsTaken(m_Path);
        try {
            m_Values = Read(backup);
            Log::Error("The preferences in \"{}\" are damaged, and are read from their backup. {}", m_Path, reason);
        } catch (const Exception& error) {
            if (Files::Exists(backup)) reason += fmt::format(" Their backup cannot be read either. {}", error.what());
            Log::Error("The preferences in \"{}\" are damaged, and will be set aside. {}", m_Path, reason);
        }
        // The next save puts a good file in its place.
        m_IsDue.fill(true);
        try {
            if (m_IsFileDamaged) SetFileAside();
        } catch (const IOException& error) {
            Log::Exception(error);
        }
    }

    static Table Read(const std::string& path) {
        if (const std::int64_t size = Files::Size(path); size > kMaxFileBytes) {
            throw FormatException(fmt::format("The file holds {} bytes, more than preferences ever do.", size));
        }
        Value stored = Json::Parse(Files::ReadAllText(path));
        Table& entries = stored.As<Table>();
        if (entries.Contains(kChecksumKey)) {
            const std::string checksum = entries.Get(kChecksumKey, "");
            entries.Remove(kChecksumKey);
            if (checksum != Checksum(entries)) throw FormatException("The file does not match its checksum.");
        }
        Table values;
        for (const auto& [key, value] : entries) LoadEntry(values, path, key, value);
        return values;
    }

    /// One value that is not of a kept type costs only its own key.
    static void LoadEntry(Table& values, const std::string& path, const std::string& key, const Value& stored) {
        try {
            values.Set(key, FromStored(stored));
        } catch (const Exception& error) {
            Log::Error("The preference \"{}\" in \"{}\" is damaged, and is dropped. {}", key, path, error.what());
        }
    }

    void SetFileAside() {
        if (IsTaken(m_Path)) Files::SetAside(m_Path);
        m_IsFileDamaged = false;
    }

    std::string m_Path;  // empty without a data folder: nothing is kept then
    Table m_Values;
    std::array<bool, 2> m_IsDue{};  // the file and the backup, which do not hold the values yet
    bool m_IsFileDamaged = false;   // and still in its place, where it must not be overwritten
    bool m_HasFailed = false;       // the last save, whose error is logged once
    std::function<bool()> m_Saver;
};

const Table& Values() {
    return AppState<Store>().Values();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Values().Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Values().Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Values().Get(key, std::string(fallback));
}

Value Get(std::string_view key) {
    return Values().Get(key);
}

void SetInt(std::string_view key, int value) {
    AppState<Store>().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    AppState<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    AppState<Store>().Set(key, value);
}

bool HasKey(std::string_view key) {
    return Values().Contains(key);
}

std::vector<std::string> Keys() {
    return Values().Keys();
}

void DeleteKey(std::string_view key) {
    if (HasKey(key)) AppState<Store>().Edit().Remove(key);
}

void DeleteAll() {
    AppState<Store>().Edit().Clear();
}

bool Save() {
    Store* store = FindAppState<Store>();
    return !store || store->Save();
}

void SetSaver(std::function<bool()> saver) {
    Store* store = saver ? &AppState<Store>() : FindAppState<Store>();
    if (store) store->SetSaver(std::move(saver));
}

std::optional<Table> ReadCopy(Copy copy) {
    return AppState<Store>().ReadCopy(copy);
}

void WriteCopy(Copy copy) {
    AppState<Store>().WriteCopy(copy);
}

bool IsSaved() {
    const Store* store = FindAppState<Store>();
    return !store || store->IsSaved();
}

void Restore(Table values) {
    AppState<Store>().Restore(std::move(values));
}

std::string FilePath() {
    return AppState<Store>().FilePath();
}

}  // namespace Engine::Preferences
