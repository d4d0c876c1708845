#pragma once

#include <string>
#include <vector>

#include "game/meta/economy/crates/CrateConfig.h"

/// Which run mode fights a boss.
enum class eBossTypes { HELICOPTER, MORTAR, PLANE, MULTI_TYPE };
ENGINE_ENUM(eBossTypes, HELICOPTER, MORTAR, PLANE, MULTI_TYPE);

/// A boss's look, which chooses its template.
enum class eBossSubType {
    ATTACK_HELI,
    CHOPPER,
    PELTA_1,
    PELTA_2,
    PELTA_3,
    GRUMMEL,
    ZOBBO,
    KLUNT,
    MORSK,
    PHARO,
    CRUND,
    VASTREL,
    STRAVO,
    PELTA_4,
    ROCKTAN,
    GLIDRA,
    QUADDLE,
    GRAVOK_TANK,
    GRAVOK_HELI,
};
ENGINE_ENUM(eBossSubType, ATTACK_HELI, CHOPPER, PELTA_1, PELTA_2, PELTA_3, GRUMMEL, ZOBBO, KLUNT, MORSK, PHARO, CRUND,
            VASTREL, STRAVO, PELTA_4, ROCKTAN, GLIDRA, QUADDLE, GRAVOK_TANK, GRAVOK_HELI);

namespace BossUtilities {

using ::eBossTypes;

struct BossConfigInfo {
    int Points = 0;  // the score at which the boss is met
    eBossTypes BossType = eBossTypes::HELICOPTER;
    CrateConfig::sRewardInfo RewardInfo;
    eBossSubType VisualType = eBossSubType::ATTACK_HELI;
    std::vector<ePickup> PossibleUpgrades;
    std::vector<eBossTypes> Phases;  // both lists are empty unless the boss is MULTI_TYPE
    std::vector<eBossSubType> PhasesVisualType;
    std::string DefeatedTauntKey;
};

}  // namespace BossUtilities
