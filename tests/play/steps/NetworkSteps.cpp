// The links that the game opened in the browser.
#include "engine/base/Strings.h"
#include "engine/device/Browser.h"
#include "play/driver/Driver.h"

using namespace Play;

/// The last link opened holds every text given, such as the store page and its tracking values.
PLAY_STEP("expect-link") {
    const auto opened = [] {
        return Engine::Browser::Opened().empty() ? std::string() : Engine::Browser::Opened().back();
    };
    const auto holdsAll = [&] {
        for (size_t i = 0; i < line.Count(); ++i)
            if (!Engine::Strings::Contains(opened(), line.Text(i))) return false;
        return !opened().empty();
    };
    if (driver.RunUntil(holdsAll, 3.0f)) return;
    throw StepFailed(opened().empty() ? std::string("no link was opened") : "the last link was " + opened());
}

PLAY_STEP("expect-no-link") {
    if (!Engine::Browser::Opened().empty()) throw StepFailed("a link was opened: " + Engine::Browser::Opened().back());
}
