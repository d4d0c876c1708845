// The desktop's native popup plugin.

#include <SDL2/SDL.h>

#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/NativeBridge.h"
#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "host/native/NativePopups.h"

namespace Host {
namespace {

using Engine::List;
using Engine::Value;

// Holds the unanswered popups, oldest first, and is also the owner of the routines that deliver
// delayed answers.
struct PopupState final : Engine::Tracked {
    std::vector<NativePopups::Popup> waiting;
};

PopupState& State() {
    return Engine::AppState<PopupState>();
}

// Button 0 is the cancel button and has its own message; both messages carry the index as text.
// Without a listener, or once its object is gone, the answer is dropped.
void Report(const std::string& listener, int buttonIndex) {
    if (listener.empty()) return;
    const auto target = Engine::GameObject::Find(listener);
    if (!target) return;
    target->SendMessage(buttonIndex == 0 ? "OnNativePopupCancel" : "OnNativePopupOtherButton",
                        std::to_string(buttonIndex));
}

/// A phone's popup answers after the call that showed it has returned, and so does this one.
Engine::Routine ReportNextFrame(std::string listener, int buttonIndex) {
    co_await Engine::WaitForNextFrame();
    Report(listener, buttonIndex);
}

/// The system's box does not wrap its text: lines are broken at blanks, or anywhere in a script without them.
std::string Wrap(const std::string& text, size_t width = 46) {
    std::string wrapped;
    size_t column = 0;
    size_t lastBlank = std::string::npos;  // in `wrapped`
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character gives its length: 0xC3, which begins "é", gives 2.
        // Copying whole characters means a break never splits one, and the width counts
        // characters, not bytes.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string character = text.substr(at, length);
        at += length;
        if (character == "\n") {
            wrapped += character;
            column = 0;
            lastBlank = std::string::npos;
            continue;
        }
        if (character == " ") lastBlank = wrapped.size();
        wrapped += character;
        if (++column < width) continue;
        if (lastBlank != std::string::npos) {
            // The blank becomes the break, and what follows it already belongs to the new line, so
            // it is counted again without UTF-8 continuation bytes. At width 10, "hello world"
            // breaks when "hello worl" is reached, and the new line starts at column 4.
            wrapped[lastBlank] = '\n';
            column = 0;
            for (size_t index = lastBlank + 1; index < wrapped.size(); ++index)
                column += (static_cast<unsigned char>(wrapped[index]) & 0xC0) != 0x80;
        } else {
            wrapped += '\n';
            column = 0;
        }
        lastBlank = std::string::npos;
    }
    return wrapped;
}

/// Waits for the player. Escape, and closing the box where it may be cancelled, count as the cancel button.
int AskPlayer(const NativePopups::Popup& popup) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    // Added in reverse, with the original index as each id, so the answer needs no translation. Of
    // three buttons, Return presses 2 and Escape presses 0; a lone button takes both keys.
    for (int index = static_cast<int>(popup.buttons.size()) - 1; index >= 0; --index) {
        Uint32 flags = index == 0 ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0;
        if (index == static_cast<int>(popup.buttons.size()) - 1) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.push_back({flags, index, popup.buttons[index].c_str()});
    }
    // The box only points at this text and at the popup's strings, so they must live until
    // SDL_ShowMessageBox returns.
    const std::string message = Wrap(popup.message);
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 Engine::Window::Current().Handle(),
                                 popup.title.c_str(),
                                 message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        Engine::Log::Error("The popup could not be shown: {}", SDL_GetError());
        // A box that fails to show counts as cancelled, so the listener still gets an answer.
        return 0;
    }
    // SDL gives -1 when the box is closed without a button.
    return pressed < 0 ? 0 : pressed;
}

// The arguments are the title, message, cancel title, other titles joined by a separator, that
// separator, the listener and whether it is cancellable. The cancel button goes in first, so there
// is at least one button, and it has index 0.
Value ShowPopup(const List& arguments) {
    NativePopups::Popup popup{arguments.at(0).ToString(),
                              arguments.at(1).ToString(),
                              {arguments.at(2).ToString()},
                              arguments.at(5).ToString(),
                              arguments.at(6).ToBool()};
    const std::string others = arguments.at(3).ToString();
    const std::string separator = arguments.at(4).ToString();
    if (!others.empty()) {
        for (std::string& title : Engine::Strings::Split(others, separator)) popup.buttons.push_back(std::move(title));
    }

    if (Engine::Platform::Current().display == Engine::DisplayMode::Window && Engine::Window::Current().Handle()) {
        // Blocks until the player answers; the listener hears of it on the next frame.
        const int pressed = AskPlayer(popup);
        Engine::StartRoutine(&State(), ReportNextFrame(popup.listener, pressed));
    } else {
        State().waiting.push_back(std::move(popup));
    }
    return {};
}

ENGINE_NATIVE_METHOD("com.NativeUtilities.NativePopup.NativePopup", "ShowPopup", &ShowPopup);

}  // namespace

// This is the live list, not a copy: ShowPopup and Press change it.
const std::vector<NativePopups::Popup>& NativePopups::Waiting() {
    return State().waiting;
}

bool NativePopups::Press(int buttonIndex) {
    std::vector<Popup>& waiting = State().waiting;
    if (waiting.empty() || buttonIndex < 0 || buttonIndex >= static_cast<int>(waiting.front().buttons.size()))
        return false;
    // The name is copied and the popup removed before the report, because the listener may show or
    // press another popup while handling it, which changes this list.
    const std::string listener = waiting.front().listener;
    waiting.erase(waiting.begin());
    Report(listener, buttonIndex);
    // True means a popup was answered, even if its listener no longer exists.
    return true;
}

}  // namespace Host
