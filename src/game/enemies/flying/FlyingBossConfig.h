/*
 * Holds the per-difficulty numbers for a flying boss, with a helicopter and a plane variant. Every
 * value starts at its default, so a config works before anything is loaded. Loading then replaces
 * values through ParseConfig, which the plane extends, and ParseList keeps empty lists out.
 */
#pragma once

#include <vector>

#include "core/tables/SerializationUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

/// What tunes a flying boss. Each list has one value for each difficulty index, from 0, and is never empty.
class FlyingBossConfig : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    using Levels = std::vector<float>;

    struct SerializationKeys {
        static constexpr std::string_view BulletSpeeds = "BulletSpeeds";
        static constexpr std::string_view BulletDamage = "BulletDamage";
        static constexpr std::string_view MissileSpeeds = "MissileSpeeds";
        static constexpr std::string_view MissileDamage = "MissileDamage";
        static constexpr std::string_view LaserDamage = "LaserDamage";
        static constexpr std::string_view Health = "Health";
    };
    // Fallbacks used twice: as the fields' starting values and when a key cannot be used. The
    // copies of BulletSpeeds rely on it being declared, and so initialised, before them.
    struct Defaults {
        static inline const Levels BulletSpeeds{15, 15, 15, 20, 20, 20, 25, 25, 25, 25};
        static inline const Levels BulletDamage = BulletSpeeds;
        static inline const Levels MissileSpeeds = BulletSpeeds;
        static inline const Levels MissileDamage = BulletSpeeds;
        static inline const Levels LaserDamage = BulletSpeeds;
        // The parentheses matter: they give ten entries of 300, where braces would give two
        // entries, 10 and 300.
        static inline const Levels Health = Levels(10, 300.0f);
    };

    /// Past the end of the list, its last value.
    static float AtDifficulty(const Levels& levels, int difficulty);

    Levels BulletSpeeds = Defaults::BulletSpeeds;
    Levels BulletDamage = Defaults::BulletDamage;
    Levels MissileSpeeds = Defaults::MissileSpeeds;
    Levels MissileDamage = Defaults::MissileDamage;
    Levels LaserDamage = Defaults::LaserDamage;
    Levels Health = Defaults::Health;

protected:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
    virtual void ParseConfig(const Engine::Table& hash);
    /// A list that is empty or cannot be read is logged, and gives the default. Each element is read through its
    /// text, so numbers and numeric strings both count.
    template <class T>
    std::vector<T> ParseList(const Engine::Table& hash, std::string_view listKey,
                             const std::vector<T>& defaultList) const {
        // The try covers one list only, so a failure here leaves the other lists to be read as
        // usual.
        try {
            std::vector<T> list =
                TavixStudios::Velkar::Serialization::SerializationUtilities::ParseList<T>(hash, listKey, defaultList);
            if (!list.empty()) return list;
            LogKeptDefault(listKey, "it is empty");
        } catch (const std::exception& exception) {
            LogKeptDefault(listKey, exception.what());
        }
        return defaultList;
    }

private:
    // Key is virtual, so the message names the concrete config.
    void LogKeptDefault(std::string_view listKey, std::string_view reason) const;
};

class HeliConfig final : public FlyingBossConfig {
public:
    std::string Key() const override { return "HeliConfig"; }
};

class PlaneConfig final : public FlyingBossConfig {
public:
    // Inherits the shared keys, so that one alias in PlaneConfig's ParseConfig reaches both sets.
    // Defaults below does the same.
    struct SerializationKeys : FlyingBossConfig::SerializationKeys {
        static constexpr std::string_view BombDropDamage = "BombDropDamage";
        static constexpr std::string_view TargetRatioRobotMode = "TargetRatioRobotMode";
        static constexpr std::string_view TargetRatioPlaneMode = "TargetRatioPlaneMode";
        static constexpr std::string_view TargetRatioBomberMode = "TargetRatioBomberMode";
    };
    struct Defaults : FlyingBossConfig::Defaults {
        // Starts as a copy of the inherited BulletSpeeds defaults, ten values like the other
        // lists.
        static inline const Levels BombDropDamage = BulletSpeeds;
        static constexpr float TargetRatioRobotMode = 0.7f;
        static constexpr float TargetRatioPlaneMode = 0.3f;
        static constexpr float TargetRatioBomberMode = 0.0f;
    };

    std::string Key() const override { return "PlaneConfig"; }

    Levels BombDropDamage = Defaults::BombDropDamage;
    /// The share of the fight's time that each mode aims for.
    float TargetRatioRobotMode = Defaults::TargetRatioRobotMode;
    float TargetRatioPlaneMode = Defaults::TargetRatioPlaneMode;
    float TargetRatioBomberMode = Defaults::TargetRatioBomberMode;

private:
    // Private, yet still reached from LoadFromJsonFile through the base class's virtual call.
    void ParseConfig(const Engine::Table& hash) override;
    float ParseRatio(const Engine::Table& hash, std::string_view key, float defaultRatio) const;
};
