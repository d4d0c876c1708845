/*
 * Shares out the distance driven to the track of the current game mode, and answers how difficult
 * each mode has become. Init must run first, as it fetches the mode and car contexts that
 * UpdateDistance reads. A step counts only when the mode has a track and the car's state matches
 * it. World shifts move the stored position too, so they are not taken for driving.
 */
#include "game/run/progress/RunProgression.h"

#include <algorithm>

#include "core/states/State.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/progress/CarProgression.h"

using namespace Engine;

ENGINE_CLASS(RunProgression, Component);

void RunProgression::Describe(Fields<RunProgression>& fields) {
    fields.Required("m_CarProgression", &RunProgression::m_CarProgression);
    fields.Required("m_RobotProgression", &RunProgression::m_RobotProgression);
    fields.Required("m_ChaseProgression", &RunProgression::m_ChaseProgression);
}

int RunProgression::NumAdditionalDifficultiesToLoad() {
    const auto config = ConfigLoader::Instance()->GameModeConfig();
    // The built-in count of 4 serves only when there is no configuration at all; a configured
    // number is used as it stands.
    return config ? config->ActiveConfig.RunProgressionConfig.DifficultyLevels : NUM_ADDITIONAL_DIFFICULTIES_TO_LOAD;
}

void RunProgression::Init() {
    m_GameModeContext = InGameServiceLocator::Instance()->GetService<GameModeContext>();
    const Ref<PlayerCar> player = m_GameModeContext->GetPlayerCar();
    m_CarContext = player->Context();
    m_CarProgression->Init(player);
    m_ChaseProgression->Init(player);
    m_RobotProgression->Init(player);
}

void RunProgression::UpdateDistance(float currentPosition) {
    // The position is stored before the checks below, so distance covered while nothing counts is
    // dropped instead of being credited in one jump later. Moving backwards adds 0, but still
    // lowers the stored position, so regaining that ground counts.
    const float step = std::max(currentPosition - std::exchange(m_PreviousYPosition, currentPosition), 0.0f);
    const Ref<BaseProgression> track = TrackOf(m_GameModeContext->CurrentGameModeStateId());
    const Ref<State> form = m_CarContext->CurrentState();
    if (!track || !form) return;

    // A mode begins when its first segment is placed, well before the hero has taken its form.
    using enum CarContext::eCarStates;
    // The robot track needs ROBOT_RUN; the dodging and chase tracks need CAR_IDLE. A robot mode
    // entered while the hero is still a car therefore adds nothing to any track.
    if (form->StateId() == (track == m_RobotProgression ? ROBOT_RUN : CAR_IDLE)) track->AddDistance(step);
}

int RunProgression::GetDifficultyForState(std::optional<eGameModeStateId> state) const {
    const Ref<BaseProgression> track = TrackOf(state);
    return track ? track->Difficulty() : 0;
}

// An empty state matches none of the comparisons and gives null, as does a mode without a track,
// so callers must check the result.
Ref<BaseProgression> RunProgression::TrackOf(std::optional<eGameModeStateId> state) const {
    if (state == eGameModeStateId::DODGING_STATE) return m_CarProgression;
    if (state == eGameModeStateId::ROBOT_STATE) return m_RobotProgression;
    if (state == eGameModeStateId::CHASE_STATE) return m_ChaseProgression;
    return nullptr;
}
