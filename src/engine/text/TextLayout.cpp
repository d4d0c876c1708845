/*
 * Turns styled text into placed characters in three passes that must run in this order.
 * ReadCharacters finds glyphs and kerned advances, BreakLines cuts the run into lines by those
 * advances, and PlaceLines gives the characters their pens. Alignment has to wait for the last
 * pass, since m_Size.x is the widest line and is known only once all lines are cut. The passes
 * share m_Characters, m_Lines and m_Size, which Set empties first.
 */
#include "engine/text/TextLayout.h"

#include <unicode/uchar.h>

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

namespace Engine {
namespace {

constexpr char32_t ZERO_WIDTH_SPACE = 0x200B;
// A text measured and then wrapped to its own width must stay on one line, whatever the rounding.
constexpr float WRAP_TOLERANCE = 1.0001f;

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == ZERO_WIDTH_SPACE;
}

// The order of the tests decides. A hyphen is settled before the punctuation rules, so
// "well-known" may part after it while "-5" stays whole, and an opening bracket clings to what
// follows even beside an ideograph.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before)) return true;
    if (before == '-') return u_isalpha(after);
    if (u_charType(before) == U_START_PUNCTUATION) return false;
    if (u_ispunct(after) && u_charType(after) != U_START_PUNCTUATION) return false;
    const auto isWide = [](char32_t code) {
        const int width = u_getIntPropertyValue(code, UCHAR_EAST_ASIAN_WIDTH);
        return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
    };
    return isWide(before) || isWide(after);
}

}  // namespace

bool TextLayout::Character::IsVisible() const {
    return glyph && glyph->ink.width > 0;
}

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    if (text == m_Text && style == m_Style) return;
    m_Text = text;
    m_Style = style;
    m_Characters.clear();
    m_Lines.clear();
    m_Size = {};
    if (m_Text.empty()) return;

    Font& font = style.font ? *style.font : *Font::Default();
    ReadCharacters(font);
    BreakLines();
    PlaceLines(font);
}

void TextLayout::ReadCharacters(Font& font) {
    const bool isItalic = m_Style.fontStyle == FontStyle::Italic || m_Style.fontStyle == FontStyle::BoldAndItalic;
    RichTextReader reader(
        m_Text, m_Style.isRichText,
        {.isBold = IsBold(m_Style.fontStyle) || font.Face().IsBold(), .isItalic = isItalic, .size = m_Style.size});
    while (const std::optional<StyledCharacter> styled = reader.Next()) {
        Character character{*styled};
        character.glyph = font.FindGlyph(character.code, character.isBold);
        if (character.glyph) character.advance = character.glyph->advance * character.size;

        Character* const previous = m_Characters.empty() ? nullptr : &m_Characters.back();
        if (previous && previous->IsVisible() && character.IsVisible() &&
            previous->glyph->face == character.glyph->face) {
            // The pair is known only when its right half arrives, so the kerning goes into the
            // left one's advance, which is already stored.
            previous->advance += character.glyph->face->Kerning(*previous->glyph, *character.glyph) * previous->size;
        }
        m_Characters.push_back(character);
    }
}

void TextLayout::BreakLines() {
    const int count = static_cast<int>(m_Characters.size());
    int first = 0;
    int lastBreak = 0;
    float width = 0;
    for (int i = 0; i < count;) {
        const Character& character = m_Characters[i];
        if (character.code == '\n') {
            // A line feed belongs to the line it ends, so a text that ends in one gets a last,
            // empty line from the call after the loop.
            AddLine(first, ++i, false);
            first = i;
            width = 0;
            continue;
        }
        // Spaces never cause a break: they hang beyond the end of the line.
        if (i > first && !IsSpace(character.code)) {
            // With a wrap width of 5 and advances of 1, "ab cdef" notes a break at 3, overflows at
            // the e and goes back to 3; "ab " becomes a line of width 2.
            if (CanBreakBetween(m_Characters[i - 1].code, character.code)) lastBreak = i;
            if (width + character.advance > m_Style.wrapWidth * WRAP_TOLERANCE) {
                // Without a break since the line began, the word is split before i. As i is past
                // first, the line holds at least one character and the loop moves on.
                if (lastBreak > first) i = lastBreak;
                AddLine(first, i, true);
                first = i;
                width = 0;
                continue;
            }
        }
        width += character.advance;
        ++i;
    }
    if (count > 0) AddLine(first, count, false);
}

void TextLayout::AddLine(int first, int end, bool isWrapped) {
    Line line{.firstCharacter = first,
              .characterCount = end - first,
              .offset = first < end ? m_Characters[first].offset : static_cast<int>(m_Text.size())};
    while (isWrapped && end > first && IsSpace(m_Characters[end - 1].code)) --end;
    for (int i = first; i < end; ++i) line.width += m_Characters[i].advance;
    m_Size.x = std::max(m_Size.x, line.width);
    m_Lines.push_back(line);
}

void TextLayout::PlaceLines(Font& font) {
    const FontFace& face = font.Face();
    // 0, 0.5 or 1 of the spare width: a line of 60 in a box of 100 starts at 0, 20 or 40.
    const float share = static_cast<int>(m_Style.alignment) * 0.5f;
    float top = 0;
    for (Line& line : m_Lines) {
        const auto characters = std::span(m_Characters).subspan(line.firstCharacter, line.characterCount);
        const float size = characters.empty() ? m_Style.size : std::ranges::max(characters, {}, &Character::size).size;
        Vector2 pen((m_Size.x - line.width) * share, top - face.Ascender() * size);
        for (Character& character : characters) {
            character.pen = pen;
            pen.x += character.advance;
        }
        line.top = top;
        line.bottom = pen.y + face.Descender() * size;
        m_Size.y = -line.bottom;
        top += (line.bottom - line.top) * m_Style.lineSpacing;
    }
}

Rect TextLayout::Place(const Rect& area, TextAnchor anchor) const {
    const Vector2 corner = area.Min() + (area.Size() - m_Size) * PivotOf(anchor);
    return {corner.x, corner.y, m_Size.x, m_Size.y};
}

}  // namespace Engine
