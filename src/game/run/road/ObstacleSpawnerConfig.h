/*
 * Keeps the tuning values for what a generated road spawns, each as a JSON key, a getter and a
 * field with a built-in default. Loading overwrites the fields in place, so the getters give the
 * defaults until then. A new setting needs all three parts and a matching read in ParseConfig.
 */
#pragma once

#include <string_view>

#include "persistence/config/FilterableConfiguration.h"

/// The chances of jumps, cones and obstacles on a generated road. A key that is absent keeps its value.
class ObstacleSpawnerConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    // Key() returns this text as the configuration's key.
    static constexpr std::string_view DATA_SERVER_ROAD_CONFIG_FILENAME = "ObstacleSpawnerConfig";
    // The keys are plain C strings because the reader in ParseConfig takes a const char*. They
    // must match the document's spelling, since a mistyped key is simply treated as absent and
    // raises no error here.
    static constexpr const char* BASE_JUMP_KEY = "BaseJumpChance";
    static constexpr const char* JUMP_CHANCE_GROWTH_KEY = "JumpChanceGrowth";
    static constexpr const char* BASE_CONE_CHANCE_KEY = "BaseConeChance";
    static constexpr const char* CONE_CHANCE_GROWTH_KEY = "ConeChanceGrowth";
    static constexpr const char* DISTANCE_BETWEEN_RANDOM_KEY = "DistanceBetweenRandomTries";
    static constexpr const char* OBSTACLE_LIST_RESHUFFLE_AT_KEY = "ObstacleListReshuffleAtPercentage";
    static constexpr const char* BASE_OBSTACLE_CHANCE_KEY = "BaseObstacleChancePerMeters";
    static constexpr const char* OBSTACLE_CHANCE_INCREASE_KEY = "ObstacleChanceIncreasePerMeters";

    std::string Key() const override { return std::string(DATA_SERVER_ROAD_CONFIG_FILENAME); }

    float BaseJumpChance() const { return m_BaseJumpChance; }
    float JumpChanceGrowth() const { return m_JumpChanceGrowth; }
    float BaseConeChance() const { return m_BaseConeChance; }
    float ConeChanceGrowth() const { return m_ConeChanceGrowth; }
    float DistanceBetweenRandomTries() const { return m_DistanceBetweenRandomTries; }
    float ObstacleListReshuffleAtPercentage() const { return m_ObstacleListReshuffleAtPercentage; }
    float BaseObstacleChancePerMeters() const { return m_BaseObstacleChancePerMeters; }
    float ObstacleChanceIncreasePerMeters() const { return m_ObstacleChanceIncreasePerMeters; }

private:
    // Private here, so a load has to come through the base class's interface.
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override;
    void ParseConfig(const TavixStudios::JsonUtilities::JSONFile& jsonFile);

    // These initial values also act as the fallbacks of the first load, so changing one alters the
    // result for every document that leaves out its key. No range is checked on loading: the
    // getters return whatever number was read.
    float m_BaseJumpChance = 0.05f;
    float m_JumpChanceGrowth = 0.05f;
    float m_BaseConeChance = 0.1f;
    float m_ConeChanceGrowth = 0.01f;
    float m_DistanceBetweenRandomTries = 1.0f;
    float m_ObstacleListReshuffleAtPercentage = 0.5f;
    float m_BaseObstacleChancePerMeters = 0.01f;
    float m_ObstacleChanceIncreasePerMeters = 0.001f;
};
