/*
 * Maps a runtime platform to the folder name used in asset paths. The lookup goes through one
 * shared table, and platforms without an entry fall back on their enumerator's name.
 */
#pragma once

#include <map>
#include <string>

#include "engine/base/EnumNames.h"

namespace TavixStudios::Core {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    OSXEditor,
    OSXPlayer,
    tvOS,
    WindowsEditor,
    WindowsPlayer,
    LinuxPlayer
};
ENGINE_ENUM(RuntimePlatform, Android, IPhonePlayer, OSXEditor, OSXPlayer, tvOS, WindowsEditor, WindowsPlayer,
            LinuxPlayer);

namespace PlatformDirectoryResolver {

// The table is built on the first call and shared afterwards, so it is ready even for callers that
// run during static initialization.
inline const std::map<RuntimePlatform, std::string>& RUNTIME_PLATFORM_MAP() {
    using enum RuntimePlatform;
    static const std::map<RuntimePlatform, std::string> map = {
        {Android, "Android"}, {IPhonePlayer, "iOS"},      {OSXEditor, "OSX"},         {OSXPlayer, "OSX"},
        {tvOS, "tvOS"},       {WindowsEditor, "Windows"}, {WindowsPlayer, "Windows"},
    };
    return map;
}

/// The platform's folder in asset paths: the map's, or else the platform's own name.
inline std::string GetPlatformName(RuntimePlatform platform) {
    const auto found = RUNTIME_PLATFORM_MAP().find(platform);
    // WindowsEditor and WindowsPlayer both give "Windows", while LinuxPlayer has no entry and
    // gives "LinuxPlayer".
    return found != RUNTIME_PLATFORM_MAP().end() ? found->second : Engine::EnumName(platform);
}

}  // namespace PlatformDirectoryResolver
}  // namespace TavixStudios::Core
