#include "engine/base/Exceptions.h"

#include <fmt/core.h>

namespace Engine {

ArgumentException::ArgumentException(std::string_view message, std::string_view paramName)
    : Exception(paramName.empty() ? std::string(message) : fmt::format("{}\nParameter name: {}", message, paramName)),
      m_ParamName(paramName) {}

}  // namespace Engine
