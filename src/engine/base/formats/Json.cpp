#include "engine/base/formats/Json.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Engine::Json {
namespace {

using Tree = nlohmann::ordered_json;

constexpr int kMaxDepth = 256;

void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw FormatException("The JSON is nested too deeply.");
}

// The number that starts at `start`, as far as it goes.
std::size_t NumberLength(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && std::string_view("+-.0123456789eE").find(text[end]) != std::string_view::npos) ++end;
    return end - start;
}

// Whether a number that does not fit a double is too large rather than too small: the power of ten of its first
// significant digit, its exponent included, is positive.
bool IsTooLarge(std::string_view number) {
    const std::size_t e = number.find_first_of("eE");
    const std::string_view digits = number.substr(0, e);
    long long power = 0;
    if (e != std::string_view::npos) {
        std::string_view exponent = number.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
        const bool isNegative = !exponent.empty() && exponent.front() == '-';
        if (isNegative) exponent.remove_prefix(1);
        // Only its size matters: a longer exponent is beyond any double either way.
        exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
        exponent = exponent.substr(0, 9);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
        if (isNegative) power = -power;
    }
    const std::size_t point = digits.find('.');
    const std::size_t whole = point == std::string_view::npos ? digits.size() : point;
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    return power +
               (first < whole ? static_cast<long long>(whole - first) : -static_cast<long long>(first - whole - 1)) >
           0;
}

// A number beyond the range of a double reads as the largest one of its sign, so that one such value does not make
// the whole document unreadable. The standard leaves the range to the reader. Text in strings is left alone.
std::optional<std::string> ClampHugeNumbers(std::string_view text) {
    std::optional<std::string> clamped;
    std::size_t copied = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (isInString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                isInString = false;
            continue;
        }
        if (c == '"') {
            isInString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) continue;
        const std::string_view number = text.substr(at, NumberLength(text, at));
        double value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc::result_out_of_range && IsTooLarge(number)) {
            if (!clamped) clamped.emplace();
            clamped->append(text.substr(copied, at - copied));
            clamped->append(c == '-' ? "-1.7976931348623157e308" : "1.7976931348623157e308");
            copied = static_cast<std::size_t>(end - text.data());
        }
        at += number.size() - 1;
    }
    if (clamped) clamped->append(text.substr(copied));
    return clamped;
}

Value FromTree(const Tree& tree) {
    if (tree.is_object()) {
        Table table;
        for (const auto& [key, member] : tree.items()) table.Set(key, FromTree(member));
        return table;
    }
    if (tree.is_array()) {
        List list;
        for (const Tree& item : tree) list.push_back(FromTree(item));
        return list;
    }
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_null()) return {};
    const bool isHuge = tree.is_number_unsigned() && tree.get<std::uint64_t>() > INT64_MAX;
    return tree.is_number_float() || isHuge ? Value(tree.get<double>()) : Value(tree.get<std::int64_t>());
}

Tree ToTree(const Value& value, int depth) {
    CheckDepth(depth);
    Tree tree;
    switch (value.GetKind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.As<bool>();
        case Value::Kind::Integer: return value.ToInt64();
        // Through its text, or 0.1 would be written with the noise of widening.
        case Value::Kind::Float: return Engine::Parse<double>(ToText(value, "R"));
        case Value::Kind::Double: return value.As<double>();
        case Value::Kind::List:
            tree = Tree::array();
            for (const Value& item : value.As<List>()) tree.push_back(ToTree(item, depth + 1));
            return tree;
        case Value::Kind::Table:
            tree = Tree::object();
            for (const auto& [key, member] : value.As<Table>()) tree[key] = ToTree(member, depth + 1);
            return tree;
        default: return value.IsEnum() ? Tree(value.ToInt64()) : Tree(value.ToString());
    }
}

}  // namespace

Value Parse(std::string_view text) {
    try {
        const std::optional<std::string> clamped = ClampHugeNumbers(text);
        return FromTree(
            Tree::parse(clamped ? std::string_view(*clamped) : text, [](int depth, Tree::parse_event_t, Tree&) {
                CheckDepth(depth);
                return true;
            }));
    } catch (const Tree::exception& error) {
        throw FormatException(error.what());
    }
}

std::optional<Value> TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

std::string Write(const Value& value, std::optional<int> indent) {
    return ToTree(value, 0).dump(indent.value_or(-1), ' ', false, Tree::error_handler_t::replace);
}

}  // namespace Engine::Json
