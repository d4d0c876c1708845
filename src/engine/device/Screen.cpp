/*
 * Gathers what the game may ask of its screen, and keeps no state itself. Sizes, the resize event
 * and the sleep setting come from the current Window, while density and insets come from the
 * current Platform.
 */
#include "engine/device/Screen.h"

#include "engine/device/Platform.h"
#include "engine/device/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Gpu.h"

namespace Engine {
namespace {

constexpr float PHONE_DIAGONAL_INCHES = 5.5f;

}  // namespace

int Screen::Width() {
    return Window::Current().ScreenSize().x;
}

int Screen::Height() {
    return Window::Current().ScreenSize().y;
}

Vector2 Screen::Size() {
    return Window::Current().ScreenSize();
}

bool Screen::IsPortrait() {
    return Height() >= Width();
}

float Screen::Dpi() {
    return Platform::Current().Dpi();
}

Vector2 Screen::PhysicalSize() {
    // Normalising leaves only the shape, so the count of pixels drops out: 540 x 960 becomes about
    // 2.70 x 4.79 inches.
    return glm::normalize(Size()) * PHONE_DIAGONAL_INCHES;
}

Rect Screen::SafeArea() {
    const int* insets = Platform::Current().safeAreaInsets;  // left, bottom, right, top
    // MinMax takes corners, not a size. On 540 x 960, insets of 50 at the bottom and 100 at the
    // top leave y from 50 to 860.
    return Rect::MinMax(insets[0], insets[1], Size().x - insets[2], Size().y - insets[3]);
}

Event<>& Screen::Resized() {
    return Window::Current().Resized;
}

bool Screen::StaysAwake() {
    return Window::Current().StaysAwake();
}

void Screen::SetStaysAwake(bool staysAwake) {
    Window::Current().SetStaysAwake(staysAwake);
}

Image Screen::Capture() {
    if (!Gpu::Current()) return {};
    // The drawing must come before the read, or the pixels would be those of an earlier frame.
    RenderSystem::Current().DrawScreenNow();
    Image image = Gpu::Current()->Read(nullptr);
    for (Color32& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

}  // namespace Engine
