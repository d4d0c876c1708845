#pragma once

#include <chrono>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class Gpu;

/// The display that the platform asks for, with its GL context, and the source of input and lifecycle events.
class Window : public Tracked {
public:
    /// Hooks input and presenting into the frame loop, for every kind of display. Throws NotSupported, with a sentence
    /// for the player, when the display or its context cannot be had. It closes when the application ends.
    static void Open();
    static Window& Current();

    Window();
    ~Window() override;

    /// In pixels: the largest part of the window that has the platform's shape.
    Vector2Int ScreenSize() const { return m_ScreenSize; }
    /// A display drawn only into memory takes that size at once, as a window resized on a desktop does.
    void ResizeOffscreen(Vector2Int size);
    /// Sends the application to the background.
    void Minimize();
    bool StaysAwake() const { return m_StaysAwake; }
    void SetStaysAwake(bool staysAwake);

    /// For the desktop's own dialogs, which sit on the window. Null without a display.
    SDL_Window* Handle() const { return m_Window; }

    Event<> Resized;

private:
    void CreateContext(bool isOffscreen);
    void FitScreen();
    void BeginFrame();
    void Present();
    void Pace();
    void SetIcon();
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From a fraction of the window, y down, to screen pixels.
    Vector2 ToScreen(Vector2 fraction) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::unique_ptr<Gpu> m_Gpu;
    bool m_IsOpen = false;
    bool m_HasVideo = false;
    bool m_IsOnDesktop = false;
    bool m_IsMinimized = false;
    bool m_StaysAwake = true;
    Vector2Int m_ScreenSize;
    Vector2Int m_WindowPixels;
    Vector2Int m_WindowPoints;
    std::chrono::steady_clock::time_point m_FrameDue;
};

}  // namespace Engine
