// The desktop's rating plugin. A desktop build is sold through no store, so there is no rating flow to start.

#include "engine/base/Log.h"
#include "engine/device/NativeBridge.h"

namespace Host {
namespace {

Engine::Value TryRate(const Engine::List&) {
    Engine::Log::Info("There is no store to rate the game in on this desktop.");
    return {};
}

}  // namespace
}  // namespace Host

ENGINE_NATIVE_METHOD("com.RateThisApp.RateThisAppWrapper", "TryRate", &Host::TryRate);
