// The finger and the back key.
#include "core/touch/TouchHandler.h"
#include "core/touch/TouchManager.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/device/Screen.h"
#include "engine/input/InputFeed.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"
#include "presentation/cameras/CameraManager.h"
#include "services/settings/agegate/AgeGate.h"
#include "services/settings/agegate/AgeGatePictureChallenges.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using namespace Play;
using TavixStudios::TavixUI::TXUIButton;

namespace {

constexpr float kPatience = 10.0f;

/// What would keep a touch at that place from the object; empty when nothing would.
std::string Obstacle(GameObject& object, Vector2 place) {
    if (object.GetComponent<CanvasRect>()) {
        // Canvas elements take their touches through the current event system, beside the touch manager.
        const Ref<EventSystem> system = EventSystem::Current();
        if (!system) return "no event system is current";
        const std::vector<Ref<Graphic>> hits = system->RaycastAll(place * Screen::Size());
        if (hits.empty()) return "nothing on the canvas takes touches there";
        const Ref<Transform> first = hits.front()->GetTransform();
        const bool isMeant = first->IsChildOf(object.GetTransform()) || object.GetTransform()->IsChildOf(first);
        return isMeant ? "" : fmt::format("'{}' takes the touch", first->Path());
    }
    if (!TouchManager::Instance()->IsHandlingTouches()) return "touches are switched off";
    TouchEvent touch;
    touch.position = place * Screen::Size();
    const std::vector<sTouchHit> hits = TouchManager::Instance()->HitTest(touch);
    if (hits.empty()) return "nothing there takes touches";
    for (const sTouchHit& hit : hits) {
        const Ref<Transform> at = hit.m_ColliderTransform;
        if (at->IsChildOf(object.GetTransform()) || object.GetTransform()->IsChildOf(at)) return "";
        // A handler that lets the finger on, such as a scrolling row over its buttons, keeps nothing from those behind.
        const Ref<TouchHandler> handler = TouchManager::Instance()->HandlerOf(at->GetGameObject());
        if (handler && !handler->m_swallowsTouches) continue;
        return fmt::format("'{}' takes the touch", at->Path());
    }
    return fmt::format("'{}' takes the touch", hits.front().m_ColliderTransform->Path());
}

/// Waits until the object stands still where a touch reaches it.
Vector2 AwaitTouchable(Driver& driver, const std::string& name, float seconds) {
    std::string problem;
    std::optional<Vector2> place;
    const auto isReady = [&] {
        const std::optional<Vector2> before = std::exchange(place, std::nullopt);
        problem = "it is not on the screen";
        for (const Ref<GameObject>& object : FindObjects(name)) {
            if (!(place = PlaceOnScreen(*object))) continue;
            problem = Obstacle(*object, *place);
            if (problem.empty()) break;
        }
        if (problem.empty() && !(before && glm::distance(*before, *place) < 0.002f)) problem = "it keeps moving";
        return problem.empty();
    };
    if (!driver.RunUntil(isReady, seconds)) throw StepFailed(fmt::format("'{}' cannot be touched: {}", name, problem));
    return *place;
}

/// The picture key that carries the answer, or one that does not; empty for a typed question.
std::string PictureKey(const AgeGateChallenge& challenge, bool isRight) {
    std::string answer;
    const std::vector<Ref<TXUIButton>>* buttons = nullptr;
    if (const auto* shape = dynamic_cast<const ShapeChallenge*>(&challenge)) {
        answer = shape->Answer();
        buttons = &shape->Buttons();
    } else if (const auto* shirts = dynamic_cast<const ExitGateChallenge*>(&challenge)) {
        answer = shirts->Answer();
        buttons = &shirts->Buttons();
    }
    if (!buttons) return {};
    for (const Ref<TXUIButton>& button : *buttons) {
        if (button && button->Text() && (button->Text()->Value() == answer) == isRight) {
            const Ref<Transform> key = button->GetTransform();
            return key->Parent()->GetGameObject()->Name() + "/" + key->GetGameObject()->Name();
        }
    }
    throw StepFailed(fmt::format("no key of the gate is {} (the answer is '{}')", isRight ? "right" : "wrong", answer));
}

/// A place given in fractions of the game's column, the pillar- or letter-boxed view of the interface, as a place in
/// the window: the same spot of the game in a window of any shape.
Vector2 InColumn(Vector2 fractions) {
    const Ref<Camera> interface = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance()->GUICamera();
    if (!interface) return fractions;
    const Rect column = interface->GetRect();
    return column.Min() + fractions * column.Size();
}

Vector2 PlaceIn(const Line& line) {
    return InColumn({line.Number(0), line.Number(1)});
}
}  // namespace

PLAY_STEP("tap") {
    driver.Release();
    driver.Tap(AwaitTouchable(driver, line.Text(0), line.NumberOr(1, kPatience)));
}

// Two taps in quick succession, as an impatient finger gives them; the second does not wait for anything.
PLAY_STEP("double-tap") {
    driver.Release();
    const Vector2 place = AwaitTouchable(driver, line.Text(0), line.NumberOr(1, kPatience));
    driver.Tap(place);
    driver.Tap(place);
}

// The object is on the screen, but a touch at its place would reach something else, such as a popup over it.
PLAY_STEP("expect-covered") {
    const std::vector<Ref<GameObject>> objects = FindObjects(line.Text(0));
    if (objects.empty()) throw StepFailed(fmt::format("'{}' is not there", line.Text(0)));
    for (const Ref<GameObject>& object : objects) {
        const std::optional<Vector2> place = PlaceOnScreen(*object);
        if (!place) throw StepFailed(fmt::format("'{}' is not on the screen", line.Text(0)));
        if (Obstacle(*object, *place).empty()) throw StepFailed(fmt::format("'{}' can be touched", line.Text(0)));
    }
}

PLAY_STEP("tap-at") {
    driver.Tap(PlaceIn(line));
}

PLAY_STEP("press") {
    driver.Press(PlaceIn(line));
    driver.Frame();
}

PLAY_STEP("move") {
    const Vector2 from = driver.Finger();
    const Vector2 to = PlaceIn(line);
    const int frames = std::max(1, Mathf::RoundToInt(line.Number(2) / driver.Clock().FrameSeconds()));
    for (int frame = 1; frame <= frames; ++frame) {
        driver.MoveFinger(glm::mix(from, to, static_cast<float>(frame) / frames));
        driver.Frame();
    }
}

PLAY_STEP("release") {
    driver.Release();
    driver.Frame();
}

PLAY_STEP("back") {
    driver.Back();
}

/// answer-gate right|wrong [at-once]: types the parental gate's answer, or one that differs in its last digit, on its
/// keys; on a picture question, taps the key with the asked picture or another one. It waits for the result message
/// to end, unless told to tap at once.
PLAY_STEP("answer-gate") {
    const bool isAtOnce = line.TextOr(1, "") == "at-once";
    Ref<AgeGate> gate;
    const bool isFound = driver.RunUntil(
        [&] {
            for (const Ref<GameObject>& object : FindObjects("AgeGate/Canvas/Panel")) {
                if ((gate = object->GetComponent<AgeGate>()) && gate->Challenge() &&
                    (isAtOnce || !gate->IsShowingMessage()))
                    return true;
            }
            return false;
        },
        kPatience);
    if (!isFound) throw StepFailed("no parental gate waits for an answer");
    if (line.Text(0) != "wrong" && line.Text(0) != "right") throw StepFailed("answer-gate takes 'right' or 'wrong'");
    const bool isRight = line.Text(0) == "right";
    if (const std::string key = PictureKey(*gate->Challenge(), isRight); !key.empty()) {
        driver.Release();
        driver.Tap(AwaitTouchable(driver, key, kPatience));
        return;
    }
    std::string answer;
    if (const auto* sequence = dynamic_cast<const SequenceChallenge*>(gate->Challenge())) answer = sequence->Answer();
    if (const auto* product = dynamic_cast<const MultiplicationChallenge*>(gate->Challenge()))
        answer = product->Answer();
    if (answer.empty()) throw StepFailed("the gate asks a question that has no typed answer");
    if (!isRight) answer.back() = static_cast<char>('0' + (answer.back() - '0' + 1) % 10);
    for (char digit : answer) {
        driver.Release();
        driver.Tap(AwaitTouchable(driver, "Keypad/Key" + std::string(1, digit), kPatience));
    }
}

/// fingers N: N fingers down together across the middle of the screen, and then lifted, last first.
PLAY_STEP("fingers") {
    driver.Release();
    const int count = static_cast<int>(line.Number(0));
    const auto at = [&](int finger) { return Vector2((finger + 1.0f) / (count + 1.0f), 0.5f) * Screen::Size(); };
    // Fingers of their own, numbered past the driver's one.
    for (int finger = 0; finger < count; ++finger) {
        InputFeed::Current().FingerDown(100 + finger, at(finger));
        driver.Frame();
    }
    for (int finger = count - 1; finger >= 0; --finger) {
        InputFeed::Current().FingerUp(100 + finger, at(finger));
        driver.Frame();
    }
}
