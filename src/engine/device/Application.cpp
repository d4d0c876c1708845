#include "engine/device/Application.h"

#include <malloc.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/assets/Preferences.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/device/ApplicationSettings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Time.h"
#include "engine/scene/runtime/Lifetimes.h"

namespace Engine {
namespace {

constexpr std::chrono::milliseconds kPausedPollInterval{50};

struct Lifecycle {
    int targetFrameRate = -1;
    bool isQuitRequested = false;
    bool isQuitting = false;
    bool isPaused = false;
    bool hasFocus = true;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<> flushing;
};

Lifecycle& State() {
    return AppState<Lifecycle>();
}

std::atomic<bool> isSignalled = false;

/// The first signal asks for an orderly quit. A second one of its kind ends a game that has hung.
void OnQuitSignal(int number) {
    isSignalled = true;
    std::signal(number, SIG_DFL);
}

void Flush() {
    Guarded(State().flushing);
    Preferences::Save();
}

}  // namespace

Application::Application(Platform platform) {
    // Pictures are decoded into blocks of megabytes on worker threads and freed once they are on the GPU. Left alone,
    // the allocator raises its threshold for mapping a block apart to the largest one freed, after which such blocks
    // come from the heaps and their pages stay with the process: some 200 MB in a run. A fixed threshold returns
    // every block of a megabyte or more when it is freed.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    Detail::DestroyAppStates();
    Platform::Current() = std::move(platform);
    std::error_code error;
    if (!PersistentDataPath().empty()) std::filesystem::create_directories(PersistentDataPath(), error);
    if (error) Log::Error("Progress cannot be saved: '{}' cannot be made ({}).", PersistentDataPath(), error.message());

    // Made first, so that they outlast every other state.
    State();
    AppState<Lifetimes>();
    Time::RealtimeSinceStartup();
}

Application::~Application() {
    State().isQuitting = true;
    Notifications::ApplicationQuitting();
    Guarded(State().quitting);
    Flush();
    AppState<Lifetimes>().DestroyEverything();
    Flush();
    Detail::DestroyAppStates();
    Platform::Current() = Platform::Virtual("");
}

void Application::Start(const LoadHooks& hooks) {
    const std::vector<std::string>& scenes = ApplicationSettings::Get().scenes;
    if (hooks.beforeFirstScene) Guarded(hooks.beforeFirstScene);
    if (!scenes.empty())
        SceneManager::SetActiveScene(SceneManager::LoadSceneNow(scenes.front(), LoadSceneMode::Additive));
    if (hooks.afterFirstScene) Guarded(hooks.afterFirstScene);
}

void Application::Step() {
    if (IsPaused()) {
        Guarded(FrameLoop::At(FramePhase::Input));
    } else {
        FrameLoop::Step();
    }
}

void Application::Run() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, &OnQuitSignal);
    while (!IsQuitRequested()) {
        Step();
        if (isSignalled.exchange(false)) Quit();
        if (IsPaused()) std::this_thread::sleep_for(kPausedPollInterval);
    }
}

const std::string& Application::ProductName() {
    return ApplicationSettings::Get().productName;
}

const std::string& Application::CompanyName() {
    return ApplicationSettings::Get().companyName;
}

const std::string& Application::Identifier() {
    return ApplicationSettings::Get().identifier;
}

const std::string& Application::Version() {
    return ApplicationSettings::Get().version;
}

int Application::BuildNumber() {
    return ApplicationSettings::Get().buildNumber;
}

const std::string& Application::PersistentDataPath() {
    return Platform::Current().dataFolder;
}

const std::string& Application::StreamingAssetsPath() {
    return Platform::Current().assetsFolder;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Application::Quit() {
    State().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().isQuitRequested;
}

bool Application::IsQuitting() {
    return State().isQuitting;
}

bool Application::IsPaused() {
    return State().isPaused;
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(State().isPaused, isPaused) == isPaused) return;
    Notifications::ApplicationPaused(isPaused);
    Guarded([&] { State().pauseChanged(isPaused); });
    if (isPaused) Flush();
}

bool Application::IsFocused() {
    return State().hasFocus;
}

void Application::SetFocused(bool hasFocus) {
    if (std::exchange(State().hasFocus, hasFocus) == hasFocus) return;
    Notifications::ApplicationFocused(hasFocus);
    Guarded([&] { State().focusChanged(hasFocus); });
}

Event<bool>& Application::PauseChanged() {
    return State().pauseChanged;
}

Event<bool>& Application::FocusChanged() {
    return State().focusChanged;
}

Event<>& Application::Quitting() {
    return State().quitting;
}

Event<>& Application::Flushing() {
    return State().flushing;
}

}  // namespace Engine
