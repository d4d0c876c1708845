/*
 * Places road entities from small text layouts and checks how they take damage, link up, move,
 * look and return to their pools. The fixture sets up a pool service, and Build carries each
 * layout record through pool, data, seed and initialisation before a second pass resolves links.
 * Tests then act on the entities directly, by health hits, trigger calls or a hand-stepped shot,
 * and read colliders, sprites and meshes. An entity given back with Remove can come out again at a
 * later Build, which shows whether state from its earlier placement was cleared. Ground meshes and
 * road texts are made straight from recipes instead.
 */
#include "core/events/GameEventDispatcher.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "game/foundation/collision/CollisionMediator.h"
#include "game/foundation/collision/UIBulletBlocker.h"
#include "game/foundation/entities/ColliderData.h"
#include "game/foundation/entities/GameEntityDestructible.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/surfaces/DiageticText.h"
#include "game/foundation/surfaces/GameEntityTilingUV.h"
#include "game/foundation/surfaces/GameEntityTilingUVCreator.h"
#include "game/foundation/triggerables/FadeOnTrigger.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "game/run/hazards/BarrierWall.h"
#include "game/run/hazards/TeslaCoilLightning.h"
#include "game/run/motion/OnRailMovement.h"
#include "game/run/road/Segment.h"
#include "game/run/score/ScoreEvent.h"
#include "platform/localization/Localization.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

// Poses as the player's car by its type alone. Trigger handlers are called directly with it, so
// nothing has to overlap and it can do without a collider.
struct Hero final : ICollisionHandler {
    eColliderType ColliderType() const override { return eColliderType::PLAYER_CAR; }
    Ref<Collider2D> Collider() const override { return nullptr; }
};

// Holds the pools that Build, AddPool and Remove share, and the log of score events. A Remove
// followed by a Build works on the same pools, so entities can be reused within one test.
class RoadEntitiesTest : public EngineTest, public Tracked {
protected:
    RoadEntitiesTest() {
        // The locator names the pool object as a service, so code under test that asks the locator
        // for pools finds the same ones that Build fills.
        m_Pools = Make<RoadObjectPool>(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools})");
        m_Pools->Init();
        // Score types are kept in the order in which they arrive, so a test can check both which
        // events came and that no others did.
        TavixStudios::Velkar::GameEvents::GameEventDispatcher::AddEventHandler<ScoreEvent>(
            {this, [this](ScoreEvent& score) { m_Scores.push_back(score.Type); }});
    }

    /// Builds a layout in one pass, as the spawner does.
    std::vector<Ref<GameEntityCollidable>> Build(const std::string& layout) {
        // The counter gives each Build a content path of its own, Test/Segment1, then
        // Test/Segment2, so a second layout in one test is not mistaken for the first.
        const std::string path = fmt::format("Test/Segment{}", ++m_SegmentCount);
        AddContent(path, "class: Segment\nm_Type: ROBOT_STATE\nm_Biome: BASE\nlayout: " + layout);
        GameEntity::Entities entities;
        for (const auto& record : Resources::Load<Segment>(path)->m_GameEntities) {
            // The pool for this ID has to exist before the next line asks it for an entity.
            AddPool(record->m_ID);
            const Ref<GameEntity> entity = entities.emplace_back(m_Pools->GetEntity(record->m_ID));
            record->transform.SetTransform(*entity->GetTransform());
            // Data has to be in place before LoadEntityData and Initialize, which work from the
            // record of this placement rather than the last one.
            entity->Data = record;
            entity->LoadEntityData();
            // Each entity gets a fresh generator with the same seed, so equal entities make equal
            // first draws. The traffic test relies on this.
            entity->SeedRandom(std::make_shared<SeededRandom::Random>(1));
            entity->Initialize(nullptr);
            // Things an entity will want later, beyond its own prefab, get their pools here, ahead
            // of the pass that tells entities about one another.
            for (const LoadingElement& extra : entity->ExtraResourcesToLoad()) AddPool(extra.path);
        }
        std::vector<Ref<GameEntityCollidable>> built;
        for (const Ref<GameEntity>& entity : entities) {
            // Runs only after the whole layout is initialised, because a link may point forward:
            // in the coil layout the first coil names the second, which does not exist yet when
            // the first is made.
            entity->OnDependenciesSpawned(entities);
            built.push_back(entity.As<GameEntityCollidable>());
        }
        return built;
    }

    // Runs once per record, so a layout with four barrels comes here four times with the same
    // path.
    void AddPool(const std::string& path) { m_Pools->CreateEntityPool(path, Resources::Load<GameObject>(path), 1); }

    // The entity is told of its removal first, while it is still out of the pool. Its ID then
    // picks the pool that takes it back.
    void Remove(Ref<GameEntity> entity) {
        entity->OnRemoved();
        m_Pools->ReleaseEntity(entity->ID(), entity);
    }

    // Damage is given as a share of the maximum, so tests do not depend on an entity's health
    // figure: 1.0 takes all of it, 0.1 a tenth.
    static void Shoot(Ref<GameEntity> entity, float shareOfHealth) {
        const Ref<HealthComponent> health = entity->GetComponent<HealthComponent>();
        health->Hit(health->MaxHealth() * shareOfHealth);
    }

    // Plays a whole visit: one enter, a stay after each frame, one exit. At 60 frames a second,
    // 1.2 s makes 72 stays. Rounding matters because 1.2f * 60 need not come out as exactly 72.
    void StandOn(Ref<GameEntityCollidable> plate, float seconds) {
        Hero hero;
        plate->DoTriggerEnter(hero);
        for (int frame = 0; frame < Mathf::RoundToInt(seconds * 60); ++frame) {
            Step();
            plate->DoTriggerStay(hero);
        }
        plate->DoTriggerExit(hero);
    }

    /// Fires a shot up from the origin, and runs the rules on one long step of its flight.
    static Ref<ProjectileComponent> Fire(const std::string& path) {
        const auto shot = Instantiate(Resources::Load<ProjectileComponent>(path));
        // With 100 as its speed, the shot covers 10 units in the single step of 0.1 s, so whatever
        // lies between 0 and 10 above the origin is on its path.
        shot->Init(1.0f, 100.0f, 1.0f, false);
        shot->FixedUpdateProjectileComponent(0.1f);
        // The mediator works on both sides of the simulation: first with the shot's coming step,
        // then with what the simulation brought. Swapping these calls would have it judge the
        // wrong moment.
        CollisionMediator::Instance()->OnPhysicsUpdate();
        Physics2D::Simulate(0.1f);
        CollisionMediator::Instance()->OnLatePhysicsUpdate();
        return shot;
    }

    // Compares exactly, since an entity that took no hit still has its full health and no rounding
    // comes in.
    static bool IsUnhurt(Ref<GameEntity> entity) { return entity->GetComponent<HealthComponent>()->Ratio() == 1.0f; }

    // A destroyed entity may stay in the scene for its effects, so the collider tells whether it
    // still blocks the road.
    static bool Stands(Ref<GameEntityCollidable> entity) { return entity->Collider()->IsEnabled(); }

    Ref<RoadObjectPool> m_Pools;
    // Types of the scores sent since the fixture was made, oldest first.
    std::vector<eScoreType> m_Scores;
    int m_SegmentCount = 0;
};

// Takes one crate through two placements: shot down in the first, only scratched in the second.
// The second must start with a whole sprite and still react to the hit.
TEST_F(RoadEntitiesTest, ACrateThatWasShotDownStillFlashesAndCracksAtItsNextPlacement) {
    const auto crate = Build("[{Obstacles/WoodCrate: [0, 0]}]")[0];
    Shoot(crate, 1.0f);
    EXPECT_FALSE(Stands(crate));
    EXPECT_THAT(m_Scores, ElementsAre(eScoreType::ENTITY_DESTROY));
    Remove(crate);

    // The very same object has to come back; with another crate the checks below would say nothing
    // about leftovers from the first placement.
    ASSERT_EQ(Build("[{Obstacles/WoodCrate: [0, 9]}]")[0], crate);
    const Ref<TavixSprite> look = crate->GetComponentInChildren<TavixSprite>();
    EXPECT_EQ(look->CurrentSprite(), "WoodCrate");
    // A tenth of the health is enough to change the sprite and start the flash, which takes the
    // blue down to 0.1 at once.
    Shoot(crate, 0.1f);
    EXPECT_EQ(look->CurrentSprite(), "WoodCrate_Damaged");
    EXPECT_FLOAT_EQ(look->GetColor().b, 0.1f);

    // The blue is 1 less the flash: full for the first 60 % of the blink, then fading to half.
    std::vector<float> blues;
    // Counted from the hit, the frames end at 0.05, 0.07, 0.09, 0.095 and 0.195 s. Blue holds at
    // 0.1 for the first two, climbs to 0.2 and 0.4 in the fade, and is back at 1 when the blink is
    // over.
    for (const double frame : {0.05, 0.02, 0.02, 0.005, 0.1}) {
        Clock().SetFrameSeconds(frame);
        Step();
        blues.push_back(look->GetColor().b);
    }
    // Back to a sixtieth of a second, the frame length that StandOn counts with.
    Clock().SetFrameSeconds(1.0 / 60.0);
    using testing::FloatNear;
    EXPECT_THAT(blues, ElementsAre(FloatNear(0.1f, 1e-4f), FloatNear(0.1f, 1e-4f), FloatNear(0.2f, 1e-4f),
                                   FloatNear(0.4f, 1e-4f), 1.0f));
    EXPECT_EQ(look->GetColor().g, 0.0f) << "a plain look takes no ramp";
}

// Parts are struck and removed with their whole, and stand where they were made at each placement.
TEST_F(RoadEntitiesTest, APartGoesWithItsWholeAndComesBackToItsPlace) {
    // The second cone is a child of the first and is listed in its m_SubEntities, which makes it a
    // part. The layout names only the whole.
    AddContent("Test/ConeOnCone", R"(extends: Prefabs/GameEntities/Props/TrafficCone
GameEntityCollidable: {m_SubEntities: [./Part]}
children:
  Part: {extends: Prefabs/GameEntities/Props/TrafficCone, position: [2, 0, 0]})");
    const auto whole = Build("[{Test/ConeOnCone: [0, 0]}]")[0];
    const auto part = whole->GetTransform()->Find("Part")->GetComponent<GameEntityCollidable>();
    // Build never touches the part itself, so it can only have been initialised through its whole.
    ASSERT_TRUE(part->IsInitialized());
    whole->OnDestroyEntity({0.0f, 20.0f}, {0.0f, -1.0f});
    EXPECT_FALSE(Stands(part));
    // Moves the part away, as a knock would, so that the next placement has something to put
    // right.
    part->GetTransform()->SetLocalPosition({7.0f, 9.0f, 0.0f});
    Remove(whole);
    // Removing the whole has to end the part's life too, or the part would enter the next
    // placement as already initialised.
    EXPECT_FALSE(part->IsInitialized());

    ASSERT_EQ(Build("[{Test/ConeOnCone: [0, 9]}]")[0], whole);
    EXPECT_TRUE(Stands(part));
    EXPECT_EQ(part->GetTransform()->LocalPosition(), Vector3(2.0f, 0.0f, 0.0f));
}

TEST_F(RoadEntitiesTest, AShotHurtsOnlyTheFirstThingOnItsPathAndAnEnemysSparesObstacles) {
    // Fire calls the mediator's instance, so it must exist before the first shot.
    Make("{CollisionMediator: {}, CollisionRules: {}}");
    // The farther crate comes first in the list, so a rule that struck the first one built,
    // instead of the first on the path, would hurt the wrong crate.
    const auto crates = Build("[{Obstacles/SteelCrate: [[0, 10], [0, 4]]}]");

    const auto bullet = Fire("Prefabs/Projectiles/Bullet");
    EXPECT_TRUE(IsUnhurt(crates[0]));
    EXPECT_FALSE(IsUnhurt(crates[1]));
    // The bullet must end at the near face of the crate it struck, although its step would have
    // carried it on to 10.
    EXPECT_NEAR(bullet->GetTransform()->Position().y, crates[1]->Collider()->GetBounds().Min().y, 0.1f);
    // Taken out at once, so that the first shot is not still around when the second is simulated.
    DestroyImmediate(bullet->GetGameObject());

    // The boss's shot is used up as well, yet the far crate keeps its full health.
    EXPECT_TRUE(Fire("Prefabs/Projectiles/BossBullet")->IsSpent());
    EXPECT_TRUE(IsUnhurt(crates[0]));
}

// Four barrels stand 3 apart. When the second goes, the third must still stand, which shows a
// delay between neighbours and not one blast that takes the whole row.
TEST_F(RoadEntitiesTest, BarrelsGoOffOneAfterAnotherUnlessRemoved) {
    const auto barrels = Build("[{Obstacles/BarrelExplosive: [[0, 0], [3, 0], [6, 0], [9, 0]]}]");
    Shoot(barrels[0], 1.0f);
    ASSERT_TRUE(RunUntil([&] { return !Stands(barrels[1]); }));
    EXPECT_TRUE(Stands(barrels[2]));
    ASSERT_TRUE(RunUntil([&] { return !Stands(barrels[2]); }));
    // The third barrel has just gone off but has not yet reached the fourth. Removing it here must
    // call off what it still had pending, so a further second leaves the fourth standing.
    Remove(barrels[2]);
    RunFor(1.0f);
    EXPECT_TRUE(Stands(barrels[3]));
}

TEST_F(RoadEntitiesTest, AWallIsBuiltToItsWidthAndLosesItsCentreWhileFlashing) {
    // The record's width of 3 gives three centre pieces, and the finished wall reaches from 0 to
    // 4.
    const auto wall = Build("[{RobotMode/BreakableWall: [0, 0], data: {EXPANDABLE_WIDTH_KEY: 3}}]")[0];
    EXPECT_NEAR(wall->Collider()->GetBounds().Min().x, 0.0f, 0.05f);
    EXPECT_NEAR(wall->Collider()->GetBounds().Max().x, 4.0f, 0.05f);

    // Counted before the shot, so that the loss of exactly the three centre pieces shows whatever
    // else hangs under the wall.
    const int children = wall->GetTransform()->ChildCount();
    Shoot(wall, 1.0f);
    RunFor(0.2f);
    EXPECT_EQ(wall->GetTransform()->ChildCount(), children - 3);

    // The collider is centred on the built wall wherever its left cap stands.
    AddContent("Test/ShiftedWall",
               "extends: Prefabs/GameEntities/RobotMode/BreakableWall\nchildren: {LeftCap: {position: [-2, 0]}}");
    // The same width from a left cap at -2 must give -2 to 2. A collider placed by the wall's own
    // origin would still report 0 to 4.
    const auto shifted = Build("[{Test/ShiftedWall: [0, 0], data: {EXPANDABLE_WIDTH_KEY: 3}}]")[0];
    EXPECT_NEAR(shifted->Collider()->GetBounds().Min().x, -2.0f, 0.05f);
    EXPECT_NEAR(shifted->Collider()->GetBounds().Max().x, 2.0f, 0.05f);
}

TEST_F(RoadEntitiesTest, TrafficAvoidsTheLookOfTheLastFiveCarsAndTakesItsShape) {
    std::string layout = "[";
    // Cars stand 10 apart, from 0 to 60. Doubled braces are how fmt writes a single one, and the
    // comma left after the last car is allowed in a YAML list.
    for (int i = 0; i < 7; ++i) layout += fmt::format("{{Traffic/CivilianCar: [0, {}]}},", i * 10);
    const auto cars = Build(layout + "]");
    std::vector<std::string> looks;
    for (const auto& car : cars) {
        for (const Ref<Transform>& look : car->GetTransform()->Children()) {
            // A car holds its possible looks as children. The chosen one is switched on and has a
            // child named Whole, which tells it from other active children.
            if (look->GetGameObject()->IsActiveSelf() && look->Find("Whole")) looks.push_back(look->Name());
        }
    }
    ASSERT_EQ(looks.size(), 7u);
    // Every car starts from the same draw: each takes the next look that is not among the last five, and the
    // seventh finds the first one's look free again.
    EXPECT_EQ(std::set(looks.begin(), looks.begin() + 6).size(), 6u);
    EXPECT_EQ(looks[6], looks[0]);
    // There is one look per car, in car order, so a position in looks is also a position in cars.
    // The car that drew the van must have the van's collider width.
    const auto vanIndex = std::ranges::find(looks, "Van") - looks.begin();
    EXPECT_FLOAT_EQ(cars[vanIndex]->GetComponent<BoxCollider2D>()->Size().x, 1.2f);
}

// The visits add up to 2.4 s, above the hold time of 2, yet the wall stays shut because the pause
// costs progress. If it falls as fast as it rises, 1.2 - 0.5 + 1.2 leaves 1.9, and the last 0.2 s
// brings 2.1.
TEST_F(RoadEntitiesTest, APlateOpensItsWallAfterItsOwnHoldTimeAndLosesProgressMeanwhile) {
    const auto built = Build(R"([{RobotMode/BarrierWall: [0, 20], as: gate},
        {RobotMode/PressurePlate: [0, 0], links: [gate], data: {TIMER_HOLD_SECONDS: 2, PROGRESS_DECAY_ACTIVE: true}}])");
    // The wall's fade takes its centre pieces.
    EXPECT_EQ(built[0]->GetComponent<FadeOnTrigger>()->Sprites().size(), 4u);
    StandOn(built[1], 1.2f);
    RunFor(0.5f);
    StandOn(built[1], 1.2f);
    EXPECT_TRUE(Stands(built[0]));
    StandOn(built[1], 0.2f);
    EXPECT_FALSE(Stands(built[0]));
    // The plate counts its linked wall in its own upper end, so it is not taken off the road while
    // that wall is still ahead.
    EXPECT_EQ(built[1]->MaxY(), built[0]->MaxY());
    // Back in its pool, the wall may be placed far ahead, and no longer holds the plate on the road.
    Remove(built[0]);
    // If the plate still counted the wall, its upper end would now jump to about 500.
    built[0]->GetTransform()->SetPosition({0.0f, 500.0f, 0.0f});
    EXPECT_EQ(built[1]->MaxY(), built[1]->MaxYNoDependencies());
}

// A line is divided in steps of a twentieth of its length, each side short of its last two steps, and its far end
// is raised over the plate. Half way, the plate gives the line's far half the open colour.
TEST_F(RoadEntitiesTest, AWallsLineIsDividedEvenlyAndOpensFromItsFarEnd) {
    const auto built = Build(R"([
        {RobotMode/BarrierWall: [0, 20], as: bent, data: {"LINE_POSITION{0}": [[0, 0], [10, 0], [10, 10]]}},
        {RobotMode/BarrierWall: [0, 60], as: straight, data: {"LINE_POSITION{0}": [[0, 0], [0, -40]]}},
        {RobotMode/PressurePlate: [0, 0], links: [straight], data: {TIMER_HOLD_SECONDS: 2}}])");
    const auto bent = built[0].As<BarrierWall>();
    const auto straight = built[1].As<BarrierWall>();
    // The path is 20 long, so a step is 1. Each side of 10 gives 10 - 2 = 8 points, and the far
    // end is added once: 8 + 8 + 1 = 17.
    EXPECT_EQ(bent->LinePositions().size(), 17u);
    // Here the length is 40 and the step 2. One side gives 20 - 2 = 18 points, from 0 down to -34,
    // and the end at -40 makes 19.
    ASSERT_EQ(straight->LinePositions().size(), 19u);
    for (int k = 0; k <= 17; ++k) EXPECT_FLOAT_EQ(straight->LinePositions()[k].y, -2.0f * static_cast<float>(k)) << k;
    EXPECT_FLOAT_EQ(straight->LinePositions().back().y, -40.0f);

    const Ref<LineRenderer> line = straight->GetComponentInChildren<LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 19);
    // The shift of 0.1 is only in the drawn line; the wall's own positions keep their depth.
    EXPECT_FLOAT_EQ(line->Positions().back().z - straight->LinePositions().back().z, 0.1f);

    // The 60 stays make 1 s of the 2 s hold, so progress stands at one half. There is no exit,
    // because the colours are read while the hero is still on the plate.
    Hero hero;
    built[2]->DoTriggerEnter(hero);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        built[2]->DoTriggerStay(hero);
    }
    const Gradient& colours = line->ColorGradient();
    // Just below the middle the colour is still that of the start, and just above it that of the
    // end. The change is therefore a sharp step at 0.5 and not a blend along the line.
    EXPECT_EQ(colours.Evaluate(0.49f), colours.Evaluate(0.0f));
    EXPECT_EQ(colours.Evaluate(0.51f), colours.Evaluate(1.0f));
    EXPECT_NE(colours.Evaluate(0.0f), colours.Evaluate(1.0f));

    Remove(straight);
    // An emptied line keeps the next user of this pooled wall from showing the old path.
    EXPECT_EQ(line->PositionCount(), 0);
}

// Coils a and b name each other but must share one beam, while b also reaches to c. Each beam
// hangs under one of its two coils, so counting children tells which beams exist.
TEST_F(RoadEntitiesTest, CoilsShareOneBeamThatGoesWithEitherOfThem) {
    const auto coils = Build(R"([{RobotMode/TeslaCoil: [0, 0], as: a, links: [b]},
        {RobotMode/TeslaCoil: [4, 3], as: b, links: [a, c]}, {RobotMode/TeslaCoil: [9, 3], as: c}])");
    // Searches anew at each call, so it can be used again after a coil is destroyed.
    const auto beamsOf = [&](int coil) { return coils[coil]->GetComponentsInChildren<TeslaCoilLightning>(); };
    ASSERT_EQ(beamsOf(0).size(), 1u);
    EXPECT_EQ(beamsOf(1).size(), 1u);
    // From (0, 0) to (4, 3) is 5, as 4 * 4 + 3 * 3 = 25, and the beam is scaled to that length.
    EXPECT_FLOAT_EQ(beamsOf(0)[0]->GetTransform()->LocalScale().x, 5.0f);

    // Losing c takes only the beam between b and c, which hangs under b. The one under a joins two
    // coils that still stand.
    Shoot(coils[2], 1.0f);
    EXPECT_EQ(beamsOf(0).size(), 1u);
    EXPECT_TRUE(beamsOf(1).empty());
}

TEST_F(RoadEntitiesTest, ARailTurnsBackAtItsEndsAndRestsOnALoneWaypoint) {
    const auto carts = Build(R"([{Obstacles/RunawayCart: [0, 0], rail: [[0, 0], [3, 0]]},
                                 {Obstacles/RunawayCart: [0, 9], rail: [[1, 0]]}])");
    // The 90 frames make 1.5 s, after which the first cart must be found between the ends of its
    // rail.
    for (int frame = 0; frame < 90; ++frame) {
        for (const auto& cart : carts) {
            cart->GetComponent<OnRailMovement>()->SetIsMovementEnabled(true);
            // The movement acts before the simulation, so the bodies move in this frame by what it
            // has just set.
            cart->GetComponent<OnRailMovement>()->OnPhysicsUpdate();
        }
        Physics2D::Simulate(1.0f / 60.0f);
        Step();
    }
    EXPECT_NEAR(carts[0]->GetTransform()->Position().x, 1.6f, 0.2f);
    // The cart was placed at x = 0 and has a single waypoint at 1. It must go there and stay,
    // though there is no second point to head for.
    EXPECT_NEAR(carts[1]->GetTransform()->Position().x, 1.0f, 0.02f);
}

TEST_F(RoadEntitiesTest, ARecordKeepsEachTypeApartAndEndsAListAtItsFirstGap) {
    GameEntityData record;
    record.Add("KEY", 1.5f);
    // The same key with an int must not overwrite the float. Asked without a type, the record
    // gives the 2; asked for a float, it still gives 1.5.
    record.Add("KEY", 2);
    record.Add("DOUBLE", 1.5);
    for (const char* key : {"LINK0", "LINK1", "LINK3"}) record.Add(key, 7);
    EXPECT_EQ(record.GetEntry("KEY"), Value(2));
    EXPECT_EQ(record.Get<float>("KEY"), 1.5f);
    // A double is not found under its key, so values with a fraction have to be added as float.
    EXPECT_TRUE(record.GetEntry("DOUBLE").IsNull());
    // LINK2 is missing, so reading stops after two values and LINK3 is never reached.
    EXPECT_THAT(record.GetIterativeList<int>("LINK{0}"), ElementsAre(7, 7));
}

TEST_F(RoadEntitiesTest, AColliderIsRestoredFromItsSnapshot) {
    const auto original =
        Make<BoxCollider2D>("{position: [3, 0], BoxCollider2D: {size: [2, 4], offset: [1, 0], isTrigger: true}}");
    const auto copy = Make<BoxCollider2D>("BoxCollider2D: {}");
    // The box is centred at 3 + 1 = 4 and covers 3 to 5 across and -2 to 2 upwards. The copy
    // starts without the position, so its bounds agree only if the snapshot restores the place as
    // well as the shape.
    ColliderData(*original).UnboxData(*copy, true);
    EXPECT_EQ(copy->GetBounds(), original->GetBounds());
    EXPECT_TRUE(copy->IsTrigger());
}

// The authoring tools make special ground from such a recipe; the game only has to read it.
TEST_F(RoadEntitiesTest, AGroundRecipeKeepsItsStripsInOrder) {
    const auto recipe = Make<GameEntityTilingUVCreator>(
        "GameEntityTilingUVCreator: {m_TiledPieces: [Road, WhiteLine, Road], m_Flip: true}");
    // The recipe sets no id, so this is the default.
    EXPECT_EQ(recipe->Id(), "newPrefab");
    EXPECT_THAT(recipe->TiledPieces(), ElementsAre(eTilingType::Road, eTilingType::WhiteLine, eTilingType::Road));
    EXPECT_TRUE(recipe->Flip());
    // Flipping the strips and flipping the layer order are separate settings: the recipe turns on
    // the first, and the second must stay off.
    EXPECT_FALSE(recipe->IsLayerOrderFlipped());
}

// No shipped ground has more than one strip or an outline, so these are seen only here.
TEST_F(RoadEntitiesTest, StripsLieSideBySideAndAnOutlineCastsAShadowThatItsDepthLengthens) {
    AddContent("DynamicConfigs/TilingMaterialData", R"(class: TilingMaterialData
TilingMaterialDataList:
  - {UV_Key: Road, m_Width: 10, m_SelfOffset: 0.5, m_LeftOffset: 1, m_RightOffset: 2, m_ZDepth: 2}
  - {UV_Key: WhiteLine, m_Width: 1, m_SelfOffset: 0.25, m_LeftOffset: 0.1, m_RightOffset: 0.2, m_ZDepth: 1}
  - {UV_Key: Road, m_Width: 99})");
    const Ref<Object> material = Resources::Load<Material>("Materials/Terrain/Canyon/Cliff_Shadow");
    // Laid the other way, each strip meets its neighbour with its other side.
    for (const auto& [isFlipped, middles] :
         {std::pair{false, std::vector{0.5f, 4.65f, 9.7f}}, std::pair{true, std::vector{-0.5f, -5.55f, -9.7f}}}) {
        const auto surface = Make<GameEntityTilingUV>(R"(
GameEntityTilingUV:
  m_ControlPoints: [[0, 0], [0, 5], [0, 15], [0, 20]]
  m_UV_Key: [Road, WhiteLine, Road]
  m_MaterialKeys: [M, M, M]
  m_EdgeVertices: [[0, 0, 0], [0, 10, 2], [0, 20, 0]])");
        // Order, like the material on the next line, has to be known before Initialize lays out
        // the strips.
        surface->Data->Add(GameEntityTilingUV::ORDER_FLIPPED_KEY, isFlipped);
        surface->LoadResources({{"M", material}});
        surface->Initialize(nullptr);
        for (int strip = 0; strip < 3; ++strip) surface->SetUVs(25.0f, strip);
        // A start of 25 plus the ground's length of 20 gives the point from which a following
        // ground can go on.
        EXPECT_FLOAT_EQ(surface->GetEndUVs(2), 45.0f);

        // Each strip's middle: its own shift, after the previous one's far edge less the two overlaps. The table's
        // first row for a type is the one that counts.
        const auto holders = surface->GetComponentsInChildren<MeshRenderer>();
        // Three strips and one shadow, with the shadow last.
        ASSERT_EQ(holders.size(), 4u);
        // Only the ground's two outer sides reach further, by a column of their own.
        const std::vector<std::vector<float>> columns = {{-8, -5, 5}, {-0.5f, 0.5f}, {-5, 5, 8}};
        for (size_t strip = 0; strip < middles.size(); ++strip) {
            const Vector3 at = holders[strip]->GetTransform()->LocalPosition();
            // Unflipped, the road's far edge is 0.5 + 5 + 0.5 = 6, its shift counted once more.
            // Less overlaps of 2 and 0.1, plus the line's half width 0.5 and shift 0.25, that is
            // 4.65. Flipped, the overlaps are 1 and 0.2, giving 5.55 to the other side.
            EXPECT_NEAR(at.x, middles[strip], 1e-4f) << strip;
            EXPECT_EQ(at.z, strip == 1 ? 1.0f : 2.0f) << strip;
            // Laid the other way, the first strip is the rightmost, so its extra column is on the
            // right and the expected columns are taken from the end.
            const std::vector<float>& expected = columns[isFlipped ? 2 - strip : strip];
            const std::span<const Vertex> vertices = holders[strip]->GetMesh().Vertices();
            ASSERT_EQ(vertices.size(), 2 * expected.size()) << strip;  // a straight strip has two rows
            for (size_t column = 0; column < expected.size(); ++column) {
                EXPECT_NEAR(vertices[column].position.x, expected[column], 1e-4f) << strip << " " << column;
            }
        }
        const std::span<const Vertex> shadow = holders[3]->GetMesh().Vertices();
        // The texture starts 25 in, 5 into the outline's span of 20, so the outline's point at 10 stands at 5.
        ASSERT_EQ(shadow.size(), 10u);
        EXPECT_EQ(shadow[2].position, Vector3(0, 5, 2));
        // At 5 the outline is half way from depth 0 to depth 2, so its depth is 1 and the shadow
        // reaches 4 each way. At the next point the depth is 2 and the reach 8.
        EXPECT_EQ(shadow[1].position - shadow[0].position, Vector3(4, -4, 0));
        EXPECT_EQ(shadow[3].position - shadow[2].position, Vector3(8, -8, 0));
    }
}

// A screen of 3:4 sees the run 30 wide, the ground's whole width, and a hard shake moves and tilts the view by up
// to about two units more: each ground goes on past its sides with its own edge turned back.
TEST_F(RoadEntitiesTest, EveryGroundReachesPastTheWidestViewWithItsEdgeMirrored) {
    const Ref<Object> material = Resources::Load<Material>("Materials/Terrain/Canyon/CanyonGround");
    for (const char* ground : {"Road", "Dirt", "BaseFloor"}) {
        const auto surface = Make<GameEntityTilingUV>(fmt::format(R"(
GameEntityTilingUV:
  m_ControlPoints: [[0, 0], [0, 6.25], [0, 18.75], [0, 25]]
  m_TilingDistance: 25
  m_UV_Key: [{}]
  m_MaterialKeys: [M])",
                                                                  ground));
        surface->LoadResources({{"M", material}});
        surface->Initialize(nullptr);
        surface->SetUVs(0.0f, 0);
        const std::span<const Vertex> vertices = surface->GetComponentInChildren<MeshRenderer>()->GetMesh().Vertices();
        // Two rows of four columns: the ground's two sides and one further column beyond each.
        ASSERT_EQ(vertices.size(), 8u) << ground;
        // Each pair is x and the texture's u. The ground ends at 15 and goes on to 18, which is 3
        // / 30 = 0.1 of its width, so u turns back from 0 to 0.1 and from 1 to 0.9.
        const std::vector<Vector2> row = {{-18, 0.1f}, {-15, 0}, {15, 1}, {18, 0.9f}};
        for (size_t column = 0; column < row.size(); ++column) {
            EXPECT_NEAR(vertices[column].position.x, row[column].x, 1e-4f) << ground << " " << column;
            EXPECT_NEAR(vertices[column].uv.x, row[column].y, 1e-4f) << ground << " " << column;
            // Indices from 4 on are the far row. The ground is 25 long with a tiling distance of
            // 25, so v has run through exactly one tile.
            EXPECT_NEAR(vertices[4 + column].uv.y, 1.0f, 1e-4f) << ground << " " << column;
        }
    }
}

// A straight ground is stretched by its length factor; one whose points wander off its line is a curve, which is
// not, even where they wander out evenly on both sides.
TEST_F(RoadEntitiesTest, OnlyAStraightGroundIsStretched) {
    const Ref<Object> material = Resources::Load<Material>("Materials/Terrain/Canyon/CanyonGround");
    for (const auto& [points, length] : {std::pair{"[[0, 0], [0, 6.25], [0, 18.75], [0, 25]]", 75.0f},
                                         std::pair{"[[0, 0], [-1, 6.25], [1, 18.75], [0, 25]]", 25.0f}}) {
        const auto surface = Make<GameEntityTilingUV>(fmt::format(R"(
GameEntityTilingUV:
  m_ControlPoints: {}
  m_UV_Key: [Road]
  m_MaterialKeys: [M])",
                                                                  points));
        // A factor of 3 makes 75 of the straight ground's 25, while the curve must stay near 25.
        surface->Data->Add(GameEntityTilingUV::LENGTH_KEY, 3.0f);
        surface->LoadResources({{"M", material}});
        surface->Initialize(nullptr);
        surface->SetUVs(0.0f, 0);
        // The UVs start at 0, so their end is the length itself. The tolerance leaves room for the
        // curve, whose path is not exactly 25 long.
        EXPECT_NEAR(surface->GetEndUVs(0), length, 0.5f) << points;
    }
}

// A road text in a colour of its record is drawn at the record's alpha, or half seen; an alpha alone changes
// nothing.
TEST_F(RoadEntitiesTest, ARoadTextTakesItsRecordsColour) {
    // One row of the table; an empty optional means that the record lacks that key altogether.
    struct Case {
        std::optional<Vector3> rgb;
        std::optional<float> alpha;
        Color shown;
    };
    for (const auto& [rgb, alpha, shown] :
         {Case{Vector3(0, 0, 1), {}, Color(0, 0, 1, 0.5f)}, Case{Vector3(1, 0, 0), 0.8f, Color(1, 0, 0, 0.8f)},
          Case{{}, 0.8f, Color::White}}) {
        const auto text = Make<DiageticText>("DiageticText: {}\nTextMesh: {}\nBoundedText: {}");
        if (rgb) text->Data->Add(DiageticText::COLOR_DATA_KEY, *rgb);
        if (alpha) text->Data->Add(DiageticText::ALPHA_DATA_KEY, *alpha);
        text->Data->Add(DiageticText::TEXT_DATA_KEY, std::string("ROAD_CORE"));
        // The record has to be complete by now, since the text takes its colour and words from it
        // here.
        text->Initialize(nullptr);
        EXPECT_EQ(text->GetComponent<TextMesh>()->GetColor(), shown);
        EXPECT_EQ(text->TextData(), Tavix::Localization::GetText("ROAD_CORE"));
    }
}

TEST_F(RoadEntitiesTest, ASpeedZoneChangesTimeForTheHeroAloneUntilTheNextZone) {
    // Differs from Hero only in its type, so that is all a zone can tell them apart by.
    struct Rammer final : ICollisionHandler {
        eColliderType ColliderType() const override { return eColliderType::ENEMY_CAR; }
        Ref<Collider2D> Collider() const override { return nullptr; }
    };
    const auto zones = Build(R"([{Triggers/SpeedZone: [0, 0],
                                  data: {SPEED_MULTIPLIER_DATA_KEY: 0.5, SPEED_LERP_TIME_DATA_KEY: 0.25}},
                                 {Triggers/SpeedZone: [0, 10]}])");
    Rammer rammer;
    Hero hero;
    zones[0]->DoTriggerEnter(rammer);
    // Twice the zone's blend time of 0.25 s, so a change wrongly started by the enemy would be
    // complete by now.
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    zones[0]->DoTriggerEnter(hero);
    RunFor(0.3f);
    EXPECT_EQ(Time::Scale(), 0.5f);

    // A placement without settings takes the template's: back to 1 over 0.3 s.
    zones[1]->DoTriggerEnter(hero);
    RunFor(0.15f);
    // Half of the 0.3 s has passed, so the scale is half way from 0.5 to 1.
    EXPECT_NEAR(Time::Scale(), 0.75f, 0.02f);
    RunFor(0.2f);
    // The further 0.2 s brings the total to 0.35 s, past the end of the blend, so the scale must
    // be exactly 1.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(RoadEntitiesTest, AnInterfaceBlockerStopsOnlyTheHerosShotsBeneathItAndFollowsTheCamera) {
    Make("{CollisionMediator: {}, CollisionRules: {}}");
    const Ref<GameObject> badge = Make(R"(
children:
  Badge: {UIBulletBlocker: {m_MainCameraCollider: ../Beneath}}
  Beneath: {layer: BulletBlocker, BoxCollider2D: {size: [6, 12], isTrigger: true}, UIBulletBlockerCollider: {m_Collider: .}})");
    const Ref<UIBulletBlocker> blocker = badge->GetComponentInChildren<UIBulletBlocker>();
    const Ref<Collider2D> beneath = badge->GetComponentInChildren<UIBulletBlockerCollider>()->Collider();
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // Puts the blocker in the middle of the interface's view, so its collider belongs under the
    // middle of the main camera's view.
    blocker->GetTransform()->SetPosition(cameras->GUICamera()->GetTransform()->Position());

    // Shots start at the origin and fly up by 10, within the blocker once it is under the middle of the view.
    const Ref<Transform> camera = cameras->MainCamera()->GetTransform();
    camera->SetPosition({3, 1, camera->Position().z});
    blocker->OnPhysicsUpdate();
    EXPECT_NEAR(beneath->GetTransform()->Position().x, 3, 1e-3f);
    // The collider is 6 by 12, so around (0, 5) it covers -3 to 3 across and -1 to 11 upwards,
    // which takes in the whole flight from 0 to 10.
    camera->SetPosition({0, 5, camera->Position().z});
    blocker->OnPhysicsUpdate();
    EXPECT_NEAR(beneath->GetTransform()->Position().x, 0, 1e-3f);
    EXPECT_NEAR(beneath->GetTransform()->Position().y, 5, 1e-3f);

    EXPECT_TRUE(Fire("Prefabs/Projectiles/Bullet")->IsSpent());
    EXPECT_TRUE(Fire("Prefabs/Projectiles/HeroMissile")->IsSpent());
    EXPECT_FALSE(Fire("Prefabs/Projectiles/BossBullet")->IsSpent());
    // Being the hero's is not enough to be stopped: the laser passes, as the boss's bullet does.
    EXPECT_FALSE(Fire("Prefabs/Projectiles/HeroLaser")->IsSpent());
}

}  // namespace
