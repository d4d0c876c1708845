// The desktop's web view is the system's browser. The page leaves the game as soon as the browser has it, so the
// game hears at once, on the next frame, that its view is closed. What the game sets up for the next page is kept
// here: the browser is only handed pages within the domain lists.

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Browser.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "platform/deeplinks/DeepLinkHandler.h"

namespace Host {
namespace {

constexpr std::string_view kClass = "com.NativeUtilities.NativeWebView.NativeWebViewController";

struct WebView final : Engine::Tracked {
    std::string pageLoadScript;
    std::vector<std::string> allowed;  // when not empty, the denied list does not count
    std::vector<std::string> denied;
    std::string currentUrl;  // while the game counts the page as shown
};

WebView& State() {
    return Engine::AppState<WebView>();
}

std::vector<std::string> Domains(const Engine::List& arguments) {
    return Engine::Strings::Split(arguments.at(0).ToString(), ',', Engine::Strings::Empty::Remove);
}

bool IsAllowed(std::string_view url) {
    const auto uri = TavixStudios::Utilities::DeepLinks::Uri::Parse(url);
    const auto within = [&uri](const std::string& domain) { return uri && uri->IsWithin(domain); };
    if (!State().allowed.empty()) return std::ranges::any_of(State().allowed, within);
    return !std::ranges::any_of(State().denied, within);
}

/// The manager's object is named after its class, as every singleton component's is.
Engine::Routine ReportClosed() {
    co_await Engine::WaitForNextFrame();
    State().currentUrl.clear();
    if (const auto manager = Engine::GameObject::Find("NativeWebViewManager"))
        manager->SendMessage("HandleWebViewCallback", std::string("CLOSE"));
}

// The settings are for one page: the next page starts from none.
Engine::Value ShowWebView(const Engine::List& arguments) {
    const std::string url = arguments.at(0).ToString();
    WebView& view = State();
    if (IsAllowed(url)) {
        if (!view.pageLoadScript.empty())
            Engine::Log::Info("The system's browser shows {} without its page-load script.", url);
        Engine::Browser::Open(url);
        view.currentUrl = url;
    } else {
        Engine::Log::Warning("The page {} is outside the web view's domains.", url);
    }
    view.pageLoadScript.clear();
    view.allowed.clear();
    view.denied.clear();
    Engine::StartRoutine(&view, ReportClosed());
    return {};
}

ENGINE_NATIVE_METHOD(kClass, "ShowWebView", &ShowWebView);
ENGINE_NATIVE_METHOD(kClass, "SetupPageLoadJavascript", [](const Engine::List& arguments) -> Engine::Value {
    State().pageLoadScript = arguments.at(0).ToString();
    return {};
});
ENGINE_NATIVE_METHOD(kClass, "SetupDomainWhitelist", [](const Engine::List& arguments) -> Engine::Value {
    State().allowed = Domains(arguments);
    return {};
});
ENGINE_NATIVE_METHOD(kClass, "SetupDomainBlacklist", [](const Engine::List& arguments) -> Engine::Value {
    State().denied = Domains(arguments);
    return {};
});
// The browser scrolls and zooms as its user sets it, whatever the game would switch.
ENGINE_NATIVE_METHOD(kClass, "SetupAllowScrolling", [](const Engine::List&) { return Engine::Value(); });
ENGINE_NATIVE_METHOD(kClass, "SetupAllowZooming", [](const Engine::List&) { return Engine::Value(); });
ENGINE_NATIVE_METHOD(kClass, "GetCurrentURL", [](const Engine::List&) -> Engine::Value { return State().currentUrl; });

}  // namespace
}  // namespace Host
