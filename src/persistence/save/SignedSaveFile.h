#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "persistence/save/ISaveFile.h"

namespace TavixStudios::SaveManagerModule::FileStorage {

/// The members of the document.
namespace Format {
namespace Signed {
inline constexpr std::string_view KEY = "Signed";
namespace Version {
inline constexpr std::string_view KEY = "Version";
inline constexpr int VALUE = 2;
}  // namespace Version
namespace Data {
inline constexpr std::string_view KEY = "Data";
}
}  // namespace Signed
namespace Signature {
inline constexpr std::string_view KEY = "Signature";
}
}  // namespace Format

/// {"Signed": {"Data": {...}, "Version": 2}, "Signature": "..."}, where the signature is a salted digest that shows
/// edits made outside the game.
class SignedSaveFile final : public ISaveFile {
public:
    /// Empty and untrusted until it is loaded or saved.
    SignedSaveFile(std::string filePath, std::vector<std::string> salts);

    const std::string& FilePath() const override { return m_FilePath; }
    /// The content was verified, or written by this object.
    bool IsTrusted() const { return m_IsTrusted; }
    int Version() const;

    /// A missing file, or one that is no JSON object, changes nothing. Throws IOException or InvalidSignatureException.
    void Load() override;
    /// Replaces the file in one step. Throws IOException, and the old file then stays.
    bool Save() override;
    /// The same into another file, such as a backup.
    void SaveAs(const std::string& path);

    bool ContainsKey(std::string_view key) const override;
    /// A stored value that does not convert throws.
    float Load(std::string_view key, float defaultValue) const override;
    int Load(std::string_view key, int defaultValue) const override;
    std::string Load(std::string_view key, std::string_view defaultValue) const override;

    /// A number that is not finite could not be read back, so it is refused with a logged error.
    void Save(std::string_view key, const Engine::Value& value) override;
    void Remove(std::string_view key) override;
    void Clear() { SetSignedData({}); }
    Engine::Table SignedData() const;
    void SetSignedData(const Engine::Table& data);

    Engine::Event<SignedSaveFile&> FileLoaded;
    Engine::Event<SignedSaveFile&> FileSaved;
    Engine::Event<SignedSaveFile&, std::string_view> KeyRemoved;
    Engine::Event<SignedSaveFile&, std::string_view> ValueSet;

private:
    bool Store(std::string_view key, const Engine::Value& value);
    std::string PrepareHashInput(const Engine::Table& content) const;
    std::string ComputeSignature(const Engine::Table& content) const;

    std::string m_FilePath;
    std::vector<std::string> m_Salts;
    Engine::Table m_Content;
    bool m_IsTrusted = false;
};

}  // namespace TavixStudios::SaveManagerModule::FileStorage
