// The desktop's permissions: the game may keep its files, and has no camera or microphone to ask for. An answer to a
// request comes on the next frame, as a phone's does once its player has chosen.

#include "engine/base/AppState.h"
#include "engine/device/Application.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Host {
namespace {

constexpr int kStorage = 7;

struct Answers final : Engine::Tracked {};

Engine::Routine Answer(std::string object, std::string method) {
    co_await Engine::WaitForNextFrame();
    if (const auto target = Engine::GameObject::Find(object)) target->SendMessage(method);
}

void Register(std::string_view className, std::string_view method, Engine::NativeBridge::Method answer) {
    Engine::Detail::RegisterNativeMethod(className, method, std::move(answer));
}

const bool kIsAnswered = [] {
    constexpr std::string_view permissions = "com.Permissions.Permissions";
    Register(permissions, "CheckPermission",
             [](const Engine::List& arguments) { return Engine::Value(arguments.at(0).ToInt() == kStorage); });
    Register(permissions, "AreRequiredPermissionsGranted", [](const Engine::List&) { return Engine::Value(true); });
    Register(permissions, "RequestPermission", [](const Engine::List& arguments) {
        Engine::StartRoutine(&Engine::AppState<Answers>(),
                             Answer(arguments.at(1).ToString(), arguments.at(2).ToString()));
        return Engine::Value();
    });

    // The desktop's content is all on disk beside the program: there is nothing more to download.
    constexpr std::string_view expansion = "com.Permissions.ExpansionFiles";
    Register(expansion, "GetPackageName",
             [](const Engine::List&) { return Engine::Value(Engine::Application::Identifier()); });
    Register(expansion, "GetVersionCode",
             [](const Engine::List&) { return Engine::Value(Engine::Application::BuildNumber()); });
    Register(expansion, "GetExternalStorageState", [](const Engine::List&) {
        return Engine::Value(Engine::Platform::Current().dataFolder.empty() ? "removed" : "mounted");
    });
    Register(expansion, "StartDownloaderActivity", [](const Engine::List& arguments) {
        Engine::StartRoutine(&Engine::AppState<Answers>(), Answer(arguments.at(0).ToString(), "DownloadCompleted"));
        return Engine::Value();
    });
    return true;
}();

}  // namespace
}  // namespace Host
