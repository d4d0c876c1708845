#include "engine/assets/Resources.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/enemies/flying/FlyingBossAnimationHandler.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/enemies/flying/HeliMovementController.h"
#include "game/enemies/flying/PlaneEntity.h"
#include "game/enemies/flying/PlanePatterns.h"
#include "game/enemies/modes/GameModeHelicopterState.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loop/ExecutionOrderParent.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TavixStudios::TavixAnimations::TavixAnimator;
using TavixStudios::Velkar::GameScene::RammerWarning;
using testing::ElementsAre;

sShot Arc(float angle, float gapAngle, int bullets) {
    sShot shot;
    shot.ArcAngle = angle;
    shot.ArcGapAngle = gapAngle;
    shot.ProjectileInArc = bullets;
    return shot;
}

TEST(FlyingBossPatternTest, AnArcStopsAStepShortAndSkipsItsGap) {
    EXPECT_THAT(Arc(180, 0, 5).ArcRotations(), ElementsAre(-90, -54, -18, 18, 54));
    EXPECT_THAT(Arc(90, 40, 3).ArcRotations(), ElementsAre(-45));
    EXPECT_THAT(Arc(90, 30, 3).ArcRotations(), ElementsAre(-45, -15, 15));
}

// The boss flies deeper than the road, and the bullet's way to the hero counts that depth.
TEST(FlyingBossPatternTest, AnAimedBulletLeadsTheHeroByAThirdOfItsTravelDuringTheFlight) {
    EXPECT_TRUE(Vectors::Approximately(HeliFiringComponent::LeadPoint({0, 0, -16}, {12, 0, 0}, 20, 15), {12, 5, 0}));
    EXPECT_EQ(HeliFiringComponent::LeadPoint({0, 0, 0}, {3, 4, 0}, 0, 15), Vector3(3, 4, 0));
}

TEST(FlyingBossPatternTest, ABurstIsSpreadOverItsSequence) {
    sHeliSequence sequence;
    sequence.Duration = 3.5f;
    sequence.NumberOfBurst = 3;
    sequence.FiringStartDelay = 0.5f;
    sequence.FiringEndBuffer = 1.0f;
    std::vector<float> delays;
    for (const sShot& shot : sequence.Burst()) delays.push_back(shot.Delay);
    EXPECT_THAT(delays, ElementsAre(0.5f, 1.0f, 1.0f));
}

TEST(FlyingBossPatternTest, AllowedPatternsNeverRepeatAtOnce) {
    const std::vector<sPattern> patterns{{"A", 0, {}}, {"Hard", 5, {}}, {"B", 1, {}}};
    SeededRandom::Random random(7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(PickPattern(patterns, 1, "A", random).ID, "B");
        EXPECT_NE(PickPattern(patterns, 5, "B", random).ID, "B");
    }
    EXPECT_FALSE(PickPattern(patterns, -1, "A", random).ID.empty());
}

TEST(FlyingBossPatternTest, AnAimedPassGoesThroughTheHero) {
    SeededRandom::Random random(7);
    sCharge charge;
    charge.m_Type = eChargeType::AIMED_TO;
    charge.m_To = {0.5f, 1.0f};
    EXPECT_TRUE(Vectors::Approximately(charge.CalculatePath({0.5f, 0.3f}, random).start, Vector2(0.5f, 0.0f)));

    charge.m_Type = eChargeType::AIMED_RANDOM;
    const Vector2 hero{0.3f, 0.25f};
    for (int i = 0; i < 20; ++i) {
        const auto [start, end] = charge.CalculatePath(hero, random);
        EXPECT_NEAR(glm::distance(start, hero) + glm::distance(hero, end), glm::distance(start, end), 0.001f);
    }
}

class FlyingBossAnimationTest : public EngineTest, public Tracked {
protected:
    void Spawn(const std::string& name, bool isHelicopter) {
        const auto boss = Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Enemies/Bosses/" + name));
        handler = boss->GetComponent<FlyingBossAnimationHandler>();
        animator = boss->GetComponentInChildren<TavixAnimator>();
        handler->Init(isHelicopter);
        handler->PlayIdle();
        Step();
    }

    Ref<FlyingBossAnimationHandler> handler;
    Ref<TavixAnimator> animator;
    int calls = 0;
};

TEST_F(FlyingBossAnimationTest, TheMoveThatHoldsTheBossDoesNotCutItsPowerUpShort) {
    Spawn("Boss_AttackHeli", true);
    handler->Animate(1.0f, 2.0f);
    Step(5);
    const float length = handler->SetToSecondPhase({this, [this](const std::string&) { ++calls; }});
    handler->Animate(0.0f, length);
    RunFor(length - 0.2f);
    EXPECT_EQ(calls, 0);
    RunFor(0.4f);
    EXPECT_EQ(calls, 1);

    handler->Animate(-1.0f, 2.0f);
    RunFor(1.0f);
    EXPECT_EQ(animator->CurrentAnimation(), "RightIdle02");
}

// A clip is sped up to fit its move, but a move of no time would ask for an endless speed.
TEST_F(FlyingBossAnimationTest, AMoveOfNoTimePlaysItsClipAtItsOwnSpeed) {
    Spawn("Boss_AttackHeli", true);
    handler->Animate(1.0f, 0.0f);
    Step();
    EXPECT_EQ(animator->Speed(), 1.0f);
    EXPECT_EQ(animator->CurrentAnimation(), "StrafeLeft01");
}

// The helicopter's tell has an animator of its own, which the power-up does not stop: the attack it announced must
// not start while the boss holds still to power up.
TEST_F(FlyingBossAnimationTest, APowerUpDropsTheTellInProgress) {
    Spawn("Boss_AttackHeli", true);
    handler->PlayTell({this, [this] { ++calls; }}, false, 1.0f);
    Step(5);
    RunFor(handler->SetToSecondPhase({}) + 1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(FlyingBossAnimationTest, ARobotsTellEndsOnTimeThoughItInterruptsATurn) {
    Spawn("Boss_PlanePelta_1", false);
    handler->Animate(-1.0f, 2.0f);
    Step(5);
    handler->PlayTell({this, [this] { ++calls; }}, true, 2.0f);
    RunFor(1.8f);
    EXPECT_EQ(calls, 0);
    RunFor(0.4f);
    EXPECT_EQ(calls, 1);

    handler->BankPlane(true);
    RunFor(handler->TransformToPlane({this, [this](const std::string&) { ++calls; }}) + 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(animator->CurrentAnimation(), "Plane_SrafeRight");
}

// The turn's clip plays once; the sway it leads into must loop, or the robot freezes.
TEST_F(FlyingBossAnimationTest, ARobotKeepsSwayingAfterEachTurn) {
    Spawn("Boss_PlanePelta_1", false);
    for (const auto& [direction, sway] : {std::pair{-1.0f, "StrafeLeft"}, std::pair{1.0f, "StrafeRight"}}) {
        handler->Animate(direction, 2.0f);
        RunFor(5.0f);
        EXPECT_EQ(animator->CurrentAnimation(), sway);
        EXPECT_TRUE(animator->IsPlaying()) << sway;
    }
}

// A turn that a hold cuts short leaves the robot swaying the way it faced, so the next move that way turns it again.
TEST_F(FlyingBossAnimationTest, ATurnCutShortLeavesTheRobotFacingAsBefore) {
    Spawn("Boss_PlanePelta_1", false);
    handler->Animate(-1.0f, 2.0f);
    Step(5);
    handler->Animate(0.0f, 2.0f);
    Step();
    EXPECT_EQ(animator->CurrentAnimation(), "StrafeRight");
    handler->Animate(-1.0f, 2.0f);
    Step();
    EXPECT_EQ(animator->CurrentAnimation(), "SwitchRightToLeft");
}

// The robot's first move after it transforms begins in the transformation's callback, and must not be replaced.
TEST_F(FlyingBossAnimationTest, AClipBegunAsATransformationEndsIsTheOneThatPlays) {
    Spawn("Boss_PlanePelta_1", false);
    handler->TransformToRobot({this, [this](const std::string&) { handler->Animate(-1.0f, 2.0f); }});
    EXPECT_TRUE(RunUntil([this] { return animator->CurrentAnimation() == "SwitchRightToLeft"; }, 3.0f));
    RunFor(2.0f);
    EXPECT_EQ(animator->CurrentAnimation(), "StrafeLeft");
}

TEST_F(FlyingBossAnimationTest, ATransformationCutShortByItsEndCarriesNothingOn) {
    const auto transform = [this] {
        Spawn("Boss_PlanePelta_1", false);
        handler->TransformToPlane({this, [this](const std::string&) { ++calls; }});
        Step(3);
    };
    transform();
    animator->SetEnabled(false);
    transform();
    DestroyImmediate(handler->GetGameObject());
    EXPECT_EQ(calls, 0) << "a dying boss must not choose its next move, nor play its sounds";
}

// A clip hurried to fit a move or a tell leaves its speed on the animator; what comes next in its place, a hold, a
// power-up or a transformation, still plays at its own speed, and the power-up and transformation last as they say.
TEST_F(FlyingBossAnimationTest, WhatFollowsAHurriedClipPlaysAtItsOwnSpeed) {
    const auto hurry = [this](bool isHelicopter) {
        if (isHelicopter) {
            handler->Animate(1.0f, 0.2f);
            Step(2);
        } else {
            handler->PlayTell({}, true, 0.4f);
            RunFor(0.5f);
        }
        ASSERT_GT(animator->Speed(), 1.5f);
    };
    for (const bool isHelicopter : {true, false}) {
        Spawn(isHelicopter ? "Boss_AttackHeli" : "Boss_PlanePelta_1", isHelicopter);
        hurry(isHelicopter);
        handler->Animate(0.0f, 2.0f);
        Step();
        EXPECT_EQ(animator->Speed(), 1.0f) << "hold";
    }
    hurry(false);
    calls = 0;
    RunFor(handler->TransformToPlane({this, [this](const std::string&) { ++calls; }}) - 0.2f);
    EXPECT_EQ(calls, 0) << "transformation";
    RunFor(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(animator->CurrentAnimation(), "IdlePlane");

    Spawn("Boss_AttackHeli", true);
    hurry(true);
    const float length = handler->SetToSecondPhase({this, [this](const std::string&) { ++calls; }});
    RunFor(length - 0.2f);
    EXPECT_EQ(calls, 1) << "power-up";

    Spawn("Boss_PlanePelta_1", false);
    RunFor(handler->SetToSecondPhase({}) + 0.5f);
    hurry(false);
    handler->Animate(1.0f, 2.0f);
    Step();
    EXPECT_EQ(animator->Speed(), 1.0f) << "second phase";
}

class HeliMovementTest : public EngineTest, public Tracked {
protected:
    HeliMovementTest() {
        CameraManager::Init();
        CameraManager::Instance()->MainCamera()->SetOrthographicSize(10.0f);
        const auto boss = Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Enemies/Bosses/Boss_Chopper"));
        heli = boss->GetComponentInChildren<HeliMovementController>();
        heli->SeedRandom(std::make_shared<SeededRandom::Random>(3));
        heli->Init(mover, nullptr, nullptr);
    }
    Vector3 FlyFor(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            Step();
            heli->OnPhysicsUpdate();
        }
        return heli->GetTransform()->Position() - mover->Position();
    }

    Ref<Transform> mover = Make("{}")->GetTransform();
    Ref<HeliMovementController> heli;
};

// A view of half-height 10: the band's middle lies 4.5 above the screen's, 1.5 each way, and the side lanes keep
// 1.25 inside the road's edges.
TEST_F(HeliMovementTest, EachAnchorOfTheBandLiesWhereTheViewSetsIt) {
    const struct {
        int lane, height;
        Vector3 place;
    } cases[] = {{6, 0, {7.5f, 6.0f, -36.0f}}, {0, 2, {-7.5f, 3.0f, -36.0f}}, {3, 1, {0.0f, 4.5f, -36.0f}}};
    for (const auto& [lane, height, place] : cases) {
        heli->SetMovement(eMovementType::GoToLane, lane, height, 1.0f, Ease::Linear);
        EXPECT_TRUE(Vectors::Approximately(FlyFor(1.1f), place)) << lane << ", " << height;
    }
}

// The idle counts its own float frame times down, which fall a few millionths short on the step on which it is due.
TEST_F(HeliMovementTest, AnIdleOfWholeFramesEndsOnItsLastStep) {
    int ended = 0;
    heli->OnMoveDone.Add(this, [&](eMovementType type) { ended += type == eMovementType::Idle ? 1 : 100; });
    heli->SetMovement(eMovementType::Idle, 0, 0, 2.0f, Ease::Linear);
    int steps = 0;
    while (ended == 0 && steps < 200) {
        Step();
        heli->OnPhysicsUpdate();
        ++steps;
    }
    EXPECT_EQ(steps, 120);
    EXPECT_EQ(ended, 1);
}

// A move asked for between two steps starts from where the view has carried the boss meanwhile.
TEST_F(HeliMovementTest, AMoveBegunAfterTheViewHasMovedStartsFromTheBossesPlaceOnTheScreen) {
    heli->SetMovement(eMovementType::GoToLane, 3, 1, 1.0f, Ease::Linear);
    FlyFor(1.1f);
    mover->Translate({0.0f, 10.0f, 0.0f});
    heli->SetMovement(eMovementType::NoMove, 0, 0, 1.0f, Ease::Linear);
    EXPECT_TRUE(Vectors::Approximately(FlyFor(0.5f), {0.0f, 4.5f, -36.0f}));

    // A free move's end is set from where the screen's centre is when it is asked.
    mover->Translate({0.0f, 10.0f, 0.0f});
    heli->SetAtoBMovement({0.0f, 4.5f}, {2.0f, 3.0f}, 0.5f, false, true, nullptr, Ease::Linear);
    EXPECT_TRUE(Vectors::Approximately(FlyFor(0.6f), {2.0f, 3.0f, -36.0f}));
}

// The shifter moves the view and the boss together; the boss stays where it was on the screen.
TEST_F(HeliMovementTest, AWorldShiftLeavesTheBossInItsPlaceOnTheScreen) {
    heli->SetMovement(eMovementType::GoToLane, 3, 1, 2.0f, Ease::Linear);
    FlyFor(1.0f);
    const Vector3 shift{0.0f, -100.0f, 0.0f};
    mover->Translate(shift);
    heli->GetTransform()->Translate(shift);
    heli->OnWorldShift(shift);
    EXPECT_TRUE(Vectors::Approximately(FlyFor(1.1f), {0.0f, 4.5f, -36.0f}));
}

// A charge asked through a sequence has no target of its own: it restarts the move, and its clip leans the way the last
// move led.
TEST_F(HeliMovementTest, AChargeAskedAsAMoveKeepsTheWayTheLastMoveLed) {
    const auto animator = heli->GetGameObject()->GetComponentInChildren<TavixAnimator>();
    heli->SetMovement(eMovementType::GoToLane, 6, 1, 1.0f, Ease::Linear);
    FlyFor(0.2f);
    heli->SetMovement(eMovementType::ChargeMovement, 0, 0, 1.0f, Ease::Linear);
    FlyFor(0.1f);
    EXPECT_EQ(animator->CurrentAnimation(), "StrafeLeft01");
}

class FlyingBossBarTest : public EngineTest {};

// The run's counters take the same depth of the interface in every shape, a larger share of a squarer view: a boss
// high in the view shows its health bar just below itself, clear of both the counters and its own face, and one lower
// down keeps the bar where it was made.
TEST_F(FlyingBossBarTest, AHighBossShowsItsHealthBarBelowItselfAndClearOfTheCounters) {
    for (const Vector2Int& window : {Vector2Int(540, 960), Vector2Int(1366, 768)}) {
        Window::Current().ResizeOffscreen(window);
        CameraManager::Init();
        const Ref<Camera> view = CameraManager::Instance()->MainCamera();
        const Ref<Camera> interface = CameraManager::Instance()->GUICamera();
        const float top = view->GetTransform()->Position().y + view->OrthographicSize();
        const float counters =
            2 * view->OrthographicSize() * FlyingBossEntity::COUNTERS_DEPTH / (2 * interface->OrthographicSize());
        const auto boss =
            Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_1"));
        const Ref<Transform> anchor = boss->GetTransform()->Find("HealthBar");
        const float above = anchor->Position().y - boss->GetTransform()->Position().y;
        boss->GetTransform()->SetPosition({0, top - above, 0});  // its bar at the very top
        Step();
        EXPECT_LE(anchor->Position().y, top - counters + 0.01f) << window.x;
        boss->GetTransform()->SetPosition({0, top - counters, 0});  // its bar's place over the line, its own under it
        Step();
        EXPECT_NEAR(anchor->Position().y, boss->GetTransform()->Find("ShieldDown")->Position().y, 0.01f) << window.x;
        boss->GetTransform()->SetPosition({0, top - above - 2 * counters, 0});
        Step();
        EXPECT_NEAR(anchor->Position().y, top - 2 * counters, 0.01f) << window.x;
        Destroy(boss);
        Step();
    }
}

class FlyingBossShieldTest : public EngineTest {};

TEST_F(FlyingBossShieldTest, TheShieldsTakeTheirSpritesFromTheGamesBundle) {
    Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Enemies/Bosses/Boss_AttackHeli"));
    const Ref<AssetBundle> bundle = AssetBundleHelper::GetAndCacheBundle(GameConstants::RESOURCES_BUNDLE);
    ASSERT_TRUE(bundle);
    for (const char* path : {"Prefabs/Enemies/Flying/Shield", "Prefabs/Enemies/Flying/FrontBackShield"}) {
        const auto sprites =
            Resources::Load<GameObject>(path)->GetComponentsInChildren<TavixSprite>(Search::IncludeInactive);
        ASSERT_FALSE(sprites.empty()) << path;
        for (const Ref<TavixSprite>& sprite : sprites) EXPECT_EQ(sprite->SourceBundle(), bundle) << path;
    }
}

/// A run cut down to what the plane asks for: the hero and its view, the cameras, the pools and the shots.
constexpr const char* kSkyRun = R"(
InGameServiceLocator:
  m_Services:
    - ./Physics:PhysicsUpdateController
    - ./Pools:RoadObjectPool
    - ./Player/Hero:PlayerCar
    - ./Cameras:CamerasController
    - ./Modes:GameModeController
    - ./Projectiles:ProjectileController
ExecutionOrderParent: {m_Behaviors: [./Physics:PhysicsUpdateController]}
children:
  Physics: {PhysicsUpdateController: {}}
  Update: {ExecutionOrderController: {m_FunctionType: UPDATE}}
  Pools: {extends: Prefabs/Run/Pools}
  Cameras: {extends: Prefabs/Run/Cameras}
  Modes: {GameModeController: {m_Context: ./Context}, children: {Context: {GameModeContext: {}}}}
  Projectiles: {ProjectileController: {}}
  Player:
    extends: Prefabs/Run/Player
    children:
      Hero: {PlayerMovementController: {m_CamerasController: /Cameras}, PlayerCar: {m_CamerasController: /Cameras}}
)";

class PlaneBossTest : public EngineTest {
protected:
    PlaneBossTest() {
        AllowError("needs the field");
        run = Make(kSkyRun);
        ExecutionOrderParent::SetIsGameSceneRunning(true);
        CameraManager::Init();
        Step();
        mover = run->GetTransform()->Find("Player/CameraMover");
    }
    void Spawn() {
        plane = Instantiate(Resources::Load<PlaneEntity>("Prefabs/GameEntities/Enemies/Bosses/Boss_PlanePelta_1"));
        plane->SeedRandom(std::make_shared<SeededRandom::Random>(3));
        plane->Initialize(nullptr);
        plane->OnIntroDone();
    }
    void Targets(float robot, float charge, float bomber) {
        const auto config = ConfigLoader::Instance()->GetPlaneConfig();
        config->TargetRatioRobotMode = robot;
        config->TargetRatioPlaneMode = charge;
        config->TargetRatioBomberMode = bomber;
    }
    Ref<GameObject> run;
    Ref<Transform> mover;
    Ref<PlaneEntity> plane;
};

// The view's middle off the road's: the plane still dives straight down from where it hovers, along its warning.
TEST_F(PlaneBossTest, ADiveGoesStraightDownUnderItsWarningWhereverTheViewIs) {
    Targets(0.0f, 1.0f, 0.0f);
    mover->Translate({4.0f, 0.0f, 0.0f});
    Spawn();
    ASSERT_TRUE(RunUntil([&] { return plane->CurrentMode() == PlaneEntity::ePlaneMode::Charging; }));
    const float x = plane->GetTransform()->Position().x;
    const auto stripe = FindObjectOfType<RammerWarning>();
    ASSERT_TRUE(stripe && stripe->GetGameObject()->IsActiveInHierarchy());
    EXPECT_NEAR(stripe->GetTransform()->Position().x, x, 0.01f);

    RunFor(2.6f);  // the transformation and the dive, before the first pass's warning ends
    const float bottom = mover->Position().y - CameraManager::Instance()->MainCamera()->OrthographicSize() -
                         PlaneEntity::PLANE_SIZE_BUFFER;
    EXPECT_TRUE(Vectors::Approximately(Vectors::XY(plane->GetTransform()->Position()), {x, bottom}))
        << plane->GetTransform()->Position().x << ", " << plane->GetTransform()->Position().y;
}

// The helicopter's fight always rains, so content that leaves its rain out is told of it; the plane's may leave it
// out. Without a rain all the same, the helicopter's introduction still sends the hero below it.
class BossModeRainTest : public EngineTest {};

TEST_F(BossModeRainTest, OnlyTheHelicoptersModeNeedsItsRain) {
    ExpectError("GameModeHelicopterState needs the field 'm_RainController'");
    AllowError("GameModeController needs the field");
    AllowError("Intro sequence is null!");
    const auto run = Make(std::string(kSkyRun) + R"(
  Bosses:
    children:
      Helicopter: {extends: Prefabs/Run/Modes/Boss, with: {class: GameModeHelicopterState, id: HELICOPTER_STATE}}
      Plane: {extends: Prefabs/Run/Modes/Boss, with: {class: GameModePlaneState, id: PLANE_STATE}}
)");
    EXPECT_THAT(LoggedErrors(), testing::Not(testing::Contains(testing::HasSubstr("GameModePlaneState"))));

    const auto helicopter = run->GetComponentInChildren<GameModeHelicopterState>();
    helicopter->AssignContext(run->GetComponentInChildren<GameModeContext>());
    helicopter->ShowBossIntroSequence("Pelta");
    EXPECT_FLOAT_EQ(run->GetComponentInChildren<PlayerCar>()->GetTransform()->Position().z, -26.0f);
}

}  // namespace
