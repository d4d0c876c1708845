#include "engine/input/InputFeed.h"

#include "engine/base/AppState.h"

namespace Engine {
namespace {

constexpr double REPEAT_TAP_SECONDS = 0.3;
constexpr float REPEAT_TAP_PIXELS = 40;

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

InputFeed& InputFeed::Current() {
    return AppState<InputFeed>();
}

void InputFeed::FingerDown(std::int64_t source, Vector2 position) {
    m_Reports.emplace_back(FingerReport{source, TouchPhase::Began, position});
}

void InputFeed::FingerMove(std::int64_t source, Vector2 position) {
    m_Reports.emplace_back(FingerReport{source, TouchPhase::Moved, position});
}

void InputFeed::FingerUp(std::int64_t source, Vector2 position) {
    m_Reports.emplace_back(FingerReport{source, TouchPhase::Ended, position});
}

void InputFeed::MouseMove(Vector2 position) {
    m_Reports.emplace_back(MouseReport{position});
}

void InputFeed::MouseButton(int button, bool isDown) {
    m_Reports.emplace_back(SwitchReport{&m_Buttons[button], isDown});
}

void InputFeed::Key(KeyCode key, bool isDown) {
    m_Reports.emplace_back(SwitchReport{&m_Keys[key], isDown});
}

void InputFeed::Text(std::string text) {
    m_Reports.emplace_back(std::move(text));
}

void InputFeed::ReleaseAll() {
    m_Reports.emplace_back(ReleaseReport{});
}

void InputFeed::Advance(double now) {
    AgeTouches(static_cast<float>(now - m_Now));
    m_Now = now;
    m_TypedText.clear();
    for (auto& [button, state] : m_Buttons) state.hasChanged = false;
    for (auto& [key, state] : m_Keys) state.hasChanged = false;

    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!m_Reports.empty() && std::visit(apply, m_Reports.front())) m_Reports.pop_front();
}

void InputFeed::AgeTouches(float elapsed) {
    std::erase_if(m_Touches, HasLifted);
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.deltaTime = elapsed;
    }
}

void InputFeed::Land(const FingerReport& report) {
    if (m_Touches.size() == Input::MAX_TOUCHES) return;
    if (!m_IsMultiTouchEnabled && !std::ranges::all_of(m_Touches, HasLifted)) return;

    Touch touch{.position = report.position};
    while (std::ranges::count(m_Touches, touch.fingerId, &Touch::fingerId) > 0) ++touch.fingerId;
    const bool isSoon = m_Now - m_LastTapTime <= REPEAT_TAP_SECONDS;
    if (isSoon && glm::distance(touch.position, m_LastTap.position) <= REPEAT_TAP_PIXELS) {
        touch.tapCount = m_LastTap.tapCount + 1;
    }
    m_Sources[touch.fingerId] = report.source;
    m_Touches.push_back(touch);
}

bool InputFeed::HasAnythingChanged() const {
    const auto hasChanged = [](const auto& entry) { return entry.second.hasChanged; };
    return std::ranges::any_of(m_Buttons, hasChanged) || std::ranges::any_of(m_Keys, hasChanged) ||
           std::ranges::any_of(m_Touches, [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; });
}

bool InputFeed::Apply(const FingerReport& report) {
    const auto touch =
        std::ranges::find_if(m_Touches, [&](const Touch& each) { return m_Sources[each.fingerId] == report.source; });
    if (touch == m_Touches.end()) {
        if (report.phase == TouchPhase::Began) Land(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || HasLifted(*touch)) return false;

    const bool hasEnded = report.phase == TouchPhase::Ended;
    if (!hasEnded && report.position == touch->position) return true;
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
    touch->phase = hasEnded ? TouchPhase::Ended : TouchPhase::Moved;
    if (hasEnded) {
        m_LastTap = *touch;
        m_LastTapTime = m_Now;
    }
    return true;
}

bool InputFeed::Apply(const MouseReport& report) {
    // A click is seen where it happened, however far the pointer has run on since.
    if (std::ranges::any_of(m_Buttons, [](const auto& entry) { return entry.second.hasChanged; })) return false;
    m_MousePosition = report.position;
    return true;
}

bool InputFeed::Apply(const SwitchReport& report) {
    if (report.target->isHeld == report.isDown) return true;
    if (report.target->hasChanged) return false;
    *report.target = {.isHeld = report.isDown, .hasChanged = true};
    return true;
}

bool InputFeed::Apply(const std::string& text) {
    m_TypedText += text;
    return true;
}

bool InputFeed::Apply(ReleaseReport) {
    if (HasAnythingChanged()) return false;
    for (Touch& touch : m_Touches) touch.phase = TouchPhase::Canceled;
    for (auto& [button, state] : m_Buttons) Apply(SwitchReport{&state, false});
    for (auto& [key, state] : m_Keys) Apply(SwitchReport{&state, false});
    return true;
}

}  // namespace Engine
