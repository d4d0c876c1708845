#include "engine/base/Value.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"

namespace Engine {

// The one instantiation that the header's extern template declaration refers to.
template class OrderedMap<std::string, Value>;

std::string Detail::Box::Text() const {
    return FullTypeName(Type());
}

Value::Value(const char* text) {
    if (text) m_Data = std::string(text);
}

Value::Value(std::string_view text) : m_Data(std::string(text)) {}

Value::Value(std::string text) : m_Data(std::move(text)) {}

Value::Value(List list) : m_Data(std::make_shared<List>(std::move(list))) {}

Value::Value(Table table) : m_Data(std::make_shared<Table>(std::move(table))) {}

// Starts with an empty Table and swaps the entries into its base part. The explicit template
// argument is needed because the two operands have different static types, Table and OrderedMap.
Value::Value(OrderedMap<std::string, Value> table) : Value(Table()) {
    std::swap<decltype(table)>(As<Table>(), table);
}

// An empty pointer leaves the Value null, so Kind::List implies a list that exists.
Value::Value(std::shared_ptr<List> list) {
    if (list) m_Data = std::move(list);
}

Value::Value(std::shared_ptr<Table> table) {
    if (table) m_Data = std::move(table);
}

Value::Value(const Value& other) = default;

// Leaves the source null. A defaulted move would leave it with its old kind and an emptied
// pointer, which As and ToString would then follow.
Value::Value(Value&& other) noexcept : m_Data(std::exchange(other.m_Data, {})) {}

// The parameter is already a separate Value, so assigning a Value to itself, or an item of its own
// list, works: the old content is released only after the swap.
Value& Value::operator=(Value other) noexcept {
    m_Data.swap(other.m_Data);
    return *this;
}

Value::~Value() = default;

bool Value::IsEnum() const {
    return GetKind() == Kind::Other && std::get<BoxPointer>(m_Data)->EnumNumber();
}

// Strings are parsed as bools, not as numbers. For the rest, anything but zero is true, including
// NaN.
bool Value::ToBool() const {
    return Is<std::string>() ? Parse<bool>(As<std::string>()) : ToDouble() != 0.0;
}

int Value::ToInt() const {
    const std::int64_t number = ToInt64();
    if (!std::in_range<int>(number)) throw Overflow();
    return static_cast<int>(number);
}

// Integers and texts skip the double, which is exact only up to 2^53: 9007199254740993 would come
// back as 9007199254740992.
std::int64_t Value::ToInt64() const {
    if (const auto integer = TryAs<std::int64_t>()) return *integer;
    if (const auto* text = TryAs<std::string>()) return Parse<std::int64_t>(*text);
    const double rounded = std::nearbyint(ToDouble());
    // Written as a negated range so that NaN, which fails both comparisons, throws too. The upper
    // bound is exclusive because 2^63 itself doesn't fit.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw Overflow();
    return static_cast<std::int64_t>(rounded);
}

float Value::ToFloat() const {
    return Is<std::string>() ? Parse<float>(As<std::string>()) : static_cast<float>(ToDouble());
}

double Value::ToDouble() const {
    switch (GetKind()) {
        case Kind::Null: return 0.0;
        case Kind::Bool: return As<bool>() ? 1.0 : 0.0;
        case Kind::Integer: return static_cast<double>(As<std::int64_t>());
        case Kind::Float: return As<float>();
        case Kind::Double: return As<double>();
        case Kind::String: return Parse<double>(As<std::string>());
        default: break;
    }
    // Lists, tables and boxes arrive here. IsEnum checks the kind first, so the std::get below
    // finds a box with a number.
    if (!IsEnum()) throw InvalidCast(fmt::format("A value of type {} is not a number.", TypeName()));
    return static_cast<double>(*std::get<BoxPointer>(m_Data)->EnumNumber());
}

std::string Value::ToString() const {
    std::vector<std::string> items;
    switch (GetKind()) {
        case Kind::Null: return {};
        case Kind::Bool: return As<bool>() ? "True" : "False";
        case Kind::Integer: return std::to_string(As<std::int64_t>());
        case Kind::Float:
        case Kind::Double: return ToText(*this);
        case Kind::String: return As<std::string>();
        case Kind::List:
            // Nested strings are not quoted, so a list of "a" and "b" and a list of the single "a,
            // b" both give "[a, b]". The text is for reading, not for parsing back.
            for (const Value& item : As<List>()) items.push_back(item.ToString());
            return "[" + Strings::Join(items, ", ") + "]";
        case Kind::Table:
            for (const auto& [key, item] : As<Table>()) items.push_back(key + ": " + item.ToString());
            return "{" + Strings::Join(items, ", ") + "}";
        case Kind::Other: break;
    }
    return std::get<BoxPointer>(m_Data)->Text();
}

std::string Value::TypeName() const {
    static constexpr const char* kNames[] = {"null", "bool", "integer", "float", "double", "string", "list", "table"};
    // The names follow the order of Kind. Other has no entry, so it must be sorted out before the
    // index is used.
    return GetKind() == Kind::Other ? FullTypeName(std::get<BoxPointer>(m_Data)->Type()) : kNames[m_Data.index()];
}

// Copying the container copies its Values, which still share their inner lists and tables, hence
// the second step for each item. Boxes stay shared, as their content is const.
Value Value::Clone() const {
    if (Is<List>()) {
        List copy = As<List>();
        for (Value& item : copy) item = item.Clone();
        return copy;
    }
    if (Is<Table>()) {
        Table copy = As<Table>();
        for (auto& [key, item] : copy) item = item.Clone();
        return copy;
    }
    return *this;
}

bool Value::operator==(const Value& other) const {
    if (GetKind() != other.GetKind()) return false;
    // Settles plain kinds by value and shared ones by pointer. Only different pointers need the
    // comparison of contents below; a NaN ends up unequal to itself.
    if (m_Data == other.m_Data) return true;
    switch (GetKind()) {
        case Kind::List: return As<List>() == other.As<List>();
        case Kind::Table: return As<Table>() == other.As<Table>();
        case Kind::Other: return std::get<BoxPointer>(m_Data)->Equals(*std::get<BoxPointer>(other.m_Data));
        default: return false;
    }
}

// Demands the exact type, which is what makes the static_cast in TryAs valid.
const Detail::Box* Value::FindBox(const std::type_info& type) const {
    const auto* box = std::get_if<BoxPointer>(&m_Data);
    return box && (*box)->Type() == type ? box->get() : nullptr;
}

void Value::ThrowInvalidCast(const std::type_info& wanted) const {
    const std::string wantedName = wanted == typeid(std::string) ? "string" : FullTypeName(wanted);
    throw InvalidCast(fmt::format("A value of type {} cannot be read as {}.", TypeName(), wantedName));
}

// A stored null and an absent key look the same here; Find tells them apart.
const Value& Table::Get(std::string_view key) const {
    static const Value null;
    const Value* value = Find(key);
    return value ? *value : null;
}

}  // namespace Engine

fmt::format_context::iterator fmt::formatter<Engine::Value>::format(const Engine::Value& value,
                                                                    fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", value.ToString());
}
