/*
 * Converts colours to and from hue, saturation and value, and to and from hex text.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    // The channels share one curve, shifted by offset. At hue 0 red has sector 5, which clamps to
    // 0 and gives the full value; green (3) and blue (1) clamp to 1 and give value * (1 -
    // saturation).
    const auto channel = [&](float offset) {
        const float sector = Mathf::Repeat(offset + hue * 6.0f, 6.0f);
        return value * (1.0f - saturation * Mathf::Clamp01(std::min(sector, 4.0f - sector)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f)};
}

std::optional<Color> Color::TryParse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    std::string digits;
    // Short forms double each digit: "F80" becomes "FF8800", then "FF8800FF" with the opaque alpha
    // added.
    for (const char digit : text) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";
    if (digits.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return FromRgb(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and would divide by zero below.
    if (chroma <= 0.0f || value == 0.0f) return {0.0f, 0.0f, value};

    float sector = 4.0f + (r - g) / chroma;
    if (value == g) sector = 2.0f + (b - r) / chroma;
    // On a tie the later test wins. A negative sector, such as -0.5 between magenta and red, is
    // wrapped by Repeat to a hue of about 0.917.
    if (value == r) sector = (g - b) / chroma;
    return {Mathf::Repeat(sector / 6.0f, 1.0f), chroma / value, value};
}

std::string Color::ToHex() const {
    const Color32 bytes = Color32::From(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace Engine
