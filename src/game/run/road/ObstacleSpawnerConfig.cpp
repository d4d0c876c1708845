#include "game/run/road/ObstacleSpawnerConfig.h"

void ObstacleSpawnerConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) {
    const auto read = [&](const char* key, float& setting) { setting = jsonFile.GetValue(key, setting); };
    read("BaseJumpChance", BaseJumpChance);
    read("JumpChanceGrowth", JumpChanceGrowth);
    read("BaseConeChance", BaseConeChance);
    read("ConeChanceGrowth", ConeChanceGrowth);
    read("DistanceBetweenRandomTries", DistanceBetweenRandomTries);
    read("ObstacleListReshuffleAtPercentage", ObstacleListReshuffleAtPercentage);
    read("BaseObstacleChancePerMeters", BaseObstacleChancePerMeters);
    read("ObstacleChanceIncreasePerMeters", ObstacleChanceIncreasePerMeters);
}
