#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "persistence/save/SignedSaveFile.h"

/// The signed save file on disk, and its backup. Nothing here throws but the writing of a copy: other failures are
/// logged and reported.
namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore {

inline constexpr std::string_view SIGNED_SAVE_FILE_DEBUG_TAG = "SignedSaveFile";
inline constexpr std::string_view SAVE_FILE_DIRECTORY_NAME = "SaveManager";
inline constexpr std::string_view ENCRYPTED_SAVE_FILE_NAME = "appSaveFile";
/// The earlier, unsigned file's extension.
inline constexpr std::string_view ENCRYPTED_SAVE_FILE_EXTENSION = ".qvsav";
inline constexpr std::string_view SIGNED_SAVE_FILE_EXTENSION = ".ssf";
inline constexpr std::string_view SIGNED_SAVE_FILE_BACKUP_EXTENSION = ".ssfbackup";
/// Far more than a save ever holds: a larger file is damage, and reading it would stall the launch.
inline constexpr std::int64_t MAX_SAVE_FILE_BYTES = std::int64_t{2} << 20;

/// Empty when the application has no folder of its own.
std::string GetSignedSaveFilePath();
std::string GetSignedSaveFileBackupPath();

/// One copy of the file as the launch finds it.
struct LoadedCopy {
    /// Null unless the copy verifies.
    std::unique_ptr<SignedSaveFile> file;
    /// Something is in the copy's place: a file, or a folder that keeps it from being written.
    bool isTaken = false;
    /// A whole document that does not match its signature, which must never be overwritten while no copy verifies.
    bool isTampered = false;
};

/// A copy that is there but cannot be used is logged as damaged, with its reason.
LoadedCopy LoadCopy(const std::string& path);
/// A new, empty file at the file's path.
std::unique_ptr<SignedSaveFile> NewFile();
/// Moves a copy that cannot be used, or a folder in its place, out of the way of the next write.
void SetAside(const std::string& path);
/// Writes the file's values into the copy at that path, in one step. Throws IOException, and the copy then stays.
void WriteCopy(SignedSaveFile& file, const std::string& path);
/// Logs and reports a save that could not be written whole.
void ReportWriteFailure(const std::exception& error);

}  // namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore
