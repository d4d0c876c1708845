#include "services/advertising/module/AdvertisementConsole.h"

#include <imgui.h>

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"

namespace Tavix::Advertisements {
namespace {

struct ConsoleState {
    bool drawConsole = false;     // recording
    bool showGUIConsole = false;  // drawing
    std::vector<AdvertisementConsole::AdvertisementEvent> contents;
    bool scrollToBottom = false;  // taken by the window's next pass
};

ConsoleState& State() {
    return Engine::AppState<ConsoleState>();
}

ImVec4 LevelColour(AdvertisementConsole::eLevel level) {
    switch (level) {
        case AdvertisementConsole::eLevel::ERROR: return {1.0f, 0.3f, 0.3f, 1.0f};
        case AdvertisementConsole::eLevel::WARNING: return {1.0f, 0.9f, 0.2f, 1.0f};
        case AdvertisementConsole::eLevel::SUCCESS: return {0.3f, 0.9f, 0.4f, 1.0f};
        case AdvertisementConsole::eLevel::INFO: break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace

ENGINE_CLASS(AdvertisementConsole, GUIWindow);
ENGINE_CLASS(ToggleAdvertisementConsoleButton, Engine::Component);

void AdvertisementConsole::Awake() {
    GUIWindow::Awake();
    RefreshConsole();
}

void AdvertisementConsole::OnEnable() {
    GUIWindow::OnEnable();
    ScrollToBottom();
}

void AdvertisementConsole::DrawConsoleWindow(int windowId) {
    GUIWindow::DrawConsoleWindow(windowId);
    if (ImGui::Button("Clear")) ClearConsole();
    for (const char* filter : {"All", "SUCCESS", "INFO", "WARNING", "ERROR"}) {
        ImGui::SameLine();
        if (ImGui::Button(filter)) ApplyFilter(filter, true);
    }
    ImGui::BeginChild("##Lines");
    for (const AdvertisementEvent& entry : State().contents) {
        if (entry.isVisible) ImGui::TextColored(LevelColour(entry.level), "%s", entry.log.c_str());
    }
    if (std::exchange(State().scrollToBottom, false)) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
}

void AdvertisementConsole::LogMessage(eLevel level, const std::string& text) {
    if (!State().drawConsole) return;
    State().contents.push_back({text, level, true});
    RefreshConsole();
}

void AdvertisementConsole::RefreshConsole() {
    if (static_cast<int>(State().contents.size()) > MAX_ENTRIES) State().contents.clear();
    ScrollToBottom();
}

void AdvertisementConsole::ScrollToBottom() {
    State().scrollToBottom = true;
}

void AdvertisementConsole::ClearConsole() {
    State().contents.clear();
    RefreshConsole();
}

void AdvertisementConsole::ApplyFilter(const std::string& toggleName, bool isOn) {
    for (AdvertisementEvent& entry : State().contents) {
        entry.isVisible = isOn && (toggleName == "All" || toggleName == Engine::EnumName(entry.level));
    }
    RefreshConsole();
}

void AdvertisementConsole::ToggleGUIConsole(bool show) {
    State().showGUIConsole = show;
}

bool AdvertisementConsole::ShowGUIConsole() {
    return State().showGUIConsole;
}

bool AdvertisementConsole::IsRecording() {
    return State().drawConsole;
}

void AdvertisementConsole::SetRecording(bool isRecording) {
    State().drawConsole = isRecording;
}

const std::vector<AdvertisementConsole::AdvertisementEvent>& AdvertisementConsole::Contents() {
    return State().contents;
}

}  // namespace Tavix::Advertisements
