#pragma once

#include "persistence/config/FilterableConfiguration.h"

/// The chances of jumps, cones and obstacles on a generated road. A key that is absent keeps its value.
class ObstacleSpawnerConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "ObstacleSpawnerConfig"; }

    float BaseJumpChance = 0.05f;
    float JumpChanceGrowth = 0.05f;
    float BaseConeChance = 0.1f;
    float ConeChanceGrowth = 0.01f;
    float DistanceBetweenRandomTries = 1.0f;
    float ObstacleListReshuffleAtPercentage = 0.5f;
    float BaseObstacleChancePerMeters = 0.01f;
    float ObstacleChanceIncreasePerMeters = 0.001f;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override;
};
