#include "services/advertising/module/AdvertisementConsole.h"

#include "engine/base/AppState.h"

namespace Tavix::Advertisements {
namespace {

struct ConsoleState {
    bool drawConsole = false;     // recording
    bool showGUIConsole = false;  // drawing
    std::vector<AdvertisementConsole::AdvertisementEvent> contents;
};

ConsoleState& State() {
    return Engine::AppState<ConsoleState>();
}

}  // namespace

void AdvertisementConsole::LogMessage(eLevel level, const std::string& text) {
    if (!State().drawConsole) return;
    State().contents.push_back({text, level, true});
    RefreshConsole();
}

void AdvertisementConsole::RefreshConsole() {
    if (static_cast<int>(State().contents.size()) > MAX_ENTRIES) ClearConsole();
}

void AdvertisementConsole::ClearConsole() {
    State().contents.clear();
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
