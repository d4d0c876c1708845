/*
 * Turns a loading list and a configuration into the pool of road segments that a run draws from.
 * LoadSegmentConfig must come first: it copies the path lists, edits them by the override records
 * and keeps the difficulty window. The three public Add methods then load those paths through Add
 * and LoadOverridden, which applies the records before a segment is tested against the window, and
 * store the result by name in m_ByName. The queries read that map alone, so a segment that has not
 * been added is not found.
 */
#include "game/foundation/loading/SegmentLibrary.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/foundation/loading/LoadingList.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/road/SegmentDataManager.h"

using namespace Engine;

namespace {

Ref<Segment> LoadSegment(const std::string& path) {
    return Resources::Load<Segment>(LoadingManager::FormatPath(path));
}

// The flag is tested first, so ordinary segments do not touch FTUXManager. Completion is matched
// by the segment's name, not its path.
bool IsCompletedSingleSpawn(const Segment& segment) {
    if (!segment.m_IsSingleSpawn) return false;
    const auto& completed = TavixStudios::Velkar::FTUX::FTUXManager::Instance()->CompletedSingleSpawnSegments();
    return std::ranges::count(completed, segment.Name()) > 0;
}

// The difficulty is always replaced, while a record without BoostsRequired leaves the segment's
// own requirement in place.
void Rate(Segment& segment, const SegmentConfig::SegmentOverrideData& record) {
    segment.m_Difficulty = record.Difficulty;
    if (record.BoostsRequired) segment.m_RequiredUnlockedBoost = *record.BoostsRequired;
}

// Empty entries are dropped, so the result can be shorter than the input: three names with one
// unknown give two entries.
std::vector<sSegmentDifficulty> EntriesOf(const SegmentLibrary::Segments& segments) {
    std::vector<sSegmentDifficulty> entries;
    for (const Ref<Segment>& segment : segments) {
        if (segment) entries.push_back({segment->Name(), segment->m_Difficulty});
    }
    return entries;
}

}  // namespace

void SegmentLibrary::LoadSegmentConfig(const LoadingList& list, const SegmentConfig::SegmentConfiguration& config,
                                       MinMaxInt window) {
    m_DifficultyRange = window;
    m_Segments = list.segments;
    m_PlaneSegments = list.planeSegments;
    m_MortarSegments = list.mortarSegments;
    m_HeliSegments = list.heliSegments;
    m_SpacingData = config.SegmentSpacingData;
    for (const auto& record : config.OverrideData) {
        // The first record for an ID wins: a repeated one is neither stored nor applied to the
        // lists.
        if (m_OverwrittenData.TryAdd(record.ID, record)) ApplyOverrideToLists(record);
    }
}

void SegmentLibrary::ApplyOverrideToLists(const SegmentConfig::SegmentOverrideData& record) {
    if (record.IsDisabled) {
        for (Paths* list : {&m_Segments, &m_PlaneSegments, &m_HeliSegments, &m_MortarSegments}) {
            if (std::erase(*list, record.ID) > 0) break;
        }
        return;
    }
    // Only paths in m_Segments can be replaced. The erase doubles as the test that the ID is in
    // that list.
    if (record.OverrideSegmentID.empty() || std::erase(m_Segments, record.ID) == 0) return;

    const std::string replacement = LoadingManager::FormatPath(record.OverrideSegmentID);
    if (!LoadSegment(replacement)) {
        return Log::Error("Trying to replace segment {} with {}. Path invalid.", record.ID, replacement);
    }
    // The replacement goes to the end, not to the old place. With A, B, C and B replaced by D, the
    // list becomes A, C, D, and the map leads from D to B so that LoadOverridden can find B's
    // record.
    m_Segments.push_back(replacement);
    m_OverrittenSegmentMap.emplace(replacement, record.ID);
}

SegmentLibrary::Segments SegmentLibrary::AddSpacingSegments(bool rateAsNeverSpawning) {
    if (m_SpacingData.empty()) return {};

    std::map<std::string, Paths> lists;
    std::map<std::string, std::vector<int>> tables;
    Paths paths;
    for (const auto& entry : m_SpacingData) {
        // The first entry of a game mode keeps its list and its table, but the paths of a repeated
        // entry are still loaded below.
        if (!lists.emplace(entry.GameModeType, entry.Segments).second) {
            Log::Error("Error with Segment config. Segment Spacing list for {} contains 2 entries.",
                       entry.GameModeType);
        }
        tables.emplace(entry.GameModeType, entry.NumberOfSpacingSegmentPer10DifficultyTable);
        paths.insert(paths.end(), entry.Segments.begin(), entry.Segments.end());
    }

    // Skips the window and boost tests, though paths that do not load and completed single spawns
    // still drop out.
    const Segments added = Add(paths, true);
    if (rateAsNeverSpawning) {
        // Must follow Add, because loading may write a configured difficulty. Segments that were
        // in the library before this call are not in the result and keep their rating.
        for (const auto& segment : added) segment->m_Difficulty = {NEVER_SPAWN_DIFFICULTY, NEVER_SPAWN_DIFFICULTY};
    }
    SegmentDataManager::Instance()->LoadSpacingSegmentLists(lists);
    SegmentDataManager::Instance()->LoadNumberOfSpacingSegmentTable(tables);
    return added;
}

SegmentLibrary::Segments SegmentLibrary::AddBossSegments(eBossTypes type) {
    if (type == eBossTypes::HELICOPTER) return Add(m_HeliSegments, false);
    if (type == eBossTypes::MORTAR) return Add(m_MortarSegments, false);
    if (type == eBossTypes::PLANE) return Add(m_PlaneSegments, false);
    return {};
}

SegmentLibrary::Segments SegmentLibrary::AddRunSegments() {
    return Add(m_Segments, false);
}

// Keyed by name, not path: when two paths give segments of the same name, the first stays and the
// second is left out of the result. Null is never stored, so the queries can dereference without a
// check.
SegmentLibrary::Segments SegmentLibrary::Add(const Paths& paths, bool forceLoad) {
    Segments added;
    for (const std::string& path : paths) {
        const Ref<Segment> segment = LoadOverridden(path);
        if (!segment) continue;

        // Judged after the records are applied: a segment made for 1 to 3 and re-rated to 5 to 8
        // is tested as 5 to 8.
        const bool isWanted =
            forceLoad || (segment->IsValidForWindow(m_DifficultyRange) && segment->IsValidForBoosts());
        if (isWanted && m_ByName.TryAdd(segment->Name(), segment)) added.push_back(segment);
    }
    return added;
}

Ref<Segment> SegmentLibrary::LoadOverridden(const std::string& path) const {
    const Ref<Segment> segment = LoadSegment(path);
    if (!segment) return nullptr;
    if (IsCompletedSingleSpawn(*segment)) {
        if (!SegmentDataManager::IsInstanceNull()) SegmentDataManager::Instance()->UnloadSegment(*segment);
        return nullptr;
    }

    if (const auto* record = m_OverwrittenData.Find(path)) {
        Rate(*segment, *record);
        return record->OverrideSegment ? record->OverrideSegment : segment;
    }
    if (const auto replaced = m_OverrittenSegmentMap.find(path); replaced != m_OverrittenSegmentMap.end()) {
        // The lookup cannot miss, since a replacement enters the map only after the record it
        // points to has been stored.
        const auto& record = m_OverwrittenData.At(replaced->second);
        Rate(*segment, record);
        if (record.OverrideSegment) Log::Warning("Trying to override an already overritten segment with data.");
    }
    return segment;
}

// An unknown name is logged and comes back null, so callers must check the result.
Ref<Segment> SegmentLibrary::GetSegment(const std::string& name) const {
    const Ref<Segment> segment = m_ByName.GetOr(name);
    if (!segment) {
        Detavix::LogFormat(LoadingManager::DEBUG_LOADING_MANAGER_TAG,
                           "Segment {0} not found in library. Make sure it is added to the loading list correctly.",
                           name);
    }
    return segment;
}

std::vector<sSegmentDifficulty> SegmentLibrary::GetSegments(const std::vector<std::string>& names) const {
    Segments segments;
    for (const std::string& name : names) segments.push_back(GetSegment(name));
    return EntriesOf(segments);
}

bool SegmentLibrary::IsSegmentMatchType(const Segment& segment, const Query& query) {
    return segment.m_Type == query.type && (!query.biome || segment.m_Biome == query.biome) &&
           (!query.transition || segment.m_TransitionType == query.transition) &&
           (!query.difficulty || segment.IsValidForWindow(*query.difficulty)) && segment.IsValidForBoosts();
}

SegmentLibrary::Segments SegmentLibrary::GetSegmentsByType(const Query& query) const {
    Segments segments = All();
    std::erase_if(segments, [&](const Ref<Segment>& segment) { return !IsSegmentMatchType(*segment, query); });
    return segments;
}

std::vector<sSegmentDifficulty> SegmentLibrary::GetSegmentNameAndDifficultyByType(const Query& query) const {
    return EntriesOf(GetSegmentsByType(query));
}

SegmentLibrary::Segments SegmentLibrary::GetSegmentsByTypeForMinDifficulty(eGameModeStateId type, eBiomeId biome,
                                                                           int difficulty) const {
    Segments segments = GetSegmentsByType({type, biome, std::nullopt, std::nullopt});
    // Compares the lower bound alone, and exactly: for 3, a segment rated 3 to 7 stays and one
    // rated 2 to 7 goes.
    std::erase_if(segments, [&](const Ref<Segment>& segment) { return segment->m_Difficulty.Min != difficulty; });
    return segments;
}

SegmentLibrary::Segments SegmentLibrary::All() const {
    return m_ByName.Values();
}
