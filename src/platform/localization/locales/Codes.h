#pragma once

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

/// Empty when none of them is set.
template <class First, class... Rest>
std::string FirstCodeName(First first, Rest... rest) {
    if (IsSet(first)) return Engine::EnumName(first);
    if constexpr (sizeof...(Rest) > 0) return FirstCodeName(rest...);
    return {};
}

}  // namespace Tavix::Localization::Locales
