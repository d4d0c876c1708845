#pragma once

#include <string>
#include <vector>

namespace Host {

/// The desktop's native popups. In a window they are the system's own message boxes, which wait for the player;
/// without one they are held here until a test or a play script presses a button.
namespace NativePopups {

struct Popup {
    std::string title;
    std::string message;
    /// The cancel button first, index 0; the others follow in order.
    std::vector<std::string> buttons;
    std::string listener;
    bool isCancellable = false;
};

/// Those shown and not yet answered, oldest first.
const std::vector<Popup>& Waiting();
/// Answers the oldest one as if that button were pressed: the listener hears of it at once. False when none waits
/// or it has no such button.
bool Press(int buttonIndex);

}  // namespace NativePopups
}  // namespace Host
