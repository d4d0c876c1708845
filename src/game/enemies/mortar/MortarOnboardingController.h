#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/common/LessonTools.h"

class EnemyMortar;
class MortarShot;
class Vignette;

namespace TavixStudios::Velkar::Hints {
class HandHint;
}

/// Teaches the mortar fight, at the first meeting and again after three failures. A single shell waits until the hero
/// has dodged it, and the hand then leads the hero back in line with its mine, so that the boss runs over it.
class MortarOnboardingController final : public Engine::Component {
public:
    enum class eOnboardingState { DODGE_SHOT, POST_DODGE, GUIDE_MORTAR, HIT_MORTAR, OUTRO, NONE };
    enum class eMoveDirection { LEFT, RIGHT };

    static void Describe(Engine::Fields<MortarOnboardingController>& fields);

    void Initialize(Engine::Ref<PlayerCar> car, Engine::Ref<EnemyMortar> mortar);
    bool DoPracticeShot() const { return m_DoPracticeShot; }
    void PracticeShotLocked(Engine::Ref<MortarShot> shot, Engine::Action<Engine::Ref<MortarShot>> onDodged);
    /// Gives the player back time, the pause and free movement. It does nothing outside a practice.
    void EndPractice();

    /// Both are saved as they are set.
    int NumMortarAttemps() const;
    void SetNumMortarAttemps(int count);
    bool HasDefeatedMortar() const;
    void SetHasDefeatedMortar(bool hasDefeated);

private:
    void Update() override;
    void OnDodged();
    void Guide(eMoveDirection direction);
    /// Where the shell or its mine is, in the world as it is now shifted.
    Engine::Vector2 ShotPosition() const;
    void RememberShotPosition();

    Engine::Ref<Vignette> m_Vignette;
    Engine::Ref<TavixStudios::Velkar::Hints::HandHint> m_Hint;

    Engine::Ref<PlayerCar> m_PlayerCar;
    Engine::Ref<EnemyMortar> m_EnemyMortar;
    Engine::Ref<MortarShot> m_PracticeShot;
    Engine::Action<Engine::Ref<MortarShot>> m_OnDodged;
    Engine::Vector3 m_ShotPosition;  // local
    eOnboardingState m_OnboardingState = eOnboardingState::NONE;
    eMoveDirection m_MoveDirection = eMoveDirection::LEFT;
    TavixStudios::Velkar::Enemy::PauseBlock m_PauseBlock;
    bool m_DoPracticeShot = false;
    bool m_HasCompletedPracticeThisLoop = false;
};
