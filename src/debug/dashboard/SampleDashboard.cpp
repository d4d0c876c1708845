/*
 * Wires a set of canvas controls to handlers that report through Show. SetupUI attaches the
 * handlers with this dashboard as their owner, and ClearUI takes them off again by that owner, so
 * a control added to one needs its counterpart in the other. The control references are optional
 * fields, and the code here tests them before touching a control directly.
 */
#include "debug/dashboard/SampleDashboard.h"

#include <fmt/format.h>

#include "debug/dashboard/DebugDashboardUtility.h"
#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Controls.h"

using namespace Engine;

ENGINE_CLASS(SampleDashboard, DebugDashboard);

void SampleDashboard::Describe(Fields<SampleDashboard>& fields) {
    fields.Optional("m_SampleInput", &SampleDashboard::m_SampleInput);
    fields.Optional("m_SampleDropdown", &SampleDashboard::m_SampleDropdown);
    fields.Optional("m_SampleSlider", &SampleDashboard::m_SampleSlider);
    fields.Optional("m_SampleSliderInput", &SampleDashboard::m_SampleSliderInput);
    fields.Optional("m_SampleToggle", &SampleDashboard::m_SampleToggle);
    fields.Optional("m_SampleButton", &SampleDashboard::m_SampleButton);
    fields.Optional("m_OutputText", &SampleDashboard::m_OutputText);
}

// Without a label the text is dropped, so the controls work the same on a panel that has no
// output.
void SampleDashboard::Show(std::string_view text) {
    if (m_OutputText) m_OutputText->SetText(text);
}

void SampleDashboard::SetupUI() {
    DebugDashboard::SetupUI();
    if (m_SampleInput) {
        m_SampleInput->SetInteractable(true);
        m_SampleInput->ValueChanged.Add(this, [this](const std::string& text) { Show(text); });
        m_SampleInput->SetValidator(DebugDashboardUtility::OnNameInputValidateInput);
    }
    // The handler turns the index back into its text through the dropdown's own list: with the
    // three options in this order, index 1 shows "Option 2". An index outside the list makes at()
    // throw.
    DebugDashboardUtility::LoadDropdown(m_SampleDropdown, {"Option 1", "Option 2", "Option 3"}, "Option 1",
                                        {this, [this](int index) { Show(m_SampleDropdown->Options().at(index)); }});
    // The slider and its text field are tied both ways: each handler is given the other control as
    // well as the new value. The label gets the plain float, not the "#.##" form, so 0.125 reads
    // "0.125".
    DebugDashboardUtility::LoadSlider(
        m_SampleSlider,
        {this,
         [this](float value) {
             DebugDashboardUtility::OnSliderValueChanged(value, m_SampleSliderInput, "#.##");
             Show(fmt::format("{}", value));
         }},
        m_SampleSliderInput, {this, [this](const std::string& text) {
                                  // The label shows the number the utility returns, not the text
                                  // as typed.
                                  const float value = DebugDashboardUtility::OnInputValueChanged(
                                      text, m_SampleSlider, m_SampleSliderInput, "#.##");
                                  Show(fmt::format("{}", value));
                              }});
    if (m_SampleToggle) {
        m_SampleToggle->SetInteractable(true);
        m_SampleToggle->ValueChanged.Add(this, [this](bool isOn) { Show(isOn ? "Toggle: True" : "Toggle: False"); });
    }
    if (m_SampleButton) m_SampleButton->Click.Add(this, [this] { Show("Button clicked"); });
}

void SampleDashboard::ClearUI() {
    DebugDashboard::ClearUI();
    if (m_SampleInput) {
        m_SampleInput->SetInteractable(false);
        // Removal goes by owner, since the lambda added in SetupUI was not kept and could not be
        // named here.
        m_SampleInput->ValueChanged.RemoveAll(this);
        m_SampleInput->SetValidator(nullptr);
    }
    DebugDashboardUtility::ClearDropdown(m_SampleDropdown, true);
    DebugDashboardUtility::ClearSlider(m_SampleSlider, m_SampleSliderInput);
    if (m_SampleToggle) {
        m_SampleToggle->SetInteractable(false);
        m_SampleToggle->ValueChanged.RemoveAll(this);
    }
    if (m_SampleButton) m_SampleButton->Click.RemoveAll(this);
}
