#pragma once

#include <string>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "core/touch/TouchEvent.h"
#include "engine/base/Math.h"

/// An on-screen log for testers, drawn in the immediate-mode pass. It exists only where a scene holds one; a fifth
/// finger lifted opens it, whenever the "ShowDebug" preference allows debug buttons. While the pointer is over it,
/// the game and the canvases hear no touches.
class GameConsole final : public SingletonComponent<GameConsole> {
public:
    static constexpr float FONT_SCALE = 40.0f;
    enum class eLevel { SUCCESS, INFO, WARNING, ERROR };
    struct LogEvent {
        std::string log;
        eLevel level = eLevel::INFO;
    };

    static void LogInfo(std::string_view text) { Log(text, eLevel::INFO); }
    static void LogWarning(std::string_view text) { Log(text, eLevel::WARNING); }
    static void LogSuccess(std::string_view text) { Log(text, eLevel::SUCCESS); }
    static void LogError(std::string_view text) { Log(text, eLevel::ERROR); }
    static bool ShowConsole();
    static void SetShowConsole(bool show);
    /// The load-time hook: the console is made by the scenes that hold one, so this makes nothing.
    static void LoadConsole() {}

    const std::vector<LogEvent>& Contents() const;
    /// Whether the last pass took the touches away from the game.
    bool DisabledTouches() const;
    /// Closes the console and gives the touches back.
    void Close();

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    static void Log(std::string_view text, eLevel level);
    void OnTouchEnded(const TouchEvent& touch);
    void DrawPass();
    void GiveTouchesBack();
    void TakeTouches(bool take);
};
