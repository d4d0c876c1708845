/*
 * Holds the configuration as plain structs: one list of overrides by segment, and one of spacing
 * data by mode and biome.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/random/MinMax.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "persistence/config/FilterableConfiguration.h"

class Segment;

/// Corrections to the shipped segments, and the quiet segments that are dealt in between the others.
class SegmentConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct SegmentOverrideData {
        static void Describe(Engine::Fields<SegmentOverrideData>& fields);

        std::string ID;  ///< The segment's resource path.
        bool IsDisabled = false;
        MinMaxInt Difficulty;
        // Being optional, it can tell a list that was not given from one that is empty.
        std::optional<std::vector<ePickup>> BoostsRequired;
        std::string OverrideSegmentID;
        Engine::Ref<Segment> OverrideSegment;  ///< Never from the document.
    };

    struct sSegmentSpacingData {
        static void Describe(Engine::Fields<sSegmentSpacingData>& fields);

        std::string GameModeType;  ///< As in "DODGING_STATE-CITY".
        // Has the shape that SegmentDataManager::LoadNumberOfSpacingSegmentTable takes for a key.
        // There the index is the difficulty offset, so {1, 2} means two for each ten entries at
        // offset 1.
        std::vector<int> NumberOfSpacingSegmentPer10DifficultyTable;
        std::vector<std::string> Segments;
    };

    struct SegmentConfiguration {
        static void Describe(Engine::Fields<SegmentConfiguration>& fields);

        std::vector<SegmentOverrideData> OverrideData;
        std::vector<sSegmentSpacingData> SegmentSpacingData;
    };

    std::string Key() const override { return "SegmentConfig"; }

    SegmentConfiguration ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override;
};
