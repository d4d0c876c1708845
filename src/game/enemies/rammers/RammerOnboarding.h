#pragma once

#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "game/enemies/common/LessonTools.h"

class PlayerCar;

namespace TavixStudios::Velkar::Hints {
class HandHint;
}

namespace TavixStudios::Velkar::Enemy {

class EnemyRammer;

/// The lesson of the first chase. Time all but stops, and a hand shows first how to dodge and then how to strike back.
class RammerOnboarding final : public Engine::Tracked {
public:
    enum class eChaseState { HITTING, DODGING };

    /// The lesson is given only while exactly this many cars are left.
    static constexpr size_t LESSON_UNITS = 2;

    eChaseState CurrentRammerState() const { return m_CurrentRammerState; }

    /// Without a hand there are no hints, and time is never slowed.
    void Initialize(Engine::Ref<PlayerCar> playerCar, Engine::Ref<Hints::HandHint> handHint);
    void UpdateOnboardingHints(const std::vector<Engine::Ref<EnemyRammer>>& activeUnits);
    void UpdateTimer() { m_HoldHintTimer.Update(); }
    void ShowHitRammerHint(const EnemyRammer& unit);
    void ResetOnboarding();

private:
    void GuideDodge(const EnemyRammer& attacker);
    void GuideStrike(const EnemyRammer& target);
    void BeginHint(float direction, float slowDownTime);
    void ShowHandHint();
    void OnSwipeDone();
    void RepeatHint();
    void FreeMovement();

    void ResumeTime();
    void OnTimeScaleReached();

    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<Hints::HandHint> m_HandHint;
    VelkarTimer m_HoldHintTimer{1.0f, false};  // the strike hint stays at least this long
    eChaseState m_CurrentRammerState = eChaseState::HITTING;
    float m_HintDirection = 0.0f;
    bool m_LoopHint = false;
    bool m_IsSlowingTime = false;
    bool m_RestrictMovement = false;
    PauseBlock m_PauseBlock;
};

ENGINE_ENUM(RammerOnboarding::eChaseState, HITTING, DODGING);

}  // namespace TavixStudios::Velkar::Enemy
