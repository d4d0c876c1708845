#pragma once

#include <string_view>

namespace Utilities::MethodInvoker {

/// Calls every method whose name contains the text, in the order of `T::kNamedMethods`: pairs of a name and a method.
template <class T, class... Args>
void CallMethodWithNameContaining(T& instance, std::string_view methodName, const Args&... arguments) {
    for (const auto& [name, method] : T::kNamedMethods) {
        if (std::string_view(name).find(methodName) != std::string_view::npos) (instance.*method)(arguments...);
    }
}

}  // namespace Utilities::MethodInvoker
