/*
 * Tells where the application's files lie and whether they may be written, working both out from
 * the platform's data folder.
 */
#include "persistence/save/AndroidFileStorage.h"

#include "engine/assets/Files.h"
#include "engine/device/Platform.h"

namespace TavixStudios::SaveManagerModule::FileStorage::Android::AndroidFileStorage {

std::string InternalFilesPath() {
    const std::string folder = ExternalFilesPath();
    // A data folder "/data" gives "/data/files"; an empty one stays empty, as callers test for
    // that.
    return folder.empty() ? "" : Engine::Path::Combine(folder, "files");
}

std::string ExternalFilesPath() {
    return Engine::Platform::Current().dataFolder;
}

bool IsPermissionGranted(std::string_view name) {
    return name == Permissions::WRITE_EXTERNAL_STORAGE && !ExternalFilesPath().empty();
}

bool FileExists(std::string_view path) {
    // A folder at that path counts as well.
    return Engine::Files::Exists(path) || Engine::Files::DirectoryExists(path);
}

}  // namespace TavixStudios::SaveManagerModule::FileStorage::Android::AndroidFileStorage
