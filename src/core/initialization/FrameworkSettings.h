/*
 * Keeps the module records together in one asset, reached through ScriptableSingleton, and finds a
 * record by its type. ModuleInitializer<TSettings> looks up its own record here when it is
 * enabled.
 */
#pragma once

#include <vector>

#include "core/initialization/ModuleSettings.h"
#include "core/initialization/ScriptableSingleton.h"

namespace Tavix::Initialization {

/// Holds the settings record of every module.
class FrameworkSettings final : public ScriptableSingleton<FrameworkSettings> {
public:
    static constexpr std::string_view kResourcePath = "Initialization/FrameworkSettings";

    static void Describe(Engine::Fields<FrameworkSettings>& fields);

    const std::vector<Engine::Ref<ModuleSettings>>& Settings() const { return m_Settings; }
    void SetSettings(std::vector<Engine::Ref<ModuleSettings>> settings) { m_Settings = std::move(settings); }

    /// The first record that is a T, or none.
    template <class T>
    Engine::Ref<T> Get() const {
        // List order decides where several records match. Callers must cope with none, as
        // ModuleInitializer does by creating a default record.
        for (const Engine::Ref<ModuleSettings>& settings : m_Settings) {
            if (const Engine::Ref<T> match = settings.As<T>()) return match;
        }
        return nullptr;
    }

private:
    std::vector<Engine::Ref<ModuleSettings>> m_Settings;
};

}  // namespace Tavix::Initialization
