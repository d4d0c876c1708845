/*
 * Holds the boss ladder with its drop rate and version, along with the document's key names and
 * the fallback values. The same defaults fill a newly constructed config and stand in for keys
 * that a loaded document lacks, so a config has usable values before any load.
 */
#pragma once

#include "game/enemies/ladder/BossUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

/// The bosses by name. The name is a boss's identity in saves, text keys and voice names.
class BossConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    using BossTable = Engine::OrderedMap<std::string, BossUtilities::BossConfigInfo>;

    // These strings must match the documents exactly. An optional key that is changed here reads
    // as absent and quietly gives its default.
    struct SerializationKeys {
        static constexpr std::string_view BossConfig = "BossConfig";
        static constexpr std::string_view Bosses = "Bosses";
        static constexpr std::string_view Points = "Points";
        static constexpr std::string_view Type = "Type";
        static constexpr std::string_view VisualType = "VisualType";
        static constexpr std::string_view Reward = "Reward";
        static constexpr std::string_view PossibleUpgrade = "PossibleUpgrade";
        static constexpr std::string_view Phases = "Phases";
        static constexpr std::string_view PhasesVisualType = "PhasesVisualType";
        static constexpr std::string_view PickupsDropRate = "PickupsDropRate";
        static constexpr std::string_view DefeatedGravokTaunt = "DefeatedGravokTaunt";
        static constexpr std::string_view ConfigVersion = "ConfigVersion";
    };
    struct Defaults {
        /// The ladder of a document without one.
        static BossTable Bosses();
        static constexpr float PickupsDropRate = 0.5f;
        static constexpr std::string_view ConfigVersion = "1.3";
        // Used only for a MULTI_TYPE boss whose entry has no Phases.
        static inline const std::vector<eBossTypes> Phases{eBossTypes::MORTAR, eBossTypes::HELICOPTER};
        static inline const std::vector<ePickup> PossibleUpgrade{ePickup::HOMING_PICKUP, ePickup::LASER_PICKUP,
                                                                 ePickup::MAGNET_PICKUP, ePickup::SHIELD_PICKUP,
                                                                 ePickup::TRI_SHOT_PICKUP};
    };

    BossConfig();

    std::string Key() const override { return std::string(SerializationKeys::BossConfig); }

    BossTable Bosses;
    // Has no initial value of its own, so a new constructor must set it, as the present one does.
    float PickupsDropRate;
    std::string ConfigVersion;

private:
    /// Changes nothing unless the whole document can be read.
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
