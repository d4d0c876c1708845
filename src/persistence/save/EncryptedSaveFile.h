#pragma once

#include <optional>
#include <string>

#include "persistence/save/ISaveFile.h"

namespace TavixStudios::SaveManagerModule::FileStorage {

/// The earlier form of the secure file: a plain JSON table in "appSaveFile.qvsav", with an optional hash file beside
/// it. The game opens it only to move its values into the signed file.
class EncryptedSaveFile final : public ISaveFile {
public:
    static constexpr std::string_view FILE_PATH = "AppSaveFile";
    static constexpr std::string_view FILE_EXTENSION = ".qvsav";
    static constexpr std::string_view HASH_EXTENSION = ".sfh";
    static constexpr std::string_view LOG_TYPE = "EncryptedSaveFile";

    explicit EncryptedSaveFile(std::string_view filename) : EncryptedSaveFile(FILE_PATH, filename) {}
    EncryptedSaveFile(std::string_view filePath, std::string_view filename);

    virtual std::string GetDeviceUniqueIdentifier() const;

    const std::string& FilePath() const override { return m_FullPath; }
    std::string HashPath() const;
    /// Nothing read is an empty table; failures are reported, never thrown.
    void Load() override;
    /// False, and nothing written, for an empty table.
    bool Save() override;
    void Save(std::string_view key, const Engine::Value& value) override;
    void Remove(std::string_view key) override;
    bool ContainsKey(std::string_view key) const override { return m_Hashtable && m_Hashtable->Contains(key); }
    float Load(std::string_view key, float defaultValue) const override;
    int Load(std::string_view key, int defaultValue) const override;
    std::string Load(std::string_view key, std::string_view defaultValue) const override;

    std::optional<Engine::Table> CopyData() const { return m_Hashtable; }
    void Delete();
    bool UseUniqueIdentifier() const { return m_UseUniqueIdentifier; }
    void SetUseUniqueIdentifier(bool uses) { m_UseUniqueIdentifier = uses; }

    /// The SHA-256 of the hash file for that text.
    std::string CreateHashFromString(std::string_view text) const;
    bool WriteHashData(std::string_view text) const;
    std::optional<std::string> ReadHashData() const;
    static bool HashesAreEqual(const std::optional<std::string>& lhs, const std::optional<std::string>& rhs);
    /// "0A 1B ...".
    static std::string BytesToString(std::string_view bytes);
    static bool SaveDataIsValid(std::string_view) { return true; }
    /// How a save also writes the copy in the device's shared storage (folder, file name, text; true when written).
    /// Given by the native utilities at program start; unset, no copy is written.
    using ExternalCopyWriter = bool (*)(const std::string& folderPath, const std::string& fileName,
                                        const std::string& text);
    static void SetExternalCopyWriter(ExternalCopyWriter writer);

private:
    std::string ReadText();
    std::string Directory() const;

    std::optional<Engine::Table> m_Hashtable = Engine::Table{};
    std::string m_FilePath;
    std::string m_Filename;
    std::string m_Hashname;
    std::string m_FullPath;
    std::string m_ExternalFilePath;
    bool m_UseUniqueIdentifier = true;
};

class SignedSaveFile;

/// The earlier file where the save manager's folder holds one, not yet read; none otherwise.
std::unique_ptr<EncryptedSaveFile> LoadEncryptedSaveFile();
/// Moves the earlier file's values into the signed file, and deletes the earlier file once the signed one holds them
/// all. A source that reads as empty touches neither file.
void AttemptFileFormatUpgrade(EncryptedSaveFile* source, SignedSaveFile* destination);

}  // namespace TavixStudios::SaveManagerModule::FileStorage
