/*
 * Finds, loads, sets aside and writes the copies of the signed save file: the main one and a
 * backup beside it. LoadCopy sorts what it finds into absent, usable, damaged or tampered, and
 * leaves the choice between the copies to its caller. Failures in LoadCopy and SetAside end in the
 * log and in telemetry, while WriteCopy lets them reach the caller.
 */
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
    // The backup stays in the same folder under the same name: "appSaveFile.ssf" becomes
    // "appSaveFile.ssfbackup".
    return Engine::Path::ChangeExtension(path, SIGNED_SAVE_FILE_BACKUP_EXTENSION);
}

void Report(SaveManagerTelemetry::eEventType type, const std::exception& error) {
    Detavix::LogException(SIGNED_SAVE_FILE_DEBUG_TAG, error);
    SaveManagerTelemetry::SendException(SIGNED_SAVE_FILE_DEBUG_TAG, type, error);
}

std::unique_ptr<SignedSaveFile> NewFile(const std::string& path) {
    // The device's identifier is the only salt passed in, so a file signed under another
    // identifier does not verify here.
    return std::make_unique<SignedSaveFile>(path, std::vector{Engine::DeviceIdentity::UniqueIdentifier()});
}

}  // namespace

std::string GetSignedSaveFilePath() {
    const std::string folder = Android::AndroidFileStorage::InternalFilesPath();
    // LoadCopy takes the empty path as a copy that is not there, and WriteCopy refuses it with an
    // IOException.
    if (folder.empty()) return "";
    return Engine::Path::Combine(folder, SAVE_FILE_DIRECTORY_NAME, ENCRYPTED_SAVE_FILE_NAME)
        .append(SIGNED_SAVE_FILE_EXTENSION);
}

std::string GetSignedSaveFileBackupPath() {
    const std::string path = GetSignedSaveFilePath();
    return path.empty() ? "" : BackupPath(path);
}

LoadedCopy LoadCopy(const std::string& path) {
    LoadedCopy copy;
    copy.isTaken = !path.empty() && (Files::Exists(path) || Files::DirectoryExists(path));
    if (!copy.isTaken) return copy;
    if (!Files::Exists(path)) {
        Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG,
                                "The save file \"{0}\" is damaged: a folder is in its place.", path);
        return copy;
    }
    try {
        // The size is checked before anything is read. The limit is 2 << 20, or 2097152 bytes, and
        // a file of exactly that size still passes.
        if (const std::int64_t size = Files::Size(path); size > MAX_SAVE_FILE_BYTES) {
            Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG,
                                    "The save file \"{0}\" is damaged: it holds {1} bytes, more than a save ever does.",
                                    path, size);
            return copy;
        }
        auto file = NewFile(path);
        file->Load();
        // Load returns without an exception when the file is no JSON object, so only this test
        // tells such a file from a good one.
        if (file->IsTrusted()) {
            copy.file = std::move(file);
        } else {
            Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG, "The save file \"{0}\" is damaged.", path);
        }
    } catch (const InvalidSignatureException& error) {
        Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG, "The save file \"{0}\" does not match its signature.",
                                path);
        SaveManagerTelemetry::SendException(SIGNED_SAVE_FILE_DEBUG_TAG, error);
        // Set for a signature mismatch alone; a file that is too large or cannot be read leaves
        // only isTaken set.
        copy.isTampered = true;
    } catch (const std::exception& error) {
        Report(SaveManagerTelemetry::eEventType::SAVE_FILE_READ_EXCEPTION, error);
    }
    return copy;
}

std::unique_ptr<SignedSaveFile> NewFile() {
    return NewFile(GetSignedSaveFilePath());
}

void SetAside(const std::string& path) {
    try {
        if (Files::Exists(path) || Files::DirectoryExists(path)) Files::SetAside(path);
    } catch (const std::exception& error) {
        Report(SaveManagerTelemetry::eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
    }
}

void WriteCopy(SignedSaveFile& file, const std::string& path) {
    if (path.empty()) throw Engine::IOException("There is no folder to write the save file to.");
    // A file cannot be written over a folder, so the folder has to move first. If moving it
    // throws, nothing is written.
    if (Files::DirectoryExists(path)) {
        Detavix::LogErrorFormat(SIGNED_SAVE_FILE_DEBUG_TAG,
                                "A folder was in the place of the save file \"{0}\", and is set aside.", path);
        Files::SetAside(path);
    }
    file.SaveAs(path);
}

void ReportWriteFailure(const std::exception& error) {
    Report(SaveManagerTelemetry::eEventType::SAVE_FILE_WRITE_EXCEPTION, error);
}

}  // namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore
