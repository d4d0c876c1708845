#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/time/VelkarTimer.h"
#include "engine/base/EnumNames.h"
#include "game/enemies/common/LessonTools.h"
#include "game/enemies/rammers/RammerType.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class GameModeChaseState;

namespace TavixStudios::Velkar::Hints {
class HandHint;
}

namespace Engine {
class TimelineDirector;
}

namespace TavixStudios::Velkar::Enemy {

class EnemyConfig;
class EnemyRammer;

/// Brings a wave of rammers onto the road. The first coordinator of a chase is its master, which then drives the cars
/// of all the waves: it keeps them in lanes behind the hero, and sends them to attack one by one.
class RammerCoordinator final : public GameEntity, public IPhysicsUpdate {
public:
    using eRammerType = Enemy::eRammerType;
    /// The step of the first chase's lesson that the chase announces.
    enum class eChaseState { HITTING, DODGING };
    using Rammers = std::vector<Engine::Ref<EnemyRammer>>;

    /// The type that each car template spawns.
    static constexpr std::pair<std::string_view, eRammerType> PATH_TO_RAMMER_TYPE[] = {
        {"Prefabs/EnemyCars/RammerKrolt", eRammerType::KROLT},   {"Prefabs/EnemyCars/RammerVeska", eRammerType::VESKA},
        {"Prefabs/EnemyCars/RammerBurmo", eRammerType::BURMO},   {"Prefabs/EnemyCars/RammerTandu", eRammerType::TANDU},
        {"Prefabs/EnemyCars/RammerSpikel", eRammerType::SPIKEL}, {"Prefabs/EnemyCars/RammerFrask", eRammerType::FRASK},
    };
    static constexpr float NEAR_TARGET_Y_DISTANCE = 0.2f;
    // The lesson's slow motion, and how fast it comes and goes.
    static constexpr float ONBOARDING_TIME_SCALE = 0.02f;
    static constexpr float SLOW_DOWN_LERP_TIME = 0.15f;
    static constexpr float SPEED_UP_LERP_TIME = 0.5f;
    static constexpr float BEHIND_COLLIDER_MARGIN = 0.75f;     // to each side of the hero, where an attacker is dodged
    static constexpr float HAND_SWIPE_HINT_DISTANCE = 200.0f;  // interface units
    /// The lesson is given only while exactly this many cars are left.
    static constexpr size_t LESSON_UNITS = 2;
    static constexpr float DOUBLE_EPSILON = 2.0f * Engine::Mathf::Epsilon;

    static void Describe(Engine::Fields<RammerCoordinator>& fields);

    /// Spawns the wave, kinds that the chase has not seen first, and shares the health out. Gives the new cars.
    const Rammers& InitializeUnits(int minUnits, int maxUnits, int totalHealth,
                                   Engine::Action<const Rammers&> onUnitsCompletedIntro, bool isMasterController,
                                   bool offsetSpawn, const std::vector<eRammerType>& seenRammers,
                                   Engine::Ref<GameModeChaseState> chaseMode);
    void AddActiveUnits(const Rammers& units);
    /// Each car leaves a coin where it was.
    void ClearAllActiveUnits();

    int TotalActiveUnits() const { return static_cast<int>(m_ActiveUnits.size()); }
    int TotalActiveHealth() const;
    const Rammers& CurrentActiveUnits() const { return m_ActiveUnits; }
    const Rammers& CurrentPendingUnits() const { return m_PendingUnits; }
    const Rammers& CurrentDeadUnits() const { return m_DeadUnits; }
    eChaseState CurrentRammerState() const { return m_CurrentRammerState; }
    /// How far across the road the hero can move: the cars' lanes share it out.
    Engine::Vector2 RoadLimits();
    /// Half a lane, and a little more: the nearest car attacks only once the hero is this close to its lane.
    float AttackThresholdX();

    /// Orders of cars: by X, by sideways distance to the hero, by distance to the road's centre line.
    static bool SortByXPosition(const Engine::Ref<EnemyRammer>& first, const Engine::Ref<EnemyRammer>& second);
    bool SortByDistanceToPlayer(const Engine::Ref<EnemyRammer>& first, const Engine::Ref<EnemyRammer>& second);
    static bool SortByDistanceToRoadCenter(const Engine::Ref<EnemyRammer>& first,
                                           const Engine::Ref<EnemyRammer>& second);

    void OnUnitHit(Engine::Ref<EnemyRammer> unit);
    void OnUnitDeath(Engine::Ref<EnemyRammer> unit, bool addScore);
    void OnUnitAttackComplete(Engine::Ref<EnemyRammer> unit);

    bool DoNoUnloadWithSegment() const override;
    void OnRemoved() override;
    void OnPhysicsUpdate() override;

    /// Called and cleared just before the first attack.
    Engine::Action<> OnAttackStart;
    /// Kept by the chase.
    float TimeSpentWithoutRamming = 0.0f;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void InternalInit() override;

    std::string TakeRandom(std::vector<std::string>& paths);
    int SpawnUnit(const std::string& path, Engine::Ref<Engine::Transform> anchor, int maxHealth);
    void BindTracks(const std::string& anchorName, Engine::Ref<Engine::Component> target);
    void ShowEntryAt(float time);
    void HandOverEnteredUnits();

    void UpdateRammerStates();
    bool IsStuck(EnemyRammer& unit);
    void QueueAttackers();
    void SetRammerTargets();

    float LaneX(size_t index);
    float GetAttackTargetX(size_t index);
    float GetTargetYPosition(const EnemyRammer& unit);
    bool IsNearTargetYDistance(const EnemyRammer& unit);

    // The lesson of the first chase: time all but stops, and a hand shows first how to dodge, then how to strike back.
    // Without a hand there are no hints, and time is never slowed.
    void UpdateOnboardingHints();
    void GuideDodge(const EnemyRammer& attacker);
    void GuideStrike(const EnemyRammer& target);
    void ShowHitRammerHint(const EnemyRammer& unit);
    void BeginHint(float direction);
    void SlowDownTime(float lerpTime);
    void ResumeTime();
    void OnTimeScaleReached();
    void ShowHandHint();
    void OnSwipeDone();
    void RepeatHint();
    void FreeMovement();
    void ResetOnboarding();

    Engine::Ref<Engine::TimelineDirector> m_Director;
    std::vector<Engine::Ref<Engine::Transform>> m_UnitAnchors;  // the track of an anchor's name is bound to its car
    float m_AnimatedForCarSpeed = 15.0f;
    Engine::Ref<Hints::HandHint> m_HandHint;

    Rammers m_PendingUnits;
    Rammers m_ActiveUnits;  // from left to right
    Rammers m_DeadUnits;
    Engine::Ref<EnemyConfig> m_Config;
    Engine::Action<const Rammers&> m_OnUnitsCompletedIntro;
    VelkarTimer m_AttackIntervalTimer;
    VelkarTimer m_HoldHintTimer{1.0f, false};  // the strike hint stays at least this long
    eChaseState m_CurrentRammerState = eChaseState::HITTING;
    float m_HintDirection = 0.0f;
    bool m_LoopHint = false;
    bool m_IsSlowingTime = false;
    bool m_RestrictMovement = false;
    PhysicsRegistration m_PhysicsSteps;
    float m_TriggerOffset = 0.0f;
    float m_IntroAnimationSpeed = 1.0f;
    bool m_IsMasterCoordinator = false;
    bool m_HasTriggered = false;
    bool m_IsOnboarding = false;
};

ENGINE_ENUM(RammerCoordinator::eChaseState, HITTING, DODGING);

}  // namespace TavixStudios::Velkar::Enemy
