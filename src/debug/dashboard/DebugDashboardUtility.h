#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace Engine {
class Dropdown;
class InputField;
class Slider;
}  // namespace Engine

/// The control functions that the dashboard's panels share: they fill, bind and clear dropdowns, sliders and the
/// text inputs beside them. Each does nothing for a control that is missing.
namespace DebugDashboardUtility {

/// One letter, digit, underscore or hyphen.
inline constexpr const char* NAME_REGEX = "^[a-zA-Z\\d_\\-]";

void LoadDropdown(const Engine::Ref<Engine::Dropdown>& dropdown, std::vector<std::string> options,
                  std::string_view defaultOption, const Engine::Action<int>& onSet = nullptr);
/// Selects the first option of exactly that text, or the first one, and tells `onSet` once.
void SetDefaultDropdownOption(const Engine::Ref<Engine::Dropdown>& dropdown, std::string_view defaultOption,
                              const Engine::Action<int>& onSet = nullptr);
void ClearDropdown(const Engine::Ref<Engine::Dropdown>& dropdown, bool disable);

void LoadSlider(const Engine::Ref<Engine::Slider>& slider, const Engine::Action<float>& onSliderChanged,
                const Engine::Ref<Engine::InputField>& input, const Engine::Action<const std::string&>& onInputChanged);
void ClearSlider(const Engine::Ref<Engine::Slider>& slider, const Engine::Ref<Engine::InputField>& input);

/// Writes the value into the field with a pattern such as "#.##" or "0.0".
void OnSliderValueChanged(float value, const Engine::Ref<Engine::InputField>& inputField,
                          std::string_view decimalFormat);
/// Moves the slider to the typed number, within its range, and answers the number as typed.
float OnInputValueChanged(std::string_view text, const Engine::Ref<Engine::Slider>& slider,
                          const Engine::Ref<Engine::InputField>& inputField, std::string_view decimalFormat);
/// A validator for name fields: the character, or 0 to refuse it.
char32_t OnNameInputValidateInput(const std::u32string& text, int charIndex, char32_t addedChar);

/// The number in the text, 0 when it is negative or no number.
float ParseFloat(std::string_view text);
int ParseInt(std::string_view text);
/// A number written with a pattern of '0' (always shown) and '#' (shown when it counts) digits.
std::string FormatNumber(float value, std::string_view pattern);

}  // namespace DebugDashboardUtility
