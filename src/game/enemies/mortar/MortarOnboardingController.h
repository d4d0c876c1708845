#pragma once

#include <string_view>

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

    static constexpr int NUM_ATTEMPTS_TO_RESHOW_PRACTICE = 3;
    static constexpr float DODGE_DISTANCE = 3.35f;
    static constexpr float HIT_MORTAR_DISTANCE_RATIO = 0.9f;  // of the boss's follow distance
    static constexpr float HIT_MORTAR_BUFFER_DISTANCE = 0.5f;
    static constexpr float HIT_MORTAR_OUTRO_DISTANCE = 2.5f;
    static constexpr float SLOW_TIMESCALE = 0.25f;
    static constexpr float SUPER_SLOW_TIMESCALE = 0.1f;
    static constexpr float TIMESCALE_LERP_TIME = 0.4f;
    static constexpr float UNSCALED_HINT_DURATION = 0.5f;
    static constexpr std::string_view HINT_LAYER = "UI";  // the hint's positions are those of the interface's camera
    static constexpr Engine::Vector3 HINT_START{0.0f, 75.0f, -60.0f};
    static constexpr Engine::Vector3 HINT_MOVE_OFFSET{200.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 HINT_HIDDEN_OFFSET{2000.0f, 0.0f, 0.0f};

    struct SaveKeys {
        static constexpr std::string_view NUM_MORTAR_ATTEMPTS = "NUM_MORTAR_ATTEMPTS";
        static constexpr std::string_view HAS_DEFEATED_MORTAR = "HAS_DEFEATED_MORTAR";
    };
    struct Defaults {
        static constexpr int NUM_MORTAR_ATTEMPTS = 0;
        static constexpr bool HAS_DEFEATED_MORTAR = false;
    };

    static void Describe(Engine::Fields<MortarOnboardingController>& fields);

    void Initialize(Engine::Ref<PlayerCar> car, Engine::Ref<EnemyMortar> mortar);
    bool DoPracticeShot() const { return m_DoPracticeShot; }
    void PracticeShotLocked(Engine::Ref<MortarShot> shot, Engine::Action<Engine::Ref<MortarShot>> onDodged);
    /// Gives the player back time, the pause and free movement. It does nothing outside a practice.
    void EndPractice();

    /// Both are read from the save as a fight begins, and saved as they are set.
    int NumMortarAttemps() const { return m_NumMortarAttempts; }
    void SetNumMortarAttemps(int count);
    bool HasDefeatedMortar() const { return m_HasDefeatedMortar; }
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
    int m_NumMortarAttempts = Defaults::NUM_MORTAR_ATTEMPTS;
    bool m_HasDefeatedMortar = Defaults::HAS_DEFEATED_MORTAR;
    bool m_HasCompletedPracticeThisLoop = false;
};
