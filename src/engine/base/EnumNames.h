#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/core.h>

/// Gives an enumeration its names. Write it after the enumeration, in the same namespace, listing every member:
///
///     enum class eSide { Left, Right = 4 };
///     ENGINE_ENUM(eSide, Left, Right);
///
/// Inside a class, write `friend ENGINE_ENUM(...)`. A trailing underscore is not part of a name, so that a member
/// can be called after a keyword (`new_` is "new").
#define ENGINE_ENUM(Enum, ...)                                                           \
    inline const ::Engine::EnumTable& DescribeEnum(Enum) {                               \
        using enum Enum;                                                                 \
        static constexpr Enum kEnumMembers[] = {__VA_ARGS__};                            \
        static const ::Engine::EnumTable s_EnumTable(#Enum, #__VA_ARGS__, kEnumMembers); \
        return s_EnumTable;                                                              \
    }                                                                                    \
    static_assert(true)

namespace Engine {

/// The members of one enumeration in value order, for code that does not know its type.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        std::int64_t value;
    };

    template <class E, std::size_t Count>
    EnumTable(std::string_view typeName, std::string_view names, const E (&values)[Count]) : m_TypeName(typeName) {
        for (const E value : values) m_Members.push_back({{}, static_cast<std::int64_t>(value)});
        AssignNames(names);
    }

    std::string_view TypeName() const { return m_TypeName; }
    std::span<const Member> Members() const { return m_Members; }

    /// The first member with that value, or null.
    const Member* Find(std::int64_t value) const;
    /// Null unless a member has exactly this name.
    const Member* Find(std::string_view name, bool ignoreCase = false) const;

    /// The member's name, or the number for a value that has none.
    std::string Name(std::int64_t value) const;
    /// Takes a name or any 32-bit whole number, with white space around it.
    std::optional<std::int64_t> TryParse(std::string_view text, bool ignoreCase = false) const;
    /// Throws ArgumentException where TryParse gives nothing.
    std::int64_t Parse(std::string_view text, bool ignoreCase = false) const;

private:
    void AssignNames(std::string_view names);

    std::string_view m_TypeName;
    std::vector<Member> m_Members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { DescribeEnum(value) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return DescribeEnum(E{});
}

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().Name(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
bool IsEnumDefined(E value) {
    return EnumTableOf<E>().Find(static_cast<std::int64_t>(value)) != nullptr;
}

/// Takes a member's name, or a number, which need not belong to a member.
template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    if (const auto value = EnumTableOf<E>().TryParse(text, ignoreCase)) return static_cast<E>(*value);
    return std::nullopt;
}

/// Throws ArgumentException where TryParseEnum gives nothing.
template <NamedEnum E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    return static_cast<E>(EnumTableOf<E>().Parse(text, ignoreCase));
}

/// Every member, in value order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> result;
        for (const auto& member : EnumTableOf<E>().Members()) result.push_back(static_cast<E>(member.value));
        return result;
    }();
    return values;
}

/// Every member's name, in value order.
template <NamedEnum E>
std::vector<std::string> EnumNames() {
    std::vector<std::string> names;
    for (const auto& member : EnumTableOf<E>().Members()) names.emplace_back(member.name);
    return names;
}

/// The base of fmt formatters that take no options.
struct PlainFormatter {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
};

}  // namespace Engine

template <Engine::NamedEnum E>
struct fmt::formatter<E, char> : Engine::PlainFormatter {
    auto format(E value, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{}", Engine::EnumName(value));
    }
};
