#pragma once

#include <memory>

#include "core/patterns/Singleton.h"
#include "game/meta/progression/fuel/FuelRewardObserver.h"

namespace TavixStudios::Velkar::Configs {

/// FuelDataManager::Instance()->FuelConfig()->ActiveConfig.CostPerRun
class FuelDataManager final : public Singleton<FuelDataManager> {
public:
    /// The load hook. The trusted clock must be running, or the first stamp is in local time.
    static void PrewarmFuelData() { PrewarmInstance(); }

    Engine::Ref<FuelConfiguration> FuelConfig() const { return m_FuelConfig; }
    Engine::Ref<FuelRewardObserver> FuelObserver() const { return m_FuelObserver.get(); }

private:
    void Initialize() override;

    Engine::Owned<FuelConfiguration> m_FuelConfig;
    std::unique_ptr<FuelRewardObserver> m_FuelObserver;
};

}  // namespace TavixStudios::Velkar::Configs
