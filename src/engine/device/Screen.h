#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace Engine {

/// What the game draws on. It keeps its shape when the window is resized, so only its count of pixels changes.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    static bool IsPortrait();
    /// That of a phone of this shape. It does not follow the window's size, since play depends on it.
    static float Dpi();
    /// In inches. Ask this, rather than dividing by Dpi, to tell a phone from a tablet.
    static Vector2 PhysicalSize();
    /// In pixels: the screen less the platform's insets. A desktop window has none, so it is the whole screen.
    static Rect SafeArea();
    static Event<>& Resized();

    /// Whether the display is kept from going to sleep.
    static bool StaysAwake();
    static void SetStaysAwake(bool staysAwake);

    /// Draws the screen now and returns it, opaque. Empty when there is no display.
    static Image Capture();
};

}  // namespace Engine
