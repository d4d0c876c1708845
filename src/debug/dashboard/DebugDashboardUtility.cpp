/*
 * Connects the controls of debug panels to callbacks and converts between typed text and numbers.
 * The load functions enable a control and add handlers without removing earlier ones, so clear a
 * control before loading it again. A slider and its input field work as a pair:
 * OnSliderValueChanged writes the number through FormatNumber, and OnInputValueChanged reads it
 * back through ParseFloat.
 */
#include "debug/dashboard/DebugDashboardUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include "core/logging/Detavix.h"
#include "engine/canvas/Controls.h"

using namespace Engine;

namespace DebugDashboardUtility {

void LoadDropdown(const Ref<Dropdown>& dropdown, std::vector<std::string> options, std::string_view defaultOption,
                  const Action<int>& onSet) {
    if (!dropdown) return;
    dropdown->SetInteractable(true);
    dropdown->SetOptions(std::move(options));
    SetDefaultDropdownOption(dropdown, defaultOption, onSet);
    // Added after the default is chosen, so during set-up this handler hears of the choice through
    // the direct call alone.
    if (onSet) dropdown->ValueChanged.Add(onSet);
}

void SetDefaultDropdownOption(const Ref<Dropdown>& dropdown, std::string_view defaultOption, const Action<int>& onSet) {
    if (!dropdown) return;
    int index = 0;
    if (!defaultOption.empty()) {
        const auto& options = dropdown->Options();
        const auto found = std::find(options.begin(), options.end(), defaultOption);
        if (found != options.end()) index = int(found - options.begin());
    }
    dropdown->SetValueWithoutNotify(index);
    // An empty or unknown default gives index 0, and the call is made even when the list is empty,
    // so 0 does not prove that an option exists.
    if (onSet) onSet(index);
}

void ClearDropdown(const Ref<Dropdown>& dropdown, bool disable) {
    if (!dropdown) return;
    if (disable) dropdown->SetInteractable(false);
    // Handlers go before the options, so emptying the list cannot reach them. This drops every
    // handler, not only the one from LoadDropdown.
    dropdown->ValueChanged.Clear();
    dropdown->SetOptions({});
}

void LoadSlider(const Ref<Slider>& slider, const Action<float>& onSliderChanged, const Ref<InputField>& input,
                const Action<const std::string&>& onInputChanged) {
    if (slider) {
        slider->SetInteractable(true);
        slider->ValueChanged.Add(onSliderChanged);
    }
    if (input) {
        input->SetInteractable(true);
        input->ValueChanged.Add(onInputChanged);
    }
}

void ClearSlider(const Ref<Slider>& slider, const Ref<InputField>& input) {
    if (slider) {
        slider->SetInteractable(false);
        slider->ValueChanged.Clear();
    }
    if (input) {
        input->SetInteractable(false);
        input->ValueChanged.Clear();
    }
}

void OnSliderValueChanged(float value, const Ref<InputField>& inputField, std::string_view decimalFormat) {
    if (inputField) inputField->SetText(FormatNumber(value, decimalFormat));
}

float OnInputValueChanged(std::string_view text, const Ref<Slider>& slider, const Ref<InputField>&, std::string_view) {
    if (!slider) {
        Detavix::LogError("Could not update slider with input value.");
        return 0;
    }
    const float value = ParseFloat(text);
    slider->SetValue(std::clamp(value, slider->MinValue(), slider->MaxValue()));
    // With a slider from 0 to 10, "25" moves it to 10 but returns 25.
    return value;
}

char32_t OnNameInputValidateInput(const std::u32string&, int, char32_t addedChar) {
    static const std::regex name(NAME_REGEX);
    // The cast below would cut a larger code point: 321 could turn into 65, the letter A, and
    // pass.
    if (addedChar > 127) return 0;
    const std::string added(1, char(addedChar));
    return std::regex_search(added, name) ? addedChar : 0;
}

namespace {

// std::from_chars takes neither leading spaces nor a plus sign, so they go first. All that is left
// must be the number: " 12 " gives 12, but "12x" or a value beyond the type's range gives 0. "inf"
// and "nan" do parse as floats, hence the test for finite values.
template <class T>
T Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return T{};
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return T{};
    }
    return std::max(value, T{});
}

}  // namespace

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

// Rounds to as many decimals as the pattern has places, then strips the zeros that '#' leaves
// optional. With "#.##", 0.5 goes from "0.50" to "0.5" to ".5", and 3 from "3.00" to "3"; with
// "0.0", 3 stays "3.0".
std::string FormatNumber(float value, std::string_view pattern) {
    const size_t point = pattern.find('.');
    const std::string_view whole = pattern.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const int shown = int(std::count(fraction.begin(), fraction.end(), '0'));
    const int decimals = int(fraction.size());

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
    std::string text = buffer;
    if (const size_t dot = text.find('.'); dot != std::string::npos) {
        size_t keep = text.size();
        while (keep > dot + 1 + size_t(shown) && text[keep - 1] == '0') --keep;
        if (keep == dot + 1) --keep;
        text.resize(keep);
    }
    // A pattern without a '0' before the point leaves out a lone zero there.
    const bool negative = !text.empty() && text.front() == '-';
    const size_t start = negative ? 1 : 0;
    if (whole.find('0') == std::string_view::npos && text.compare(start, 1, "0") == 0 &&
        (text.size() == start + 1 || text[start + 1] == '.')) {
        text.erase(start, 1);
        // With "#.##", -0.001 has shrunk from "-0.00" to "-0" and now to a bare sign, which is
        // dropped; like 0 itself, it gives empty text.
        if (negative && text.size() == 1) text.clear();
    }
    return text;
}

}  // namespace DebugDashboardUtility
