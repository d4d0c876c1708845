#pragma once

#include <vector>

#include "core/initialization/ModuleInitializer.h"
#include "engine/scene/GameObject.h"

class CameraManagerSettings final : public Tavix::Initialization::ModuleSettings {
public:
    static void Describe(Engine::Fields<CameraManagerSettings>& fields);

    bool IsOverlayEnabled() const { return m_IsOverlayEnabled; }
    /// Made once, and kept across scene loads.
    const std::vector<Engine::Ref<Engine::GameObject>>& OverlayPrefabs() const { return m_OverlayPrefabs; }

private:
    bool m_IsOverlayEnabled = true;
    std::vector<Engine::Ref<Engine::GameObject>> m_OverlayPrefabs;
};

/// Starts the cameras, and the overlays that every screen shares.
class CameraManagerInitializer final : public Tavix::Initialization::ModuleInitializer<CameraManagerSettings> {
private:
    void InitializeModule() override;
    bool IsModuleInitialized() const override;
};
