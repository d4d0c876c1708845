/*
 * Writes a value tree as JSON text by appending to one buffer. serializeValue handles scalars
 * itself and passes the rest to serializeCollection, which brings the supported containers into
 * one of two shapes, a list of members or a list of items. Their writers call serializeValue again
 * one level deeper. Failure is passed up as false and leaves partial text in the buffer, so the
 * text is usable only after success.
 */
#include "persistence/json/JsonWriter.h"

#include <map>
#include <set>
#include <unordered_set>

#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "persistence/json/JsonReader.h"

namespace TavixStudios::JsonUtilities {
namespace {

using Engine::Value;

/// The elements of whichever of the containers the value holds.
template <class Result, class... Containers>
std::optional<Result> ElementsOf(const Value& value) {
    // Stays empty when no container type matches. An empty container still yields an engaged
    // result, so it is written as {} or [] and not refused.
    std::optional<Result> elements;
    const auto take = [&](const auto* container) {
        if (container) elements.emplace(container->begin(), container->end());
    };
    (take(value.TryAs<Containers>()), ...);
    return elements;
}

}  // namespace

bool JsonWriter::serializeValue(const Value& value, int depth) {
    // The limit is the reader's own and is counted the same way, so written nesting can be read
    // back. It also stops a tree that contains itself.
    if (depth > JsonReader::kMaxDepth) return false;
    if (value.IsNull()) {
        m_Text += "null";
    } else if (const auto* text = value.TryAs<std::string>()) {
        serializeString(*text);
    } else if (const auto flag = value.TryAs<bool>()) {
        m_Text += *flag ? "true" : "false";
    } else if (value.IsNumber() || value.IsEnum()) {
        // Integers and enumerations pass through double too, so numbers of all kinds share one
        // text form.
        m_Text += Engine::ToText(value.ToDouble(), "R");
    } else {
        return serializeCollection(value, depth);
    }
    return true;
}

bool JsonWriter::serializeCollection(const Value& value, int depth) {
    using std::string;
    // Object-like containers are tried first, and their entries are copied into pairs of name and
    // Value.
    auto members = ElementsOf<Members, Engine::Table, Members, Engine::OrderedMap<string, string>,
                              std::map<string, string>, std::map<string, Value>>(value);
    if (members) return serializeObject(std::move(*members), depth);

    const auto items = ElementsOf<Engine::List, Engine::List, std::vector<string>, std::vector<int>, std::vector<float>,
                                  std::vector<double>, std::set<string>, std::unordered_set<string>>(value);
    // A type in neither list gives no items, which is how an unsupported value makes the whole
    // writing fail.
    return items && serializeArray(*items, depth);
}

bool JsonWriter::serializeObject(Members members, int depth) {
    if (m_SortsKeys) {
        // The members are this call's own copy, so sorting leaves the source table alone. Names
        // that compare equal keep their order.
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return Engine::Strings::Compare(a.first, b.first) < 0; });
    }
    m_Text += '{';
    for (const auto& member : members) {
        // Comparing addresses, not contents, finds the first member, so equal members are still
        // separated.
        if (&member != &members.front()) m_Text += ", ";
        serializeString(member.first);
        m_Text += ':';
        if (!serializeValue(member.second, depth + 1)) return false;
    }
    m_Text += '}';
    return true;
}

bool JsonWriter::serializeArray(const Engine::List& items, int depth) {
    m_Text += '[';
    for (const Value& item : items) {
        if (&item != &items.front()) m_Text += ", ";
        if (!serializeValue(item, depth + 1)) return false;
    }
    m_Text += ']';
    return true;
}

void JsonWriter::serializeString(std::string_view text) {
    m_Text += '"';
    for (const char16_t unit : Engine::Strings::ToUtf16(text)) {
        switch (unit) {
            case '"': m_Text += "\\\""; break;
            case '\\': m_Text += "\\\\"; break;
            case '\b': m_Text += "\\b"; break;
            case '\t': m_Text += "\\t"; break;
            case '\n': m_Text += "\\n"; break;
            case '\f': m_Text += "\\f"; break;
            case '\r': m_Text += "\\r"; break;
            default:
                m_Text += unit >= ' ' && unit <= '~' ? std::string{static_cast<char>(unit)}
                                                     : fmt::format("\\u{:04x}", int{unit});
        }
    }
    m_Text += '"';
}

}  // namespace TavixStudios::JsonUtilities
