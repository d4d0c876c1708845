#include "engine/assets/Resources.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/triggers/GameEntityRammerTrigger.h"
#include "game/player/car/PlayerCar.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TavixStudios::Velkar::Enemy::EnemyConfig;
using TavixStudios::Velkar::Enemy::EnemyRammer;
using TavixStudios::Velkar::Enemy::RammerCoordinator;
using enum EnemyRammer::eAttackState;
using TavixStudios::Velkar::GameScene::RammerWarning;

/// What the rammer sees of the hero's rear bumper.
class HeroRear final : public ICollisionHandler {
public:
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Ref<Collider2D> Collider() const override { return nullptr; }
};

/// The side of the hero that strikes: a body with a mass behind a collider.
class HeroSide final : public ICollisionHandler {
public:
    explicit HeroSide(Ref<Collider2D> collider) : m_Collider(std::move(collider)) {}
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Ref<Collider2D> Collider() const override { return m_Collider; }

private:
    Ref<Collider2D> m_Collider;
};

class RammerTest : public EngineTest {
protected:
    Ref<EnemyRammer> Spawn() {
        const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
        rammer->Initialize(1, nullptr, m_Config, std::make_shared<SeededRandom::Random>(1));
        return rammer;
    }

    const decltype(Create<EnemyConfig>()) m_Config = Create<EnemyConfig>();
    HeroRear m_Rear;
    Collision2D m_Contact;
};

TEST_F(RammerTest, TheHerosRearSendsALiveCarBackButNotAWreck) {
    const auto rammer = Spawn();
    rammer->ChangeState(NEXT_TO_ATTACK);
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    EXPECT_EQ(rammer->State(), RETURNING);

    rammer->ForceRemove();
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    EXPECT_EQ(rammer->State(), DEAD);
}

// A car sent back mid-warning takes its warning down with it: the chevrons must not point at a run that never comes.
TEST_F(RammerTest, ACarSentBackDuringItsWarningStopsWarning) {
    const auto rammer = Spawn();
    rammer->ChangeState(WARNING);
    const auto chevrons = rammer->GetComponentInChildren<RammerWarning>(Search::IncludeInactive);
    ASSERT_TRUE(chevrons->GetGameObject()->IsActiveSelf());
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    EXPECT_EQ(rammer->State(), RETURNING);
    EXPECT_FALSE(chevrons->GetGameObject()->IsActiveSelf());
}

// A wreck is reported once, however often it is removed, and warns of no run; a car taken off the road mid-fall comes
// back whole.
TEST_F(RammerTest, AWreckIsReportedOnceAndAReusedCarComesBackWhole) {
    const auto coordinator =
        Make<RammerCoordinator>("TimelineDirector: {}\nRammerCoordinator: {m_Director: ., m_UnitAnchors: []}");
    const auto rammer = Spawn();
    const auto chevrons = rammer->GetComponentInChildren<RammerWarning>(Search::IncludeInactive);
    rammer->MasterCoordinator = coordinator;
    rammer->ChangeState(WARNING);
    rammer->ForceRemove();
    rammer->ForceRemove();
    EXPECT_EQ(coordinator->CurrentDeadUnits().size(), 1u);
    EXPECT_FALSE(chevrons->GetGameObject()->IsActiveSelf());

    rammer->GetTransform()->SetLocalScale({0.4f, 0.4f, 1.0f});
    rammer->Initialize(1, nullptr, m_Config, std::make_shared<SeededRandom::Random>(1));
    EXPECT_EQ(rammer->GetTransform()->LocalScale(), Vectors::One);
}

// A car struck down in the middle of its fall from a cliff has died already when the fall ends: it is reported and
// scored once.
TEST_F(RammerTest, ACarStruckDownDuringItsFallFromACliffDiesOnce) {
    const auto root = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Cameras: {extends: Prefabs/Run/Cameras}
  Player:
    extends: Prefabs/Run/Player
    children:
      Hero: {PlayerMovementController: {m_CamerasController: /Cameras}, PlayerCar: {m_CamerasController: /Cameras}}
  Cliff: {GameEntityRammerTrigger: {m_TriggersRammerFallingDownCliff: true}}
)");
    const auto hero = root->GetComponentInChildren<PlayerCar>();
    const auto cliff = root->GetComponentInChildren<GameEntityRammerTrigger>();
    root->GetComponentInChildren<RoadObjectPool>()->Init();
    const auto coordinator =
        Make<RammerCoordinator>("TimelineDirector: {}\nRammerCoordinator: {m_Director: ., m_UnitAnchors: []}");
    const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
    rammer->Initialize(1, hero, m_Config, std::make_shared<SeededRandom::Random>(1));
    rammer->MasterCoordinator = coordinator;
    rammer->ChangeState(ATTACKING);

    rammer->DoTriggerEnter(*cliff);
    HeroSide side(Make<Collider2D>("Rigidbody2D: {mass: 1}\nBoxCollider2D: {}"));
    rammer->DoCollisionEnter(side, m_Contact);
    ASSERT_EQ(rammer->State(), DEAD);
    RunFor(2.0f);
    EXPECT_EQ(rammer->GetTransform()->LocalScale(), Vectors::One) << "the fall has ended";
    EXPECT_EQ(coordinator->CurrentDeadUnits().size(), 1u);
}

TEST_F(RammerTest, CarsSortByTheirPlaceAcrossTheRoad) {
    const auto left = Spawn();
    const auto right = Spawn();
    left->GetTransform()->SetPosition({-3.0f, 0.0f, 0.0f});
    right->GetTransform()->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(RammerCoordinator::SortByXPosition(left, right));
    EXPECT_FALSE(RammerCoordinator::SortByXPosition(right, left));
    EXPECT_TRUE(RammerCoordinator::SortByDistanceToRoadCenter(right, left));
    EXPECT_FALSE(RammerCoordinator::SortByDistanceToRoadCenter(left, right));
}

// Two cars on one spot: each way out is as short as the other, and the car moves ahead and to the left.
TEST_F(RammerTest, ACarOnTopOfAnotherMovesAheadAndLeft) {
    const auto first = Spawn();
    const auto second = Spawn();
    for (const auto& rammer : {first, second}) rammer->ChangeState(NEXT_TO_ATTACK);
    first->AvoidOtherUnits({first, second});
    EXPECT_LT(first->Velocity().x, 0.0f);
    EXPECT_GT(first->Velocity().y, 0.0f);
}

}  // namespace
