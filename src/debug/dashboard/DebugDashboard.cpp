/*
 * Opens and closes a canvas of debug panels from a button and passes each change on to the panels.
 * Awake either sets the dashboard up or, without the debug tools, hides and destroys it. ClearUI
 * undoes SetupUI, at the latest from OnDestroy. The button handler and Update share a tap count
 * and a timer, which decide when Toggle runs.
 */
#include "debug/dashboard/DebugDashboard.h"

#include "core/touch/TouchBlocker.h"
#include "debug/DebugTools.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(SubDashboard, Engine::Component);
ENGINE_CLASS(DebugDashboard, Engine::Component);

void DebugDashboard::Describe(Fields<DebugDashboard>& fields) {
    fields.Optional("m_ToggleDashboardButton", &DebugDashboard::m_ToggleDashboardButton);
    fields.Optional("m_TouchBlocker", &DebugDashboard::m_TouchBlocker);
    fields.Optional("m_UICanvas", &DebugDashboard::m_UICanvas);
    fields.Optional("m_SubDashboards", &DebugDashboard::m_SubDashboards);
}

void DebugDashboard::Awake() {
    if (DebugTools::Enabled()) {
        SetupUI();
    } else {
        // Put away at once: it goes only at the frame's end, and the frame that loads a screen is drawn before that.
        GetGameObject()->SetActive(false);
        Destroy(GetGameObject());
    }
}

void DebugDashboard::OnDestroy() {
    ClearUI();
}

void DebugDashboard::SetupUI() {
    m_Cleared = false;
    m_ShowDashboard = false;
    // Inactive children are searched too, since the canvas is switched off while the dashboard is
    // closed.
    if (!m_UICanvas) m_UICanvas = GetComponentInChildren<Canvas>(Search::IncludeInactive);
    if (m_UICanvas) m_UICanvas->GetGameObject()->SetActive(false);
    if (m_ToggleDashboardButton) {
        // Removing first keeps a second SetupUI from registering the handler twice, which would
        // count one tap as two.
        m_ToggleDashboardButton->ButtonFiredResponse.Remove(this, &DebugDashboard::OnToggleButtonFired);
        m_ToggleDashboardButton->ButtonFiredResponse.Add(this, &DebugDashboard::OnToggleButtonFired);
    }
    if (m_TouchBlocker) m_TouchBlocker->GetGameObject()->SetActive(false);
    for (const Ref<SubDashboard>& dashboard : m_SubDashboards) {
        if (dashboard) dashboard->SetupUI();
    }
}

void DebugDashboard::ClearUI() {
    // Lets one call through until SetupUI resets the flag. The flag starts false, so a dashboard
    // destroyed without any set-up still clears its panels, and their ClearUI must cope with that.
    if (m_Cleared) return;
    m_Cleared = true;
    m_ShowDashboard = false;
    if (m_UICanvas) m_UICanvas->GetGameObject()->SetActive(false);
    if (m_TouchBlocker) m_TouchBlocker->GetGameObject()->SetActive(false);
    if (m_ToggleDashboardButton) {
        m_ToggleDashboardButton->ButtonFiredResponse.Remove(this, &DebugDashboard::OnToggleButtonFired);
    }
    for (const Ref<SubDashboard>& dashboard : m_SubDashboards) {
        if (dashboard) dashboard->ClearUI();
    }
}

void DebugDashboard::Toggle() {
    m_ShowDashboard = !m_ShowDashboard;
    if (m_UICanvas) m_UICanvas->GetGameObject()->SetActive(m_ShowDashboard);
    if (m_TouchBlocker) m_TouchBlocker->GetGameObject()->SetActive(m_ShowDashboard);
    for (const Ref<SubDashboard>& dashboard : m_SubDashboards) {
        // Panels are told last, when the canvas and the blocker have already switched.
        if (dashboard) dashboard->OnToggle(m_ShowDashboard);
    }
}

void DebugDashboard::OnToggleButtonFired() {
    ++m_NumTaps;
    m_TimeSinceLastTap = 0;
    if (m_NumTaps >= TAPS_TO_TOGGLE) {
        Toggle();
        m_NumTaps = 0;
    }
}

void DebugDashboard::UpdateTapTime(float unscaledDeltaTime) {
    if (m_NumTaps <= 0) return;
    m_TimeSinceLastTap += unscaledDeltaTime;
    // At steps of 0.1 the sum passes 0.25 on the third, and the count starts over.
    if (m_TimeSinceLastTap > MAX_TAP_INTERVAL) {
        m_NumTaps = 0;
        m_TimeSinceLastTap = 0;
    }
}

void DebugDashboard::Update() {
    UpdateTapTime(Time::UnscaledDeltaTime());
}
