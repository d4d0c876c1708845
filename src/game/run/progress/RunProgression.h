#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/run/modes/GameModeIds.h"

class BaseProgression;
class CarContext;
class CarProgression;
class GameModeContext;

/// Makes a run harder and faster with the distance driven, on one track for each of dodging, robot and chase.
class RunProgression final : public Engine::Component {
public:
    static constexpr int NUM_ADDITIONAL_DIFFICULTIES_TO_LOAD = 4;

    RunProgression() : Component(Passive{}) {}
    static void Describe(Engine::Fields<RunProgression>& fields);

    /// How many levels a run can climb above that of its boss.
    static int NumAdditionalDifficultiesToLoad();

    void Init();
    void UpdateDistance(float currentPosition);
    void OnWorldShift(Engine::Vector3 delta) { m_PreviousYPosition += delta.y; }

    /// The levels climbed so far; 0 for a mode without a track.
    int GetDifficultyForState(std::optional<eGameModeStateId> state) const;
    Engine::Ref<CarProgression> GetCarProgression() const { return m_CarProgression; }

private:
    Engine::Ref<BaseProgression> TrackOf(std::optional<eGameModeStateId> state) const;

    Engine::Ref<GameModeContext> m_GameModeContext;
    Engine::Ref<CarContext> m_CarContext;
    Engine::Ref<CarProgression> m_CarProgression;
    Engine::Ref<BaseProgression> m_RobotProgression;
    Engine::Ref<BaseProgression> m_ChaseProgression;
    float m_PreviousYPosition = 0.0f;
};
