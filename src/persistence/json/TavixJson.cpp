/*
 * Joins the reader and the writer into the codec's public functions and adds the indenting.
 * Decoding goes through jsonDecode, which records its outcome in one state shared by the
 * application; the error queries report on the latest decoding, including those made by the table,
 * list and validity helpers. Encoding builds compact text first, and jsonFormat then works on that
 * text alone.
 */
#include "persistence/json/TavixJson.h"

#include "engine/base/AppState.h"
#include "engine/base/Strings.h"
#include "persistence/json/JsonReader.h"
#include "persistence/json/JsonWriter.h"

namespace TavixStudios::JsonUtilities {
namespace TavixJson {
namespace {

constexpr std::string_view INDENT_STRING = "    ";
constexpr int kSnippetBefore = 5;
constexpr int kSnippetAfter = 15;

struct LastDecode {
    // The marker is -1 because 0 is a real position: an empty text fails there.
    int errorIndex = -1;
    std::string errorSnippet;
};

std::string LineBreak(int level) {
    std::string text = "\n";
    for (; level > 0; --level) text += INDENT_STRING;
    return text;
}

std::string FormatSymbol(char symbol, int& level) {
    switch (symbol) {
        case ' ': return "";
        case '{':
        // The level rises before the break after an opening bracket and falls before the break
        // ahead of a closing one, so a closing bracket lines up with the line that opened it.
        case '[': return symbol + LineBreak(++level);
        case '}':
        case ']': return LineBreak(--level) + symbol;
        case ',': return symbol + LineBreak(level);
        case ':': return ": ";
        default: return {symbol};
    }
}

}  // namespace

Engine::Value jsonDecode(std::string_view json) {
    const std::u16string text = Engine::Strings::ToUtf16(json);
    // The reader holds a view, so the converted text has to outlive it.
    JsonReader reader(text);
    std::optional<Engine::Value> value = reader.parseValue();

    LastDecode& last = Engine::AppState<LastDecode>();
    // Cleared on success as well, so an old error does not linger. A decoded null looks like a
    // failure in the result, and this state tells them apart.
    last = {};
    if (value) return std::move(*value);
    last.errorIndex = static_cast<int>(reader.Position());
    // The snippet runs from 5 units before the error to 15 after it: index 10 gives units 5 to 25,
    // and index 2 starts at 0. substr cuts it at the end of the text.
    const int first = std::max(last.errorIndex - kSnippetBefore, 0);
    last.errorSnippet = Engine::Strings::FromUtf16(text.substr(first, last.errorIndex + kSnippetAfter + 1 - first));
    return {};
}

std::optional<std::string> jsonEncode(const Engine::Value& value, bool humanReadable, bool sortKeysAlphabetically) {
    JsonWriter writer(sortKeysAlphabetically);
    // The writer's partial text is dropped on failure.
    if (!writer.serializeValue(value)) return std::nullopt;
    return humanReadable ? jsonFormat(writer.Text()) : writer.Text();
}

std::string jsonFormat(std::string_view json) {
    std::string result;
    bool isInString = false;
    bool isEscaped = false;
    int level = 0;
    for (const char symbol : json) {
        if (symbol == '"' && !isEscaped) isInString = !isInString;
        // A backslash that is itself escaped does not escape what follows, so the quote after two
        // backslashes still closes the string.
        isEscaped = symbol == '\\' && !isEscaped;
        // Spaces and brackets inside a string are copied unchanged. The closing quote already
        // counts as outside, but FormatSymbol returns it as it is.
        result += isInString ? std::string{symbol} : FormatSymbol(symbol, level);
    }
    return result;
}

bool lastDecodeSuccessful() {
    return getLastErrorIndex() == -1;
}

int getLastErrorIndex() {
    return Engine::AppState<LastDecode>().errorIndex;
}

std::string getLastErrorSnippet() {
    return Engine::AppState<LastDecode>().errorSnippet;
}

}  // namespace TavixJson

namespace TavixJsonExtensions {

std::string toJson(const Engine::Value& table, bool sortKeysAlphabetically) {
    return TavixJson::jsonEncode(table, false, sortKeysAlphabetically).value_or("");
}

Engine::Table hashtableFromJson(std::string_view json) {
    return TavixJson::jsonDecode(json).AsOr<Engine::Table>();
}

std::optional<Engine::List> arrayListFromJson(std::string_view json) {
    const Engine::Value value = TavixJson::jsonDecode(json);
    // Nothing is returned for text that is no array, which differs from the empty list that "[]"
    // gives.
    return value.Is<Engine::List>() ? std::optional(value.As<Engine::List>()) : std::nullopt;
}

bool isValidJson(std::string_view json) {
    // The result is ignored because the text "null" is valid yet decodes to null. The decoder's
    // leniency applies, so text after the first value does not matter.
    TavixJson::jsonDecode(json);
    return TavixJson::lastDecodeSuccessful();
}

}  // namespace TavixJsonExtensions
}  // namespace TavixStudios::JsonUtilities
