/*
 * Asks the engine for the safe rectangle on each call and derives every inset and size from it,
 * keeping nothing between calls.
 */
#include "platform/device/ScreenSafeArea.h"

#include "engine/device/Screen.h"

using namespace Engine;

Rect ScreenSafeArea::SafeArea() {
    return Screen::SafeArea();
}

Vector2Int ScreenSafeArea::Insets() {
    return SafeArea().Min();
}

Vector2Int ScreenSafeArea::Size() {
    return SafeArea().Size();
}

Vector2 ScreenSafeArea::NormalizedInsets() {
    return Vector2(Insets()) / Screen::Size();
}

Vector2 ScreenSafeArea::NormalizedSize() {
    return SafeArea().Size() / Screen::Size();
}

Vector2Int ScreenSafeArea::SymmetricInsets() {
    // If the screen is 1000 pixels wide and the safe part runs from 100 to 960, the insets are 100
    // and 40, and this gives 100.
    return glm::max(SafeArea().Min(), Screen::Size() - SafeArea().Max());
}

Vector2 ScreenSafeArea::NormalizedSymmetricInsets() {
    return Vector2(SymmetricInsets()) / Screen::Size();
}

Vector2 ScreenSafeArea::NormalizedSymmetricSize() {
    // The inset comes off both sides: 0.1 leaves 0.8.
    return 1.0f - 2.0f * NormalizedSymmetricInsets();
}
