#pragma once

#include <map>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/run/modes/GameModeIds.h"

class Segment;

using SegmentList = std::vector<Engine::Ref<Segment>>;

/// The segments of one mode in one biome.
struct GameModeSegmentCollection {
    static void Describe(Engine::Fields<GameModeSegmentCollection>& fields);

    SegmentList m_EntrySegments;
    SegmentList m_MainSegments;
    SegmentList m_ExitSegments;

    /// Cleared once the phase's list has no single-spawn segment left to offer.
    bool m_HasSingleSpawnEntry = true;
    bool m_HasSingleSpawnMain = true;
    bool m_HasSingleSpawnExit = true;

    /// Read as they are; written as copies.
    const SegmentList& EntrySegments() const { return m_EntrySegments; }
    const SegmentList& MainSegments() const { return m_MainSegments; }
    const SegmentList& ExitSegments() const { return m_ExitSegments; }
    void SetEntrySegments(SegmentList segments) { m_EntrySegments = std::move(segments); }
    void SetMainSegments(SegmentList segments) { m_MainSegments = std::move(segments); }
    void SetExitSegments(SegmentList segments) { m_ExitSegments = std::move(segments); }
};

using BiomeSegmentCollection = std::map<eBiomeId, GameModeSegmentCollection>;

/// By the biome left, and then by the biome entered.
using BiomeTransitionCollection = std::map<eBiomeId, std::map<eBiomeId, SegmentList>>;
