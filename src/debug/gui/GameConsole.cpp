/*
 * Collects log lines and shows them in an ImGui window. The static log calls append to state kept
 * for the whole application, so they work with no console alive. A living console listens for
 * ended touches, which can open it, and for the immediate-mode frame, in which DrawPass draws the
 * lines and decides whether the game hears touches. Whoever hides or destroys the console has to
 * hand the touches back, as no later pass will.
 */
#include "debug/gui/GameConsole.h"

#include <imgui.h>

#include <algorithm>

#include "core/logging/DisplayDebugButtons.h"
#include "core/touch/TouchManager.h"
#include "engine/base/AppState.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Screen.h"

using namespace Engine;

ENGINE_CLASS(GameConsole, SingletonComponent<GameConsole>);

namespace {

/// Shared by every console of the application, as its lines outlive the scene that showed them.
struct ConsoleState {
    // Grows with each logged line until "Clear Console" empties it.
    std::vector<GameConsole::LogEvent> contents;
    bool showConsole = false;
    bool scrollToEnd = false;
    bool disabledTouches = false;
    float scrollBarWidth = 0;
    // Position and size are copied back from ImGui after each drawn window, so the pointer test
    // follows a window the tester has moved or resized.
    ImVec2 windowPosition;
    ImVec2 windowSize;
    Ref<EventSystem> currentEventSystem;
};

ConsoleState& Console() {
    return AppState<ConsoleState>();
}

ImVec4 LevelColour(GameConsole::eLevel level) {
    switch (level) {
        case GameConsole::eLevel::ERROR: return {1, 0, 0, 1};
        case GameConsole::eLevel::WARNING: return {1, 0.92f, 0.016f, 1};
        case GameConsole::eLevel::SUCCESS: return {0, 1, 0, 1};
        // Info leaves the switch and takes the white below.
        case GameConsole::eLevel::INFO: break;
    }
    return {1, 1, 1, 1};
}

}  // namespace

void GameConsole::Initialize() {
    SingletonComponent::Initialize();
    ConsoleState& state = Console();
    const float width = float(Screen::Width()), height = float(Screen::Height());
    // On a 1300 by 2600 screen the window is 1000 by 2000, placed at x 150 and y 100, with a
    // scroll bar 65 wide.
    state.windowSize = {width / 1.3f, height / 1.3f};
    state.windowPosition = {(width - state.windowSize.x) / 2, 100};
    state.scrollBarWidth = width * 0.05f;
    TouchManager::Instance()->OnTouchEnded.Add(this, &GameConsole::OnTouchEnded);
    ImmediateGui::Frame().Add(this, &GameConsole::DrawPass);
}

void GameConsole::OnDestroy() {
    // Must come before the console goes, or the game and the canvases would stay deaf to touches.
    if (Console().disabledTouches) GiveTouchesBack();
    if (!TouchManager::IsInstanceNull()) TouchManager::Instance()->OnTouchEnded.RemoveAll(this);
    ImmediateGui::Frame().RemoveAll(this);
    SingletonComponent::OnDestroy();
}

bool GameConsole::ShowConsole() {
    return Console().showConsole;
}

void GameConsole::SetShowConsole(bool show) {
    Console().showConsole = show;
}

const std::vector<GameConsole::LogEvent>& GameConsole::Contents() const {
    return Console().contents;
}

bool GameConsole::DisabledTouches() const {
    return Console().disabledTouches;
}

void GameConsole::Log(std::string_view text, eLevel level) {
    Console().contents.push_back({std::string(text), level});
    // Only a request: it stays set while the console is closed, so the next opening lands on the
    // newest line.
    Console().scrollToEnd = true;
}

void GameConsole::OnTouchEnded(const TouchEvent& touch) {
    // Finger ids count from 0, so id 4 is the fifth finger down at once.
    if (touch.fingerId > 3) SetShowConsole(true);
}

// Runs on each drawn pass, so an open console sets both switches afresh every time. The flag tells
// Close and OnDestroy whether there is anything to undo.
void GameConsole::TakeTouches(bool take) {
    ConsoleState& state = Console();
    TouchManager::Instance()->SetIsHandlingTouches(!take);
    if (state.currentEventSystem) state.currentEventSystem->SetEnabled(!take);
    state.disabledTouches = take;
}

void GameConsole::GiveTouchesBack() {
    TakeTouches(false);
}

void GameConsole::Close() {
    // Once hidden, DrawPass returns before it reaches TakeTouches, so the touches are given back
    // here.
    if (Console().disabledTouches) GiveTouchesBack();
    SetShowConsole(false);
}

void GameConsole::DrawPass() {
    ConsoleState& state = Console();
    // Two screens may each hold a console; the lines are shared, so only the newest draws them.
    if (!DisplayDebugButtons::DisplayDebugButton() || !state.showConsole || Instance().Get() != this) return;
    // Remembered before it is first disabled, so the same event system is the one enabled again.
    if (!state.currentEventSystem) state.currentEventSystem = EventSystem::Current();

    const ImVec2 pointer = ImGui::GetIO().MousePos;
    // Tests against the rectangle stored by the previous pass, borders included.
    const bool over = pointer.x >= state.windowPosition.x && pointer.x <= state.windowPosition.x + state.windowSize.x &&
                      pointer.y >= state.windowPosition.y && pointer.y <= state.windowPosition.y + state.windowSize.y;
    TakeTouches(over);

    // The shorter side sets the text size in either orientation: 1300 gives 32.5.
    const float fontSize = std::min(float(Screen::Width()), float(Screen::Height())) / FONT_SCALE;
    // Applied only when the window appears; setting it on each pass would undo the tester's
    // dragging.
    ImGui::SetNextWindowPos(state.windowPosition, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(state.windowSize, ImGuiCond_Appearing);
    ImGui::SetNextWindowBgAlpha(0.7f);
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, state.scrollBarWidth);
    if (ImGui::Begin("Game Logs", nullptr, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) {
        ImGui::SetWindowFontScale(fontSize / ImGui::GetFontSize() * ImGui::GetIO().FontGlobalScale);
        if (ImGui::Button("Clear Console")) state.contents.clear();
        ImGui::SameLine();
        bool close = ImGui::Button("Close");
        ImGui::BeginChild("##Lines");
        for (const LogEvent& entry : state.contents) {
            ImGui::PushStyleColor(ImGuiCol_Text, LevelColour(entry.level));
            // The line goes in as an argument, so a percent sign in it is not read as a format.
            ImGui::TextWrapped("%s", entry.log.c_str());
            ImGui::PopStyleColor();
        }
        // The flag is used up here, so the tester can scroll back freely until another line
        // arrives.
        if (std::exchange(state.scrollToEnd, false)) ImGui::SetScrollHereY(1.0f);
        ImGui::EndChild();
        // Read after EndChild, when the outer window is current again; earlier, these calls would
        // report the child's rectangle.
        state.windowPosition = ImGui::GetWindowPos();
        state.windowSize = ImGui::GetWindowSize();
        if (close) Close();
    }
    // ImGui wants End even when Begin returned false, so this stands outside the test.
    ImGui::End();
    ImGui::PopStyleVar();
}
