// Time, and the world around the game.
#include <cstdio>

#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "play/driver/Driver.h"
#include "play/driver/Screenshots.h"

using namespace Engine;
using namespace Play;

PLAY_STEP("wait") {
    driver.RunFor(line.Number(0));
}

PLAY_STEP("frame-rate") {
    driver.Clock().SetFrameSeconds(1.0 / line.Number(0));
}

PLAY_STEP("clock") {
    driver.Clock().Advance(line.Number(0) * 3600.0);
}

PLAY_STEP("network") {
    driver.SetOnline(line.Text(0) == "on");
}

PLAY_STEP("locale") {
    driver.NextPlatform().systemLocale = line.Text(0);
}

namespace {

Vector2Int SizeOf(const Line& line) {
    int width = 0, height = 0;
    if (std::sscanf(line.Text(0).c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw StepFailed(fmt::format("'{}' is not WxH", line.Text(0)));
    return {width, height};
}

}  // namespace

// screen WxH: the screen's size in pixels from the next launch, as a device of another shape has it.
PLAY_STEP("screen") {
    const Vector2Int size = SizeOf(line);
    driver.NextPlatform().screenWidth = size.x;
    driver.NextPlatform().screenHeight = size.y;
    driver.NextPlatform().dpi = 0.0f;
}

// resize WxH: the window takes that size now, in whatever the game is doing, and keeps it at the next launch.
PLAY_STEP("resize") {
    const Vector2Int size = SizeOf(line);
    driver.Frame();
    Window::Current().ResizeOffscreen(size);
    driver.NextPlatform().screenWidth = size.x;
    driver.NextPlatform().screenHeight = size.y;
    driver.NextPlatform().dpi = Screen::Dpi();
}

PLAY_STEP("background") {
    driver.Background(line.Number(0));
}

PLAY_STEP("restart") {
    driver.Quit();
}

PLAY_STEP("allow-error") {
    driver.Errors().Allow(line.Text(0));
}

PLAY_STEP("shot") {
    driver.Frame();
    SaveShot(driver, line.Text(0));
}

PLAY_STEP("strip") {
    driver.Frame();
    SaveStrip(driver, line.Text(0), static_cast<int>(line.Number(1)), [&] { driver.RunFor(line.Number(2)); });
}

PLAY_STEP("service-fault") {
    driver.SetServiceFault(line.Text(0), line.Text(1));
}
