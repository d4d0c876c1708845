/*
 * Runs the tutorial's part of a run, laying the road segments of one lesson after another and
 * marking lessons as learned. GetActiveSegments offers the next segment, and OnSegmentSpawned
 * counts it and moves on to the next step when the list is used up. Where a lesson's road ends, a
 * completion line is stored, and Update completes the step once the hero has driven past it.
 * ROBOT_NAVIGATE is completed by a destroyed base instead. Lines may outlive the mode, so world
 * shifts are followed until the last one is passed.
 */
#include "game/meta/progression/tutorial/run/GameModeFTUXState.h"

#include <limits>

#include "core/events/GameEventDispatcher.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawnEvent.h"
#include "game/run/road/WorldShifter.h"
#include "game/run/score/ScoreEvent.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;
using eStep = TavixStudios::Velkar::FTUX::eFTUXOnboardingStateId;

ENGINE_CLASS(GameModeFTUXState, GameModeState);

namespace {

// The mode's own report, beside the base's per-mode one.
constexpr void (GameModeFTUXState::*kSpawnHandler)(const SegmentSpawnEvent&) = &GameModeFTUXState::OnSegmentSpawned;

}  // namespace

void GameModeFTUXState::sOnboardingSegments::Describe(Fields<sOnboardingSegments>& fields) {
    fields.Required("State", &sOnboardingSegments::State);
    fields.Required("Biome", &sOnboardingSegments::Biome);
    fields.Required("m_SpecialSegments", &sOnboardingSegments::m_SpecialSegments);
}

void GameModeFTUXState::Describe(Fields<GameModeFTUXState>& fields) {
    fields.Required("m_OnboardingSegments", &GameModeFTUXState::m_OnboardingSegments);
}

void GameModeFTUXState::OnBegin() {
    GameEventDispatcher::AddEventHandler<SegmentSpawnEvent>({this, kSpawnHandler});
    InGameServiceLocator::Instance()->GetService<GameModeController>()->AddStateToStack(RAMMER_STATE);
    // The flag may still be set from an earlier run whose lines weren't passed yet; adding again
    // would shift each line twice.
    if (const auto shifter = InGameServiceLocator::Find<WorldShifter>(); shifter && !m_IsWatchingShifts) {
        shifter->OnWorldShifted.Add(this, &GameModeFTUXState::OnWorldShift);
        m_IsWatchingShifts = true;
    }
    SetCurrentFTUXState(FTUXManager::Instance()->CurrentOnboardingState());
    State::OnBegin();
    // This step has no lesson road to lay in this mode, so the mode reports itself complete at
    // once.
    if (m_CurrentFTUXState == eStep::RAMMERS) CompleteMode();
}

void GameModeFTUXState::OnEnd() {
    GameModeState::OnEnd();
    // The last lesson's line is still watched while the next mode plays, so the shifts are followed until it is
    // passed (see CheckCompletionLines).
    if (m_StatePositionThreshold.empty()) {
        if (const auto shifter = InGameServiceLocator::Find<WorldShifter>(); shifter && m_IsWatchingShifts) {
            shifter->OnWorldShifted.Remove(this, &GameModeFTUXState::OnWorldShift);
        }
        m_IsWatchingShifts = false;
    }
    GameEventDispatcher::RemoveEventHandler<SegmentSpawnEvent>({this, kSpawnHandler});
}

void GameModeFTUXState::OnDestroy() {
    if (m_IsWatchingBases) {
        GameEventDispatcher::RemoveEventHandler<ScoreEvent>({this, &GameModeFTUXState::CheckForBaseDestroyed});
    }
    // OnEnd removes this too; here it covers destruction while the mode is still running.
    GameEventDispatcher::RemoveEventHandler<SegmentSpawnEvent>({this, kSpawnHandler});
    GameModeState::OnDestroy();
}

void GameModeFTUXState::SetCurrentFTUXState(eStep step) {
    // Setting the same step again doesn't restart its segments.
    if (step == m_CurrentFTUXState) return;
    if (step == eStep::ROBOT_NAVIGATE && !m_IsWatchingBases) {
        GameEventDispatcher::AddEventHandler<ScoreEvent>({this, &GameModeFTUXState::CheckForBaseDestroyed});
        m_IsWatchingBases = true;
    }
    m_CurrentFTUXState = step;
    // Records are matched by the enumerator's name as text, so renaming a step means changing the
    // data too. A step without a record keeps the previous segments, index and biome.
    const auto record = std::ranges::find(m_OnboardingSegments, EnumName(step), &sOnboardingSegments::State);
    if (record == m_OnboardingSegments.end()) return;
    m_CurrentFTUXStateSegmentIndex = 0;
    m_CurrentSegmentList = record->m_SpecialSegments;
    m_CurrentStateBiome = record->Biome;
}

SegmentList GameModeFTUXState::GetActiveSegments() {
    if (m_CurrentSegmentList.empty()) return {};
    // The index is held to the last entry: with 3 segments, an index of 5 gives the third.
    const Ref<Segment> segment =
        m_CurrentSegmentList[std::min<size_t>(m_CurrentFTUXStateSegmentIndex, m_CurrentSegmentList.size() - 1)];
    m_CachedList.clear();

    const Ref<GameModeContext> context = GetGameModeContext();
    // A change of biome is checked only before a step's first segment. The record's Biome has to
    // agree with that segment's m_Biome, or the next call would ask for another transition.
    if (m_CurrentFTUXStateSegmentIndex == 0 && context->CurrentBiome() != m_CurrentStateBiome) {
        context->SetPreviousBiome(context->CurrentBiome());
        context->SetCurrentBiome(segment->m_Biome);
        m_CachedList = context->GetTransitionSegmentListForActiveBiome();
        // The biome has already been switched, so the next call can go on to the step's own
        // segment.
        if (m_CachedList.empty()) return m_CachedList;
        m_SpawnedTransitionPiece = true;
        return {m_CachedList.front()};
    }
    m_CachedList.push_back(segment);
    return m_CachedList;
}

void GameModeFTUXState::OnSegmentSpawned(const SegmentSpawnEvent& spawnEvent) {
    // A transition piece doesn't count as one of the step's segments, so the index stays at 0.
    if (std::exchange(m_SpawnedTransitionPiece, false)) return;
    // With 3 segments, the first two spawns raise the index to 1 and 2 and return; the third
    // reaches 3 and ends the step.
    if (++m_CurrentFTUXStateSegmentIndex < static_cast<int>(m_CurrentSegmentList.size())) return;

    // Reset here because SetCurrentFTUXState returns early if the next step is the same one, whose
    // segments are then laid again from the first.
    m_CurrentFTUXStateSegmentIndex = 0;
    // The line lies at the segment's own y plus its length in world units.
    const float end = spawnEvent.SegmentObject->GetTransform()->Position().y +
                      static_cast<float>(spawnEvent.Length) * SEGMENT_UNIT_LENGTH;
    if (m_StatePositionThreshold.contains(m_CurrentFTUXState)) {
        // If a step's road is laid again, its line moves to the newest end.
        m_StatePositionThreshold[m_CurrentFTUXState] = end;
    } else if (m_CurrentFTUXState != eStep::RAMMERS && m_CurrentFTUXState != eStep::ROBOT_NAVIGATE) {
        m_StatePositionThreshold[m_CurrentFTUXState] = end;
    }

    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    if (!tutorial->HasFinishedSpecialSegments()) {
        const eStep next = tutorial->NextOnboardingState();
        SetCurrentFTUXState(next);
        if (next == eStep::RAMMERS) {
            // Has to come before CompleteMode, which passes on the current biome.
            GetGameModeContext()->SetCurrentBiome(eBiomeId::DIRT);
        } else if (next != eStep::COMPLETED) {
            // Another lesson follows, so the mode goes on.
            return;
        }
    }
    CompleteMode();
}

void GameModeFTUXState::CompleteMode() {
    GetGameModeContext()->OnStateComplete(m_GameModeStateId, GetGameModeContext()->CurrentBiome());
}

void GameModeFTUXState::Update() {
    GameModeState::Update();
    CheckCompletionLines();
}

void GameModeFTUXState::CheckCompletionLines() {
    if (m_StatePositionThreshold.empty() || !m_PlayerCar) return;
    const float heroY = m_PlayerCar->GetTransform()->Position().y;
    // Collected first, because erasing inside the loop over the map would invalidate its iterator.
    std::vector<eStep> passed;
    for (const auto& [step, line] : m_StatePositionThreshold) {
        // The hero must be beyond the line: with a line at 120, a y of exactly 120 isn't enough.
        if (heroY > line) passed.push_back(step);
    }
    for (const eStep step : passed) {
        m_StatePositionThreshold.erase(step);
        FTUXManager::Instance()->CompleteOnboardingState(step);
    }
    // Does what OnEnd put off, once the mode has ended and the last line is passed.
    if (m_StatePositionThreshold.empty() && !IsRunning() && m_IsWatchingShifts) {
        if (const auto shifter = InGameServiceLocator::Find<WorldShifter>()) {
            shifter->OnWorldShifted.Remove(this, &GameModeFTUXState::OnWorldShift);
        }
        m_IsWatchingShifts = false;
    }
}

void GameModeFTUXState::OnWorldShift(Vector3 shift) {
    // The lines move with the world. A line at 1200 shifted by -1000 becomes 200, still 50 ahead
    // of a hero moved from 1150 to 150.
    for (auto& [step, line] : m_StatePositionThreshold) line += shift.y;
}

void GameModeFTUXState::CheckForBaseDestroyed(const ScoreEvent& scoreEvent) {
    // Any base destroyed after the watch began counts, whatever step is current by then.
    if (scoreEvent.Type == eScoreType::BASE_DESTROY && !FTUXManager::IsInstanceNull()) {
        FTUXManager::Instance()->CompleteOnboardingState(eStep::ROBOT_NAVIGATE);
    }
}

bool GameModeFTUXState::IsMainConditionComplete() const {
    // The tutorial's progress decides this, not the distance driven.
    return FTUXManager::Instance()->GameModeStateCompleted();
}

float GameModeFTUXState::RemainingDistanceInUnits() const {
    // The mode has no set length, so the remaining distance doesn't run down.
    return std::numeric_limits<float>::max();
}
