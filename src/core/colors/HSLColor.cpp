/*
 * Converts between RGB and HSL and averages colours in HSL. Hue is an angle, so the code wraps it
 * into one turn before storing it, and the averages treat it as a circle while the other channels
 * are mixed linearly.
 */
#include "core/colors/HSLColor.h"

#include <algorithm>
#include <vector>

using namespace Engine;

namespace {

// Rounding down rather than towards zero also brings negative angles into range: -30 becomes 330,
// and 360 becomes 0.
float WrapHue(float hue) {
    return hue - std::floor(hue / 360.0f) * 360.0f;
}

// One RGB channel as a function of hue: it rises over 0 to 60, stays high until 180, falls until
// 240 and is low for the rest.
float Channel(float low, float high, float hue) {
    hue = WrapHue(hue);
    if (hue < 60.0f) return low + (high - low) * hue / 60.0f;
    if (hue < 180.0f) return high;
    if (hue < 240.0f) return low + (high - low) * (240.0f - hue) / 60.0f;
    return low;
}

}  // namespace

// The setters clamp, so a hue of 370 would become 360 and not 10; callers wrap first.
HSLColor::HSLColor(float h, float s, float l, float a) {
    SetH(h);
    SetS(s);
    SetL(l);
    SetA(a);
}

HSLColor HSLColor::FromRGBA(Color color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float lightness = (min + max) * 0.5f;
    // Greys have no hue, and leaving here avoids dividing by a spread of zero.
    if (min == max) return {0.0f, 0.0f, lightness, color.a};

    const float spread = max - min;
    const float saturation = spread / (lightness <= 0.5f ? min + max : 2.0f - (min + max));
    // Assumes blue is the largest, then corrects that for red or green. For (1, 0.5, 0) red leads,
    // the sector is 0.5 and the hue 30.
    float sector = (color.r - color.g) / spread + 4.0f;
    if (color.r == max) {
        sector = (color.g - color.b) / spread;
    } else if (color.g == max) {
        sector = (color.b - color.r) / spread + 2.0f;
    }
    return {WrapHue(sector * 60.0f), saturation, lightness, color.a};
}

Color HSLColor::ToRGBA() const {
    if (m_s == 0.0f) return {m_l, m_l, m_l, m_a};
    const float high = m_l <= 0.5f ? m_l * (1.0f + m_s) : m_l + m_s - m_l * m_s;
    const float low = 2.0f * m_l - high;
    // The same curve serves all three channels, shifted by a third of a turn. Hue 30 at full
    // saturation and half lightness reads it at 150, 30 and 270, giving (1, 0.5, 0).
    return {Channel(low, high, m_h + 120.0f), Channel(low, high, m_h), Channel(low, high, m_h - 120.0f), m_a};
}

namespace HSLUtility {

HSLColor Average(HSLColor color1, HSLColor color2, float t) {
    float from = color1.h();
    float to = color2.h();
    // Moves the smaller hue up a turn when the direct way is the long one: 350 and 10 become 350
    // and 370, whose middle, 360, is brought back to 0 below.
    if (from - to > 180.0f) {
        to += 360.0f;
    } else if (to - from > 180.0f) {
        from += 360.0f;
    }
    const auto mix = [t](float a, float b) { return Mathf::LerpUnclamped(a, b, t); };
    return {std::fmod(mix(from, to), 360.0f), mix(color1.s(), color2.s()), mix(color1.l(), color2.l()),
            mix(color1.a(), color2.a())};
}

Color AverageColor(Color color1, Color color2, float t) {
    return Average(color1, color2, t);
}

HSLColor Average(std::span<const HSLColor> colors) {
    if (colors.empty()) return Color::White;

    Vector2 direction(0.0f);
    Vector3 sum(0.0f);
    for (const HSLColor& color : colors) {
        // Hues are added as unit vectors, so 350 and 10 average to 0 and not 180. A grey takes
        // part with hue 0.
        direction += Vectors::Rotate({1.0f, 0.0f}, color.h());
        sum += Vector3(color.s(), color.l(), color.a());
    }
    const Vector3 mean = sum / static_cast<float>(colors.size());
    return {WrapHue(std::atan2(direction.y, direction.x) * Mathf::Rad2Deg), mean.x, mean.y, mean.z};
}

Color AverageColor(std::span<const Color> colors) {
    return Average(std::vector<HSLColor>(colors.begin(), colors.end()));
}

}  // namespace HSLUtility
