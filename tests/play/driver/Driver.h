#pragma once

#include <atomic>
#include <functional>
#include <set>

#include "engine/device/Application.h"
#include "play/driver/Script.h"
#include "support/ErrorWatch.h"
#include "support/LocalServices.h"

namespace Play {

struct Options {
    std::string dataFolder;
    std::string shotsFolder;   // empty: nothing is drawn
    std::string servedFolder;  // empty: content/served
    std::uint32_t seed = 1;
    Engine::Vector2Int size{540, 960};
    bool isOffline = false;
};

/// Runs the real game on a virtual clock, a frame at a time, for the steps of a script.
class Driver : public Engine::Tracked {
public:
    using Step = void (*)(Driver& driver, const Line& line);

    static bool RegisterStep(const char* name, Step step);

    explicit Driver(Options options);

    void Perform(const Line& line);
    /// Quits the game, and gives a hash of its objects and saved values as they were.
    std::string Finish();

    const Options& GetOptions() const { return m_Options; }
    /// The local services, unless the script runs offline.
    const LocalServices* Services() const { return m_Services.get(); }
    /// What the next launch gets. The running game's is Engine::Platform::Current().
    Engine::Platform& NextPlatform() { return m_Platform; }
    Engine::VirtualClock& Clock() { return static_cast<Engine::VirtualClock&>(*m_Platform.clock); }
    ErrorWatch& Errors() { return m_Errors; }

    /// One frame, launching the game first if it is not running. Fails when an error has been logged.
    void Frame();
    void RunFor(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// The game's state exists from here on, though it has not started yet: the place to set saved values up.
    void Prepare();
    /// The same without the window, which a launch opens: enough to read and write saved values.
    void PrepareState();
    void Quit();

    /// One finger. Positions are fractions of the screen, y up.
    void Press(Engine::Vector2 position);
    void MoveFinger(Engine::Vector2 position);
    void Release();
    bool IsFingerDown() const { return m_IsFingerDown; }
    Engine::Vector2 Finger() const { return m_Finger; }
    void Tap(Engine::Vector2 position);
    void Back();

    /// The game goes to the background for that long, with the finger lifted, and comes back.
    void Background(double seconds);
    /// Whether the game sees the internet, now and at the next launch. Never online when the script runs offline.
    void SetOnline(bool isOnline);
    /// Makes one of the local services ("cloud", "content" or "data") misbehave; "none" puts it right.
    void SetServiceFault(const std::string& service, const std::string& fault);
    /// Frames that have ended since the driver began; another thread may read it to tell a frame that never ends.
    long FramesEnded() const { return m_FramesEnded.load(); }

    /// The clips that have begun to play since this was last cleared.
    std::vector<std::string> heardSounds;
    /// Raised before each launch's first scene, for steps that listen to the game.
    Engine::Event<> Launching;

private:
    void FailOnErrors() const;
    void TellNetworkOfHeldReplies() const;

    Options m_Options;
    ErrorWatch m_Errors;
    std::unique_ptr<LocalServices> m_Services;
    std::set<std::string> m_HoldingServices;  ///< Those whose replies may not come for minutes.
    Engine::Platform m_Platform;
    std::unique_ptr<Engine::Application> m_Application;
    bool m_HasStarted = false;
    bool m_IsFingerDown = false;
    Engine::Vector2 m_Finger;
    std::atomic<long> m_FramesEnded = 0;
};

/// "launches=N runs=N bosses=N heroes=N levels=N coins=N gems=N": what the player has gained, as the store holds it.
std::string ProgressFigures();

}  // namespace Play

/// Defines a step: PLAY_STEP("wait") { driver.RunFor(line.Number(0)); }. It fails by throwing Play::StepFailed.
#define PLAY_STEP(name) PLAY_STEP_NAMED(name, ENGINE_JOIN(Step, __LINE__))
#define PLAY_STEP_NAMED(name, function)                                                                           \
    static void function(Play::Driver& driver, const Play::Line& line);                                           \
    [[maybe_unused]] static const bool ENGINE_JOIN(kHas, function) = Play::Driver::RegisterStep(name, &function); \
    static void function(Play::Driver& driver, const Play::Line& line)
