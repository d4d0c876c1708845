#include "core/events/GameEventDispatcher.h"
#include "engine/assets/Resources.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/player/projectiles/LaserComponent.h"
#include "game/player/projectiles/MissileComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/run/road/WorldShifter.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

namespace {

constexpr float kStep = 1.0f / 60.0f;

class ProjectilesTest : public EngineTest, public Tracked {
protected:
    ProjectilesTest() {
        GameEvents::GameEventDispatcher::AddEventHandler<MissionEvent>(
            {this,
             [this](MissionEvent& event) { m_Missions.push_back(event.Values.Get(MissionEvent::MISSION_KEY, "")); }});
    }

    static void Aim(ProjectileComponent& shot) {
        shot.GetTransform()->SetPosition(Vectors::Zero);
        shot.GetTransform()->SetAngle(0.0f);
    }

    Ref<Collider2D> m_Hero = Make<Collider2D>("layer: Player\nCircleCollider2D: {radius: 0.2}");
    std::vector<std::string> m_Missions;
};

// Pooled enemy missiles are launched again and again; each must steer as the first did.
TEST_F(ProjectilesTest, AReusedMissileTurnsAsHardAsANewOne) {
    const auto target = Make<Collider2D>("position: [10, 0]\nCircleCollider2D: {radius: 0.5}");
    const auto missile =
        Make<MissileComponent>("extends: Prefabs/Projectiles/BossMissile\nMissileComponent: {m_TurnAcceleration: 4}");
    const auto flight = [&] {
        Aim(*missile);
        missile->Init(10.0f, 0.0f, 1.0f, false);
        missile->AssignTarget(target);
        for (int step = 0; step < 30; ++step) missile->FixedUpdateProjectileComponent(kStep);
        return missile->GetTransform()->Angle();
    };
    const float first = flight();
    EXPECT_LT(Mathf::DeltaAngle(0.0f, first), -10.0f);  // it has turned toward the right
    EXPECT_FLOAT_EQ(flight(), first);
}

// A pooled missile that is given its target keeps it when it is launched again without one.
TEST_F(ProjectilesTest, ARelaunchedMissileKeepsTheTargetItWasGiven) {
    const auto target = Make<Collider2D>("position: [10, 0]\nCircleCollider2D: {radius: 0.5}");
    const auto missile = Make<MissileComponent>("extends: Prefabs/Projectiles/BossMissile");
    Aim(*missile);
    missile->Init(10.0f, 0.0f, 1.0f, false);
    missile->AssignTarget(target);
    missile->FixedUpdateProjectileComponent(kStep);
    Aim(*missile);
    missile->Init(10.0f, 0.0f, 1.0f, false);
    for (int step = 0; step < 30; ++step) missile->FixedUpdateProjectileComponent(kStep);
    EXPECT_LT(Mathf::DeltaAngle(0.0f, missile->GetTransform()->Angle()), -10.0f);
}

// Whether a given target lies ahead is settled by where the target stands, not by where its shape sits: one standing
// above the shot, its shape hanging below it, is still ahead, and the shot turns toward the shape.
TEST_F(ProjectilesTest, AGivenTargetStandingAboveIsAheadWhereverItsShapeSits) {
    const auto target = Make<Collider2D>("position: [10, 0.5]\nCircleCollider2D: {radius: 0.5, offset: [0, -1]}");
    const auto missile = Make<MissileComponent>("extends: Prefabs/Projectiles/BossMissile");
    Aim(*missile);
    missile->Init(10.0f, 0.0f, 1.0f, false);
    missile->AssignTarget(target);
    for (int step = 0; step < 10; ++step) missile->FixedUpdateProjectileComponent(kStep);
    EXPECT_LT(Mathf::DeltaAngle(0.0f, missile->GetTransform()->Angle()), -1.0f);
}

// The hero's missile flies straight until an enemy comes within its reach, and then turns to it.
TEST_F(ProjectilesTest, AHeroMissileSearchesUntilAnEnemyIsNear) {
    const auto enemy = Make<Collider2D>("layer: Enemy\nposition: [6, 20]\nCircleCollider2D: {radius: 0.5}");
    const auto missile = Make<MissileComponent>("extends: Prefabs/Projectiles/HeroMissile");
    Aim(*missile);
    missile->Init(10.0f, 0.0f, 1.0f, false);
    for (int step = 0; step < 10; ++step) missile->FixedUpdateProjectileComponent(kStep);
    EXPECT_FLOAT_EQ(missile->GetTransform()->Angle(), 0.0f);

    enemy->GetTransform()->SetPosition({6.0f, 6.0f, 0.0f});
    for (int step = 0; step < 10; ++step) missile->FixedUpdateProjectileComponent(kStep);
    EXPECT_LT(Mathf::DeltaAngle(0.0f, missile->GetTransform()->Angle()), -10.0f);
}

// Grazed and left behind, on every launch of the same pooled shot.
TEST_F(ProjectilesTest, EachLaunchOfADroneMissileCanCountANearMiss) {
    const auto farAway = Make<Collider2D>("position: [0, 100]\nCircleCollider2D: {radius: 0.5}");
    const auto missile = Make<DroneMissile>("extends: Prefabs/Projectiles/DroneMissile");
    for (int launch = 0; launch < 2; ++launch) {
        Aim(*missile);
        missile->Init(10.0f, 0.0f, 1.0f, false);
        missile->AssignTarget(farAway);
        m_Hero->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
        missile->FixedUpdateProjectileComponent(kStep);
        m_Hero->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
        missile->FixedUpdateProjectileComponent(kStep);
        m_Hero->GetTransform()->SetPosition({1.4f, 0.0f, 0.0f});
        missile->FixedUpdateProjectileComponent(kStep);
        EXPECT_EQ(m_Missions.size(), launch) << "still within reach";
        m_Hero->GetTransform()->SetPosition({3.0f, 0.0f, 0.0f});
        missile->FixedUpdateProjectileComponent(kStep);
        missile->FixedUpdateProjectileComponent(kStep);
        EXPECT_EQ(m_Missions.size(), launch + 1);
    }
    EXPECT_THAT(m_Missions, testing::Each(MissionsUtilities::UNTOUCHABLE_DRONE_MISSILES));
}

// The hero beside the beam and then away from it, on every start of the same pooled beam.
TEST_F(ProjectilesTest, EachStartOfADroneBeamCanCountANearMiss) {
    const auto beam = Make<DroneLaserComponent>("extends: Prefabs/Projectiles/DroneLaser");
    for (int start = 0; start < 2; ++start) {
        Aim(*beam);
        beam->Init(10.0f, 3000.0f, 1.0f, false);
        m_Hero->GetTransform()->SetPosition({1.0f, 10.0f, 0.0f});
        beam->FixedUpdateProjectileComponent(kStep);
        beam->FixedUpdateProjectileComponent(kStep);
        EXPECT_EQ(m_Missions.size(), start);
        m_Hero->GetTransform()->SetPosition({20.0f, 10.0f, 0.0f});
        beam->FixedUpdateProjectileComponent(kStep);
        beam->FixedUpdateProjectileComponent(kStep);
        EXPECT_EQ(m_Missions.size(), start + 1);
    }
    EXPECT_THAT(m_Missions, testing::Each(MissionsUtilities::UNTOUCHABLE_DRONE_LASER));
}

// Nothing is touched during the warning. The beam then grows at its speed up to the nearest wall, grows on when the
// wall goes, and narrows to nothing in its last moments.
TEST_F(ProjectilesTest, ABeamWarnsThenGrowsUpToTheNearestWallAndNarrowsAtItsEnd) {
    const auto beam = Make<LaserComponent>("extends: Prefabs/Projectiles/BossLaser");
    const auto look = beam->GetTransform()->Find("Beam")->GetGameObject()->GetComponent<LaserBeamVisual>();
    const auto wall = Make("layer: IndestructibleWall\nposition: [0, 20.5]\nBoxCollider2D: {size: [10, 1]}");
    Aim(*beam);
    beam->Init(3.0f, 100.0f, 1.0f, 0.5f);
    const auto runFor = [&](float seconds) {
        for (int step = Mathf::RoundToInt(seconds / kStep); step > 0; --step) {
            beam->SetLifetime(beam->Lifetime() - kStep);
            beam->FixedUpdateProjectileComponent(kStep);
        }
    };
    runFor(0.45f);
    EXPECT_FALSE(beam->Collider()->IsEnabled());
    EXPECT_EQ(look->CurrentLength(), 0.0f);
    runFor(0.15f);
    EXPECT_TRUE(beam->Collider()->IsEnabled());
    EXPECT_NEAR(look->CurrentLength(), 10.0f, 100.0f * kStep);
    runFor(0.4f);
    EXPECT_FLOAT_EQ(look->CurrentLength(), 20.0f);
    wall->SetActive(false);
    runFor(0.1f);
    EXPECT_NEAR(look->CurrentLength(), 30.0f, 0.01f);
    runFor(1.85f);
    EXPECT_FLOAT_EQ(look->CurrentLength(), LaserComponent::MAX_BEAM_LENGTH);
    EXPECT_NEAR(look->CurrentWidth(), 0.05f / LaserComponent::DISABLE_TIME, 0.01f);
    runFor(0.05f);
    EXPECT_NEAR(look->CurrentWidth(), 0.0f, 1e-4f);
}

class ShotsInFlight : public EngineTest {
protected:
    ShotsInFlight() {
        m_Shifter->OnAwake();  // as the run's ordered loop wakes them
        m_Shots->OnAwake();
        m_Pools->Init();
        for (const char* path : {kHeroShot, kEnemyShot}) {
            m_Pools->CreateProjectilePool(path, Resources::Load<GameObject>(path), 2);
        }
    }

    Ref<ProjectileComponent> Fire(const char* path) {
        const auto shot = m_Pools->GetProjectile(path)->GetComponent<ProjectileComponent>();
        shot->Init(0.5f, 10.0f, 1.0f, false);
        m_Shots->Add(shot);
        return shot;
    }
    bool IsFlying(const Ref<ProjectileComponent>& shot) const {
        return std::ranges::find(m_Shots->Projectiles(), shot) != m_Shots->Projectiles().end();
    }
    void Pass() {
        Step();
        m_Shots->OnPhysicsUpdate();
        m_Shots->OnLatePhysicsUpdate();
    }

    static constexpr const char* kHeroShot = "Prefabs/Projectiles/Bullet";
    static constexpr const char* kEnemyShot = "Prefabs/Projectiles/BossBullet";
    Ref<GameObject> m_Run = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Shots:ProjectileController]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Shifter: {WorldShifter: {m_TargetTransform: ./Mover}, children: {Mover: {}}}
  Shots: {ProjectileController: {m_Shifter: ../Shifter}}
)");
    Ref<RoadObjectPool> m_Pools = m_Run->GetComponentInChildren<RoadObjectPool>();
    Ref<ProjectileController> m_Shots = m_Run->GetComponentInChildren<ProjectileController>();
    Ref<WorldShifter> m_Shifter = m_Run->GetComponentInChildren<WorldShifter>();
};

// The revive clears the enemies' shots only; every shot goes back to its pool once its time is up.
TEST_F(ShotsInFlight, EnemyShotsGoAloneAndTheRestWhenTheirTimeIsUp) {
    const auto hero = Fire(kHeroShot);
    const auto enemy = Fire(kEnemyShot);
    m_Shots->RemoveAllEnnemyProjectiles();
    Pass();
    EXPECT_TRUE(IsFlying(hero));
    EXPECT_FALSE(IsFlying(enemy));
    EXPECT_FALSE(enemy->GetGameObject()->IsActiveSelf());

    const float start = hero->GetTransform()->Position().y;
    for (int frame = 0; frame < 20; ++frame) Pass();
    EXPECT_GT(hero->GetTransform()->Position().y, start);
    EXPECT_TRUE(IsFlying(hero));
    for (int frame = 0; frame < 12; ++frame) Pass();
    EXPECT_FALSE(IsFlying(hero));
    EXPECT_EQ(m_Pools->GetProjectile(kHeroShot), hero->GetGameObject());
}

// When the world moves back to the origin, every shot in flight moves with it and flies on as it was.
TEST_F(ShotsInFlight, AShiftOfTheWorldTakesEveryShotAlong) {
    const std::vector<Ref<ProjectileComponent>> shots{Fire(kHeroShot), Fire(kEnemyShot)};
    Pass();
    std::vector<Vector3> places;
    for (const auto& shot : shots) places.push_back(shot->GetTransform()->Position());

    m_Shifter->GetTransform()->Find("Mover")->SetPosition({0.0f, 5000.0f, 0.0f});
    m_Shifter->TriggerSoftShift();
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(glm::distance(shots[i]->GetTransform()->Position(), places[i] + Vector3(0, -5000, 0)), 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(shots[i]->Lifetime(), 0.5f - kStep);
        EXPECT_EQ(shots[i]->Direction(), Vector2(0, 1));
    }
}

// A life of whole frames ends on its last frame, though the frame times do not add up to it exactly.
TEST_F(ShotsInFlight, AShotLivesOutItsTimeToTheFrame) {
    const auto shot = Fire(kEnemyShot);
    shot->SetLifetime(3.0f);
    for (int frame = 1; frame < 180; ++frame) Pass();
    EXPECT_TRUE(IsFlying(shot));
    Pass();
    EXPECT_FALSE(IsFlying(shot));
}

// A shot with a trail stops hitting at once and goes back to its pool once the trail has faded.
TEST_F(ShotsInFlight, AShotWithATrailLeavesOnlyWhenItsTrailHasFaded) {
    constexpr const char* kTrailed = "Prefabs/Projectiles/Trailed";
    AddContent(kTrailed, R"(
extends: Prefabs/Projectiles/BossBullet
TrailRenderer: {duration: 1}
ProjectileComponent: {m_ID: Prefabs/Projectiles/Trailed, m_Trail: .}
)");
    m_Pools->CreateProjectilePool(kTrailed, Resources::Load<GameObject>(kTrailed), 1);
    const auto shot = Fire(kTrailed);
    const auto trail = shot->GetComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->Duration(), 0.5f);
    shot->DestroyProjectile();
    EXPECT_FALSE(shot->Collider()->IsEnabled());
    EXPECT_FLOAT_EQ(trail->Duration(), 0.15f);

    int passes = 0;
    for (; IsFlying(shot) && passes < 30; ++passes) Pass();
    EXPECT_GE(passes, 9);   // 0.15 s at 60 frames a second
    EXPECT_LE(passes, 11);  // and the pass that releases it
    EXPECT_FALSE(shot->GetGameObject()->IsActiveSelf());
}

}  // namespace
