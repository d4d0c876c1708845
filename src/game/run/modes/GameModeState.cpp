/*
 * Runs one mode through its phases: a biome transition if the biome has changed, then entry, main,
 * bonus, exit and complete. OnBegin picks the first phase, and each later change goes through
 * SetTransitionState, which resets the spawn flag, tells the context and steps past phases without
 * segments. GetActiveSegments offers the segments, OnSegmentSpawned raises the flag, and the next
 * UpdateState moves on. Until LoadSegmentCollectionsForDifficulty has run, the entry, main and
 * exit phases have nothing to offer.
 */
#include "game/run/modes/GameModeState.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loading/SegmentLibrary.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/road/SegmentSpawner.h"

using namespace Engine;
using enum eTransitionState;

ENGINE_CLASS(GameModeState, State);

void GameModeState::Describe(Fields<GameModeState>& fields) {
    fields.Required("m_GameModeStateId", &GameModeState::m_GameModeStateId);
}

void GameModeState::Awake() {
    State::Awake();
    SetStateId(m_GameModeStateId);
    m_PlayerCar = InGameServiceLocator::Instance()->GetService<PlayerCar>();
}

Ref<GameModeContext> GameModeState::GetGameModeContext() const {
    return CurrentContext().As<GameModeContext>();
}

eBiomeId GameModeState::CurrentBiome() const {
    return GetGameModeContext()->CurrentBiome();
}

eBiomeId GameModeState::PreviousBiome() const {
    return GetGameModeContext()->PreviousBiome();
}

void GameModeState::LoadSegmentCollectionsForDifficulty(int difficulty) {
    const SegmentLibrary& library = LoadingManager::Instance()->GetSegmentLibrary();
    // At difficulty 3 with 2 additional levels the window is 3 to 5, so segments for the coming
    // levels are in the lists before the difficulty rises.
    const MinMaxInt window{difficulty, difficulty + RunProgression::NumAdditionalDifficultiesToLoad()};
    for (const eBiomeId biome : EnumValues<eBiomeId>()) {
        const auto segmentsOf = [&](eTransitionState phase) {
            return library.GetSegmentsByType({m_GameModeStateId, biome, phase, window});
        };
        // Replaces the whole collection, which sets its three single-spawn flags to true again;
        // the names already seen are kept.
        m_Segments[biome] = {segmentsOf(ENTRY), segmentsOf(MAIN), segmentsOf(EXIT)};
    }
}

void GameModeState::OnBegin() {
    State::OnBegin();
    SetTransitionState(PreviousBiome() == CurrentBiome() ? ENTRY : BIOME_TRANSITON);
}

// One call can run through several empty phases: without bonus and exit segments, BONUS calls
// BonusUpdate, which sets EXIT, and that in turn sets COMPLETE.
void GameModeState::SetTransitionState(eTransitionState state) {
    m_TransitionState = state;
    m_HasSegmentSpawnedForTransition = false;
    GetGameModeContext()->OnTransitionStateChange();

    // Asking may move the phase on, and the call that did so has then dealt with the new one.
    if (HasSegmentsForTransition() || m_TransitionState != state) return;
    if (state != ENTRY && state != BONUS && state != EXIT) return;

    // The default checks ask only for this flag, so it stands in for a spawn that cannot happen.
    // The tests below use the parameter, because the member may have moved on after the first of
    // them.
    m_HasSegmentSpawnedForTransition = true;
    if (state == ENTRY) EntryUpdate();
    if (state == BONUS) BonusUpdate();
    if (state == EXIT) ExitUpdate();
}

void GameModeState::UpdateState() {
    switch (m_TransitionState) {
        case BIOME_TRANSITON: return BiomeTransitionUpdate();
        case ENTRY: return EntryUpdate();
        case MAIN: return MainUpdate();
        case BONUS: return BonusUpdate();
        case EXIT: return ExitUpdate();
        // Reported again at each update for as long as the phase stays COMPLETE.
        case COMPLETE: return GetGameModeContext()->OnStateComplete(m_GameModeStateId, CurrentBiome());
        case NONE: return;
    }
}

void GameModeState::BiomeTransitionUpdate() {
    if (IsBiomeTransitionComplete()) OnBiomeTransitionComplete();
}

void GameModeState::EntryUpdate() {
    if (IsStateEntryComplete()) OnEntryComplete();
}

void GameModeState::MainUpdate() {
    if (IsMainConditionComplete()) OnMainConditionComplete();
}

void GameModeState::BonusUpdate() {
    if (IsBonusConditionComplete()) OnBonusConditionComplete();
}

void GameModeState::ExitUpdate() {
    if (IsStateExitComplete()) OnExitComplete();
}

// Any segment counts, whatever its length. An override that leaves this step out holds up the
// phases whose checks wait for the flag.
void GameModeState::OnSegmentSpawned(int segmentUnitLength, Ref<Segment> segment) {
    m_HasSegmentSpawnedForTransition = true;
}

void GameModeState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    segmentSpawner->ClearOnScreenObstacles();
}

// When the biome transition turns out empty, the phase has already changed by the second step, so
// the same call returns the list of the new phase.
SegmentList GameModeState::GetActiveSegments() {
    const SegmentList transitions = TakeBiomeTransitionSegments();
    return transitions.empty() ? GetCollectionSegments() : transitions;
}

// Not a plain query: it may change the phase or drop used single-spawn segments. It names the base
// version, so an override of GetActiveSegments has no effect here.
bool GameModeState::HasSegmentsForTransition() {
    return !GameModeState::GetActiveSegments().empty();
}

SegmentList GameModeState::TakeBiomeTransitionSegments() {
    if (m_TransitionState != BIOME_TRANSITON) return {};

    SegmentList segments = GetGameModeContext()->TransitionSegmentsForCurrentBiome();
    // A list of nothing but null entries then counts as empty, and the phase is passed over.
    std::erase(segments, nullptr);
    if (segments.empty()) SetTransitionState(ENTRY);
    return segments;
}

GameModeSegmentCollection* GameModeState::GetSegmentCollectionForActiveBiome() {
    auto entry = m_Segments.find(CurrentBiome());
    if (entry == m_Segments.end()) {
        Log::Error(fmt::runtime(MISSING_BIOME_ERROR_MSG), EnumName(CurrentBiome()));
        // The map is ordered by biome id, so this is the lowest one present; in an empty map it
        // equals end, and the result is null.
        entry = m_Segments.begin();
    }
    return entry == m_Segments.end() ? nullptr : &entry->second;
}

SegmentList GameModeState::GetCollectionSegments() {
    GameModeSegmentCollection* const collection = GetSegmentCollectionForActiveBiome();
    return collection ? GetSegmentsForTransitionState(*collection) : SegmentList();
}

SegmentList GameModeState::GetSegmentsForTransitionState(GameModeSegmentCollection& collection) const {
    switch (m_TransitionState) {
        case ENTRY: return FilterListForSingleSpawn(collection.m_EntrySegments, collection.m_HasSingleSpawnEntry);
        case MAIN: return FilterListForSingleSpawn(collection.m_MainSegments, collection.m_HasSingleSpawnMain);
        case EXIT: return FilterListForSingleSpawn(collection.m_ExitSegments, collection.m_HasSingleSpawnExit);
        default: return {};
    }
}

void GameModeState::AddSingleSpawnSegmentToSeen(std::string segment) {
    m_SingleSpawnPreviouslySeen.push_back(std::move(segment));
}

// With S single-spawn and A and B plain, S alone is offered until it is seen, and then A and B.
// Although the method is const, it changes the list and the flag that the caller passes in.
SegmentList GameModeState::FilterListForSingleSpawn(SegmentList& segments, bool& hasSingle) const {
    if (!hasSingle) return segments;

    const auto isFresh = [this](const Ref<Segment>& segment) {
        if (!segment->m_IsSingleSpawn) return false;
        const auto& completed = TavixStudios::Velkar::FTUX::FTUXManager::Instance()->CompletedSingleSpawnSegments();
        return BossDataManager::Instance()->DifficultyLevel() >= segment->m_Difficulty.Min &&
               std::ranges::count(m_SingleSpawnPreviouslySeen, segment->Name()) == 0 &&
               std::ranges::count(completed, segment->Name()) == 0;
    };
    SegmentList fresh;
    std::ranges::copy_if(segments, std::back_inserter(fresh), isFresh);
    if (!fresh.empty()) return fresh;

    hasSingle = false;
    // Takes out every single-spawn segment, even one whose difficulty is not reached yet, and only
    // a new load can bring it back. Later calls return at the first line.
    std::erase_if(segments, [](const Ref<Segment>& segment) { return segment->m_IsSingleSpawn; });
    return segments;
}
