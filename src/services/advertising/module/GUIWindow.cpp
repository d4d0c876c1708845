#include "services/advertising/module/GUIWindow.h"

#include <imgui.h>

#include "core/touch/TouchManager.h"
#include "engine/base/AppState.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Screen.h"

using namespace Engine;

namespace Tavix::Advertisements {
namespace {

struct WindowState {
    float fontSize = 16.0f;
    float windowWidth = 0.0f;
    float windowHeight = 0.0f;
    Rect windowRect;
    Ref<EventSystem> currentEventSystem;  // remembered on the first pass
};

WindowState& State() {
    return AppState<WindowState>();
}

}  // namespace

ENGINE_CLASS(GUIWindow, Component);

float GUIWindow::FontSize() {
    return State().fontSize;
}

void GUIWindow::Awake() {
    WindowState& state = State();
    state.windowWidth = static_cast<float>(Screen::Width()) / 1.3f;
    state.windowHeight = static_cast<float>(Screen::Height()) / 1.3f;
    state.windowRect = {(static_cast<float>(Screen::Width()) - state.windowWidth) / 2.0f, 100.0f, state.windowWidth,
                        state.windowHeight};
}

void GUIWindow::OnEnable() {
    ImmediateGui::Frame().Add(this, &GUIWindow::OnGUI);
}

void GUIWindow::OnDisable() {
    ImmediateGui::Frame().Remove(this, &GUIWindow::OnGUI);
    EnableTouches();
}

void GUIWindow::OnDestroy() {
    EnableTouches();
}

void GUIWindow::OnGUI() {
    if (!ShouldDraw()) return;
    WindowState& state = State();
    if (!state.currentEventSystem) state.currentEventSystem = EventSystem::Current();

    const ImVec2 pointer = ImGui::GetIO().MousePos;
    const Rect& rect = state.windowRect;
    const bool isOver = pointer.x >= rect.x && pointer.x <= rect.x + rect.width && pointer.y >= rect.y &&
                        pointer.y <= rect.y + rect.height;
    isOver ? DisableTouches() : EnableTouches();

    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    ImGui::SetNextWindowBgAlpha(0.7f);
    if (ImGui::Begin("##AdvertisementConsole", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize))
        DrawConsoleWindow(0);
    ImGui::End();
}

void GUIWindow::DrawConsoleWindow(int) {
    State().fontSize = static_cast<float>(std::min(Screen::Width(), Screen::Height())) / FONT_SCALE;
    ImGui::SetWindowFontScale(State().fontSize / ImGui::GetFontSize() * ImGui::GetIO().FontGlobalScale);
}

void GUIWindow::DisableTouches() {
    if (m_ConsoleTouchesEnabled) return;
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->SetIsHandlingTouches(false);
    if (const Ref<EventSystem> system = State().currentEventSystem) system->SetEnabled(false);
    m_ConsoleTouchesEnabled = true;
}

void GUIWindow::EnableTouches() {
    if (!m_ConsoleTouchesEnabled) return;
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->SetIsHandlingTouches(true);
    if (const Ref<EventSystem> system = State().currentEventSystem) system->SetEnabled(true);
    m_ConsoleTouchesEnabled = false;
}

}  // namespace Tavix::Advertisements
