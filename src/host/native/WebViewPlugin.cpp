// The desktop's web view is the system's browser. The page leaves the game as soon as the browser has it, so the
// game hears at once, on the next frame, that its view is closed.

#include "engine/base/AppState.h"
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Host {
namespace {

struct WebView final : Engine::Tracked {};

/// The manager's object is named after its class, as every singleton component's is.
Engine::Routine ReportClosed() {
    co_await Engine::WaitForNextFrame();
    if (const auto manager = Engine::GameObject::Find("NativeWebViewManager"))
        manager->SendMessage("HandleWebViewCallback", std::string("CLOSE"));
}

Engine::Value ShowWebView(const Engine::List& arguments) {
    Engine::Browser::Open(arguments.at(0).ToString());
    Engine::StartRoutine(&Engine::AppState<WebView>(), ReportClosed());
    return {};
}

ENGINE_NATIVE_METHOD("com.NativeUtilities.NativeWebView.NativeWebViewController", "ShowWebView", &ShowWebView);

}  // namespace
}  // namespace Host
