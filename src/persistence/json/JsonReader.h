#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace TavixStudios::JsonUtilities {

/// The reading half of TavixJson. A step that gives nothing has failed, and leaves the position where it gave up.
class JsonReader {
public:
    /// Replies are read before their signature is checked, so their nesting must not be able to exhaust the stack.
    static constexpr int kMaxDepth = 200;

    explicit JsonReader(std::u16string_view text) : m_Text(text) {}

    std::optional<Engine::Value> parseValue(int depth = 0);
    std::size_t Position() const { return m_Position; }

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    std::optional<Engine::Value> parseObject(int depth);
    std::optional<Engine::Value> parseArray(int depth);
    std::optional<std::string> parseString();
    bool parseEscape(std::u16string& text);
    std::optional<double> parseNumber();

    Token nextToken();
    Token lookAhead();
    Token skipCommas();
    void eatWhitespace();
    bool eat(std::u16string_view word);

    std::u16string_view m_Text;
    std::size_t m_Position = 0;
};

}  // namespace TavixStudios::JsonUtilities
