#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

/// Where input enters the engine: the window feeds it, and so do play scripts and tests. What is fed shows in Input
/// from the next frame on, in order, with each press or release of one finger, button or key in a frame of its own.
class InputFeed {
public:
    static InputFeed& Current();

    /// `source` is any number that tells this finger from the others that are down. Positions are screen pixels.
    void FingerDown(std::int64_t source, Vector2 position);
    void FingerMove(std::int64_t source, Vector2 position);
    void FingerUp(std::int64_t source, Vector2 position);
    void MouseMove(Vector2 position);
    void MouseButton(int button, bool isDown);
    void Key(KeyCode key, bool isDown);
    void Text(std::string text);
    /// Cancels every finger and releases every button and key, for when their real releases will not be seen.
    void ReleaseAll();

    /// Starts a frame's input. `now` is real time in seconds.
    void Advance(double now);

private:
    friend class Input;

    struct Switch {
        bool isHeld = false;
        bool hasChanged = false;

        bool WentDown() const { return hasChanged && isHeld; }
        bool WentUp() const { return hasChanged && !isHeld; }
    };
    struct FingerReport {
        std::int64_t source;
        TouchPhase phase;
        Vector2 position;
    };
    struct MouseReport {
        Vector2 position;
    };
    struct SwitchReport {
        Switch* target;
        bool isDown;
    };
    struct ReleaseReport {};
    using Report = std::variant<FingerReport, MouseReport, SwitchReport, std::string, ReleaseReport>;

    void AgeTouches(float elapsed);
    void Land(const FingerReport& report);
    bool HasAnythingChanged() const;
    // Each returns false to leave its report, and all behind it, for the next frame.
    bool Apply(const FingerReport& report);
    bool Apply(const MouseReport& report);
    bool Apply(const SwitchReport& report);
    bool Apply(const std::string& text);
    bool Apply(ReleaseReport);

    std::deque<Report> m_Reports;
    std::vector<Touch> m_Touches;
    std::array<std::int64_t, Input::MAX_TOUCHES> m_Sources{};  // by finger id
    std::map<int, Switch> m_Buttons;
    std::map<KeyCode, Switch> m_Keys;
    Vector2 m_MousePosition;
    std::string m_TypedText;
    bool m_IsMultiTouchEnabled = true;
    double m_Now = 0;
    Touch m_LastTap;
    double m_LastTapTime = -1;
};

}  // namespace Engine
