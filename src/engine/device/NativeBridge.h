#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Value.h"

namespace Engine {

ENGINE_EXCEPTION(NativeException, Exception, "A call into a native plugin failed.");

/// Calls into the device's native plugins by class and method name. The desktop's answers are in src/host.
/// Main thread only.
namespace NativeBridge {

using Method = std::function<Value(const List& arguments)>;

/// Throws NativeException when nothing answers to those names. What the method throws is passed on.
Value Call(std::string_view className, std::string_view methodName, const List& arguments = {});
bool HasClass(std::string_view className);

/// Answers in place of the built-in method, if there is one, until the application ends.
void Override(std::string_view className, std::string_view methodName, Method method);

}  // namespace NativeBridge

namespace Detail {
bool RegisterNativeMethod(std::string_view className, std::string_view methodName, NativeBridge::Method method);
}

}  // namespace Engine

/// Builds an answer in: ENGINE_NATIVE_METHOD("com.Maker.Battery", "getLevel", &GetLevel).
#define ENGINE_NATIVE_METHOD(className, methodName, ...)                    \
    [[maybe_unused]] static const bool ENGINE_JOIN(kIsAnswered, __LINE__) = \
        ::Engine::Detail::RegisterNativeMethod(className, methodName, __VA_ARGS__)
