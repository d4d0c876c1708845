#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace Engine {

struct Glyph;

/// A text set in lines. It needs no GL context. The origin is the top left of the text's box, so y is negative in it.
///
/// The box is made of advances and whole line heights rather than of ink, so widths add up and lines stay put.
class TextLayout {
public:
    struct Character : StyledCharacter {
        const Glyph* glyph = nullptr;  ///< Null for a line feed and for characters without width.
        Vector2 pen;                   ///< The left end of its piece of the baseline.
        float advance = 0;

        bool IsVisible() const;
    };

    struct Line {
        int firstCharacter = 0;
        int characterCount = 0;  ///< With the spaces or the line feed that end it.
        int offset = 0;          ///< Of its first byte in the text.
        float width = 0;         ///< Without the spaces at which it was wrapped.
        float top = 0;
        float bottom = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style) { Set(text, style); }

    /// Costs only a comparison when neither has changed, and reuses its memory when they have.
    /// Lines wrap at spaces, at U+200B, after hyphens and between ideographs; a word too long for a line is split.
    void Set(std::string_view text, const TextStyle& style);

    /// Zero for an empty text.
    Vector2 Size() const { return m_Size; }
    /// Every character but those of tags.
    std::span<const Character> Characters() const { return m_Characters; }
    std::span<const Line> Lines() const { return m_Lines; }
    /// The text's box once it is set against `anchor` of an area, which may be a single point.
    Rect Place(const Rect& area, TextAnchor anchor) const;

private:
    void ReadCharacters(Font& font);
    void BreakLines();
    void AddLine(int first, int end, bool isWrapped);
    void PlaceLines(Font& font);

    std::string m_Text;
    TextStyle m_Style;
    std::vector<Character> m_Characters;
    std::vector<Line> m_Lines;
    Vector2 m_Size;
};

}  // namespace Engine
