#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "services/advertising/module/GUIWindow.h"

namespace Tavix::Advertisements {

/// The framework's log of what its services answered, in a window of its own. Recording and drawing are off unless a
/// developer turns them on, so in a normal install it holds nothing and shows nothing.
class AdvertisementConsole final : public GUIWindow {
public:
    enum class eLevel { SUCCESS = 0, INFO = 1, WARNING = 2, ERROR = 3 };
    friend ENGINE_ENUM(eLevel, SUCCESS, INFO, WARNING, ERROR);

    struct AdvertisementEvent {
        std::string log;
        eLevel level = eLevel::INFO;
        bool isVisible = true;
    };

    static constexpr int MAX_ENTRIES = 200;

    static void LogMessage(eLevel level, const std::string& text);
    /// The services' reports; they are not kept.
    static void LogServiceResponse(eLevel level, const std::string& message) {}
    static void Load() {}
    static void SetToggleButtonVisibility(bool visible) {}

    /// Clears the list when it has grown past its limit, then shows the newest lines.
    static void RefreshConsole();
    /// The next pass of the window scrolls its lines to the bottom.
    static void ScrollToBottom();
    static void ClearConsole();
    /// A filter named after a level, or "All".
    static void ApplyFilter(const std::string& toggleName, bool isOn);
    static void ToggleGUIConsole(bool show);
    static bool ShowGUIConsole();
    static bool IsRecording();
    static void SetRecording(bool isRecording);
    static const std::vector<AdvertisementEvent>& Contents();

private:
    void Awake() override;
    void OnEnable() override;
    bool ShouldDraw() const override { return ShowGUIConsole(); }
    void DrawConsoleWindow(int windowId) override;
};

/// Stands in the console's scene where the button that shows it would be.
class ToggleAdvertisementConsoleButton final : public Engine::Component {};

}  // namespace Tavix::Advertisements
