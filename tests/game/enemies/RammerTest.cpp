#include "engine/assets/Resources.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/collision/ICollisionHandler.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/foundation/triggers/GameEntityRammerTrigger.h"
#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/cameras/CamerasController.h"
#include "support/EngineTest.h"
#include "support/HeroOnTheRoad.h"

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

/// A hero, the road's pools and a cliff for the cars to fall from.
const std::string kRoadWithCliff =
    "InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Player/Hero:PlayerCar]}\nchildren:\n" +
    RoadPoolsCamerasAndHero("position: [0, 10], ") +
    "  Cliff: {GameEntityRammerTrigger: {m_TriggersRammerFallingDownCliff: true}}\n";

class RammerTest : public EngineTest {
protected:
    /// A master coordinator of the lesson, with its hand and no cars of its own.
    Ref<RammerCoordinator> MakeLesson() {
        const auto coordinator = Make<RammerCoordinator>(R"(
TimelineDirector: {}
RammerCoordinator: {m_Director: ., m_UnitAnchors: [], m_HandHint: ./Hand}
children: {Hand: {extends: Prefabs/Hints/Hand}}
)");
        coordinator->SeedRandom(std::make_shared<SeededRandom::Random>(1));
        coordinator->Initialize(nullptr);
        coordinator->InitializeUnits(2, 2, 2, {}, true, false, {}, nullptr);
        return coordinator;
    }

    Ref<EnemyRammer> Spawn() {
        const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
        rammer->Initialize(1, nullptr, m_Config, std::make_shared<SeededRandom::Random>(1));
        return rammer;
    }

    /// The road's pools, under a service locator that serves them.
    Ref<RoadObjectPool> MakePools() {
        m_Run = Make(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children: {Pools: {extends: Prefabs/Run/Pools}}
)");
        const auto pools = m_Run->GetComponentInChildren<RoadObjectPool>();
        pools->Init();
        return pools;
    }

    Ref<GameObject> m_Run;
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
    const auto root = Make(kRoadWithCliff);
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

// The fall takes less time the faster the hero drives; with the hero standing still it takes none, not forever.
TEST_F(RammerTest, ACarFallsFromACliffBesideAHeroStandingStill) {
    const auto root = Make(kRoadWithCliff);
    const auto hero = root->GetComponentInChildren<PlayerCar>();
    root->GetComponentInChildren<RoadObjectPool>()->Init();
    const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
    rammer->Initialize(1, hero, m_Config, std::make_shared<SeededRandom::Random>(1));
    rammer->ChangeState(ATTACKING);
    hero->MovementController()->ForceVerticalSpeed(0.0f);
    rammer->DoTriggerEnter(*root->GetComponentInChildren<GameEntityRammerTrigger>());
    RunFor(0.5f);
    EXPECT_EQ(rammer->State(), DEAD);
}

// The blast that sets off a run shares its pool with the wrecks' blasts, the later of which start a beat behind: it
// goes off at once all the same.
TEST_F(RammerTest, TheBlastOfARunGoesOffAtOnce) {
    constexpr const char* kBlast = "Particles/Explosion";
    const auto pools = MakePools();
    pools->CreateParticleSystemPool(kBlast, Resources::Load<GameObject>(kBlast), 1);
    const Ref<GameObject> blast = pools->GetParticleSystem(kBlast);
    blast->GetComponent<ParticleSystem>()->Settings().startDelay = 0.25f;  // as a wreck's third blast left it
    pools->ReleaseParticleSystem(kBlast, blast);

    Spawn()->ChangeState(ATTACKING);
    EXPECT_TRUE(blast->IsActiveSelf());
    EXPECT_EQ(blast->GetComponent<ParticleSystem>()->Settings().startDelay, 0.0f);
}

// The lesson keeps a car waiting after its run until the hero strikes it. A car sent back before that wait is out
// waits after its next run only as long as it is configured to, rather than stay beside the hero for good.
TEST_F(RammerTest, ALessonsLongWaitEndsWithTheLesson) {
    const auto hero = Make(kRoadWithCliff)->GetComponentInChildren<PlayerCar>();
    const auto rammer = Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt"));
    rammer->Initialize(1, hero, m_Config, std::make_shared<SeededRandom::Random>(1));
    rammer->GetTransform()->SetPosition({0.0f, -50.0f, 0.0f});  // out of the hero's reach
    rammer->OnAttackComplete(9999.0f);
    rammer->DoCollisionEnterNoDamage(m_Rear, m_Contact);
    rammer->OnAttackComplete(EnemyRammer::CONFIGURED);
    for (float waited = 0.0f; rammer->State() == ATTACK_END_DELAY && waited < m_Config->AttackEndDelay() + 1.0f;
         waited += Time::DeltaTime()) {
        Step();
        rammer->SetTargetPosition(Vectors::XY(rammer->GetTransform()->Position()));
    }
    EXPECT_EQ(rammer->State(), RETURNING);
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

// A car swerving aside leans into the swerve about the road's normal alone: a pitch that it was given stays.
TEST_F(RammerTest, ALeaningCarKeepsItsPitch) {
    const auto hero = Make(kRoadWithCliff)->GetComponentInChildren<PlayerCar>();
    RammerCoordinator::Rammers cars;
    for (int i = 0; i < 2; ++i) {
        cars.push_back(Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt")));
        cars.back()->Initialize(1, hero, m_Config, std::make_shared<SeededRandom::Random>(1));
        cars.back()->ChangeState(NEXT_TO_ATTACK);
    }
    const auto car = cars[0];
    car->GetTransform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
    car->AvoidOtherUnits(cars);
    ASSERT_LT(car->Velocity().x, 0.0f);
    Step();
    car->SetTargetPosition(Vectors::XY(car->GetTransform()->Position()) + Vector2(-1.0f, 0.0f));
    EXPECT_NEAR(car->GetTransform()->EulerAngles().x, 20.0f, 0.01f);
    EXPECT_GT(Mathf::DeltaAngle(0.0f, car->GetTransform()->Angle()), 0.0f) << "it leans to the left";
}

// Content that lists no car template gives a wave of none, rather than a draw from an empty list.
TEST_F(RammerTest, ACoordinatorThatListsNoCarsSpawnsNone) {
    const auto coordinator = Make<RammerCoordinator>(R"(
TimelineDirector: {}
RammerCoordinator: {m_Director: ., m_UnitAnchors: [./Slot]}
children: {Slot: {}}
)");
    coordinator->SeedRandom(std::make_shared<SeededRandom::Random>(1));
    EXPECT_TRUE(coordinator->InitializeUnits(1, 1, 2, {}, true, false, {}, nullptr).empty());
}

// A coordinator taken off the road lets go of its cars, which would otherwise come back onto the road with its next
// placement. A car that is a wreck by the end of its entry stays one.
TEST_F(RammerTest, ARemovedCoordinatorLetsGoOfItsCars) {
    constexpr const char* kKrolt = "Prefabs/EnemyCars/RammerKrolt";
    const auto pools = MakePools();
    pools->CreateEnemyCarPool(kKrolt, Resources::Load<GameObject>(kKrolt), 2);
    const auto coordinator =
        Make<RammerCoordinator>("TimelineDirector: {}\nRammerCoordinator: {m_Director: ., m_UnitAnchors: []}");
    RammerCoordinator::Rammers cars;
    for (int i = 0; i < 2; ++i) {
        cars.push_back(pools->GetEnemyCar(kKrolt));
        cars.back()->ObjectPoolID = kKrolt;
        cars.back()->Initialize(1, nullptr, m_Config, std::make_shared<SeededRandom::Random>(1));
    }
    const auto [alive, wreck] = std::pair(cars[0], cars[1]);
    wreck->ForceRemove();
    coordinator->AddActiveUnits(cars);
    EXPECT_EQ(wreck->State(), DEAD);
    ASSERT_EQ(coordinator->CurrentActiveUnits(), RammerCoordinator::Rammers{alive});

    coordinator->OnRemoved();
    EXPECT_TRUE(coordinator->CurrentActiveUnits().empty());
    EXPECT_FALSE(alive->GetGameObject()->IsActiveSelf());
    EXPECT_NE(alive->GetTransform()->Parent(), coordinator->GetTransform());
}

// The lesson gives back only the slow motion that it asked for: time that another stopped, as the game-over popup
// does, stays stopped.
TEST_F(RammerTest, TheLessonLeavesTimeThatAnotherStoppedAlone) {
    [[maybe_unused]] const auto run = Make(kRoadWithCliff);
    const auto coordinator = MakeLesson();
    TimeScaler::Instance()->SetTargetTimeScale(0.0f, 0.0f);
    for (int frame = 0; frame < 10; ++frame) {
        coordinator->OnPhysicsUpdate();
        Step();
    }
    EXPECT_EQ(Time::Scale(), 0.0f);
}

// The lesson's hand swipes again a moment after each swipe. A car struck down in that moment ends the hint with the
// lesson: the hand stays away, rather than swipe on for the rest of the chase.
TEST_F(RammerTest, AStrikeBetweenTwoSwipesEndsTheHint) {
    const auto run = Make(kRoadWithCliff);
    const auto hero = run->GetComponentInChildren<PlayerCar>();
    run->GetComponentInChildren<RoadObjectPool>()->Init();
    hero->GetComponentInChildren<CarContext>()->Initialize(eCars::ZARVO);
    hero->MovementController()->OnStart();
    const auto cameras = run->GetComponentInChildren<CamerasController>();
    cameras->OnAwake();
    cameras->SwitchCamera(eCameraType::CAR);
    Step();

    const auto coordinator = MakeLesson();
    RammerCoordinator::Rammers cars;
    for (int i = 0; i < 2; ++i) {
        cars.push_back(Instantiate(Resources::Load<EnemyRammer>("Prefabs/EnemyCars/RammerKrolt")));
        cars.back()->Initialize(1, hero, m_Config, std::make_shared<SeededRandom::Random>(1));
    }
    coordinator->AddActiveUnits(cars);
    coordinator->OnPhysicsUpdate();  // the hero is past it
    const auto target = cars[0];
    target->ChangeState(ATTACKING);
    // Beside the hero, past the end of its run: each frame it waits there for the strike, with the hint showing.
    const auto frame = [&] {
        Step();
        target->GetTransform()->SetPosition({-4.0f, 0.0f, 0.0f});
        target->GetTransform()->Translate({0.0f, target->BehindPlayerDistance() + 3.5f, 0.0f});
        coordinator->OnPhysicsUpdate();
    };
    frame();
    ASSERT_EQ(target->State(), ATTACK_END_DELAY);

    const auto hand = coordinator->GetComponentInChildren<TavixStudios::Velkar::Hints::HandHint>()->GetTransform();
    Vector3 last = hand->Position();
    bool hasSwiped = false;
    int resting = 0;
    for (int i = 0; i < 600 && (!hasSwiped || resting < 12); ++i) {
        frame();
        const bool moved = hand->Position() != last;
        hasSwiped = hasSwiped || moved;
        resting = moved ? 0 : resting + 1;
        last = hand->Position();
    }
    ASSERT_TRUE(hasSwiped);
    HeroSide side(Make<Collider2D>("Rigidbody2D: {mass: 1}\nBoxCollider2D: {}"));
    target->DoCollisionEnter(side, m_Contact);
    ASSERT_EQ(target->State(), DEAD);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(hand->Position(), last);
}

}  // namespace
