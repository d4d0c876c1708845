#include "persistence/save/SecureFileStore.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Files.h"
#include "engine/device/DeviceIdentity.h"
#include "persistence/save/AndroidFileStorage.h"
#include "persistence/save/SaveManagerTelemetry.h"

namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore {
namespace {

namespace Files = Engine::Files;
using Telemetry::SaveManagerTelemetry;

std::string BackupPath(std::string_view path) {
    return Engine::Path::ChangeExtension(path, SIGNED_SAVE_FILE_BACKUP_EXTENSION);
}

void Report(SaveManagerTelemetry::eEventType type, const std::exception& error) {
    Detavix::LogException(SIGNED_SAVE_FILE_DEBUG_TAG, error);
    SaveManagerTelemetry::SendException(SIGNED_SAVE_FILE_DEBUG_TAG, type, error);
}

std::unique_ptr<SignedSaveFile> NewFile(const std::string& path) {
    return std::make_unique<SignedSaveFile>(path, std::vector{Engine::DeviceIdentity::UniqueIdentifier()});
}

std::unique_ptr<SignedSaveFile> LoadSignedSaveFile(const std::string& path) {
    try {
        auto file = NewFile(path);
        file->Load();
        if (!file->IsTrusted() && Files::Exists(path)) {
            Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG, "The save file \"{0}\" is damaged.", path);
        }
        return file;
    } catch (const InvalidSignatureException& error) {
        Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG, "The save file \"{0}\" does not match its signature.",
                                path);
        SaveManagerTelemetry::SendException(SIGNED_SAVE_FILE_DEBUG_TAG, error);
    } catch (const std::exception& error) {
        Report(SaveManagerTelemetry::eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    return nullptr;
}

/// The backup's values are used even if the disk will not take the copy.
std::unique_ptr<SignedSaveFile> Restore(const SignedSaveFile& backup, const std::string& path) {
    auto file = NewFile(path);
    file->SetSignedData(backup.SignedData());
    try {
        if (Files::Exists(path)) Files::SetAside(path);
        Files::Copy(backup.FilePath(), path);
        file->Load();
    } catch (const std::exception& error) {
        Report(SaveManagerTelemetry::eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
    }
    return file;
}

}  // namespace

std::string GetSignedSaveFilePath() {
    const std::string folder = Android::AndroidFileStorage::InternalFilesPath();
    if (folder.empty()) return "";
    return Engine::Path::Combine(folder, SAVE_FILE_DIRECTORY_NAME, ENCRYPTED_SAVE_FILE_NAME)
        .append(SIGNED_SAVE_FILE_EXTENSION);
}

std::unique_ptr<SignedSaveFile> LoadFile() {
    const std::string path = GetSignedSaveFilePath();
    auto file = LoadSignedSaveFile(path);
    if (file && file->IsTrusted()) return file;
    if (!Files::Exists(BackupPath(path))) return file ? std::move(file) : LoadSignedSaveFile(path);

    const auto backup = LoadSignedSaveFile(BackupPath(path));
    if (!backup) return nullptr;
    return backup->IsTrusted() ? Restore(*backup, path) : std::move(file);
}

bool SaveFile(ISaveFile* file) {
    try {
        if (!file) throw Engine::IOException("There is no save file to write to.");
        if (!file->Save()) return false;
        Files::Copy(file->FilePath(), BackupPath(file->FilePath()));
        return true;
    } catch (const std::exception& error) {
        Report(SaveManagerTelemetry::eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
        return false;
    }
}

}  // namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore
