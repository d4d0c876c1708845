/*
 * Keeps a deck for each pair of mode and biome, and fills, refreshes and deals from its bag.
 * Initialize creates the decks, the two Load methods give them their spacing data, and
 * OnLoadingManagerDone then adds the library's segments. Whatever changes a deck's offset goes on
 * to RefreshBaggedList, which fits the bag to the new level, except for Clear, which resets the
 * offsets alone.
 */
#include "game/run/road/SegmentDataManager.h"

#include <algorithm>

#include "core/random/Root.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/run/progress/RunProgression.h"

using namespace Engine;

void SegmentDataManager::Initialize() {
    // The other methods look decks up or walk them but add none, and GetSegment throws for a
    // stretch without one.
    for (const eGameModeStateId mode : EnumValues<eGameModeStateId>()) {
        for (const eBiomeId biome : EnumValues<eBiomeId>()) m_Decks.try_emplace({mode, biome});
    }
}

void SegmentDataManager::Clear() {
    Singleton::Clear();
    // The bags and m_IsInitialLoad are left alone, so the deal survives.
    for (auto& [stretch, deck] : m_Decks) deck.difficultyOffset = 0;
}

int SegmentDataManager::Difficulty() {
    if (!BossDataManager::IsInstanceNull()) m_CurrentDifficulty = BossDataManager::Instance()->DifficultyLevel();
    return m_CurrentDifficulty;
}

int SegmentDataManager::FinalBossDifficulty() {
    if (!BossDataManager::IsInstanceNull()) m_FinalBossDifficulty = BossDataManager::Instance()->FinalBossDifficulty();
    return m_FinalBossDifficulty;
}

int SegmentDataManager::CurrentDifficultyAtGameModeKey(ModeAndBiome stretch) {
    const auto deck = m_Decks.find(stretch);
    const int offset = deck == m_Decks.end() ? 0 : deck->second.difficultyOffset;
    // The cap comes first and the floor last: level 24 with offset 3 is 27, capped to a final
    // boss's 25, and the result is never below 1.
    return std::max(std::min(Difficulty() + offset, FinalBossDifficulty()), 1);
}

void SegmentDataManager::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

SeededRandom::Random& SegmentDataManager::Random() {
    if (!m_Random) m_Random = SeededRandom::Root::GetRandomInstance(*this);
    if (!m_Random) throw InvalidOperation("Segments cannot be dealt before the root generator is seeded.");
    return *m_Random;
}

void SegmentDataManager::LoadSpacingSegmentLists(const std::map<std::string, std::vector<std::string>>& pathsByKey) {
    for (auto& [stretch, deck] : m_Decks) {
        // Cleared before the lookup, so a key that has gone from the configuration does not keep
        // its old names.
        deck.spacingNames.reset();
        const auto paths = pathsByKey.find(stretch.Key());
        if (paths == pathsByKey.end()) continue;
        deck.spacingNames.emplace();
        for (const std::string& path : paths->second) {
            // "Roads/City/Calm.asset" becomes "Calm". Without a slash, npos + 1 wraps to 0 and the
            // whole string is kept.
            std::string name = path.substr(path.find_last_of('/') + 1);
            for (size_t at; (at = name.find(".asset")) != std::string::npos;) name.erase(at, 6);
            deck.spacingNames->push_back(std::move(name));
        }
    }
}

void SegmentDataManager::LoadNumberOfSpacingSegmentTable(const std::map<std::string, std::vector<int>>& tablesByKey) {
    for (auto& [stretch, deck] : m_Decks) {
        const auto table = tablesByKey.find(stretch.Key());
        deck.spacingPerTen = table == tablesByKey.end() ? std::vector<int>() : table->second;
    }
}

void SegmentDataManager::OnLoadingManagerDone() {
    const SegmentLibrary& library = LoadingManager::Instance()->GetSegmentLibrary();
    const int level = Difficulty();
    const MinMaxInt window{level, level + RunProgression::NumAdditionalDifficultiesToLoad()};

    for (auto& [stretch, deck] : m_Decks) {
        // Reset before RefreshBaggedList, which works out the level from it.
        deck.difficultyOffset = 0;
        deck.bag.Add(
            library.GetSegmentNameAndDifficultyByType({stretch.mode, stretch.biome, eTransitionState::MAIN, window}));
        // Later loads skip this: the deal goes on where it stood, and the spacing pool is not
        // handed over afresh while some of its entries are in the bag.
        if (m_IsInitialLoad) {
            deck.bag.Shuffle(Random());
            if (deck.spacingNames) deck.bag.SetSpacingSegments(library.GetSegments(*deck.spacingNames));
        }
        RefreshBaggedList(stretch);
    }
    m_IsInitialLoad = false;
}

void SegmentDataManager::SetGameModeDifficulty(ModeAndBiome stretch, int difficulty) {
    const auto deck = m_Decks.find(stretch);
    if (deck == m_Decks.end()) {
        return Log::Error("Game mode key: (" + stretch.Key() +
                          ") does not exist! Make sure this class is initialized before setting difficulty.");
    }
    // An unchanged offset does nothing, so repeated calls neither reshuffle the bag nor draw
    // random numbers.
    if (std::exchange(deck->second.difficultyOffset, difficulty) != difficulty) RefreshBaggedList(stretch);
}

void SegmentDataManager::RefreshBaggedList(ModeAndBiome stretch) {
    const auto found = m_Decks.find(stretch);
    if (found == m_Decks.end()) {
        return Log::Error("Error in RefreshBaggedList(). Lists were not properly initialized! Missing key : " +
                          stretch.Key());
    }
    Deck& deck = found->second;
    const int level = CurrentDifficultyAtGameModeKey(stretch);
    // Comes first because it also takes the spacing entries out. They are put in again after the
    // shuffle, which would otherwise undo their even spread.
    deck.bag.KeepOnly(level);

    const SegmentLibrary& library = LoadingManager::Instance()->GetSegmentLibrary();
    const auto newcomers = library.GetSegmentsByTypeForMinDifficulty(stretch.mode, stretch.biome, level);
    for (const Ref<Segment>& segment : newcomers) deck.bag.Add({{segment->Name(), segment->m_Difficulty}});
    if (!newcomers.empty()) deck.bag.Shuffle(Random());

    const auto offset = static_cast<size_t>(deck.difficultyOffset);
    // A negative offset turns into a huge size_t and fails this test, as does one past the table's
    // end. The bag then goes without spacing segments.
    if (offset < deck.spacingPerTen.size()) deck.bag.InsertSpacingSegments(deck.spacingPerTen[offset], Random());
}

Ref<Segment> SegmentDataManager::GetSegment(ModeAndBiome stretch) {
    SegmentBag& bag = m_Decks.at(stretch).bag;
    const std::optional<sSegmentDifficulty> entry = bag.Deal(Random());
    if (!entry) return nullptr;
    const Ref<Segment> segment = LoadingManager::Instance()->GetSegmentLibrary().GetSegment(entry->SegmentName);
    // Put back only after Deal has done its refill, as the bag expects. A single-spawn segment, or
    // one that is not loaded, stays out until it is added again.
    if (segment && !segment->m_IsSingleSpawn) bag.PutBack(*entry);
    return segment;
}

void SegmentDataManager::UnloadSegment(const Segment& segment) {
    // Goes by name through all decks, since the same segment may be in several.
    for (auto& [stretch, deck] : m_Decks) deck.bag.Remove(segment.Name());
}
