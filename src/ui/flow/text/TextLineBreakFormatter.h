#pragma once

#include "engine/text/TextStyle.h"

/// Keeps closing punctuation off the start of a line, in languages whose lines may break anywhere.
class TextLineBreakFormatter {
public:
    /// The text with line feeds added, so that where it wraps in this style a mark takes a character along.
    static std::string FormatText(std::string text, const Engine::TextStyle& style);
    /// The nearest character at or before the index that may begin a line; the index itself when there is none.
    static int FindNextMostValidIndex(int indexToSearchFrom, std::u32string_view fullContent);
};
