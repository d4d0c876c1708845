/*
 * Keeps closing punctuation off the start of wrapped lines by writing line feeds into a label's
 * own text. FormatText lays the text out and hands the layout to GenerateText, which edits the
 * text and gives it back to the label; this repeats with a new layout until a pass changes
 * nothing. The edits work on code points, since one mark can take several bytes of UTF-8. The
 * lists of line starts are static and refilled by each pass, so two passes must not run at the
 * same time.
 */
#include "ui/flow/text/TextLineBreakFormatter.h"

#include "engine/base/Strings.h"
#include "engine/text/Font.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

void TextLineBreakFormatter::FormatText(TXUIText* text) {
    if (!text) {
        Log::Warning("Cannot find text to reformat.");
        return;
    }
    LayoutRebuilder::RebuildPending();
    // A pass adds at least one line feed, so a text cannot need more passes than it has characters.
    for (int passesLeft = Strings::CodePointCount(text->Text()) + 1; passesLeft > 0; --passesLeft) {
        // A line feed can move the breaks after it, so each pass measures the text as the last one
        // left it.
        std::string content = text->Text();
        const TextLayout generator(content, CopyFrom(text->CurrentStyle()));
        if (GenerateText(generator, content, *text)) break;
    }
}

bool TextLineBreakFormatter::GenerateText(const TextLayout& lineInfo, std::string& fullContent, TXUIText& text) {
    std::u32string characters = Strings::ToUtf32(fullContent);
    leadingCharacters.clear();
    leadingCharactersIndex.clear();
    for (const TextLayout::Line& line : lineInfo.Lines()) {
        // Line offsets count bytes, the edits count code points: in "，ab" the "a" is at byte 3 but
        // at index 1.
        const int index = Strings::CodePointCount(std::string_view(fullContent).substr(0, line.offset));
        leadingCharactersIndex.push_back(index);
        // An empty last line has an index but no character, which is why the loop below is bounded
        // by the characters.
        if (index < std::ssize(characters)) leadingCharacters.push_back(characters[index]);
    }

    const auto isAvoided = [](char32_t character) {
        return _avoidAtStartOfLine.find(character) != std::u32string::npos;
    };
    int offset = 0;
    bool unchanged = true;
    for (std::size_t i = 1; i < leadingCharacters.size(); ++i) {
        if (!isAvoided(leadingCharacters[i]) || leadingCharactersIndex[i] == 0) continue;
        // For a first break with "abcd" above "，ef", start is 3 and the feed goes before "d",
        // which gives "abc" and "d，ef".
        const int start = std::min(offset + leadingCharactersIndex[i] - 1, static_cast<int>(characters.size()) - 1);
        const int j = FindNextMostValidIndex(start, characters);
        // A line that cannot be mended is left as it is: the line above would lose all it holds, or the break
        // would only come before one that the author wrote.
        const int above = offset + leadingCharactersIndex[i - 1];
        if (j <= above || characters[j] == U'\n' || isAvoided(characters[j])) continue;
        characters.insert(j, 1, U'\n');
        offset = offset + 1 + (start - j);
        unchanged = false;
    }
    fullContent = Strings::FromUtf32(characters);
    text.SetText(fullContent);
    return unchanged;
}

// The search runs backwards: from index 3 of "ab，。" it passes both marks and returns 1. The index
// must lie below the length; a negative one is returned unchanged.
int TextLineBreakFormatter::FindNextMostValidIndex(int indexToSearchFrom, std::u32string_view fullContent) {
    for (int index = indexToSearchFrom; index >= 0; --index) {
        if (_avoidAtStartOfLine.find(fullContent[index]) == std::u32string::npos) return index;
    }
    return indexToSearchFrom;
}

// A field that is not copied here keeps its TextStyle default while FormatText measures, whatever
// the label uses.
TextStyle TextLineBreakFormatter::CopyFrom(const TextStyle& settings) {
    TextStyle copy;
    copy.font = settings.font;
    copy.size = settings.size;
    copy.fontStyle = settings.fontStyle;
    copy.alignment = settings.alignment;
    copy.lineSpacing = settings.lineSpacing;
    copy.wrapWidth = settings.wrapWidth;
    copy.isRichText = settings.isRichText;
    return copy;
}

void TextLineBreakFormatter::PrintTextGenerator(const TextLayout& generator) {
    Log::Info("<color=yellow>===PRINTING TEXT GENERATOR INFO===</color>");
    Log::Info("characterCount: {}", generator.Characters().size());
    Log::Info("lineCount: {}", generator.Lines().size());
    Log::Info("size: {} x {}", generator.Size().x, generator.Size().y);
}

void TextLineBreakFormatter::PrintTextGenerationSettings(const TextStyle& settings) {
    Log::Info("<color=yellow>===PRINTING TEXT GENERATOR SETTINGS INFO===</color>");
    Log::Info("font: {}", settings.font ? settings.font->Name() : std::string("default"));
    Log::Info("fontSize: {}", settings.size);
    Log::Info("fontStyle: {}", EnumName(settings.fontStyle));
    Log::Info("alignment: {}", EnumName(settings.alignment));
    Log::Info("lineSpacing: {}", settings.lineSpacing);
    Log::Info("wrapWidth: {}", settings.wrapWidth);
    Log::Info("richText: {}", settings.isRichText);
}

}  // namespace TavixStudios::TavixUI
