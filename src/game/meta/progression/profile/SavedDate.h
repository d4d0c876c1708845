#pragma once

#include <optional>
#include <string_view>

#include "engine/base/DateTime.h"

/// Dates in the saves: invariant texts, of which the empty one means none.
namespace SavedDate {

/// A text that is no date is logged, and counts as none.
std::optional<Engine::DateTime> Load(std::string_view key);
void Save(std::string_view key, std::optional<Engine::DateTime> date);

}  // namespace SavedDate
