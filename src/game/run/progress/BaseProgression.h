#pragma once

#include <initializer_list>

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"
#include "game/run/modes/GameModeIds.h"

class PlayerCar;

/// One mode's progress through a run: the distance driven in it, and the levels of difficulty that this has added.
class BaseProgression : public Engine::Component {
public:
    BaseProgression() : Component(Passive{}) {}
    static void Describe(Engine::Fields<BaseProgression>& fields);

    virtual void Init(Engine::Ref<PlayerCar> player) {}
    virtual void AddDistance(float delta) { m_TotalDistance += delta; }

    int Difficulty() const { return m_Difficulty; }
    int MaxDifficulty() const { return static_cast<int>(m_DifficultyCurve.Evaluate(1.0f)); }
    float TotalDistance() const { return m_TotalDistance; }

protected:
    /// How far the distance has come along that many segment units; `fallback`, in world units, serves for none.
    float FractionOf(int units, float fallback) const;
    /// Tells the bags of those stretches when the level changes.
    void CalculateDifficulty(float fraction, std::initializer_list<ModeAndBiome> stretches);

private:
    Engine::AnimationCurve m_DifficultyCurve;  // from 0 to 1 on both axes
    float m_TotalDistance = 0.0f;
    int m_Difficulty = 0;
};

class RobotProgression final : public BaseProgression {
public:
    static constexpr float DEFAULT_MAX_PROGRESSION_DISTANCE = 1250.0f;

    void AddDistance(float delta) override;
};

/// Chases get harder only from boss to boss.
class ChaseProgression final : public BaseProgression {};
