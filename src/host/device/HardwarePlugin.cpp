/*
 * Answers the native call for the hardware locale with the platform's system locale, unchanged.
 */
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"

ENGINE_NATIVE_METHOD("com.HardwareManager.TavixHardwareManager", "GetHardwareLocale",
                     [](const Engine::List&) { return Engine::Value(Engine::Platform::Current().systemLocale); });
