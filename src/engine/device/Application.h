#pragma once

#include "engine/base/Event.h"
#include "engine/device/Platform.h"

namespace Engine {

/// The game's own code around the loading of the first scene.
struct LoadHooks {
    void (*beforeFirstScene)() = nullptr;
    void (*afterFirstScene)() = nullptr;
};

/// One run of the engine, from its start to the end of all its objects and state. There is one at a time.
class Application {
public:
    explicit Application(Platform platform);
    /// Tells everyone of the quit while all is still whole, then destroys everything.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs the hooks around the loading of the scene with build index 0.
    void Start(const LoadHooks& hooks);
    /// One frame. While paused only the input is looked at.
    void Step();
    /// Steps until a quit is asked for, which SIGINT and SIGTERM also do.
    void Run();

    static const std::string& ProductName();
    static const std::string& CompanyName();
    static const std::string& Identifier();
    static const std::string& Version();
    static int BuildNumber();
    /// A folder of the game's own, which exists.
    static const std::string& PersistentDataPath();
    /// Where the baked content lies.
    static const std::string& StreamingAssetsPath();

    /// -1 leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The application ends after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    /// True from the quit notifications on, and so while everything is being destroyed.
    static bool IsQuitting();
    /// Paused is in the background. Whoever watches the window reports both of these.
    static bool IsPaused();
    static void SetPaused(bool isPaused);
    static bool IsFocused();
    static void SetFocused(bool hasFocus);

    /// Raised after the components have been told.
    static Event<bool>& PauseChanged();
    static Event<bool>& FocusChanged();
    static Event<>& Quitting();
    /// Raised last on a pause and on the quit, for stores that must then write what the others gave them.
    static Event<>& Flushing();
};

}  // namespace Engine
