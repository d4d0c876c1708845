#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
}
class TouchBlocker;
class UIButton;

/// One panel of the debug dashboard, driving one game system. The dashboard sets it up, tells it when it opens or
/// closes, and clears it.
class SubDashboard : public Engine::Component {
public:
    SubDashboard() : Component(Passive{}) {}
    virtual void SetupUI() = 0;
    virtual void ClearUI() = 0;
    virtual void OnToggle(bool isOn) {}

protected:
    /// For a panel with a step of its own each frame.
    struct Updating {};
    explicit SubDashboard(Updating) {}
};

/// The developer overlay of a running game: a hidden button opens a canvas of panels, and a touch blocker keeps taps
/// from the game below while it is open. A shipped build destroys it as it wakes, so put nothing the game needs on
/// or under its object; a build with the debug tools sets it up instead.
class DebugDashboard : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugDashboard>& fields);

    static constexpr int TAPS_TO_TOGGLE = 1;
    static constexpr float MAX_TAP_INTERVAL = 0.25f;

    virtual void SetupUI();
    virtual void ClearUI();
    void Toggle();
    void OnToggleButtonFired();
    /// Forgets a counted tap once none has followed it for MAX_TAP_INTERVAL of real time.
    void UpdateTapTime(float unscaledDeltaTime);

    bool IsShowing() const { return m_ShowDashboard; }
    int NumTaps() const { return m_NumTaps; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<UIButton> m_ToggleDashboardButton;
    Engine::Ref<TouchBlocker> m_TouchBlocker;
    Engine::Ref<Engine::Canvas> m_UICanvas;
    std::vector<Engine::Ref<SubDashboard>> m_SubDashboards;
    bool m_ShowDashboard = false;
    int m_NumTaps = 0;
    float m_TimeSinceLastTap = 0;
    bool m_Cleared = false;
};
