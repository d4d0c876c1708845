/*
 * Keeps a table of values in memory and stores it as one JSON file, with helpers for a hash file
 * beside it. Load() fills the table from the application's folder or, failing that, from the
 * external one, and from then on the object stays with the folder where it found the text. Setting
 * or removing a key writes the whole file again. File errors are sent to telemetry and show up as
 * empty or false results. The two free functions at the end find such a file and move its contents
 * into the signed file, deleting the source only after a check.
 */
#include "persistence/save/EncryptedSaveFile.h"

#include <cmath>
#include <limits>

#include "engine/assets/Files.h"
#include "engine/base/Crypto.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceIdentity.h"
#include "persistence/json/TavixJson.h"
#include "persistence/save/AndroidFileStorage.h"
#include "persistence/save/SaltTokens.h"
#include "persistence/save/SaveManagerTelemetry.h"
#include "persistence/save/SecureFileStore.h"
#include "persistence/save/SignedSaveFile.h"

namespace TavixStudios::SaveManagerModule::FileStorage {
namespace {

using Telemetry::SaveManagerTelemetry;
using eEventType = SaveManagerTelemetry::eEventType;
namespace TavixJson = JsonUtilities::TavixJson;

EncryptedSaveFile::ExternalCopyWriter& ExternalCopy() {
    // One writer for all save files, null until SetExternalCopyWriter is called.
    static EncryptedSaveFile::ExternalCopyWriter writer = nullptr;
    return writer;
}

}  // namespace

void EncryptedSaveFile::SetExternalCopyWriter(ExternalCopyWriter writer) {
    ExternalCopy() = writer;
}

EncryptedSaveFile::EncryptedSaveFile(std::string_view filePath, std::string_view filename)
    : m_FilePath(std::string(filePath) + "/"),
      m_Filename(std::string(filename) + std::string(FILE_EXTENSION)),
      m_Hashname(std::string(filename) + std::string(HASH_EXTENSION)) {
    // Set in the body because Directory() reads m_ExternalFilePath, which is declared after
    // m_FullPath and so is not yet constructed while m_FullPath is initialized. The name "save"
    // gives "save.qvsav" here and "save.sfh" for the hash.
    m_FullPath = Directory() + m_Filename;
}

std::string EncryptedSaveFile::Directory() const {
    // The external folder already contains m_FilePath, so it is not added a second time.
    if (!m_ExternalFilePath.empty()) return m_ExternalFilePath + "/";
    return Engine::Application::PersistentDataPath() + "/" + m_FilePath;
}

std::string EncryptedSaveFile::HashPath() const {
    return Directory() + m_Hashname;
}

std::string EncryptedSaveFile::GetDeviceUniqueIdentifier() const {
    return Engine::DeviceIdentity::UniqueIdentifier();
}

std::string EncryptedSaveFile::ReadText() {
    std::string text;
    try {
        if (Engine::Files::Exists(m_FullPath)) text = Engine::Files::ReadAllText(m_FullPath);
    } catch (const Engine::IOException& error) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    // A missing, unreadable or empty file all lead on to the external folder.
    if (!text.empty()) return text;

    const std::string external = Android::AndroidFileStorage::ExternalFilesPath();
    if (external.empty()) return text;
    const std::string folder = external + "/" + m_FilePath;
    try {
        text = Engine::Files::ReadAllText(folder + m_Filename);
        if (!text.empty()) {
            // Later writes go where the file was found.
            m_ExternalFilePath = folder.substr(0, folder.size() - 1);
            // m_FullPath is a stored copy and must follow the folder; HashPath() is worked out on
            // each call and follows by itself.
            m_FullPath = Directory() + m_Filename;
        }
    } catch (const Engine::IOException& error) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    return text;
}

void EncryptedSaveFile::Load() {
    // Cleared before reading, so a failed read or JSON that is not a table leaves no values from
    // an earlier load.
    m_Hashtable = Engine::Table{};
    const std::string text = ReadText();
    if (text.empty()) return;
    const Engine::Value decoded = TavixJson::jsonDecode(text);
    if (const Engine::Table* table = decoded.TryAs<Engine::Table>()) m_Hashtable = *table;
}

bool EncryptedSaveFile::Save() {
    if (m_Filename.empty() || !m_Hashtable || m_Hashtable->empty()) return false;
    const std::string text = TavixJson::jsonEncode(*m_Hashtable).value_or("");
    // Starts as true so that without permission or a writer the result rests on the main file
    // alone. A failed copy does not stop the main write, but makes the result false.
    bool isExternalDone = true;
    if (Android::AndroidFileStorage::IsExternalStorageWritable() && ExternalCopy()) {
        isExternalDone = ExternalCopy()(".TavixGameFiles", "Data", text);
    }
    bool isWritten = !text.empty();
    if (isWritten) {
        try {
            Engine::Files::Write(m_FullPath, text);  // makes the folder, and replaces the file in one step
        } catch (const Engine::IOException& error) {
            SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
            isWritten = false;
        }
    }
    return isExternalDone && isWritten;
}

void EncryptedSaveFile::Save(std::string_view key, const Engine::Value& value) {
    if (!m_Hashtable) m_Hashtable = Engine::Table{};
    m_Hashtable->Set(key, value);
    // The result is dropped here: the value stays in memory even when the write fails, and the
    // caller is not told.
    Save();
}

void EncryptedSaveFile::Remove(std::string_view key) {
    if (m_Hashtable) m_Hashtable->Remove(key);
    Save();
}

float EncryptedSaveFile::Load(std::string_view key, float defaultValue) const {
    if (!ContainsKey(key)) return defaultValue;
    const Engine::Value& value = m_Hashtable->Get(key);
    if (value.IsNumber()) return value.ToFloat();
    // Values stored as text are parsed by the current culture's rules, and text that is no number
    // gives the default.
    return Engine::TryParse<float>(value.ToString(), Engine::NumberStyle::Default, Engine::Culture::Current())
        .value_or(defaultValue);
}

int EncryptedSaveFile::Load(std::string_view key, int defaultValue) const {
    if (!ContainsKey(key)) return defaultValue;
    const Engine::Value& value = m_Hashtable->Get(key);
    if (value.IsNumber()) {
        const double number = value.ToDouble();
        // 3.0 loads as 3, while 3.5 and 3000000000 give the default. The range must be tested
        // before the cast, because casting a double that does not fit an int is undefined.
        const bool isWhole = std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
                             number <= std::numeric_limits<int>::max();
        return isWhole ? static_cast<int>(number) : defaultValue;
    }
    return Engine::TryParse<int>(value.ToString(), Engine::NumberStyle::Default, Engine::Culture::Current())
        .value_or(defaultValue);
}

std::string EncryptedSaveFile::Load(std::string_view key, std::string_view defaultValue) const {
    return ContainsKey(key) ? m_Hashtable->Get(key).ToString() : std::string(defaultValue);
}

void EncryptedSaveFile::Delete() {
    try {
        Engine::Files::Delete(m_FullPath);
        Engine::Files::Delete(HashPath());
    } catch (const Engine::IOException& error) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
    }
    // Runs after a failed deletion too, so the values are gone from memory either way.
    m_Hashtable = Engine::Table{};
}

std::string EncryptedSaveFile::CreateHashFromString(std::string_view text) const {
    const SaltTokens& salts = SaltTokens::Get();
    const std::string input = salts.saveFilePrefix + (m_UseUniqueIdentifier ? GetDeviceUniqueIdentifier() : "") +
                              std::string(text) + salts.saveFileSuffix;
    const std::u16string units = Engine::Strings::ToUtf16(input);
    std::string bytes;
    // Hashes the UTF-16 units with the low byte first, so "A" becomes the bytes 41 00. Byte order,
    // salts and the identifier setting must be the same when writing and comparing, or equal texts
    // give different hashes.
    for (const char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return Engine::Crypto::Sha256(bytes);
}

bool EncryptedSaveFile::WriteHashData(std::string_view text) const {
    try {
        Engine::Files::Write(HashPath(), CreateHashFromString(text));
        return true;
    } catch (const Engine::IOException& error) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::HASH_WRITE_EXCEPTION, error);
        return false;
    }
}

std::optional<std::string> EncryptedSaveFile::ReadHashData() const {
    try {
        // A missing hash file and an unreadable one both come back as nothing; only the second is
        // reported.
        if (!Engine::Files::Exists(HashPath())) return std::nullopt;
        return Engine::Files::ReadAllBytes(HashPath());
    } catch (const Engine::IOException& error) {
        SaveManagerTelemetry::SendException(LOG_TYPE, eEventType::HASH_READ_EXCEPTION, error);
        return std::nullopt;
    }
}

bool EncryptedSaveFile::HashesAreEqual(const std::optional<std::string>& lhs, const std::optional<std::string>& rhs) {
    // Two missing hashes count as equal, one missing hash does not.
    if (!lhs || !rhs) return !lhs && !rhs;
    return *lhs == *rhs;
}

std::string EncryptedSaveFile::BytesToString(std::string_view bytes) {
    std::vector<std::string> digits;
    // The cast gives a number from 0 to 255 whether or not char is signed, so two digits are
    // always enough.
    for (const char byte : bytes) digits.push_back(fmt::format("{:02X}", static_cast<unsigned char>(byte)));
    return Engine::Strings::Join(digits, " ");
}

std::unique_ptr<EncryptedSaveFile> LoadEncryptedSaveFile() {
    const std::string name = std::string(SecureFileStore::ENCRYPTED_SAVE_FILE_NAME) +
                             std::string(SecureFileStore::ENCRYPTED_SAVE_FILE_EXTENSION);
    for (const std::string& folder :
         {Android::AndroidFileStorage::InternalFilesPath(), Android::AndroidFileStorage::ExternalFilesPath()}) {
        if (folder.empty()) continue;
        const std::string candidate =
            folder + "/" + std::string(SecureFileStore::SAVE_FILE_DIRECTORY_NAME) + "/" + name;
        if (Android::AndroidFileStorage::FileExists(candidate)) {
            // Only the existence of the candidate matters: the new object works out its own path
            // and reads nothing until Load().
            return std::make_unique<EncryptedSaveFile>(SecureFileStore::SAVE_FILE_DIRECTORY_NAME,
                                                       SecureFileStore::ENCRYPTED_SAVE_FILE_NAME);
        }
    }
    return nullptr;
}

void AttemptFileFormatUpgrade(EncryptedSaveFile* source, SignedSaveFile* destination) {
    constexpr std::string_view kLogType = SecureFileStore::SIGNED_SAVE_FILE_DEBUG_TAG;
    // No source means there is nothing to upgrade, so this is not reported as a failure.
    if (!source) return;
    // Read first: a source that was never read, or cannot be, would otherwise empty the signed file.
    source->Load();
    // A copy of its own, which the loop below can check against whatever happens to the source.
    const std::optional<Engine::Table> copy = source->CopyData();
    if (!destination || !copy || copy->empty()) {
        SaveManagerTelemetry::SendEvent(kLogType, eEventType::MODULE_UPDATE_FAILURE);
        return;
    }
    try {
        destination->SetSignedData(*copy);
        destination->Save();
        // Reads back from the disk, so the loop tests what was written. It looks for the keys and
        // does not compare values.
        destination->Load();
        for (const auto& [key, value] : *copy) {
            if (!destination->ContainsKey(key)) {
                SaveManagerTelemetry::SendEvent(kLogType, eEventType::MODULE_UPDATE_FAILURE);
                return;
            }
        }
    } catch (const std::exception& error) {
        SaveManagerTelemetry::SendException(kLogType, eEventType::MODULE_UPDATE_FAILURE, error);
        SaveManagerTelemetry::SendEvent(kLogType, eEventType::MODULE_UPDATE_FAILURE);
        return;
    }
    SaveManagerTelemetry::SendEvent(kLogType, eEventType::MODULE_UPDATE_SUCCESS);
    // Comes last because every failure returns above it, which keeps the source for another
    // attempt.
    source->Delete();
}

}  // namespace TavixStudios::SaveManagerModule::FileStorage
