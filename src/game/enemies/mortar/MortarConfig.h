/*
 * Holds the mortar boss's tuning as lists indexed by difficulty level, with defaults for whatever
 * a document omits. MortarValues is the plain data, which MortarConfig inherits and fills from a
 * document through Parse. Readers pick an entry with AtLevel, so a list may have one entry for all
 * levels or one for each.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "persistence/config/FilterableConfiguration.h"

/// Apart from the record, so that a document is adopted whole or not at all. No list is ever empty.
struct MortarValues {
    /// What a document leaves out.
    struct Defaults {
        // These add up to 100, with 70 on the last. A vector with contents cannot be a constexpr
        // static member, hence inline const here and constexpr for the plain number below.
        static inline const std::vector<float> DifficultyWeights{10, 20, 70};
        static constexpr int MinShotPatterns = 4;
        static inline const std::vector<int> NumCarTargetShots{1};
        // Levels 1 to 3 get 15, levels 4 to 6 get 20, and level 7 upwards gets 25.
        static inline const std::vector<float> AimSpeeds{15, 15, 15, 20, 20, 20, 25, 25, 25, 25};
        // The inner braces are one range and the outer ones the list, so all levels share [1, 3].
        static inline const std::vector<Engine::Vector2> AimTimeRange{{1, 3}};
        static inline const std::vector<Engine::Vector2> ShotIntervalRange{{0.5f, 1}};
        static inline const std::vector<Engine::Vector2> RandomSpeedRange{{1, 3}};
        static inline const std::vector<float> ContinuousFireAimTimes{1};
        static inline const std::vector<float> MissileDamage{25};
        static inline const std::vector<float> MissileSpeed{30};
        static inline const std::vector<float> MissileDelay{0.4f};
        static inline const std::vector<int> NumMissiles{4};
        static inline const std::vector<float> LaserDamage{3};
        static inline const std::vector<float> LaserDuration{1.5f};
        // With braces this is one entry of 12. Parentheses would make twelve zeros.
        static inline const std::vector<int> Health{12};
    };

    /// The last goes to the hardest patterns that a level allows.
    std::vector<float> DifficultyWeights = Defaults::DifficultyWeights;
    // The one value here that is not a list, so AtLevel does not apply to it.
    int MinShotPatterns = Defaults::MinShotPatterns;

    // By level, from 1. The ranges are [min, max].
    std::vector<int> NumCarTargetShots = Defaults::NumCarTargetShots;
    std::vector<float> AimSpeeds = Defaults::AimSpeeds;
    std::vector<Engine::Vector2> AimTimeRange = Defaults::AimTimeRange;
    std::vector<Engine::Vector2> ShotIntervalRange = Defaults::ShotIntervalRange;
    std::vector<Engine::Vector2> RandomSpeedRange = Defaults::RandomSpeedRange;  // cycles per second
    std::vector<float> ContinuousFireAimTimes = Defaults::ContinuousFireAimTimes;
    std::vector<float> MissileDamage = Defaults::MissileDamage;
    std::vector<float> MissileSpeed = Defaults::MissileSpeed;  // on top of the hero's
    std::vector<float> MissileDelay = Defaults::MissileDelay;
    std::vector<int> NumMissiles = Defaults::NumMissiles;
    std::vector<float> LaserDamage = Defaults::LaserDamage;
    std::vector<float> LaserDuration = Defaults::LaserDuration;
    std::vector<int> Health = Defaults::Health;  // in mines
};

/// Tunes the mortar boss.
class MortarConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration,
                           public MortarValues {
public:
    /// The document's name and keys.
    struct SerializationKeys {
        static constexpr std::string_view FILENAME = "MortarConfig";
        static constexpr std::string_view DifficultyWeights = "DifficultyWeights";
        static constexpr std::string_view MinShotPatterns = "MinShotPatterns";
        static constexpr std::string_view NumCarTargetShots = "NumCarTargetShots";
        static constexpr std::string_view AimSpeeds = "AimSpeeds";
        static constexpr std::string_view AimTimeRange = "AimTimeRange";
        static constexpr std::string_view ShotIntervalRange = "ShotIntervalRange";
        static constexpr std::string_view RandomSpeedRange = "RandomSpeedRange";
        // Singular in the document, though the field it fills is ContinuousFireAimTimes.
        static constexpr std::string_view ContinuousFireAimTime = "ContinuousFireAimTime";
        static constexpr std::string_view MissileDamage = "MissileDamage";
        static constexpr std::string_view MissileSpeed = "MissileSpeed";
        static constexpr std::string_view MissileDelay = "MissileDelay";
        static constexpr std::string_view NumMissiles = "NumMissiles";
        static constexpr std::string_view LaserDamage = "LaserDamage";
        static constexpr std::string_view LaserDuration = "LaserDuration";
        static constexpr std::string_view Health = "Health";
    };

    /// The last entry serves all higher levels.
    template <class T>
    static T AtLevel(const std::vector<T>& list, int level) {
        // Levels count from 1 and indices from 0. With the ten default AimSpeeds, level 4 reads
        // index 3 and gives 20, level 12 is held to 10 and gives 25, and level 0 is raised to 1
        // and gives 15. The list must not be empty: the upper bound would then be 0, below the
        // lower bound of 1, which std::clamp does not allow.
        return list[std::clamp(level, 1, static_cast<int>(list.size())) - 1];
    }

    /// Throws on a value of the wrong kind.
    static MortarValues Parse(const Engine::Table& table);

    std::string Key() const override { return std::string(SerializationKeys::FILENAME); }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
