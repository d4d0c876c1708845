#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"

/// Declares a code system: None, then the standard's codes in ascending order. A member's number is its place in that
/// list, never the standard's own number.
#define LOCALE_CODES(Name, ...)            \
    enum class Name { None, __VA_ARGS__ }; \
    ENGINE_ENUM(Name, None, __VA_ARGS__)

namespace Tavix::Localization::Locales {

/// The code of that name, in any case; None when there is none.
template <Engine::NamedEnum Code>
Code FindCode(std::string_view name) {
    const auto* member = Engine::EnumTableOf<Code>().Find(Engine::Strings::ToUpper(name));
    return member ? static_cast<Code>(member->value) : Code::None;
}

template <Engine::NamedEnum Code>
constexpr bool IsSet(Code code) {
    return code != Code::None;
}

template <Engine::NamedEnum Code>
constexpr bool SharesCode(Code left, Code right) {
    return IsSet(left) && left == right;
}

/// The hash of the first of them that is set; 0 when none is.
template <class First, class... Rest>
std::size_t FirstCodeHash(First first, Rest... rest) {
    if (IsSet(first)) return std::hash<int>()(static_cast<int>(first));
    if constexpr (sizeof...(Rest) > 0) return FirstCodeHash(rest...);
    return 0;
}

inline std::size_t CombineHashes(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

/// Empty when none of them is set.
template <class First, class... Rest>
std::string FirstCodeName(First first, Rest... rest) {
    if (IsSet(first)) return Engine::EnumName(first);
    if constexpr (sizeof...(Rest) > 0) return FirstCodeName(rest...);
    return {};
}

}  // namespace Tavix::Localization::Locales
