#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/OrderedMap.h"

namespace Engine {

class Table;
class Value;
using List = std::vector<Value>;

namespace Detail {

template <class T, class... Options>
concept OneOf = (std::is_same_v<T, Options> || ...);

/// What a Value keeps in a box, having no kind of its own for it.
template <class T>
concept Boxable = !std::is_arithmetic_v<T> && !std::is_pointer_v<T> &&
                  !OneOf<T, Value, Table, List, std::shared_ptr<Table>, std::shared_ptr<List>, std::string,
                         std::string_view, std::nullptr_t, std::nullopt_t, OrderedMap<std::string, Value>>;

/// Containers claim == whatever they hold, so this looks inside them.
template <class T>
constexpr bool IsComparable() {
    if constexpr (requires { typename T::second_type; }) {
        return IsComparable<typename T::first_type>() && IsComparable<typename T::second_type>();
    } else if constexpr (requires { typename T::value_type; }) {
        return std::equality_comparable<T> && IsComparable<typename T::value_type>();
    } else {
        return std::equality_comparable<T>;
    }
}

class Box {
public:
    virtual ~Box() = default;
    virtual const std::type_info& Type() const = 0;
    virtual bool Equals(const Box& other) const = 0;
    /// The name of the type, unless overridden.
    virtual std::string Text() const;
    virtual std::optional<std::int64_t> EnumNumber() const = 0;
};

template <class T>
class BoxOf final : public Box {
public:
    explicit BoxOf(T value) : content(std::move(value)) {}

    const std::type_info& Type() const override { return typeid(T); }

    bool Equals(const Box& other) const override {
        if constexpr (IsComparable<T>()) {
            return other.Type() == typeid(T) && content == static_cast<const BoxOf&>(other).content;
        }
        return this == &other;
    }

    std::string Text() const override {
        if constexpr (NamedEnum<T>) {
            return EnumName(content);
        } else if constexpr (std::is_enum_v<T>) {
            return std::to_string(*EnumNumber());
        } else if constexpr (requires { std::string(content.ToString()); }) {
            return std::string(content.ToString());
        }
        return Box::Text();
    }

    std::optional<std::int64_t> EnumNumber() const override {
        if constexpr (std::is_enum_v<T>) return static_cast<std::int64_t>(content);
        return std::nullopt;
    }

    const T content;
};

}  // namespace Detail

/// The one dynamic type: parsed JSON, flow parameters, telemetry and mission payloads.
///
///     Table parameters{{"LEVEL", 3}, {"SIDE", eSide::Left}, {"TAGS", List{"new", "rare"}}};
///     int level = parameters.Get("LEVEL").As<int>();
///
/// Lists and tables are shared between the copies of a Value, so a change through one shows in all; Clone() parts
/// them. Any other C++ type is kept whole, and comes back only as exactly that type (a Ref<Derived> is no Ref<Base>).
class Value {
public:
    enum class Kind { Null, Bool, Integer, Float, Double, String, List, Table, Other };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number) : m_Data(static_cast<Stored<T>>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Table table);
    Value(OrderedMap<std::string, Value> table);
    /// Shares the list or table with the caller. An empty pointer gives null.
    Value(std::shared_ptr<List> list);
    Value(std::shared_ptr<Table> table);
    template <class T>
    Value(std::optional<T> optional) : Value(optional ? Value(std::move(*optional)) : Value()) {}
    template <Detail::Boxable T>
    Value(T other) : m_Data(BoxPointer(new Detail::BoxOf<T>(std::move(other)))) {}

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(m_Data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    /// An integer, a float or a double.
    bool IsNumber() const { return GetKind() >= Kind::Integer && GetKind() <= Kind::Double; }
    bool IsEnum() const;

    /// The content if it is a T, and nothing otherwise: an optional for numbers and bool, a pointer for the rest.
    /// Every integer type stands for an integer that fits it; float and double are kinds apart. Nothing is converted.
    template <class T>
    auto TryAs() const {
        if constexpr (std::is_arithmetic_v<T>) {
            const auto* number = std::get_if<Stored<T>>(&m_Data);
            const bool fits = number && (!std::is_integral_v<T> || static_cast<Stored<T>>(T(*number)) == *number);
            return fits ? std::optional<T>(static_cast<T>(*number)) : std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::get_if<std::string>(&m_Data);
        } else if constexpr (Detail::OneOf<T, List, Table>) {
            const auto* shared = std::get_if<std::shared_ptr<T>>(&m_Data);
            return shared ? shared->get() : nullptr;
        } else if constexpr (Detail::OneOf<T, std::shared_ptr<List>, std::shared_ptr<Table>>) {
            return std::get_if<T>(&m_Data);
        } else {
            static_assert(Detail::Boxable<T>, "A Value never holds this type");
            const Detail::Box* box = FindBox(typeid(T));
            return box ? &static_cast<const Detail::BoxOf<T>*>(box)->content : nullptr;
        }
    }

    template <class T>
    bool Is() const {
        return static_cast<bool>(TryAs<T>());
    }

    /// The content, or InvalidCast when it is not a T. A List or Table comes as a reference that may be changed.
    template <class T>
    decltype(auto) As() const {
        const auto content = TryAs<T>();
        if (!content) ThrowInvalidCast(typeid(T));
        if constexpr (std::is_arithmetic_v<T>) {
            return T(*content);
        } else {
            return *content;
        }
    }

    /// The content, or the fallback when it is not a T.
    template <class T>
    T AsOr(T fallback = {}) const {
        if (const auto content = TryAs<T>()) return *content;
        return fallback;
    }

    /// Conversions between numbers, bools, enumerations and their invariant texts. Null is 0 or false, and halves
    /// round to even. They throw FormatException, Overflow or InvalidCast.
    bool ToBool() const;
    int ToInt() const;
    std::int64_t ToInt64() const;
    float ToFloat() const;
    double ToDouble() const;

    /// "" for null, "True", "1.5" (7 digits for a float, 15 for a double), a string as it stands, an enumeration's
    /// name, "[1, 2]", "{a: 1}", and for another type its ToString() or else the type's name.
    std::string ToString() const;
    std::string TypeName() const;

    /// A copy that shares no list or table with this one.
    Value Clone() const;

    /// Same kind and same content, so 1 is not 1.0. A type without == equals only copies of the same Value.
    bool operator==(const Value& other) const;

private:
    template <class T>
    using Stored = std::conditional_t<Detail::OneOf<T, bool, float, double>, T, std::int64_t>;
    using BoxPointer = std::shared_ptr<const Detail::Box>;

    const Detail::Box* FindBox(const std::type_info& type) const;
    [[noreturn]] void ThrowInvalidCast(const std::type_info& wanted) const;

    // In the order of Kind.
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, std::shared_ptr<List>,
                 std::shared_ptr<Table>, BoxPointer>
        m_Data;
};

extern template class OrderedMap<std::string, Value>;

/// Values by name, in the order of adding.
class Table : public OrderedMap<std::string, Value> {
public:
    using OrderedMap::OrderedMap;

    /// A null Value when the key is absent.
    const Value& Get(std::string_view key) const;

    /// The fallback when the key is absent or holds another type.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Get(key).AsOr<T>(std::move(fallback));
    }
    std::string Get(std::string_view key, const char* fallback) const { return Get<std::string>(key, fallback); }
};

}  // namespace Engine

template <>
struct fmt::formatter<Engine::Value> : Engine::PlainFormatter {
    fmt::format_context::iterator format(const Engine::Value& value, fmt::format_context& context) const;
};
