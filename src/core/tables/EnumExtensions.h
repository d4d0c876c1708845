#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"

namespace TavixStudios::Extensions::EnumExtensions {

/// "SOFT_CURRENCY_PICKUP" gives "SoftCurrencyPickup".
std::string EnumToAssetName(std::string_view name);
/// "SoftCurrencyPickup" gives "SOFT_CURRENCY_PICKUP", and "Level2" gives "LEVEL_2".
std::string AssetNameToEnum(std::string_view name);

template <Engine::NamedEnum E>
std::string EnumToAssetName(E member) {
    return EnumToAssetName(Engine::EnumName(member));
}

/// A member's exact name, a number, or several of them with commas between, which are combined as flags.
std::optional<std::int64_t> TryParseMembers(const Engine::EnumTable& table, std::string_view text,
                                            bool ignoreCase = false);
/// Counts the members by their value as an unsigned number, so negative ones come last. Throws IndexOutOfRange.
std::int64_t MemberAt(const Engine::EnumTable& table, int index);

}  // namespace TavixStudios::Extensions::EnumExtensions
