#pragma once

#include <span>
#include <string>

#include "engine/base/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the finger landed.
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;  ///< Real seconds since the finger was last reported.
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

/// Escape is the back key.
enum class KeyCode { Escape, Return, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow, LeftControl, R, S };

/// The fingers, the mouse and the keys, as they were when this frame began.
///
/// A press and its release never fall in the same frame. The mouse is not reported as a touch, nor a touch as the
/// mouse.
class Input {
public:
    static constexpr int MAX_TOUCHES = 5;

    /// In order of landing. A lifted finger is listed for one last frame, as Ended or Canceled.
    static std::span<const Touch> Touches();
    static int TouchCount();
    /// While this is off, a finger that lands beside another is ignored until it lifts.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    /// Screen pixels from the bottom left.
    static Vector2 MousePosition();
    /// Buttons are 0 (left), 1 (right) and 2 (middle). True while held; Down and Up only in the frame of the change.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// What was typed since the last frame, in UTF-8.
    static const std::string& TypedText();
};

}  // namespace Engine
