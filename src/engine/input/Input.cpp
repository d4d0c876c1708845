#include "engine/input/Input.h"

#include "engine/input/InputFeed.h"

namespace Engine {

std::span<const Touch> Input::Touches() {
    return InputFeed::Current().m_Touches;
}

int Input::TouchCount() {
    return static_cast<int>(Touches().size());
}

bool Input::MultiTouchEnabled() {
    return InputFeed::Current().m_IsMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    InputFeed::Current().m_IsMultiTouchEnabled = enabled;
}

Vector2 Input::MousePosition() {
    return InputFeed::Current().m_MousePosition;
}

bool Input::GetMouseButton(int button) {
    return InputFeed::Current().m_Buttons[button].isHeld;
}

bool Input::GetMouseButtonDown(int button) {
    return InputFeed::Current().m_Buttons[button].WentDown();
}

bool Input::GetMouseButtonUp(int button) {
    return InputFeed::Current().m_Buttons[button].WentUp();
}

bool Input::GetKey(KeyCode key) {
    return InputFeed::Current().m_Keys[key].isHeld;
}

bool Input::GetKeyDown(KeyCode key) {
    return InputFeed::Current().m_Keys[key].WentDown();
}

bool Input::GetKeyUp(KeyCode key) {
    return InputFeed::Current().m_Keys[key].WentUp();
}

const std::string& Input::TypedText() {
    return InputFeed::Current().m_TypedText;
}

}  // namespace Engine
