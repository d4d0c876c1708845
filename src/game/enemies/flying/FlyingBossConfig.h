#pragma once

#include <vector>

#include "persistence/config/FilterableConfiguration.h"

/// What tunes a flying boss. Each list has one value for each difficulty index, from 0, and is never empty.
class FlyingBossConfig : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    using Levels = std::vector<float>;

    /// Past the end of the list, its last value.
    static float AtDifficulty(const Levels& levels, int difficulty);

    Levels BulletSpeeds = DefaultLevels();
    Levels BulletDamage = DefaultLevels();
    Levels MissileSpeeds = DefaultLevels();
    Levels MissileDamage = DefaultLevels();
    Levels LaserDamage = DefaultLevels();
    Levels Health = DefaultHealth();

protected:
    static Levels DefaultLevels() { return {15, 15, 15, 20, 20, 20, 25, 25, 25, 25}; }
    static Levels DefaultHealth() { return Levels(10, 300.0f); }

    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    /// A list that is empty or cannot be read is logged, and gives the default.
    Levels ParseList(const Engine::Table& hash, std::string_view listKey, const Levels& defaultList) const;
};

class HeliConfig final : public FlyingBossConfig {
public:
    std::string Key() const override { return "HeliConfig"; }
};

class PlaneConfig final : public FlyingBossConfig {
public:
    std::string Key() const override { return "PlaneConfig"; }

    Levels BombDropDamage = DefaultLevels();
    /// The share of the fight's time that each mode aims for.
    float TargetRatioRobotMode = kDefaultRobotRatio;
    float TargetRatioPlaneMode = kDefaultPlaneRatio;
    float TargetRatioBomberMode = 0.0f;

private:
    static constexpr float kDefaultRobotRatio = 0.7f;
    static constexpr float kDefaultPlaneRatio = 0.3f;

    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    float ParseRatio(const Engine::Table& hash, std::string_view key, float defaultRatio) const;
};
