/*
 * Holds the modes of a run and passes the road's questions and events on to the current one.
 * Segments are offered from a bag that is filled from the mode, loses each segment as it spawns
 * and is refilled only when empty. A change of transition state or the end of a mode throws the
 * bag away, so that no segment of the old part lingers. A chase is treated apart, because asking
 * it for segments also plans its waves.
 */
#include "game/run/modes/GameModeContext.h"

#include <algorithm>

#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeChaseState.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeDistanceState.h"
#include "game/run/progress/DistanceTracker.h"
#include "game/run/road/Segment.h"
#include "presentation/ramps/ColorizeController.h"

using namespace Engine;

ENGINE_CLASS(GameModeContext, Context);

void GameModeContext::Describe(Fields<GameModeContext>& fields) {
    fields.Optional("m_CamerasController", &GameModeContext::m_CamerasController);
    fields.Optional("m_PlayerCar", &GameModeContext::m_PlayerCar);
    fields.Optional("m_Colorizer", &GameModeContext::m_Colorizer);
    fields.Optional("m_DistanceTracker", &GameModeContext::m_DistanceTracker);
    fields.Optional("m_TransitionSegments", &GameModeContext::m_TransitionSegments);
}

void GameModeContext::Awake() {
    for (const Ref<State> mode : GetComponentsInChildren<GameModeState>()) {
        // Modes found among the children are added to those already listed, without repeating any.
        // This comes before the base wakes, so that it finds the list complete.
        if (std::ranges::count(m_States, mode) == 0) m_States.push_back(mode);
    }
    Context::Awake();
}

Ref<GameModeState> GameModeContext::CurrentGameModeState() const {
    return m_CurrentState.As<GameModeState>();
}

std::optional<eGameModeStateId> GameModeContext::CurrentGameModeStateId() const {
    const Ref<GameModeState> mode = CurrentGameModeState();
    return mode ? std::optional(mode->GameModeStateId()) : std::nullopt;
}

// The segments are filed by the biome being left and then by the one being entered. A pair that is
// not there gives an empty list.
SegmentList GameModeContext::TransitionSegmentsForCurrentBiome() const {
    const auto left = m_TransitionSegments.find(m_PreviousBiome);
    if (left == m_TransitionSegments.end() || !left->second.contains(m_CurrentBiome)) return {};
    return left->second.at(m_CurrentBiome);
}

void GameModeContext::SetCurrentState(eGameModeStateId stateId, eBiomeId previousBiome, eBiomeId mainBiome,
                                      int distanceStateOverride) {
    // The biomes are stored before the switch, so a mode that asks for them while it begins gets
    // the new pair.
    m_PreviousBiome = previousBiome;
    m_CurrentBiome = mainBiome;
    SetCurrentState(stateId);
    const auto distanceMode = m_CurrentState.As<GameModeDistanceState>();
    // A negative override keeps the mode's own length, while 0 counts as a real one.
    if (distanceMode && distanceStateOverride >= 0) distanceMode->OverrideGameModeLength(distanceStateOverride);
}

void GameModeContext::LoadSegmentsForDifficulty() {
    // All the modes load, not just the current one, so a later switch finds its segments ready.
    for (const Ref<State>& state : m_States) {
        if (const auto mode = state.As<GameModeState>()) {
            mode->LoadSegmentCollectionsForDifficulty(BossDataManager::Instance()->DifficultyLevel());
        }
    }
}

// The answer is -1 when there is no mode or it is outside its main part, which keeps that apart
// from 0 for a distance fully covered.
float GameModeContext::DistanceRemaining() const {
    const Ref<GameModeState> mode = CurrentGameModeState();
    return mode && mode->TransitionState() == eTransitionState::MAIN ? mode->RemainingDistanceInUnits() : -1.0f;
}

SegmentList GameModeContext::GetActiveSegmentList() {
    const auto controller = InGameServiceLocator::Instance()->GetService<GameModeController>();
    // The forced end comes before the mode is asked, so this request already sees its effect. The
    // mode is looked up afresh below, in case ending it changed the current state.
    if (CurrentGameModeState() && controller && controller->BossScoreReached()) CurrentGameModeState()->ForceEndState();

    const Ref<GameModeState> mode = CurrentGameModeState();
    if (!mode) return {};

    // Asking a chase is what makes it plan its next wave, so it is asked even while the bag lasts; its empty road
    // between waves is offered as it is.
    std::optional<SegmentList> offer;
    if (const auto chase = mode.As<GameModeChaseState>()) {
        offer = chase->GetActiveSegments();
        // The bag is left as it is, so what remains of it is offered again with the next wave.
        if (chase->IsSpawnEmptySegment()) return *offer;
    }

    // From a bag of three, a spawned segment leaves the other two on offer, and the full list
    // returns only after those have spawned too. That keeps a segment from repeating early.
    if (m_AvailableSegment.empty()) m_AvailableSegment = offer ? *offer : mode->GetActiveSegments();
    return m_AvailableSegment;
}

void GameModeContext::OnSegmentSpawned(int segmentUnitLength, Ref<Segment> segment) {
    if (const auto mode = CurrentGameModeState()) mode->OnSegmentSpawned(segmentUnitLength, segment);
    // Takes out every copy of the segment, and does nothing for one that did not come from the
    // bag, such as empty road in a chase.
    std::erase(m_AvailableSegment, segment);
}

void GameModeContext::OnGameEntitiesSpawned(const std::vector<Ref<GameEntity>>& spawnedEntities) {
    if (const auto mode = CurrentGameModeState()) mode->OnGameEntitiesSpawned(spawnedEntities);
}

void GameModeContext::UpdateEnemyList(const std::vector<Ref<GameObject>>& newEnemies) {
    m_EnemiesToDefeat.insert(m_EnemiesToDefeat.end(), newEnemies.begin(), newEnemies.end());
}

// Removes a single entry, and ignores an enemy that is not in the list.
void GameModeContext::OnEnemyDefeated(Ref<GameObject> enemy) {
    const auto entry = std::ranges::find(m_EnemiesToDefeat, enemy);
    if (entry != m_EnemiesToDefeat.end()) m_EnemiesToDefeat.erase(entry);
}

void GameModeContext::OnTransitionStateChange() {
    TransitionStateChange.Raise();
    // Cleared after the event, so that anything a listener caused to be put in the bag goes as
    // well.
    m_AvailableSegment.clear();
}

// The listeners get the completed mode and biome first, and the next request then fills the bag
// anew from whichever mode is current.
void GameModeContext::OnStateComplete(eGameModeStateId completedStateId, eBiomeId completedBiome) {
    StateComplete.Raise(completedStateId, completedBiome);
    m_AvailableSegment.clear();
}
