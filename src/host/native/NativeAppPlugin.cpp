// The desktop's application plugin: it remembers which object hears the application's messages, and passes opened
// links to it.

#include "engine/base/AppState.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "host/native/NativeApp.h"

namespace Host {
namespace {

struct Listener {
    std::string objectName;
};

Engine::Value RegisterCallback(const Engine::List& arguments) {
    Engine::AppState<Listener>().objectName = arguments.at(0).ToString();
    return {};
}

ENGINE_NATIVE_METHOD("com.NativeUtilities.App.NativeApp", "RegisterCallback", &RegisterCallback);

}  // namespace

bool NativeApp::OpenLink(std::string_view link) {
    const auto listener = Engine::GameObject::Find(Engine::AppState<Listener>().objectName);
    return listener && listener->SendMessage("OnOpenUrl", std::string(link));
}

}  // namespace Host
