/*
 * Loads the fuel rules first, because the refill observer's constructor may already compute a
 * boost's end from them.
 */
#include "game/meta/progression/fuel/FuelDataManager.h"

namespace TavixStudios::Velkar::Configs {

void FuelDataManager::Initialize() {
    m_FuelConfig = Engine::Create<FuelConfiguration>();
    m_FuelConfig->Load();
    m_FuelObserver = std::make_unique<FuelRewardObserver>(m_FuelConfig);
}

}  // namespace TavixStudios::Velkar::Configs
