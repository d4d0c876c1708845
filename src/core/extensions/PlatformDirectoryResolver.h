#pragma once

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

/// The platform's folder in asset paths.
inline std::string GetPlatformName(RuntimePlatform platform) {
    using enum RuntimePlatform;
    if (platform == IPhonePlayer) return "iOS";
    if (platform == OSXEditor || platform == OSXPlayer) return "OSX";
    if (platform == WindowsEditor || platform == WindowsPlayer) return "Windows";
    return Engine::EnumName(platform);
}

}  // namespace PlatformDirectoryResolver
}  // namespace TavixStudios::Core
