#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

/// A corner button that wipes the player's cloud account, for testers starting afresh. It shows only where its
/// scene allows it and the "ShowDebug" preference allows debug buttons.
class TNCloudStorageDebugButtons final : public Engine::Component {
public:
    TNCloudStorageDebugButtons() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TNCloudStorageDebugButtons>& fields);

    static constexpr float BUTTON_WIDTH = 200.0f;
    static constexpr float BUTTON_HEIGHT = 50.0f;
    static constexpr const char* CLOSE_ACTION = "CLOSE";

    static void ShowMessageBox(const std::string& message, const std::string& title, bool isLocalized);
    /// What the button does.
    static void ResetCloudAccount();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DrawPass();

    Engine::Rect m_ButtonRect{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};
    bool m_ShowOnProdBuild = false;
};

// Stand where earlier tools were and do nothing.
class CloudStorageDebugButtons final : public Engine::Component {
public:
    CloudStorageDebugButtons() : Component(Passive{}) {}
};
class TelemetryConsole final : public Engine::Component {
public:
    TelemetryConsole() : Component(Passive{}) {}
};
class ToggleTelemetryConsoleButton final : public Engine::Component {
public:
    ToggleTelemetryConsoleButton() : Component(Passive{}) {}
};
class GUITelemetryTest final : public Engine::Component {
public:
    GUITelemetryTest() : Component(Passive{}) {}
};
