// The desktop's install referrer: no store installed the game, so the service is not supported here.

#include "engine/device/NativeBridge.h"

namespace Host {
namespace {

constexpr std::string_view kClient = "com.tavix.telemetry.GooglePlayInstallReferrerClient";

ENGINE_NATIVE_METHOD(kClient, "connect", [](const Engine::List&) { return Engine::Value("FEATURE_NOT_SUPPORTED"); });
ENGINE_NATIVE_METHOD(kClient, "isConnected", [](const Engine::List&) { return Engine::Value(false); });
ENGINE_NATIVE_METHOD(kClient, "disconnect", [](const Engine::List&) { return Engine::Value(); });
ENGINE_NATIVE_METHOD(kClient, "getReferrerDetailsJSON", [](const Engine::List&) { return Engine::Value(); });

}  // namespace
}  // namespace Host
