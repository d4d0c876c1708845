/*
 * Reads JSON by recursive descent over a UTF-16 view, with one position as the shared state.
 * parseValue peeks at the next token and picks the step that consumes it, and objects and arrays
 * call parseValue again one level deeper. Peeking works on a copy of the reader, so the chosen
 * step still finds its opening character in place. A failure is passed up through all levels
 * without moving the position back, which lets the caller report where reading stopped.
 */
#include "persistence/json/JsonReader.h"

#include <charconv>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

namespace TavixStudios::JsonUtilities {

using Engine::Value;

std::optional<Value> JsonReader::parseValue(int depth) {
    // The outermost value has depth 0, so 201 arrays inside one another are still read and the
    // next level fails.
    if (depth > kMaxDepth) return std::nullopt;
    switch (lookAhead()) {
        case Token::CurlyOpen: return parseObject(depth);
        case Token::SquaredOpen: return parseArray(depth);
        case Token::String:
            if (auto text = parseString()) return Value(std::move(*text));
            return std::nullopt;
        case Token::Number:
            if (const auto number = parseNumber()) return Value(*number);
            return std::nullopt;
        case Token::True:
        case Token::False: return Value(nextToken() == Token::True);
        case Token::Null: nextToken(); return Value();
        // A stray comma, colon or closing bracket ends up here, as do unknown characters and the
        // end of the text.
        default: return std::nullopt;
    }
}

std::optional<Value> JsonReader::parseObject(int depth) {
    Engine::Table table;
    nextToken();
    for (Token token = skipCommas(); token != Token::CurlyClose; token = skipCommas()) {
        // The end of the text and unknown characters are refused here, so parseString has a
        // character to skip.
        if (token == Token::None) return std::nullopt;
        const auto name = parseString();
        if (!name || nextToken() != Token::Colon) return std::nullopt;
        auto value = parseValue(depth + 1);
        if (!value) return std::nullopt;
        table.Set(*name, std::move(*value));
    }
    nextToken();
    return Value(std::move(table));
}

std::optional<Value> JsonReader::parseArray(int depth) {
    Engine::List list;
    nextToken();
    // No check for the end of the text is needed, since parseValue fails on it and ends the loop.
    // "[1 2]" and "[1,,2]" both give two items.
    while (skipCommas() != Token::SquaredClose) {
        auto value = parseValue(depth + 1);
        if (!value) return std::nullopt;
        list.push_back(std::move(*value));
    }
    nextToken();
    return Value(std::move(list));
}

std::optional<std::string> JsonReader::parseString() {
    eatWhitespace();
    ++m_Position;  // whatever stands here counts as the opening quote
    // Units are gathered before conversion to UTF-8, so the two escapes of a surrogate pair join
    // into one character.
    std::u16string text;
    while (m_Position < m_Text.size()) {
        const char16_t unit = m_Text[m_Position++];
        if (unit == '"') return Engine::Strings::FromUtf16(text);
        if (unit != '\\') {
            text += unit;
        } else if (!parseEscape(text)) {
            break;
        }
    }
    return std::nullopt;
}

bool JsonReader::parseEscape(std::u16string& text) {
    // The two strings run in parallel: the letter at one index stands for the character at the
    // same index, so both must be changed together.
    constexpr std::u16string_view kLetters = u"\"\\/bfnrt";
    constexpr std::u16string_view kMeanings = u"\"\\/\b\f\n\r\t";
    constexpr std::size_t kDigits = 4;

    if (m_Position == m_Text.size()) return false;
    const char16_t letter = m_Text[m_Position++];
    if (letter != 'u') {
        // An unknown letter is dropped together with its backslash, and reading goes on.
        if (const std::size_t known = kLetters.find(letter); known != kLetters.npos) text += kMeanings[known];
        return true;
    }

    if (m_Text.size() - m_Position < kDigits) return false;
    // Trimming admits blanks around fewer digits, so the four units " 41 " give 0x41, the letter
    // A. Four blanks fail.
    const std::string digits = Engine::Strings::Trim(Engine::Strings::FromUtf16(m_Text.substr(m_Position, kDigits)));
    std::uint16_t unit = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    text += static_cast<char16_t>(unit);
    // The position moves after success alone, so a reported error points at the first of the four
    // units.
    m_Position += kDigits;
    return true;
}

std::optional<double> JsonReader::parseNumber() {
    eatWhitespace();
    const std::size_t end = std::min(m_Text.find_first_not_of(u"0123456789+-.eE", m_Position), m_Text.size());
    const std::string run = Engine::Strings::FromUtf16(m_Text.substr(m_Position, end - m_Position));
    // The whole run is taken even if it proves to be no number, so an error index lies behind it.
    m_Position = end;
    if (const auto number = Engine::TryParse<double>(run, Engine::NumberStyle::Any)) return number;
    // The current culture is a second attempt, used when the first reading fails.
    return Engine::TryParse<double>(run, Engine::NumberStyle::Any, Engine::Culture::Current());
}

// Takes just the first character of a string or number, so parseValue peeks at those and leaves
// the reading to parseString and parseNumber.
JsonReader::Token JsonReader::nextToken() {
    static constexpr std::pair<std::u16string_view, Token> kTokens[] = {
        {u"\"", Token::String},    {u",", Token::Comma},       {u":", Token::Colon},        {u"{", Token::CurlyOpen},
        {u"}", Token::CurlyClose}, {u"[", Token::SquaredOpen}, {u"]", Token::SquaredClose}, {u"-", Token::Number},
        {u"false", Token::False},  {u"true", Token::True},     {u"null", Token::Null},
    };
    eatWhitespace();
    for (const auto& [word, token] : kTokens) {
        // Words match as prefixes: "trueX" gives True and leaves the X for the next token.
        if (eat(word)) return token;
    }
    if (m_Position == m_Text.size() || m_Text[m_Position] < '0' || m_Text[m_Position] > '9') return Token::None;
    ++m_Position;
    return Token::Number;
}

JsonReader::Token JsonReader::lookAhead() {
    // The copy is a view and an index, so it costs little, and this reader does not even move past
    // whitespace.
    return JsonReader(*this).nextToken();
}

/// Gives the token after them, without taking it.
JsonReader::Token JsonReader::skipCommas() {
    while (lookAhead() == Token::Comma) nextToken();
    return lookAhead();
}

void JsonReader::eatWhitespace() {
    // find_first_not_of gives npos when only whitespace is left; the minimum turns that into the
    // end of the text, which keeps later substr calls in range.
    m_Position = std::min(m_Text.find_first_not_of(u" \t\n\r", m_Position), m_Text.size());
}

bool JsonReader::eat(std::u16string_view word) {
    if (!m_Text.substr(m_Position).starts_with(word)) return false;
    m_Position += word.size();
    return true;
}

}  // namespace TavixStudios::JsonUtilities
