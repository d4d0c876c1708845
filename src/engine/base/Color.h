/*
 * Defines a floating-point colour for arithmetic and an eight-bit one for pixels. Results of the
 * arithmetic may leave the range 0 to 1, and are cut to it only when Color32::From turns them into
 * bytes. The way back is an implicit conversion, so a Color32 can be given wherever a Color is
 * taken by value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Engine {

/// Straight (not premultiplied) channels. Nothing clamps them: shaders are also handed other data this way.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so that three values are enough for a solid colour.
    float a = 1.0f;

    // Only declared here, because Color is still incomplete inside its own definition; the
    // constexpr values follow the struct.
    static const Color White, Black, Clear, Gray, Red, Green, Blue, Yellow, Cyan, Magenta;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1.0f) {
        // Bits above the lowest 24 are ignored. 0xFF8000 gives 1, about 0.502, and 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color FromVector(Vector4 vector) { return {vector.x, vector.y, vector.z, vector.w}; }
    /// All three from 0 to 1.
    static Color FromHsv(float hue, float saturation, float value);
    /// Takes "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA", with or without the "#".
    static std::optional<Color> TryParse(std::string_view text);

    // A t outside 0 to 1 extrapolates: from 0.2 to 0.6 with t = 2 gives 1.0.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    // The weights add up to 1, so a grey keeps its level. Alpha plays no part.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// Hue, saturation and value.
    Vector3 ToHsv() const;
    /// "RRGGBBAA".
    std::string ToHex() const;

    // Alpha takes part in these operators like any other channel: White + White has an alpha of 2,
    // and White * 0.5f is half transparent. Use WithAlpha afterwards to keep a given alpha.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
// Not the pure 1, 1, 0, so it differs from FromRgb(0xFFFF00).
inline constexpr Color Color::Yellow{1.0f, 0.92f, 0.016f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};

/// Eight bits a channel, laid out as a pixel.
struct Color32 {
    // The order of the fields is the order of the bytes in memory.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Clamps and rounds.
    static constexpr Color32 From(Color color) {
        const auto byte = [](float channel) {
            // The comparison also sends NaN to 0, since converting NaN to an integer is undefined.
            // Adding 0.5 makes the cast round: 0.5 gives 127.5 + 0.5 = 128, while 1 gives 255.5
            // and so 255.
            return static_cast<std::uint8_t>(channel > 0.0f ? Mathf::Clamp01(channel) * 255.0f + 0.5f : 0.0f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    // Passing the result to From gives the same bytes again.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
