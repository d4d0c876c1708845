#include "ui/flow/text/TextLineBreakFormatter.h"

#include "engine/base/Strings.h"
#include "engine/text/TextLayout.h"

using namespace Engine;

namespace {

constexpr std::u32string_view kAvoidAtStartOfLine = U"，,。！？：;」』］｝＞》〉－⋯）（、";

bool IsAvoided(char32_t character) {
    return kAvoidAtStartOfLine.find(character) != std::u32string_view::npos;
}

/// Mends the first line that needs it and can be mended, since that moves all later ones. False when there is none.
bool MendOneLine(std::string& text, const TextStyle& style) {
    const TextLayout layout(text, style);
    std::u32string characters = Strings::ToUtf32(text);
    int previousStart = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        const int start = Strings::CodePointCount(std::string_view(text).substr(0, line.offset));
        if (start > 0 && start < std::ssize(characters) && IsAvoided(characters[start])) {
            // The line above must keep something, so a break that the author wrote is left alone.
            const int cut = TextLineBreakFormatter::FindNextMostValidIndex(start - 1, characters);
            if (cut > previousStart && characters[cut] != U'\n' && !IsAvoided(characters[cut])) {
                text = Strings::FromUtf32(characters.insert(cut, 1, U'\n'));
                return true;
            }
        }
        previousStart = start;
    }
    return false;
}

}  // namespace

std::string TextLineBreakFormatter::FormatText(std::string text, const TextStyle& style) {
    int passesLeft = Strings::CodePointCount(text);
    while (passesLeft > 0 && MendOneLine(text, style)) --passesLeft;
    return text;
}

int TextLineBreakFormatter::FindNextMostValidIndex(int indexToSearchFrom, std::u32string_view fullContent) {
    for (int index = indexToSearchFrom; index >= 0; --index) {
        if (!IsAvoided(fullContent[index])) return index;
    }
    return indexToSearchFrom;
}
