/*
 * Creates and loads the tuning records one after another when the singleton is initialized. The
 * config headers are included here because creating a record needs its complete type.
 */
#include "game/foundation/configs/ConfigLoader.h"

#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/flying/HelicopterPatternConfig.h"
#include "game/enemies/ladder/BossConfig.h"
#include "game/enemies/mortar/MortarConfig.h"
#include "game/enemies/mortar/MortarPatternConfig.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/progression/offers/TimeBasedRewardConfig.h"
#include "game/meta/progression/tutorial/FTUXConfig.h"
#include "game/player/boosts/BoostConfig.h"
#include "game/player/pickups/DynamicHardCurrencyConfig.h"
#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/road/SegmentConfig.h"
#include "game/run/score/ScoreConfig.h"

using namespace Engine;

namespace {

// The field is set first: reading a document may ask the loader for its own record.
template <class T>
void CreateAndLoad(Owned<T>& record) {
    record = Create<T>();
    record->Load();
}

}  // namespace

void ConfigLoader::Initialize() {
    Singleton::Initialize();
    // The order matters if one record's Load asks for another: those further down have not been
    // created yet. While the BossConfig loads, for example, GetEnemyConfig has no record to give.
    // A new record needs its own line here, placed after those that its Load reads.
    CreateAndLoad(m_BossConfig);
    CreateAndLoad(m_EnemyConfig);
    CreateAndLoad(m_MortarConfig);
    CreateAndLoad(m_HeliConfig);
    CreateAndLoad(m_PlaneConfig);
    CreateAndLoad(m_ScoreConfig);
    CreateAndLoad(m_GameModeConfig);
    CreateAndLoad(m_FreeCrateConfig);
    CreateAndLoad(m_BoostConfig);
    CreateAndLoad(m_HeliPatternConfig);
    CreateAndLoad(m_MortarPatternConfig);
    CreateAndLoad(m_SegmentConfig);
    CreateAndLoad(m_FTUXConfig);
    CreateAndLoad(m_HardCurrencyConfig);
    CreateAndLoad(m_TimeBasedRewardConfig);
}
