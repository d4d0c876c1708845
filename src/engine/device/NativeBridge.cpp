/*
 * Looks native methods up by class and method name in two tables and calls what it finds. Built-in
 * methods are registered through ENGINE_NATIVE_METHOD while statics are initialised, and live as
 * long as the process. Overrides live in AppState and are searched first.
 */
#include "engine/device/NativeBridge.h"

#include "engine/base/AppState.h"

namespace Engine {
namespace {

struct Plugins {
    const NativeBridge::Method* Find(std::string_view className, std::string_view methodName) const {
        const auto* methods = classes.Find(className);
        return methods ? methods->Find(methodName) : nullptr;
    }

    OrderedMap<std::string, OrderedMap<std::string, NativeBridge::Method>> classes;
};

Plugins& BuiltIn() {
    // Created on first use, because registrations in other translation units may run before this
    // one's statics are ready. It is never deleted, so it also stays usable while statics are
    // destroyed.
    static Plugins& plugins = *new Plugins;
    return plugins;
}

Plugins& Overrides() {
    return AppState<Plugins>();
}

}  // namespace

bool Detail::RegisterNativeMethod(std::string_view className, std::string_view methodName,
                                  NativeBridge::Method method) {
    BuiltIn().classes[className].Set(methodName, std::move(method));
    // The result only gives the macro's static constant something to be initialised with, which is
    // what makes the registration run.
    return true;
}

Value NativeBridge::Call(std::string_view className, std::string_view methodName, const List& arguments) {
    // The search falls back per method, not per class: overriding one method of a class leaves its
    // other built-in methods answering.
    const Method* found = Overrides().Find(className, methodName);
    if (!found) found = BuiltIn().Find(className, methodName);
    if (!found) throw NativeException(fmt::format("There is no native method {}.{}.", className, methodName));
    return Method(*found)(arguments);  // a copy, since it may override itself
}

bool NativeBridge::HasClass(std::string_view className) {
    return Overrides().classes.Contains(className) || BuiltIn().classes.Contains(className);
}

void NativeBridge::Override(std::string_view className, std::string_view methodName, Method method) {
    Overrides().classes[className].Set(methodName, std::move(method));
}

}  // namespace Engine
