#pragma once

#include <string>

#include "core/patterns/SingletonComponent.h"

/// The switch and text styles that the immediate-mode debug overlays share. Readers reach it through Instance, which
/// makes it on first use. A shipped build keeps the overlays off whatever is saved; a build with the debug tools
/// reads the switch from the save key DEBUG_GUI_ON_KEY.
class DebugGUI final : public SingletonComponent<DebugGUI> {
public:
    static constexpr float LINE_HEIGHT = 40.0f;
    static constexpr const char* DEBUG_GUI_ON_KEY = "DEBUG_GUI_ON_KEY";

    enum class eAlignment { UpperLeft, MiddleLeft, MiddleRight };

    /// A text style for the overlay's controls; each read gives a fresh copy to change at will.
    struct Style {
        float fontSize = 0;  // 0 for the overlay's own size
        bool bold = false;
        bool wordWrap = false;
        eAlignment alignment = eAlignment::UpperLeft;
    };

    static bool IsGUIOn();
    static float ScreenMultiplier() { return 2.0f; }
    static Style ButtonStyle() { return {32.0f, true, true, eAlignment::UpperLeft}; }
    static Style LabelStyle() { return {32.0f, false, true, eAlignment::MiddleLeft}; }
    static Style TextFieldStyle() { return {0.0f, true, false, eAlignment::MiddleRight}; }

    const std::string& SeededRandomSeed() const { return m_SeededRandomSeed; }
    /// Turns the overlays on or off in a build with the debug tools, and saves the choice.
    void SetGUIOn(bool isOn);

protected:
    void Initialize() override;

private:
    bool m_IsGUIOn = false;
    std::string m_SeededRandomSeed;
};
