/*
 * Answers the native call for the screen's orientation with portrait, whatever the window's shape.
 */
#include "engine/device/NativeBridge.h"

namespace Host {
namespace {

constexpr int kAndroidPortrait = 1;

ENGINE_NATIVE_METHOD("com.Core.OrientationInfo", "GetScreenOrientation",
                     [](const Engine::List&) { return kAndroidPortrait; });

}  // namespace
}  // namespace Host
