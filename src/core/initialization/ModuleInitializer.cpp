/*
 * Starts a module behind three checks: its dependencies are up, it is not up already, and it is
 * enabled. A failed dependency check or a throwing module ends in Initialize, which logs the
 * exception and reports the failure. Success is reported here just for a module that is already
 * up; otherwise InitializeModule has to see to it.
 */
#include "core/initialization/ModuleInitializer.h"

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavix::Initialization {

ENGINE_CLASS(ModuleInitializer<>, ScriptableInitializer);

void ModuleInitializer<>::Describe(Engine::Fields<ModuleInitializer>& fields) {
    fields.Optional("m_Dependencies", &ModuleInitializer::m_Dependencies);
}

void ModuleInitializer<>::Initialize() {
    try {
        AttemptInitialization();
    } catch (const std::exception& exception) {
        if (HaltOnFailure()) {
            Engine::Log::Exception(exception);
        } else {
            Engine::Log::Warning(exception.what());
        }
        OnFailure();
    }
}

void ModuleInitializer<>::AttemptInitialization() {
    // A dependency that was started but has not reported yet counts as uninitialized as well: the
    // module fails at once instead of waiting. Fail throws, so nothing below runs.
    if (!IsInitializationComplete(m_Dependencies)) {
        const std::string names = Engine::Strings::Join(GetTypeNames(GetUninitialized(m_Dependencies)), ", ");
        Fail(fmt::format("Uninitialized dependencies ({}).", names));
    }

    if (IsInitialized()) {
        // Reports again without a second start, so a caller that waits for the report still gets
        // one.
        OnSuccess();
    } else if (!IsEnabled()) {
        // No event is raised here. WillReport is false for a disabled module by default, which
        // tells AppInitializer not to wait.
        Engine::Log::Warning("Module is disabled.");
    } else {
        InitializeModule();
    }
}

bool ModuleInitializer<>::IsInitialized() const {
    // The base call reads the flag kept by OnSuccess and OnFailure; the second test asks whether
    // the module is still up now.
    return ScriptableInitializer::IsInitialized() && IsModuleInitialized();
}

void ModuleInitializer<>::Fail(std::string_view reason) const {
    throw Engine::Exception(reason.empty() ? ClassName() : fmt::format("{}: {}", ClassName(), reason));
}

bool ModuleInitializer<>::IsInitializationComplete(const List& initializers) {
    return GetUninitialized(initializers).empty();
}

ModuleInitializer<>::List ModuleInitializer<>::GetUninitialized(const List& initializers) {
    List waiting;
    for (const auto& initializer : initializers) {
        if (initializer && !initializer->IsInitialized()) waiting.push_back(initializer);
    }
    return waiting;
}

std::vector<std::string> ModuleInitializer<>::GetTypeNames(const List& initializers) {
    std::vector<std::string> names;
    for (const auto& initializer : initializers) {
        if (initializer) names.push_back(initializer->ClassName());
    }
    return names;
}

}  // namespace Tavix::Initialization
