#pragma once

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace TavixStudios::TavixUI {

class TXUIText;

/// Keeps closing punctuation off the start of a line, in languages whose lines may break anywhere.
class TextLineBreakFormatter {
public:
    /// Re-breaks a label's text in place, as the label lays it out in its own rectangle, until no line that can be
    /// mended begins with a closing mark. Warns and does nothing without a label.
    static void FormatText(TXUIText* text);
    /// One pass over a layout of the label's whole text: before each line that begins with a closing mark, a line
    /// feed sends the last character of the line above that may begin a line down with it. The label takes the text
    /// either way. True when nothing had to change.
    static bool GenerateText(const Engine::TextLayout& lineInfo, std::string& fullContent, TXUIText& text);
    /// The nearest character at or before the index that may begin a line; the index itself when there is none.
    static int FindNextMostValidIndex(int indexToSearchFrom, std::u32string_view fullContent);
    static Engine::TextStyle CopyFrom(const Engine::TextStyle& settings);
    /// Logs a layout, one line for each of its properties.
    static void PrintTextGenerator(const Engine::TextLayout& generator);
    /// Logs a style, one line for each of its properties.
    static void PrintTextGenerationSettings(const Engine::TextStyle& settings);

private:
    // The work lists of a pass, reused by every pass.
    static inline std::u32string _avoidAtStartOfLine = U"，,。！？：;」』］｝＞》〉－⋯）（、";
    static inline std::vector<char32_t> leadingCharacters;
    static inline std::vector<int> leadingCharactersIndex;
};

}  // namespace TavixStudios::TavixUI
