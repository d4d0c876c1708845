#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentConfig.h"

class LoadingList;
enum class eBossTypes;

/// The segments of one run: those of the loading list that fit its difficulty window, as the configuration has
/// disabled, replaced or re-rated them. Queries keep the order of loading.
class SegmentLibrary {
public:
    using Paths = std::vector<std::string>;
    using Segments = std::vector<Engine::Ref<Segment>>;

    /// What is left empty matches everything.
    struct Query {
        eGameModeStateId type;
        std::optional<eBiomeId> biome;
        std::optional<eTransitionState> transition;
        std::optional<MinMaxInt> difficulty;
    };

    static constexpr int NEVER_SPAWN_DIFFICULTY = 999;

    void LoadSegmentConfig(const LoadingList& list, const SegmentConfig::SegmentConfiguration& config,
                           MinMaxInt window);
    /// Each of these three returns the segments that it added.
    Segments AddSpacingSegments(bool rateAsNeverSpawning);
    Segments AddBossSegments(eBossTypes type);
    Segments AddRunSegments();

    Engine::Ref<Segment> GetSegment(const std::string& name) const;
    std::vector<sSegmentDifficulty> GetSegments(const std::vector<std::string>& names) const;
    Segments GetSegmentsByType(const Query& query) const;
    std::vector<sSegmentDifficulty> GetSegmentNameAndDifficultyByType(const Query& query) const;
    /// Those of any phase that begin at exactly this level.
    Segments GetSegmentsByTypeForMinDifficulty(eGameModeStateId type, eBiomeId biome, int difficulty) const;
    Segments All() const;

    static bool IsSegmentMatchType(const Segment& segment, const Query& query);

private:
    void ApplyOverrideToLists(const SegmentConfig::SegmentOverrideData& record);
    Segments Add(const Paths& paths, bool forceLoad);
    Engine::Ref<Segment> LoadOverridden(const std::string& path) const;

    MinMaxInt m_DifficultyRange;
    std::vector<SegmentConfig::sSegmentSpacingData> m_SpacingData;
    Engine::OrderedMap<std::string, SegmentConfig::SegmentOverrideData> m_OverwrittenData;
    std::map<std::string, std::string> m_OverrittenSegmentMap;  // a replacement's path, to the path that it replaced
    Paths m_Segments;
    Paths m_PlaneSegments;
    Paths m_MortarSegments;
    Paths m_HeliSegments;
    Engine::OrderedMap<std::string, Engine::Ref<Segment>> m_ByName;
};
