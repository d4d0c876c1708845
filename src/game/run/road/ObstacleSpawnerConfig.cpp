/*
 * Fills the spawner's settings from a JSON document, one key for each float, with loading passed
 * straight on to ParseConfig.
 */
#include "game/run/road/ObstacleSpawnerConfig.h"

void ObstacleSpawnerConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) {
    ParseConfig(jsonFile);
}

void ObstacleSpawnerConfig::ParseConfig(const TavixStudios::JsonUtilities::JSONFile& jsonFile) {
    // The setting is both the fallback and the target, so a missing key writes back the value
    // already there. After a second load that is the value from the first, not the built-in
    // default.
    const auto read = [&](const char* key, float& setting) { setting = jsonFile.GetValue(key, setting); };
    read(BASE_JUMP_KEY, m_BaseJumpChance);
    read(JUMP_CHANCE_GROWTH_KEY, m_JumpChanceGrowth);
    read(BASE_CONE_CHANCE_KEY, m_BaseConeChance);
    read(CONE_CHANCE_GROWTH_KEY, m_ConeChanceGrowth);
    read(DISTANCE_BETWEEN_RANDOM_KEY, m_DistanceBetweenRandomTries);
    read(OBSTACLE_LIST_RESHUFFLE_AT_KEY, m_ObstacleListReshuffleAtPercentage);
    read(BASE_OBSTACLE_CHANCE_KEY, m_BaseObstacleChancePerMeters);
    read(OBSTACLE_CHANCE_INCREASE_KEY, m_ObstacleChanceIncreasePerMeters);
}
