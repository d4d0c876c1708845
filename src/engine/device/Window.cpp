#include "engine/device/Window.h"

#include <thread>

#include <SDL.h>

#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Application.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float DESKTOP_SHARE = 0.9f;  // of its height, at most, for a new window
constexpr int MINIMUM_WIDTH = 180;
constexpr int USUAL_REFRESH_RATE = 60;
// Frames a second. Displays report a rounded rate, and sleeping must never be what makes a frame miss its refresh.
constexpr double PACE_SLACK = 1;

constexpr std::pair<SDL_Keycode, KeyCode> KEYS[] = {{SDLK_ESCAPE, KeyCode::Escape},
                                                    {SDLK_AC_BACK, KeyCode::Escape},
                                                    {SDLK_RETURN, KeyCode::Return},
                                                    {SDLK_KP_ENTER, KeyCode::Return},
                                                    {SDLK_BACKSPACE, KeyCode::Backspace},
                                                    {SDLK_TAB, KeyCode::Tab},
                                                    {SDLK_LEFT, KeyCode::LeftArrow},
                                                    {SDLK_RIGHT, KeyCode::RightArrow},
                                                    {SDLK_UP, KeyCode::UpArrow},
                                                    {SDLK_DOWN, KeyCode::DownArrow},
                                                    {SDLK_LCTRL, KeyCode::LeftControl},
                                                    {SDLK_r, KeyCode::R},
                                                    {SDLK_s, KeyCode::S}};

Vector2Int PlatformSize() {
    return {Platform::Current().screenWidth, Platform::Current().screenHeight};
}

Vector2Int FitInto(Vector2 shape, Vector2 room) {
    return glm::max(glm::round(shape * std::min(room.x / shape.x, room.y / shape.y)), 1.0f);
}

Vector2Int FirstWindowSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return PlatformSize();
    // On a tall desktop the window grows, or a dense screen that does not scale windows would show a postage stamp.
    const float height = std::clamp<float>(PlatformSize().y, desktop.h * 0.7f, desktop.h * DESKTOP_SHARE);
    return FitInto(PlatformSize(), {desktop.w, height});
}

/// With no display, SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsUnaskedBlindDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void FeedButton(const SDL_MouseButtonEvent& event) {
    constexpr Uint8 BUTTONS[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    for (int button = 0; button < std::ssize(BUTTONS); ++button) {
        if (BUTTONS[button] == event.button) InputFeed::Current().MouseButton(button, event.state == SDL_PRESSED);
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [symbol, key] : KEYS) {
        if (symbol == event.keysym.sym) InputFeed::Current().Key(key, event.state == SDL_PRESSED);
    }
}

}  // namespace

void Window::Open() {
    Window& window = Current();
    if (std::exchange(window.m_IsOpen, true)) return;
    if (const DisplayMode display = Platform::Current().display; display != DisplayMode::None) {
        window.CreateContext(display == DisplayMode::Offscreen);
    }
    RenderSystem::Current();
    FrameLoop::At(FramePhase::Input).Add(&window, &Window::BeginFrame);
    FrameLoop::At(FramePhase::Present).Add(&window, &Window::Present);
}

Window& Window::Current() {
    return AppState<Window>();
}

Window::Window() : m_ScreenSize(PlatformSize()) {}

Window::~Window() {
    m_Gpu.reset();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_HasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::CreateContext(bool isOffscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // EGL reports a broken or missing driver as an error; GLX makes Xlib end the process with a protocol error
    // before the game can say what is wrong. It also serves X servers that lack the GLX extension.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    m_HasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_HasVideo || (!isOffscreen && IsUnaskedBlindDriver())) {
        throw NotSupported("There is no display to open the game's window on: start it from a graphical desktop.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Vector2Int size = isOffscreen ? Vector2Int(1, 1) : FirstWindowSize();
    m_Window = SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        throw NotSupported(fmt::format("The game needs a graphics driver with OpenGL ES 3.0 ({}).", SDL_GetError()));
    }

    m_Gpu = std::make_unique<Gpu>();
    if (isOffscreen) return m_Gpu->UseOffscreen(m_ScreenSize.x, m_ScreenSize.y);
    m_IsOnDesktop = true;
    SDL_SetWindowMinimumSize(m_Window, MINIMUM_WIDTH, MINIMUM_WIDTH * size.y / size.x);
    SDL_GL_SetSwapInterval(1);
    SetIcon();
    FitScreen();
}

void Window::FitScreen() {
    SDL_GetWindowSize(m_Window, &m_WindowPoints.x, &m_WindowPoints.y);
    SDL_GL_GetDrawableSize(m_Window, &m_WindowPixels.x, &m_WindowPixels.y);
    const Vector2Int size = FitInto(PlatformSize(), m_WindowPixels);
    const Vector2Int corner = (m_WindowPixels - size) / 2;
    m_Gpu->UseWindow({corner.x, corner.y, size.x, size.y});
    if (std::exchange(m_ScreenSize, size) != size) Resized.Raise();
}

void Window::ResizeOffscreen(Vector2Int size) {
    if (m_IsOnDesktop) return;
    // A window on a desktop keeps the density of the platform's phone, however large it grows.
    Platform::Current().dpi = Screen::Dpi();
    Platform::Current().screenWidth = size.x;
    Platform::Current().screenHeight = size.y;
    if (m_Gpu) m_Gpu->UseOffscreen(size.x, size.y);
    if (std::exchange(m_ScreenSize, size) != size) Resized.Raise();
}

Vector2 Window::ToScreen(Vector2 fraction) const {
    return Vector2(fraction.x, 1 - fraction.y) * Vector2(m_WindowPixels) - Vector2((m_WindowPixels - m_ScreenSize) / 2);
}

void Window::Minimize() {
    if (m_IsOnDesktop) SDL_MinimizeWindow(m_Window);
}

void Window::SetStaysAwake(bool staysAwake) {
    m_StaysAwake = staysAwake;
    if (m_IsOnDesktop) staysAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::BeginFrame() {
    for (SDL_Event event; m_IsOnDesktop && SDL_PollEvent(&event);) HandleEvent(event);
    InputFeed::Current().Advance(Time::RealtimeSinceStartup());
}

void Window::Present() {
    // An offscreen frame is handed on as a swap hands one on. Otherwise a software renderer keeps gathering the
    // commands of every frame since the last read, with their memory: 2 GB in a minute of play at 540 x 960.
    if (!m_IsOnDesktop) return m_Gpu ? m_Gpu->Flush() : void();
    // A swap leaves the back buffer undefined, so a held screen keeps its picture only by not being swapped.
    if (!m_IsMinimized && !RenderSystem::Current().IsScreenHeld()) SDL_GL_SwapWindow(m_Window);
    Pace();
}

// The swap waits for the display where the driver can. This keeps the pace where it cannot, or where less is wanted.
void Window::Pace() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode);
    int rate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
    if (Application::TargetFrameRate() > 0) rate = std::min(rate, Application::TargetFrameRate());

    const auto now = std::chrono::steady_clock::now();
    const auto period = std::chrono::nanoseconds(static_cast<int>(1e9 / (rate + PACE_SLACK)));
    m_FrameDue = std::max(m_FrameDue + period, now);
    std::this_thread::sleep_until(m_FrameDue);
}

void Window::SetIcon() {
    const Ref<Texture> icon = Resources::Load<Texture>("Textures/WindowIcon");
    if (!icon) return;
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormat(0, icon->Width(), icon->Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    const Image& image = icon->Pixels();
    auto* pixel = static_cast<Color32*>(surface->pixels);
    for (int y = surface->h - 1; y >= 0; --y) {
        for (int x = 0; x < surface->w; ++x) *pixel++ = image.GetPixel(x, y);
    }
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::HandleEvent(const SDL_Event& event) {
    InputFeed& feed = InputFeed::Current();
    const auto finger = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    const auto mouse = [&](int x, int y) { return ToScreen((Vector2(x, y) + 0.5f) / Vector2(m_WindowPoints)); };
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_MOUSEMOTION: return feed.MouseMove(mouse(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
        case SDL_FINGERDOWN:
            // A touchpad reports fingers too, which are not on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            return feed.FingerDown(event.tfinger.fingerId, finger());
        case SDL_FINGERMOTION: return feed.FingerMove(event.tfinger.fingerId, finger());
        case SDL_FINGERUP: return feed.FingerUp(event.tfinger.fingerId, finger());
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return feed.Text(event.text.text);
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: InputFeed::Current().ReleaseAll(); return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            m_IsMinimized = kind == SDL_WINDOWEVENT_MINIMIZED;
            RenderSystem::Current().SetScreenHidden(m_IsMinimized);
            return Application::SetPaused(m_IsMinimized);
    }
}

}  // namespace Engine
