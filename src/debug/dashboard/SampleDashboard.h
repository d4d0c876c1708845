#pragma once

#include "debug/dashboard/DebugDashboard.h"

namespace Engine {
class Button;
class CanvasLabel;
class Dropdown;
class InputField;
class Slider;
class Toggle;
}  // namespace Engine

/// A dashboard with one control of each kind, each writing what it did to one label: the pattern for new panels.
class SampleDashboard final : public DebugDashboard {
public:
    static void Describe(Engine::Fields<SampleDashboard>& fields);

    void SetupUI() override;
    void ClearUI() override;

private:
    void Show(std::string_view text);

    Engine::Ref<Engine::InputField> m_SampleInput;
    Engine::Ref<Engine::Dropdown> m_SampleDropdown;
    Engine::Ref<Engine::Slider> m_SampleSlider;
    Engine::Ref<Engine::InputField> m_SampleSliderInput;
    Engine::Ref<Engine::Toggle> m_SampleToggle;
    Engine::Ref<Engine::Button> m_SampleButton;
    Engine::Ref<Engine::CanvasLabel> m_OutputText;
};
