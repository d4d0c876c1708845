// Keys and controllers: the arrows and Enter, and the widget that they have selected.
#include <fmt/format.h>

#include "engine/canvas/EventSystem.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/GameObject.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"

using namespace Engine;
using namespace Play;

namespace {

// Seconds to wait for a selection when the line gives no time of its own.
constexpr float kPatience = 5.0f;

// Null both when there is no event system and when nothing is selected; the callers treat the two
// alike.
Ref<GameObject> Selected() {
    const Ref<EventSystem> events = EventSystem::Current();
    return events ? events->CurrentSelectedGameObject() : nullptr;
}

}  // namespace

/// key up|down|left|right|enter: presses and releases it.
PLAY_STEP("key") {
    static const std::map<std::string, KeyCode> kKeys{{"up", KeyCode::UpArrow},
                                                      {"down", KeyCode::DownArrow},
                                                      {"left", KeyCode::LeftArrow},
                                                      {"right", KeyCode::RightArrow},
                                                      {"enter", KeyCode::Return}};
    const auto key = kKeys.find(line.Text(0));
    if (key == kKeys.end()) throw StepFailed("key takes up, down, left, right or enter");
    // Press first, then release, each with a frame of its own, so the game gets to run once while
    // the key is down. One key step therefore takes two frames.
    for (const bool isDown : {true, false}) {
        InputFeed::Current().Key(key->second, isDown);
        driver.Frame();
    }
}

PLAY_STEP("expect-selected") {
    // The text may match several objects, and one of them being selected is enough. Both sides are
    // looked up afresh on each call, so a widget that appears during the wait still counts.
    const auto isSelected = [&] {
        const Ref<GameObject> selected = Selected();
        return selected && std::ranges::count(FindObjects(line.Text(0)), selected) > 0;
    };
    if (!driver.RunUntil(isSelected, line.NumberOr(1, kPatience))) {
        const Ref<GameObject> selected = Selected();
        throw StepFailed(fmt::format("'{}' is not selected, but {}", line.Text(0),
                                     selected ? "'" + selected->Name() + "'" : "nothing"));
    }
}
