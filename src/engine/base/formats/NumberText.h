#pragma once

#include <string>
#include <string_view>

namespace Engine {

class Value;
struct Culture;

namespace Detail {

/// The part of ToText that writes integers, floats and doubles.
std::string NumberText(const Value& number, std::string_view format, const Culture& culture);

}  // namespace Detail
}  // namespace Engine
