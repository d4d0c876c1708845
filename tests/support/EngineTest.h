#pragma once

#include <gmock/gmock.h>

#include "engine/device/Application.h"
#include "engine/scene/Transform.h"
#include "support/ErrorWatch.h"
#include "support/TemporaryFolder.h"

/// A running application on virtual clocks, with the real content, a fresh data folder and no scene loaded.
/// Any error or exception that is logged fails the test, unless ExpectError has announced it.
class EngineTest : public testing::Test {
protected:
    /// `configure` may change the platform, for instance to draw off screen.
    explicit EngineTest(std::function<void(Engine::Platform&)> configure = nullptr);
    /// A configuration giving the window that size in pixels.
    static std::function<void(Engine::Platform&)> ScreenOf(int width, int height) {
        return [width, height](Engine::Platform& platform) {
            platform.screenWidth = width;
            platform.screenHeight = height;
        };
    }
    ~EngineTest() override;

    /// Each frame is a sixtieth of a second, unless the clock is told otherwise.
    void Step(int frames = 1);
    void RunFor(float seconds);
    /// False when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10.0f);
    /// For what waits on another thread or a socket: steps for up to that much real time.
    bool WaitUntil(const std::function<bool()>& condition, float realSeconds = 20.0f);
    Engine::VirtualClock& Clock() { return static_cast<Engine::VirtualClock&>(*m_Platform.clock); }
    /// Quits in good order and starts again on the same data folder and clock.
    void Restart();
    const std::string& DataFolder() const { return m_Folder.Path(); }

    /// Puts a template, scene ("Scenes/Name") or record at that resource path.
    void AddContent(const std::string& path, const std::string& yaml);
    void AddText(const std::string& path, const std::string& text);
    /// An awake instance of the template that the text describes.
    Engine::Ref<Engine::GameObject> Make(const std::string& yaml);
    /// The same, giving its first T.
    template <class T>
    Engine::Ref<T> Make(const std::string& yaml) {
        return Make(yaml)->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// An error that holds this text must be logged before the test ends.
    void ExpectError(std::string text) { m_Errors.Expect(std::move(text)); }
    /// An error that holds this text may be logged.
    void AllowError(std::string text) { m_Errors.Allow(std::move(text)); }
    bool HasWarned(std::string_view text) const { return m_Errors.HasWarned(text); }
    /// Every error and exception logged so far, in order.
    std::vector<std::string> LoggedErrors() const { return m_Errors.All(); }

    Engine::Application& App() { return *m_Application; }

private:
    void StartApplication();

    ErrorWatch m_Errors;
    TemporaryFolder m_Folder;
    Engine::Platform m_Platform;
    std::unique_ptr<Engine::Application> m_Application;
    int m_MadeCount = 0;
};
