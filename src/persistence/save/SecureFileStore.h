#pragma once

#include <memory>
#include <string>

#include "persistence/save/SignedSaveFile.h"

/// The signed save file on disk, with its backup. Nothing here throws: failures are logged and reported.
namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore {

inline constexpr std::string_view SIGNED_SAVE_FILE_DEBUG_TAG = "SignedSaveFile";
inline constexpr std::string_view SAVE_FILE_DIRECTORY_NAME = "SaveManager";
inline constexpr std::string_view ENCRYPTED_SAVE_FILE_NAME = "appSaveFile";
/// The earlier, unsigned file's extension.
inline constexpr std::string_view ENCRYPTED_SAVE_FILE_EXTENSION = ".qvsav";
inline constexpr std::string_view SIGNED_SAVE_FILE_EXTENSION = ".ssf";
inline constexpr std::string_view SIGNED_SAVE_FILE_BACKUP_EXTENSION = ".ssfbackup";

/// Empty when the application has no folder of its own.
std::string GetSignedSaveFilePath();

/// The file, or else its backup, or else, when neither holds a document, a new empty one. Null when a document is
/// there but cannot be read or verified, so that it is never overwritten.
std::unique_ptr<SignedSaveFile> LoadFile();

/// Writes the file, and only then its backup. No file is a failure too.
bool SaveFile(ISaveFile* file);

}  // namespace TavixStudios::SaveManagerModule::FileStorage::SecureFileStore
