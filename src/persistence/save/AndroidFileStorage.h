#pragma once

#include <string>
#include <string_view>

/// The application's folders. On the desktop all of them lie in the data folder, and are empty texts without one.
namespace TavixStudios::SaveManagerModule::FileStorage::Android::AndroidFileStorage {

inline constexpr std::string_view DEBUG_TAG = "AndroidFileStorage";

namespace Permissions {
inline constexpr std::string_view WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
}

std::string InternalFilesPath();
std::string ExternalFilesPath();
inline std::string PreferredFilesPath() {
    return InternalFilesPath();
}

/// The desktop grants writing to the application's own folder, and knows no other permission.
bool IsPermissionGranted(std::string_view name);
inline bool IsExternalStorageWritable() {
    return IsPermissionGranted(Permissions::WRITE_EXTERNAL_STORAGE);
}
bool FileExists(std::string_view path);

}  // namespace TavixStudios::SaveManagerModule::FileStorage::Android::AndroidFileStorage
