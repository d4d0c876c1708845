#include "game/run/road/SegmentDataManager.h"

#include <algorithm>

#include "core/random/Root.h"
#include "engine/assets/Files.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/run/progress/RunProgression.h"

using namespace Engine;

void SegmentDataManager::Initialize() {
    for (const eGameModeStateId mode : EnumValues<eGameModeStateId>()) {
        for (const eBiomeId biome : EnumValues<eBiomeId>()) m_Decks.try_emplace({mode, biome});
    }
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
        deck.spacingNames.clear();
        const auto paths = pathsByKey.find(stretch.Key());
        if (paths == pathsByKey.end()) continue;
        for (const std::string& path : paths->second) deck.spacingNames.push_back(Path::FileNameWithoutExtension(path));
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
    const int level = BossDataManager::Instance()->DifficultyLevel();
    const MinMaxInt window{level, level + RunProgression::NumAdditionalDifficultiesToLoad()};

    for (auto& [stretch, deck] : m_Decks) {
        deck.difficultyOffset = 0;
        deck.bag.Add(
            library.GetSegmentNameAndDifficultyByType({stretch.mode, stretch.biome, eTransitionState::MAIN, window}));
        if (m_IsInitialLoad) {
            deck.bag.Shuffle(Random());
            deck.bag.SetSpacingSegments(library.GetSegments(deck.spacingNames));
        }
        RefreshBaggedList(stretch, deck);
    }
    m_IsInitialLoad = false;
}

void SegmentDataManager::SetGameModeDifficulty(ModeAndBiome stretch, int difficulty) {
    Deck& deck = m_Decks.at(stretch);
    if (std::exchange(deck.difficultyOffset, difficulty) != difficulty) RefreshBaggedList(stretch, deck);
}

void SegmentDataManager::RefreshBaggedList(ModeAndBiome stretch, Deck& deck) {
    const Ref<BossDataManager> bosses = BossDataManager::Instance();
    const int level =
        std::max(std::min(bosses->DifficultyLevel() + deck.difficultyOffset, bosses->FinalBossDifficulty()), 1);
    deck.bag.KeepOnly(level);

    const SegmentLibrary& library = LoadingManager::Instance()->GetSegmentLibrary();
    const auto newcomers = library.GetSegmentsByTypeForMinDifficulty(stretch.mode, stretch.biome, level);
    for (const Ref<Segment>& segment : newcomers) deck.bag.Add({{segment->Name(), segment->m_Difficulty}});
    if (!newcomers.empty()) deck.bag.Shuffle(Random());

    const auto offset = static_cast<size_t>(deck.difficultyOffset);
    if (offset < deck.spacingPerTen.size()) deck.bag.InsertSpacingSegments(deck.spacingPerTen[offset], Random());
}

Ref<Segment> SegmentDataManager::GetSegment(ModeAndBiome stretch) {
    SegmentBag& bag = m_Decks.at(stretch).bag;
    // An entry from an earlier run may name a segment that this one has not loaded.
    while (const std::optional<sSegmentDifficulty> entry = bag.Deal(Random())) {
        const Ref<Segment> segment = LoadingManager::Instance()->GetSegmentLibrary().GetSegment(entry->SegmentName);
        if (!segment) continue;
        if (!segment->m_IsSingleSpawn) bag.PutBack(*entry);
        return segment;
    }
    return nullptr;
}

void SegmentDataManager::UnloadSegment(const Segment& segment) {
    for (auto& [stretch, deck] : m_Decks) deck.bag.Remove(segment.Name());
}
