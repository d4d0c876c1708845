#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

/// JSON exactly by its standard. Whole numbers read as integers and the others as doubles; members keep their order.
/// A number beyond the range of a double reads as the largest double of its sign.
namespace Engine::Json {

/// Throws FormatException, with the line and column, for malformed or absurdly nested text.
Value Parse(std::string_view text);
std::optional<Value> TryParse(std::string_view text);

/// On one line, or indented by that many spaces a level. Enumerations are written as numbers, what is not finite as
/// null, and values of other types as their text.
std::string Write(const Value& value, std::optional<int> indent = std::nullopt);

}  // namespace Engine::Json
