#include "core/animation/TavixAnimator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/modes/GameModeMortarState.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarAnimator.h"
#include "game/enemies/mortar/MortarConfig.h"
#include "game/enemies/mortar/MortarCoordinator.h"
#include "game/enemies/mortar/MortarCrater.h"
#include "game/enemies/mortar/MortarOnboardingController.h"
#include "game/enemies/mortar/MortarShot.h"
#include "game/enemies/mortar/MortarShotController.h"
#include "game/enemies/mortar/MortarVisualParent.h"
#include "game/enemies/mortar/MortarVolleyPicker.h"
#include "game/enemies/mortar/Vignette.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeController.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/electricity/ElectricityDamageEffect.h"
#include "presentation/ramps/ColorizeController.h"
#include "support/EngineTest.h"
#include "support/HeroOnTheRoad.h"

namespace {

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;
using namespace MortarVolleyPicker;
using testing::ElementsAre;

// A run cut down to the pools, the modes, the cameras and the hero, under a service locator that each test names.
const std::string CUT_DOWN_RUN =
    "children:\n  Modes: {GameModeController: {m_Context: ./Context}, children: {Context: {GameModeContext: {}}}}\n" +
    RoadPoolsCamerasAndHero();

TEST(MortarVolleyTest, TheWindowOfDifficultiesSlidesUpWithTheLevel) {
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {2, {1, 2}}, {4, {1, 2, 3}}, {6, {3, 4, 5}}};
    for (const auto& [level, difficulties] : cases) {
        EXPECT_EQ(EligibleDifficulties({10, 20, 70}, level).Keys(), difficulties) << level;
    }
}

TEST(MortarVolleyTest, TooFewPatternsAreMadeUpWithTheHardestEasierOnes) {
    const auto pick = [](int difficulty, int minimum) {
        std::string ids;
        const std::vector<MortarShotPattern> all{
            {"a", 1, {}, {}}, {"b", 3, {}, {}}, {"c", 2, {}, {}}, {"d", 3, {}, {}}, {"e", 4, {}, {}}};
        for (const auto& pattern : SelectShotPatternsForShotDifficulty(all, difficulty, minimum)) ids += pattern.ID;
        return ids;
    };
    EXPECT_EQ(pick(3, 1), "db");
    EXPECT_EQ(pick(3, 3), "dbc");
    EXPECT_EQ(pick(2, 9), "ca");
    EXPECT_EQ(pick(0, 4), "");
}

// Only a draw of the first place that holds the previous choice moves on; a later copy of it may be drawn.
TEST(MortarVolleyTest, ADrawMovesOnOnlyFromTheFirstCopyOfThePreviousChoice) {
    SeededRandom::Random picker(7);
    SeededRandom::Random twin(7);
    for (int i = 0; i < 50; ++i) {
        const int drawn = twin.Range(0, 3);
        EXPECT_EQ(SelectRandom(picker, std::vector{1, 1, 2}, 1), drawn == 2 ? 2 : 1) << drawn;
    }
}

class MortarAimingTest : public EngineTest {};

// The crosshair lies on the road; the target's depth lengthens the way to it.
TEST_F(MortarAimingTest, TheStepTowardTheTargetCountsItsDepth) {
    const Ref<Transform> target = GameObject::Create()->GetTransform();
    target->SetPosition({12.0f, 0.0f, -5.0f});
    CarTargetAimingStrategy strategy(target, 13.0f);
    strategy.UpdateTime(0.5f);
    EXPECT_TRUE(Vectors::Approximately(strategy.GetUpdatedPosition({0.0f, 0.0f}, 0.0f), Vector2(6.0f, 0.0f)));
    EXPECT_TRUE(Vectors::Approximately(strategy.CurrentPosition(), Vector2(6.0f, 0.0f)));
}

class MortarTest : public EngineTest {
protected:
    void Fire(float delay) {
        m_Target->SetPosition({3.0f, 4.0f, 0.0f});
        m_Shell->GetGameObject()->SetActive(false);
        m_Shell->StartShot(std::make_unique<FixedTargetAimingStrategy>(m_Target, 6.0f), 1.0f, m_Target, delay,
                           {m_Shell, [this](Ref<MortarShot>) { ++m_Landings; }});
    }

    void Fly(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            m_Shell->UpdateShot();
        }
    }

    /// The weapons of a boss, armed against an invulnerable hero in a run cut down to the services they ask for.
    Ref<MortarShotController> ArmWeapons(const std::string& boss, const std::function<void(bool)>& onShotLocked) {
        AllowError("needs the field");
        m_Run = Make(
            "InGameServiceLocator:\n"
            "  m_Services: [./Pools:RoadObjectPool, ./Modes:GameModeController, ./Cameras:CamerasController,"
            " ./Player/Hero:PlayerCar]\n" +
            CUT_DOWN_RUN);
        m_Boss = Make("extends: Prefabs/GameEntities/Enemies/Mortar/MortarBoss\n" + boss);
        const auto weapons = m_Boss->GetComponentInChildren<MortarShotController>();
        m_Run->GetComponentInChildren<RoadObjectPool>()->Init();
        weapons->SetShotOrigin(m_Boss->GetTransform());
        weapons->SetShotPrefab(Resources::Load<MortarShot>("Prefabs/GameEntities/Enemies/Mortar/MortarShell"));
        weapons->SetCraterPrefab(Resources::Load<MortarCrater>("Prefabs/GameEntities/Enemies/Mortar/MortarCrater"));
        const auto hero = m_Run->GetComponentInChildren<PlayerCar>();
        hero->Health()->SetInvulnerable(true);
        weapons->Initialize(hero, std::make_shared<SeededRandom::Random>(3), {weapons, onShotLocked},
                            m_Boss->GetComponentInChildren<MortarOnboardingController>());
        return weapons;
    }

    /// A boss of the ladder's current look, in a run cut down to what it asks for.
    struct Fight {
        Ref<GameObject> run;
        Ref<PlayerCar> hero;
        Ref<RoadObjectPool> pools;
        Ref<MortarCoordinator> coordinator;
        Ref<EnemyMortar> boss;

        void Begin() const {
            boss->Initialize(12, hero, ConfigLoader::Instance()->GetEnemyConfig(),
                             std::make_shared<SeededRandom::Random>(1));
        }
    };

    Fight MakeFight() {
        AllowError("needs the field");
        Fight fight;
        fight.run = Make(
            "InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Modes:GameModeController,"
            " ./Cameras:CamerasController]}\n" +
            CUT_DOWN_RUN);
        fight.hero = fight.run->GetComponentInChildren<PlayerCar>();
        fight.pools = fight.run->GetComponentInChildren<RoadObjectPool>();
        fight.pools->Init();
        const std::string look =
            EnemyMortar::VisualPath(fight.run->GetComponentInChildren<GameModeController>()->CurrentBossVisual());
        fight.pools->CreateGameObjectPool(look, Resources::Load<GameObject>(look), 2);
        fight.coordinator =
            Instantiate(Resources::Load<MortarCoordinator>("Prefabs/GameEntities/Enemies/Mortar/MortarBoss"));
        fight.boss = fight.coordinator->Mortar();
        fight.boss->SetMortarOnboardingController(
            fight.coordinator->GetComponentInChildren<MortarOnboardingController>());
        return fight;
    }

    /// Begins a fight's lesson under the boss's camera, the boss `bossBehind` behind the mine, and steps the hero aside
    /// from it, far enough to dodge. Gives the mine.
    Vector2 DodgeThePractice(const Fight& fight, float bossBehind) {
        fight.Begin();
        fight.run->GetComponentInChildren<CamerasController>()->SwitchCamera(eCameraType::MORTAR);
        const auto lesson = fight.coordinator->GetComponentInChildren<MortarOnboardingController>();
        lesson->Initialize(fight.hero, fight.boss);
        m_Shell->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
        const Vector2 mine = m_Shell->AimPosition();
        fight.boss->GetTransform()->SetPosition({mine.x, mine.y - bossBehind, 0.0f});
        fight.hero->GetTransform()->SetPosition({mine.x, mine.y - 5.0f, 0.0f});
        lesson->PracticeShotLocked(m_Shell, nullptr);
        fight.hero->GetTransform()->SetPosition({mine.x + 5.0f, mine.y - 5.0f, 0.0f});
        return mine;
    }

    Ref<Transform> m_Target = GameObject::Create()->GetTransform();
    Ref<MortarShot> m_Shell =
        Instantiate(Resources::Load<MortarShot>("Prefabs/GameEntities/Enemies/Mortar/MortarShell"));
    int m_Landings = 0;
    Ref<GameObject> m_Run;
    Ref<GameObject> m_Boss;
};

TEST_F(MortarTest, AnEmptyListKeepsItsDefault) {
    const MortarValues values = MortarConfig::Parse({{"Health", List{}}, {"AimSpeeds", List{5, 6}}});
    EXPECT_THAT(values.Health, ElementsAre(12));
    EXPECT_EQ(MortarConfig::AtLevel(values.AimSpeeds, 9), 6.0f);
}

// A mortar mode authored without the road it serves during the fight is no broken document.
TEST_F(MortarTest, AMortarModeMayLeaveItsEmptySegmentsOut) {
    AllowError("GameModeController needs the field");
    EXPECT_TRUE(Make<GameModeMortarState>(R"(
InGameServiceLocator: {m_Services: [./Modes:GameModeController]}
children:
  Modes:
    GameModeController: {m_Context: ./Context}
    children:
      Context: {GameModeContext: {}}
      Mortar: {extends: Prefabs/Run/Modes/Boss, with: {class: GameModeMortarState, id: MORTAR_STATE}}
)"));
}

// It comes down 1.5 s after it began to aim for 1 s, not a frame before.
TEST_F(MortarTest, AShellClosesInAndLandsOnceHalfASecondAfterAiming) {
    Fire(0.0f);
    Fly(15);
    EXPECT_NEAR(m_Shell->AimPosition().x, 1.5f, 0.01f);
    Fly(74);
    EXPECT_EQ(m_Landings, 0);
    Fly(1);
    EXPECT_EQ(m_Landings, 1);
    Fly(60);
    EXPECT_EQ(m_Landings, 1);
    EXPECT_TRUE(Vectors::Approximately(m_Shell->AimPosition(), Vector2(3.0f, 4.0f)));
}

TEST_F(MortarTest, AShellStoppedBeforeItsStartNeverShows) {
    Fire(0.5f);
    m_Shell->StopShot();
    Fly(180);
    EXPECT_FALSE(m_Shell->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(m_Landings, 0);
}

// The pooled shell is left as a new shot starts it: crosshair wide and unturned, shadow on the ground.
TEST_F(MortarTest, AShellStoppedInFlightIsLeftAsItsNextShotStarts) {
    Fire(0.0f);
    Fly(30);
    m_Shell->StopShot();
    const auto child = [this](const char* name) { return m_Shell->GetTransform()->Find(name); };
    EXPECT_FLOAT_EQ(child("Crosshair")->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(child("Crosshair")->LocalAngle(), 0.0f);
    EXPECT_FLOAT_EQ(child("Shadow")->LocalScale().x, 0.75f);
    EXPECT_FALSE(m_Shell->GetGameObject()->IsActiveSelf());
}

// Depth is the order of drawing: a shell in the air stays in front of the hero and the traffic that it flies over
// (hero -5, traffic -8), at the crosshair's depth, from a cannon at any depth.
TEST_F(MortarTest, AShellInTheAirIsDrawnInFrontOfTheCarsBelowIt) {
    const Ref<Transform> cannon = GameObject::Create()->GetTransform();
    cannon->SetPosition({0.0f, -10.0f, -8.0f});
    m_Target->SetPosition({3.0f, 4.0f, 0.0f});
    m_Shell->StartShot(std::make_unique<FixedTargetAimingStrategy>(m_Target, 6.0f), 1.0f, cannon, 0.0f, {});
    const auto depth = [this](const char* name) { return m_Shell->GetTransform()->Find(name)->Position().z; };
    for (const int frames : {1, 44, 44}) {
        Fly(frames);
        EXPECT_FLOAT_EQ(depth("Shadow"), depth("Crosshair"));
        EXPECT_LT(depth("Shadow"), -8.0f);
    }
}

// Off screen and at a revive in the same frame: the pool must get the crater back once, or it would hand it out twice.
TEST_F(MortarTest, ACraterDeactivatedTwiceIsHandedBackOnce) {
    const auto crater = Instantiate(Resources::Load<MortarCrater>("Prefabs/GameEntities/Enemies/Mortar/MortarCrater"));
    int returns = 0;
    crater->Activate({crater, [&](Ref<MortarCrater>) { ++returns; }});
    EXPECT_TRUE(crater->Collider()->IsEnabled());
    crater->Deactivate();
    crater->Deactivate();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(crater->Collider()->IsEnabled());
}

// Shells of one volley land together, and each of their mines is heard coming up.
TEST_F(MortarTest, EachMineOfAVolleyIsHeardAsItEmerges) {
    int heard = 0;
    Audio::ClipStarted().Add(m_Shell, [&](Ref<AudioClip>) { ++heard; });
    for (int i = 0; i < 2; ++i) {
        Instantiate(Resources::Load<MortarCrater>("Prefabs/GameEntities/Enemies/Mortar/MortarCrater"))
            ->Activate(nullptr);
    }
    Step();
    EXPECT_EQ(heard, 2);
}

// The road, and the boss on it, is now and then moved back as a whole: the lesson's mine moves with it, and the
// lesson still ends, and time runs again, once the boss has driven past the mine.
TEST_F(MortarTest, TheLessonEndsAsTheBossPassesItsMineAfterTheWorldHasMoved) {
    const Fight fight = MakeFight();
    const Vector2 mine = DodgeThePractice(fight, 20.0f);
    RunFor(0.5f);
    ASSERT_LT(Time::Scale(), 1.0f);

    const Vector3 shift{0.0f, -1000.0f, 0.0f};
    fight.coordinator->GetTransform()->Translate(shift);
    fight.boss->GetTransform()->SetPosition({mine.x, mine.y + shift.y + 3.0f, 0.0f});
    RunFor(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// A dodge made with the boss already past the mine ends the lesson in the same frame: the hero steers freely at once.
TEST_F(MortarTest, ADodgeWithTheBossPastTheMineEndsTheLessonAtOnce) {
    const Fight fight = MakeFight();
    DodgeThePractice(fight, -3.0f);
    Step();
    EXPECT_TRUE(fight.hero->MovementController()->FollowFinger());
}

// A volley that finds nothing to aim at, as when a served document lifts every pattern of its kind above the drawn
// difficulty, gives way to the next one after the usual pause: the boss is never left silent.
TEST_F(MortarTest, AVolleyWithNoShellsGivesWayToTheNext) {
    const auto weapons = ArmWeapons(
        "children:\n"
        "  Weapons: {MortarShotController: {m_ShotPatterns: [], m_RandomWanderPositions: [], m_ContinuousShotPatterns: "
        "[]}}\n",
        [](bool) {});

    std::vector<MortarShotController::eShotType> volleys;
    for (int frame = 0; frame < 60 * 40 && volleys.size() < 8; ++frame) {
        Step();
        weapons->UpdateShots();
        if (volleys.empty() || volleys.back() != weapons->CurrentShotType())
            volleys.push_back(weapons->CurrentShotType());
    }
    EXPECT_GE(volleys.size(), 8u);
    EXPECT_NE(std::ranges::find(volleys, MortarShotController::eShotType::RANDOM_WANDER), volleys.end());
}

// The turret fires once for each shell of a stream, also for shells that all leave at the same moment.
TEST_F(MortarTest, EachShellOfAStreamFiresTheTurret) {
    const auto config = ConfigLoader::Instance()->GetMortarConfig();
    config->ContinuousFireAimTimes = {0.0f};
    config->NumCarTargetShots = {3};
    std::vector<bool> turret;
    const auto weapons = ArmWeapons("", [&turret](bool useDouble) { turret.push_back(useDouble); });
    while (weapons->CurrentShotType() != MortarShotController::eShotType::CAR_TARGET || turret.empty()) {
        turret.clear();
        ASSERT_TRUE(RunUntil([&] { return weapons->UpdateShots(), !turret.empty(); }, 30.0f));
    }
    RunFor(0.2f);
    EXPECT_THAT(turret, ElementsAre(false, false, false));
}

// A pickup that a pattern drops from above the view lies outside every segment, and keeps its own colours.
TEST_F(MortarTest, APatternsPickupKeepsItsOwnColours) {
    AllowError("needs the field");
    BossDataManager::Instance()->SetPickupsDropRate(1.0f);
    m_Run = Make(
        "InGameServiceLocator:\n"
        "  m_Services: [./Pools:RoadObjectPool, ./Modes:GameModeController, ./Cameras:CamerasController,"
        " ./Player/Hero:PlayerCar, ./Pickups:PickupController]\n" +
        CUT_DOWN_RUN + "  Pickups: {PickupController: {}}\n");
    const auto pools = m_Run->GetComponentInChildren<RoadObjectPool>();
    pools->Init();
    const std::string coin = CarUtilities::GetPickupPath(ePickup::SOFT_CURRENCY_PICKUP);
    pools->CreatePickupPool(coin, Resources::Load<GameObject>(coin), 1);
    m_Boss = Make(
        "extends: Prefabs/GameEntities/Enemies/Mortar/MortarBoss\n"
        "children:\n"
        "  Weapons: {MortarShotController: {m_ShotPatterns: [{ID: Coin, DifficultyLevel: 1, Targets: [./Shots/A1],"
        " Pickups: [{Target: ./Shots/G1, Type: SOFT_CURRENCY_PICKUP}]}], m_RandomWanderPositions: [],"
        " m_ContinuousShotPatterns: []}}\n");
    m_Boss->GetComponent<MortarCoordinator>()->Colorizer = Make<ColorizeController>("ColorizeController: {}");
    const auto weapons = m_Boss->GetComponentInChildren<MortarShotController>();
    weapons->SetShotOrigin(m_Boss->GetTransform());
    weapons->SetShotPrefab(Resources::Load<MortarShot>("Prefabs/GameEntities/Enemies/Mortar/MortarShell"));
    weapons->SetCraterPrefab(Resources::Load<MortarCrater>("Prefabs/GameEntities/Enemies/Mortar/MortarCrater"));
    const auto hero = m_Run->GetComponentInChildren<PlayerCar>();
    hero->Health()->SetInvulnerable(true);
    weapons->Initialize(hero, std::make_shared<SeededRandom::Random>(3), {weapons, [](bool) {}},
                        m_Boss->GetComponentInChildren<MortarOnboardingController>());

    const auto& dropped = m_Run->GetComponentInChildren<PickupController>()->NotInSegmentPickups;
    ASSERT_TRUE(RunUntil([&] { return weapons->UpdateShots(), !dropped.empty(); }, 60.0f));
    EXPECT_EQ(weapons->CurrentShotType(), MortarShotController::eShotType::SHOT_PATTERN);
    EXPECT_NEAR(dropped[0]->GetTransform()->Position().x,
                m_Boss->GetTransform()->Find("Weapons/Shots/G1")->Position().x, 0.001f);
    EXPECT_FALSE(dropped[0]->Colorizer);
}

// Without a hero the shells' anchor is held at the road's start line.
TEST_F(MortarTest, WeaponsWithoutAHeroHoldTheirShellsLevelWithTheStart) {
    const auto boss = Instantiate(Resources::Load<GameObject>("Prefabs/GameEntities/Enemies/Mortar/MortarBoss"));
    const Ref<MortarShotController> weapons = boss->GetComponentInChildren<MortarShotController>();
    const Ref<Transform> anchor = weapons->GetTransform()->Find("Shots");
    anchor->SetPosition({2.0f, 30.0f, -4.0f});
    weapons->UpdateShots();
    EXPECT_EQ(anchor->Position(), Vector3(0.0f, 0.0f, -4.0f));
}

// The hero's knock-out and revive only pause a fight under way: a boss still driving in, a beaten one or one whose
// phase is won goes on as it was, and does not come back to attack when the hero does. One that ends its drive in
// over a hero who is down waits for the revive.
TEST_F(MortarTest, OnlyAnAttackingBossPausesForTheHerosKnockOut) {
    const Fight fight = MakeFight();
    const auto& [run, hero, pools, coordinator, boss] = fight;
    fight.Begin();

    for (const eMortarState state :
         {eMortarState::INTRO, eMortarState::DEAD, eMortarState::PHASE_DEFEATED, eMortarState::ATTACK}) {
        boss->SetState(state);
        hero->m_OnPlayerDied();
        EXPECT_EQ(boss->State(), state == eMortarState::ATTACK ? eMortarState::PLAYER_DEAD : state) << int(state);
        hero->m_OnPlayerRevived();
        EXPECT_EQ(boss->State(), state) << int(state);
    }

    const auto weapons = coordinator->GetComponentInChildren<MortarShotController>();
    weapons->SetShotPrefab(Resources::Load<MortarShot>("Prefabs/GameEntities/Enemies/Mortar/MortarShell"));
    weapons->SetCraterPrefab(Resources::Load<MortarCrater>("Prefabs/GameEntities/Enemies/Mortar/MortarCrater"));
    boss->SetState(eMortarState::INTRO);
    hero->Health()->Initialize(100.0f);
    hero->Health()->Hit(100.0f);
    hero->m_OnPlayerDied();
    boss->Trigger();
    RunFor(5.0f);
    EXPECT_EQ(boss->State(), eMortarState::PLAYER_DEAD);
}

struct Mine final : ICollisionHandler {
    eColliderType ColliderType() const override { return eColliderType::OBSTACLE; }
    Ref<Collider2D> Collider() const override { return nullptr; }
};

// Without weapons the boss still ends its entry, follows the hero, is worn down by its mines and dies.
TEST_F(MortarTest, ABossWithoutWeaponsStillFightsToItsEnd) {
    AllowError("needs the field");
    const auto run = Make(
        "InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool, ./Modes:GameModeController,"
        " ./Cameras:CamerasController, ./Projectiles:ProjectileController, ./Pause:PauseController]}\n" +
        CUT_DOWN_RUN + "  Projectiles: {ProjectileController: {}}\n  Pause: {PauseController: {}}\n");
    const auto hero = run->GetComponentInChildren<PlayerCar>();
    const auto pools = run->GetComponentInChildren<RoadObjectPool>();
    pools->Init();
    const std::string look =
        EnemyMortar::VisualPath(run->GetComponentInChildren<GameModeController>()->CurrentBossVisual());
    pools->CreateGameObjectPool(look, Resources::Load<GameObject>(look), 1);
    const auto coordinator = Make<MortarCoordinator>(
        "extends: Prefabs/GameEntities/Enemies/Mortar/MortarBoss\n"
        "children: {Boss: {EnemyMortar: {m_ShotController: ~}}}");
    const auto boss = coordinator->Mortar();
    boss->SetMortarOnboardingController(coordinator->GetComponentInChildren<MortarOnboardingController>());
    boss->Initialize(2, hero, ConfigLoader::Instance()->GetEnemyConfig(), std::make_shared<SeededRandom::Random>(1));
    int deaths = 0;
    boss->OnDeath.Add(boss, [&] { ++deaths; });

    hero->Health()->Initialize(100.0f);
    boss->Trigger();
    RunFor(1.0f);
    EXPECT_EQ(boss->State(), eMortarState::ATTACK);
    Mine mine;
    boss->DoTriggerEnter(mine);
    boss->DoTriggerEnter(mine);
    EXPECT_EQ(boss->State(), eMortarState::DEAD);
    RunFor(10.0f);
    EXPECT_EQ(deaths, 1);
}

// A coordinator comes back from its pool for a later fight: the boss wears the look and the bar of that fight only.
TEST_F(MortarTest, ABossMetAgainWearsOneLookAndOneBar) {
    const Fight fight = MakeFight();
    const std::string bar(EnemyMortar::HEALTH_BAR_KEY);
    fight.pools->CreateHealthBarPool(bar, Resources::Load<GameObject>(bar), 2);
    for (int meeting = 0; meeting < 2; ++meeting) {
        fight.Begin();
        Step();
    }
    EXPECT_EQ(fight.boss->GetComponentsInChildren<MortarVisualParent>().size(), 1u);
    EXPECT_EQ(fight.boss->GetComponentsInChildren<DestructableHealthBar>(Search::IncludeInactive).size(), 1u);
}

}  // namespace

namespace {

using TavixStudios::TavixAnimations::TavixAnimator;

// The last state of damage holds but still adds bolts; single shots take the barrels in turn, a double one between
// them changing nothing; the sprite mesh is drawn white over its black shadow.
TEST_F(MortarTest, TheAnimatorStopsAtItsLastStateAndAlternatesItsBarrels) {
    const auto animator = Make<MortarAnimator>(R"(
extends: Prefabs/Enemies/Ground/MortarVehicle
MortarAnimator: {m_MainTexture: ./Body, m_ShadowTexture: ./BodyShadow}
children:
  Body: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color}}
  BodyShadow: {MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Color}}
)");
    const auto find = [&](const char* name) { return animator->GetTransform()->Find(name); };
    const auto turret = find("Turret")->GetComponent<TavixAnimator>();
    const auto bolts = animator->GetComponentInChildren<ElectricityDamageEffect>(Search::IncludeInactive);
    animator->Initialize();
    EXPECT_EQ(find("Body")->GetComponent<MeshRenderer>()->GetMesh().Vertices()[0].color, Color::White);
    EXPECT_EQ(find("BodyShadow")->GetComponent<MeshRenderer>()->GetMesh().Vertices()[0].color, Color::Black);
    EXPECT_EQ(bolts->TargetActive(), 0);

    for (int i = 0; i < 3; ++i) animator->NextDamageState();
    animator->TakeDamage();
    EXPECT_EQ(turret->CurrentAnimation(), "Hit2");
    EXPECT_EQ(bolts->TargetActive(), 6);

    std::string shots;
    for (const bool useDouble : {false, true, false, false}) {
        RunFor(3.0f);
        animator->Shoot(useDouble);
        RunFor(0.1f);
        shots += turret->CurrentAnimation() + " ";
    }
    EXPECT_EQ(shots, "Left Double Right Left ");
}

class VignetteTest : public EngineTest {
protected:
    VignetteTest() {
        CameraManager::Init();
        m_Camera = CameraManager::Instance()->MainCamera();
        m_Camera->SetOrthographicSize(10.0f);
        m_Camera->SetAspect(0.5f);
        m_Vignette = Make<Vignette>(R"(
Vignette: {m_Vignette: ./Overlay}
children:
  Overlay: {position: [0, 0, 50], MeshRenderer: {mesh: Meshes/Quad, material: {shader: Effects/ChaseVignette}}}
)");
        m_Overlay = m_Vignette->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
    }

    Vector4 Size() const { return m_Overlay->GetMaterial()->GetVector(Vignette::ShaderProperties::SIZE); }

    Ref<Camera> m_Camera;
    Ref<Vignette> m_Vignette;
    Ref<MeshRenderer> m_Overlay;
};

// The overlay covers the view, and keeps covering it when the window changes shape while it shows.
TEST_F(VignetteTest, TheOverlayFollowsTheShapeOfTheView) {
    Step();
    EXPECT_EQ(m_Overlay->GetTransform()->LocalScale(), Vector3(10.0f, 20.0f, 1.0f));
    EXPECT_TRUE(Vectors::Approximately(Size(), Vector4(3.6f, 3.0f, 7.0f / 15.0f, 0.0f)));

    m_Vignette->Show(true);
    m_Camera->SetAspect(0.75f);
    Step();
    EXPECT_EQ(m_Overlay->GetTransform()->Parent(), m_Camera->GetTransform());
    EXPECT_EQ(m_Overlay->GetTransform()->LocalScale(), Vector3(15.0f, 20.0f, 1.0f));
    EXPECT_NEAR(Size().x, 0.8f, 1e-4f);

    m_Vignette->Hide(true);
    Step();
    EXPECT_FALSE(m_Vignette->IsShowing());
    EXPECT_EQ(m_Overlay->GetTransform()->Parent(), m_Vignette->GetTransform());
    EXPECT_NEAR(Size().x, 0.8f, 1e-4f);
}

// It closes in on the game's clock, and a fade out begun before it had closed in all the way opens it from there.
TEST_F(VignetteTest, AFadeOutBegunMidwayOpensFromWhereItStands) {
    Time::SetScale(0.5f);
    m_Vignette->Show(false);
    RunFor(1.0f);
    const float closing = Size().x;
    EXPECT_NEAR(closing, 3.0f, 0.05f);  // a quarter of the way, half a second into an easing in

    m_Vignette->Hide(false);
    Step();
    EXPECT_GE(Size().x, closing);
    RunFor(2.1f);
    EXPECT_FALSE(m_Vignette->IsShowing());
    EXPECT_NEAR(Size().x, 3.6f, 1e-4f);
    Time::SetScale(1.0f);
}

// A show begun while it still fades out stops that fade, whose end would otherwise turn it off.
TEST_F(VignetteTest, AShowBegunDuringAFadeOutStays) {
    m_Vignette->Show(true);
    m_Vignette->Hide(false);
    RunFor(0.5f);
    m_Vignette->Show(false);
    RunFor(1.5f);
    EXPECT_TRUE(m_Vignette->IsShowing());
    EXPECT_NEAR(Size().x, 1.2f, 1e-4f);
}

}  // namespace
