/*
 * Adjusts colours and converts them to and from text. The four adjustments turn the colour into
 * HSL, move one channel and let the implicit conversion turn the result back into RGB. The Color32
 * overloads go through Color, so the arithmetic exists once.
 */
#include "core/colors/ColorExtensions.h"

#include "core/colors/HSLColor.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

using namespace Engine;

namespace ColorExtensions {

// The weights add up to 0.99, so white becomes a grey of 0.99.
Color ToLuminosity(Color color) {
    const float luminosity = 0.21f * color.r + 0.71f * color.g + 0.07f * color.b;
    return {luminosity, luminosity, luminosity, color.a};
}

// A lightness of 0.5 with an amount of 0.2 becomes 0.6. The interpolation is unclamped, but
// HSLColor clamps what it is given, so an amount of 2 ends at 1.
Color Lighten(Color color, float amount) {
    const HSLColor hsl = color;
    return HSLColor(hsl.h(), hsl.s(), Mathf::LerpUnclamped(hsl.l(), 1.0f, amount), hsl.a());
}

Color Darken(Color color, float amount) {
    const HSLColor hsl = color;
    return HSLColor(hsl.h(), hsl.s(), Mathf::LerpUnclamped(hsl.l(), 0.0f, amount), hsl.a());
}

// A grey has hue 0 in HSL, so raising its saturation tints it red.
Color Saturate(Color color, float amount) {
    const HSLColor hsl = color;
    return HSLColor(hsl.h(), Mathf::LerpUnclamped(hsl.s(), 1.0f, amount), hsl.l(), hsl.a());
}

Color Desaturate(Color color, float amount) {
    const HSLColor hsl = color;
    return HSLColor(hsl.h(), Mathf::LerpUnclamped(hsl.s(), 0.0f, amount), hsl.l(), hsl.a());
}

Color32 Lighten(Color32 color, float amount) {
    return Color32::From(Lighten(static_cast<Color>(color), amount));
}

Color32 Darken(Color32 color, float amount) {
    return Color32::From(Darken(static_cast<Color>(color), amount));
}

Color Parse(std::string_view colorString) {
    std::string_view inner = colorString.substr(colorString.find('(') + 1);  // all of it when there is none
    // Drops the last character as the closing bracket without looking at it. The test is needed
    // because an empty view has nothing to remove.
    if (!inner.empty()) inner.remove_suffix(1);

    const std::vector<std::string> parts = Strings::Split(inner, ',');
    std::vector<float> channels;
    for (const std::string& part : parts) {
        if (const auto channel = TryParse<float>(part, NumberStyle::Any)) channels.push_back(*channel);
    }
    // Both counts matter, since unreadable parts are left out of the channels: "1,0,x,0,1" has
    // four readable channels but five parts.
    if (parts.size() == 4 && channels.size() == 4) return {channels[0], channels[1], channels[2], channels[3]};

    Log::Warning("Invalid color from parsing: {} returning white instead.", colorString);
    return Color::White;
}

Color FromHex(std::string_view hex, float alpha) {
    // Eight digits end here too, as alpha comes from the argument and not from the text.
    if (hex.size() != 6) {
        Log::Error("ColorExtensions FromHex: string passed in is not 6 characters long!");
        return Color::Clear;
    }
    const std::optional<Color> color = Color::TryParse(hex);
    if (!color) throw FormatException(fmt::format("\"{}\" is not hexadecimal.", hex));
    return color->WithAlpha(alpha);
}

std::string ToHex(Color color) {
    // Clamping first keeps each channel within two digits: 1.5 gives FF, and 0.5 gives 127, or 7F.
    const auto byte = [](float channel) { return Mathf::ToInt(Mathf::Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace ColorExtensions
