#include "core/events/GameEventDispatcher.h"
#include "engine/physics/colliders/Collider2D.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/player/projectiles/LaserComponent.h"
#include "game/player/projectiles/MissileComponent.h"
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

}  // namespace
