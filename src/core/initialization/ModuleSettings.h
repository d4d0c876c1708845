#pragma once

#include "engine/assets/Fields.h"
#include "engine/scene/Asset.h"

namespace Tavix::Initialization {

/// The base of each module's record in FrameworkSettings.
class ModuleSettings : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ModuleSettings>& fields);

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

protected:
    ModuleSettings() = default;

private:
    bool m_IsEnabled = true;
};

/// Marks settings that differ from store to store.
class PlatformSpecificModuleSettings : public ModuleSettings {
protected:
    PlatformSpecificModuleSettings() = default;
};

}  // namespace Tavix::Initialization
