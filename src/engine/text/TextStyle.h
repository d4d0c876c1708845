#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace Engine {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
ENGINE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

enum class TextAlignment { Left, Center, Right };
ENGINE_ENUM(TextAlignment, Left, Center, Right);

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);

constexpr TextAlignment AlignmentOf(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

/// Where the anchor lies in a box, from (0, 0) at its bottom left to (1, 1).
constexpr Vector2 PivotOf(TextAnchor anchor) {
    return {static_cast<int>(anchor) % 3 * 0.5f, 1 - static_cast<int>(anchor) / 3 * 0.5f};
}

constexpr bool IsBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

/// All that decides where a text's characters go.
struct TextStyle {
    Ref<Font> font;   ///< The default font when empty.
    float size = 32;  ///< The height of an em, in local units. Capitals are about two thirds of it.
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    float wrapWidth = Mathf::Infinity;
    bool isRichText = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
