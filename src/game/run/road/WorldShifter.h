#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/loop/IOrderableExecution.h"

/// Moves the whole run back to the origin before its coordinates grow large enough to lose precision.
class WorldShifter final : public Engine::Component, public IOrderableExecution {
public:
    static constexpr float DISTANCE_BEFORE_SHIFT = 5000.0f;
    static constexpr float DISTANCE_BEFORE_SOFT_SHIFT = 500.0f;

    WorldShifter() : Component(Passive{}) {}
    static void Describe(Engine::Fields<WorldShifter>& fields);

    void OnAwake() override;
    void OnUpdate() override;
    void OnLatePhysicsUpdate() override;

    /// Shifts early, for a moment at which it cannot disturb.
    void TriggerSoftShift() { HandleWorldShift(DISTANCE_BEFORE_SOFT_SHIFT); }
    /// What is put below it moves with the world.
    Engine::Ref<Engine::Transform> ShiftedTransform() const { return m_ShiftedTransform; }

    int TimesWorldHasShifted() const { return m_TimesWorldHasShifted; }
    float TimeOfLastShiftInSeconds() const { return m_TimeOfLastShiftInSeconds; }
    float DistanceUntilNextShift() const;

    /// Whoever stores a world position adds the shift to it.
    Engine::Event<Engine::Vector3> OnWorldShifted;

private:
    void HandleWorldShift(float minDistance);

    Engine::Ref<Engine::Transform> m_TargetTransform;
    std::vector<Engine::Ref<Engine::Transform>> m_TransformsToShift;
    Engine::Ref<Engine::Transform> m_ShiftedTransform;
    float m_TimeOfLastShiftInSeconds = 0.0f;
    int m_TimesWorldHasShifted = 0;
};
