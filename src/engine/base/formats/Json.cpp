#include "engine/base/formats/Json.h"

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
        return FromTree(Tree::parse(text, [](int depth, Tree::parse_event_t, Tree&) {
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
