#include "core/animation/TavixAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "game/enemies/drones/Drone.h"
#include "game/enemies/drones/LaneWarning.h"
#include "game/enemies/turrets/BaseTurret.h"
#include "game/enemies/turrets/LaserWindmillTurret.h"
#include "game/enemies/turrets/MultiArmTurretData.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/player/weapons/FiringComponent.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TavixStudios::Velkar::Enemy::Drone::Drone;
using TavixStudios::Velkar::GameScene::BaseTurret;

class TurretTest : public EngineTest {
protected:
    float AngleAfter(BaseTurret& turret, int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            turret.OnPhysicsUpdate();
        }
        return Mathf::DeltaAngle(0.0f, turret.GetTransform()->Angle());
    }

    /// The times of the shots that a turret of that kind, with one gun and a camera that sees it, fires over that many
    /// seconds of frames. Each frame runs the physics step first.
    std::vector<float> ShotTimes(const std::string& kind, float seconds) {
        const auto run = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Shots:ProjectileController]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Shots: {ProjectileController: {}}
)");
        constexpr const char* kBullet = "Prefabs/Projectiles/BossBullet";
        const auto pools = run->GetComponentInChildren<RoadObjectPool>();
        pools->Init();
        pools->CreateProjectilePool(kBullet, Resources::Load<GameObject>(kBullet), 20);
        const auto shots = run->GetComponentInChildren<ProjectileController>();
        const auto turret = Make<BaseTurret>("extends: Prefabs/Enemies/Ground/TurretBase\n" + kind + R"(
children:
  Eye: {position: [0, 0, -10], tag: MainCamera, Camera: {}}
  Gun: {FiringComponent: {m_FiringLocation: ., m_StartFiringData: {ProjectilePrefab: Prefabs/Projectiles/BossBullet, Rows: 1}}}
)");
        turret->GetComponent<GameEntity>()->Initialize(nullptr);

        std::vector<float> times;
        size_t fired = shots->Projectiles().size();
        for (float time = 0.0f; time < seconds;) {
            turret->OnPhysicsUpdate();
            shots->OnPhysicsUpdate();
            Step();
            time += Time::DeltaTime();
            if (shots->Projectiles().size() > fired) times.push_back(time);
            fired = shots->Projectiles().size();
        }
        return times;
    }

    std::vector<float> ShotGaps(const std::string& kind, float seconds) {
        const std::vector<float> times = ShotTimes(kind, seconds);
        std::vector<float> gaps;
        for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    static void ExpectGaps(const std::vector<float>& gaps, const std::vector<float>& expected) {
        ASSERT_EQ(gaps.size(), expected.size());
        for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.001f) << i;
    }
};

TEST_F(TurretTest, ASlowClockwiseTurretTurnsOnAfterItsRest) {
    const auto turret = Make<BaseTurret>(R"(
extends: Prefabs/Enemies/Ground/TurretBase
RotatingTurret: {m_GameEntity: ., m_VisibilityUpdater: ./Whole, m_TurretRotationSpeed: -30, m_DegreesBeforePausing: 30,
                 m_DelayBetweenShots: 0.5, m_PauseOnStart: false}
children: {Eye: {position: [0, 0, -10], tag: MainCamera, Camera: {}}}
)");
    turret->GetComponent<GameEntity>()->Initialize(nullptr);
    EXPECT_NEAR(AngleAfter(*turret, 80), -30.0f, 0.01f);
    EXPECT_NEAR(AngleAfter(*turret, 90), -60.0f, 0.01f);
}

TEST_F(TurretTest, AWindmillForgetsItsLastPlacement) {
    const auto entity = Instantiate(Resources::Load<GameEntity>("Prefabs/GameEntities/Enemies/Turrets/WindmillTurret"));
    const auto windmill = entity->GetComponentInChildren<BaseTurret>();
    const auto arms = [&] { return windmill->GetComponentsInChildren<GameEntity>().size(); };

    GameEntityData placement;
    placement.Add("LASER_ACTIVE_COUNT", 2);
    placement.Add("WINDMILL_CLOCKWISE", false);
    windmill->OnDataLoaded(placement);
    EXPECT_EQ(arms(), 2u);
    EXPECT_NEAR(AngleAfter(*windmill, 60), 50.0f, 0.1f);

    windmill->OnDataLoaded({});
    EXPECT_EQ(arms(), 4u);
    EXPECT_NEAR(AngleAfter(*windmill, 60), -100.0f, 0.1f) << "the turn so far, clockwise as the template has it";
}

// A burst authored with no shots fires one and rests, rather than firing without end.
TEST_F(TurretTest, ABurstOfNoShotsStillEnds) {
    EXPECT_EQ(ShotTimes(R"(StraightShootingTurret: {m_GameEntity: ., m_VisibilityUpdater: ./Whole,
  m_FiringComponents: [./Gun], m_ProjectilesPerShot: 0, m_DelayBetweenProjectiles: 0.2, m_DelayBetweenShots: 2})",
                        110.0f / 60.0f)
                  .size(),
              1u);
}

// Every burst spaces its shots alike, the ones that follow a rest as well as the first.
TEST_F(TurretTest, EachBurstFiresAtItsOwnPace) {
    std::vector<float> gaps = ShotGaps(R"(StraightShootingTurret: {m_GameEntity: ., m_VisibilityUpdater: ./Whole,
  m_FiringComponents: [./Gun], m_ProjectilesPerShot: 3, m_DelayBetweenProjectiles: 0.2, m_DelayBetweenShots: 2})",
                                       3.0f);
    ASSERT_FALSE(gaps.empty());
    gaps.erase(gaps.begin());  // from the shot fired as the turret came on screen, outside the physics steps
    ExpectGaps(gaps, {0.2f, 2.0f, 0.2f, 0.2f});
}

// Each sweep spreads its shots evenly over the arc, and keeps quiet on the way back unless told to fire then too.
TEST_F(TurretTest, EachSweepSpreadsItsShotsEvenly) {
    constexpr float kThird = 1.0f / 3.0f;
    for (const auto& [rewindFires, expected] :
         {std::pair<std::string, std::vector<float>>("false", {kThird, 4.0f * kThird, kThird, kThird}),
          {"true", std::vector<float>(10, kThird)}}) {
        SCOPED_TRACE(rewindFires);
        ExpectGaps(
            ShotGaps(R"(SprinklerTurret: {m_GameEntity: ., m_VisibilityUpdater: ./Whole, m_FiringComponents: [./Gun],
  m_TurretRotationSpeed: 90, m_RewindSpeed: 90, m_SprinklerArc: 90, m_ProjectilesPerShot: 3, ShootDuringRewind: )" +
                         rewindFires + "}",
                     3.9f),
            expected);
    }
}

// A tool that edits a placement writes each of the windmill's settings once, of its own kind, over what was there; and
// gives each gun of a multi-arm turret a flag, keeping the flags already set.
TEST_F(TurretTest, AnEditedPlacementHoldsEverySettingOnce) {
    const auto windmill =
        Instantiate(Resources::Load<GameEntity>("Prefabs/GameEntities/Enemies/Turrets/WindmillTurret"));
    GameEntityData& settings = *windmill->Data;
    settings.m_IntData.Set("LASER_ACTIVE_COUNT", 2);
    settings.m_StringData.Set("LASER_LENGTH", "long");
    windmill->GetComponentInChildren<LaserWindmillTurret>()->WriteSettings();
    EXPECT_EQ(settings.Get<float>("WINDMILL_ROTATION"), 50.0f);
    EXPECT_EQ(settings.Get<bool>("WINDMILL_CLOCKWISE"), true);
    EXPECT_EQ(settings.Get<int>("LASER_ACTIVE_COUNT"), 4);
    EXPECT_EQ(settings.Get<float>("LASER_LENGTH"), 1.0f);
    EXPECT_FALSE(settings.Get<std::string>("LASER_LENGTH"));
    EXPECT_FALSE(settings.Get<int>("WINDMILL_ROTATION"));

    const auto turret = Instantiate(Resources::Load<GameEntity>("Prefabs/GameEntities/Enemies/Turrets/RotatingTurret"));
    turret->Data->m_BoolData.Set("Enable_FiringComponent_At_Index_1", false);
    turret->GetComponentInChildren<TavixStudios::Velkar::GameScene::MultiArmTurretData>()->AddDataToEntity();
    for (const auto& [gun, isOn] : {std::pair(0, true), {1, false}, {2, true}, {3, true}}) {
        EXPECT_EQ(turret->Data->Get<bool>("Enable_FiringComponent_At_Index_" + std::to_string(gun)), isOn) << gun;
    }
    EXPECT_FALSE(turret->Data->Get<bool>("Enable_FiringComponent_At_Index_4"));
}

// A drone's timings go with its placement: written out, they come back on another drone, and a missing one is 0.
TEST_F(TurretTest, ADroneWritesItsTimingsForItsPlacement) {
    using Keys = Drone::SerializationKeys;
    const auto load = [] {
        return Instantiate(Resources::Load<Drone>("Prefabs/GameEntities/Enemies/Drones/LaserDrone"));
    };
    const auto first = load();
    first->Data = std::make_shared<GameEntityData>();
    first->Data->m_FloatData.Set(Keys::TRIGGER_DISTANCE, 40.0f);
    first->Data->m_FloatData.Set(Keys::WARNING_RATIO, 0.4f);
    first->LoadEntityData();
    first->Data = std::make_shared<GameEntityData>();
    first->SaveEntityData();
    EXPECT_EQ(first->Data->Get<float>(Keys::TRIGGER_DISTANCE), 40.0f);
    EXPECT_EQ(first->Data->Get<float>(Keys::INTRO_RATIO), 0.0f);

    const auto second = load();
    second->Data = std::make_shared<GameEntityData>(*first->Data);
    second->Data->m_FloatData.Set(Keys::OUTRO_RATIO, 0.3f);
    second->LoadEntityData();
    second->Data = std::make_shared<GameEntityData>();
    second->SaveEntityData();
    for (const auto& [key, value] : {std::pair(Keys::TRIGGER_DISTANCE, 40.0f),
                                     {Keys::INTRO_RATIO, 0.0f},
                                     {Keys::MOVE_TO_RATIO, 0.0f},
                                     {Keys::WARNING_RATIO, 0.4f},
                                     {Keys::FIRING_RATIO, 0.0f},
                                     {Keys::OUTRO_RATIO, 0.3f}}) {
        EXPECT_EQ(second->Data->Get<float>(key), value) << key;
    }
}

// The marker opens into its lit idle and closes into its dark one, or goes straight to either; without an animator it
// says so and does nothing.
TEST_F(TurretTest, ALaneWarningOpensAndClosesIntoItsIdles) {
    using TavixStudios::Velkar::Common::LaneWarning;
    const auto drone = Instantiate(Resources::Load<Drone>("Prefabs/GameEntities/Enemies/Drones/LaserDrone"));
    const auto lane = drone->GetComponentInChildren<LaneWarning>();
    const auto animator = lane->GetComponent<TavixStudios::TavixAnimations::TavixAnimator>();
    const auto width = [&] { return lane->GetTransform()->Find("Root")->LocalScale().x; };
    for (const auto& [immediate, open, opened, closed] : {std::tuple{false, true, "Opening", "Idle_On"},
                                                          {false, false, "Closing", "Idle_Off"},
                                                          {true, true, "Idle_On", "Idle_On"},
                                                          {true, false, "Idle_Off", "Idle_Off"}}) {
        open ? lane->Activate(immediate) : lane->Deactivate(immediate);
        EXPECT_EQ(animator->CurrentAnimation(), opened) << opened;
        RunFor(0.3f);
        EXPECT_EQ(animator->CurrentAnimation(), closed) << opened;
        EXPECT_NEAR(width(), open ? 1.0f : 0.0f, 0.001f) << opened;
    }
    RunFor(1.0f);
    EXPECT_EQ(animator->CurrentAnimation(), "Idle_Off") << "the idle loops";

    ExpectError("Animator is null!");
    Make<LaneWarning>("{LaneWarning: {}}")->Activate(false);
}

}  // namespace

// Each gun that a road enemy is authored with aims every row it fires, so that none falls back on default angles.
TEST_F(TurretTest, EveryEnemyGunHasAnAngleForEachRow) {
    for (const char* path :
         {"Prefabs/GameEntities/Enemies/Turrets/StraightTurret", "Prefabs/GameEntities/Enemies/Turrets/WallTurret",
          "Prefabs/GameEntities/Enemies/Turrets/RotatingTurret", "Prefabs/GameEntities/Enemies/Drones/PeltaDrone"}) {
        const auto entity = Instantiate(Resources::Load<GameObject>(path));
        for (const auto& gun : entity->GetComponentsInChildren<FiringComponent>(Search::IncludeInactive)) gun->Init();
        EXPECT_FALSE(HasWarned("different counts of rows and angles")) << path;
    }
}
