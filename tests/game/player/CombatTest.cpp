#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/player/boosts/BoostController.h"
#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/health/PlayerHealthBar.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "game/player/weapons/CharacterPreviewFiringComponent.h"
#include "game/player/weapons/FiringComponent.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using CombatTest = EngineTest;

// A gun with two muzzles beside its middle, which fires plain shots that need no run.
class FiringTest : public EngineTest {
protected:
    Ref<BaseFiringComponent> MakeGun(const std::string& extra = "") {
        return Make<CharacterPreviewFiringComponent>(R"(
CharacterPreviewFiringComponent:
  m_FiringLocations: [./Left, ./Right]
  m_StartFiringData: {ProjectilePrefab: Prefabs/Projectiles/Bullet, Rows: 3, RowAngles: [0], GapBetweenBullets: 1,
                      Speed: 10, Cooldown: 0.2})" + extra +
                                                     R"(
children:
  Left: {position: [-1.5, 2]}
  Right: {position: [1.5, 2]}
)");
    }
};

std::vector<Vector2> ShotPlaces(BaseFiringComponent& gun) {
    std::vector<Vector2> places;
    for (const auto& shot : gun.GetComponentsInChildren<ProjectileComponent>()) {
        places.push_back(Vectors::XY(shot->GetTransform()->Position()));
    }
    std::ranges::sort(places, [](Vector2 a, Vector2 b) { return a.x < b.x; });
    return places;
}

TEST_F(CombatTest, HealthReportsWhatReallyChangedAndRunsOutOnce) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    std::vector<float> changes;
    int depletions = 0;
    health->OnHit.Add(health, [&](float amount) { changes.push_back(-amount); });
    health->OnHealed.Add(health, [&](float amount) { changes.push_back(amount); });
    health->OnHealthDepleted.Add(health, [&] { ++depletions; });
    EXPECT_EQ(health->Ratio(), 0.0f);  // before it knows its maximum it reads as empty, not as 0 / 0
    health->Initialize(100.0f);

    health->Hit(-60.0f);  // a negative blow at full health changes nothing, and says so
    health->Hit(20.0f);
    health->SetInvulnerable(true);
    health->Hit(50.0f);
    health->Heal(50.0f);
    health->SetInvulnerable(false);
    health->Hit(130.0f);
    health->Hit(10.0f);

    EXPECT_THAT(changes, ElementsAre(0.0f, -20.0f, 0.0f, 20.0f, -100.0f));
    EXPECT_EQ(depletions, 1);

    health->Initialize(100.0f);
    changes.clear();
    health->Hit(0.3f);  // the blow as dealt, not a difference that float rounding blurs
    EXPECT_THAT(changes, ElementsAre(-0.3f));
}

// One that answers a hit by finishing off what it hit runs it out only once.
TEST_F(CombatTest, AKillFromWithinAHitRunsOutOnce) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    int depletions = 0;
    health->OnHit.Add(health, [&](float amount) {
        if (amount < 100.0f) health->Hit(health->CurrentHealth());
    });
    health->OnHealthDepleted.Add(health, [&] { ++depletions; });
    health->Initialize(100.0f);
    health->Hit(20.0f);
    EXPECT_EQ(health->CurrentHealth(), 0.0f);
    EXPECT_EQ(depletions, 1);
}

// A pooled bar that moves on to another entity answers only that one's hits, through one handler.
TEST_F(CombatTest, APooledBarFollowsOnlyItsLatestHealth) {
    const auto first = Make<HealthComponent>("HealthComponent: {}");
    const auto second = Make<HealthComponent>("HealthComponent: {}");
    first->Initialize(100.0f);
    second->Initialize(100.0f);
    const auto bar = Make<DestructableHealthBar>("extends: Prefabs/HealthBars/DestructableHealthBar");
    const auto isShown = [&] { return bar->GetGameObject()->IsActiveSelf(); };

    bar->Initialize(first);
    EXPECT_FALSE(isShown());
    bar->Initialize(second);
    bar->Initialize(second);
    EXPECT_EQ(second->OnHit.Count(), 1);
    EXPECT_EQ(first->OnHit.Count(), 0);

    first->Hit(10.0f);
    EXPECT_FALSE(isShown());
    second->Hit(10.0f);
    EXPECT_TRUE(isShown());
}

// A bar shows at least a sliver while there is health left, and nothing at none; one put over health that is already
// low shows it as it is until the next blow.
TEST_F(CombatTest, ASmallBarShowsASliverOfWhatIsLeft) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    health->Initialize(100.0f);
    health->Hit(99.0f);
    const auto bar = Make<DestructableHealthBar>("extends: Prefabs/HealthBars/DestructableHealthBar");
    const auto fill = [&] {
        return bar->GetTransform()->Find("Fill")->GetGameObject()->GetComponent<TavixSprite>()->GetColor().r;
    };
    bar->Initialize(health);
    Step();
    EXPECT_FLOAT_EQ(fill(), 0.01f);
    health->Hit(0.5f);
    Step();
    EXPECT_FLOAT_EQ(fill(), DestructableHealthBar::MIN_HEALTH_BAR_REMAINING);
    health->Hit(1.0f);
    EXPECT_EQ(fill(), 0.0f);
}

// A bar over something that turns and moves stays level, is drawn in front once shown, and its edges go with it.
TEST_F(CombatTest, ABarOverAnEntityStaysLevelInFrontAndGoesWithIt) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    health->Initialize(10.0f);
    const auto entity = Make("{}");
    const auto bar = Make<DestructableHealthBar>("extends: Prefabs/HealthBars/DestructableHealthBar");
    bar->GetTransform()->SetParent(entity->GetTransform());
    bar->Initialize(health);
    health->Hit(5.0f);
    EXPECT_EQ(bar->GetTransform()->Position().z, -40.0f);

    entity->GetTransform()->SetAngle(30.0f);
    entity->GetTransform()->Translate({3.0f, 0.0f, 0.0f});
    Step();
    EXPECT_NEAR(glm::distance(bar->GetTransform()->Up(), Vectors::Up), 0.0f, 1e-4f);
    const auto fill = bar->GetTransform()->Find("Fill")->GetGameObject()->GetComponent<TavixSprite>();
    const float x = fill->GetTransform()->Position().x;
    EXPECT_NEAR((fill->GetColor().g + fill->GetColor().b) / 2.0f, x, 1e-4f);
    EXPECT_GT(fill->GetColor().b - fill->GetColor().g, 0.0f);
}

// A bar whose sprite another shader draws gets a copy of the material drawn by the bar shader; the shared one and a
// bar authored right keep theirs.
TEST_F(CombatTest, AHealthBarIsAlwaysDrawnByTheBarShader) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    health->Initialize(10.0f);
    const auto barShader = Shader::Find(DestructableHealthBar::HEALTH_BAR_SHADER);
    const auto fillOf = [](const Ref<DestructableHealthBar>& bar) {
        return bar->GetComponentInChildren<TavixSprite>(Search::IncludeInactive);
    };

    const auto plain = Make<DestructableHealthBar>(R"(
DestructableHealthBar: {m_HealthBarSprite: ./Fill}
children:
  Fill: {TavixSprite: {m_AtlasData: Effects, m_CurrentSprite: HealthBarFill}}
)");
    const auto shared = fillOf(plain)->SharedMaterial();
    const auto sharedShader = shared->GetShader();
    ASSERT_NE(sharedShader, barShader);
    plain->Initialize(health);
    EXPECT_EQ(fillOf(plain)->SharedMaterial()->GetShader(), barShader);
    EXPECT_EQ(shared->GetShader(), sharedShader);

    const auto authored = Make<DestructableHealthBar>("extends: Prefabs/HealthBars/DestructableHealthBar");
    const auto material = fillOf(authored)->SharedMaterial();
    authored->Initialize(health);
    EXPECT_EQ(fillOf(authored)->SharedMaterial(), material);
}

// A revival sets a share of the maximum, rounded half to even, and tells no listener.
TEST_F(CombatTest, ARevivalRoundsHalvesToTheEvenNeighbour) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    int events = 0;
    health->OnHit.Add(health, [&](float) { ++events; });
    health->OnHealed.Add(health, [&](float) { ++events; });
    for (const auto& [maximum, ratio, expected] :
         {std::tuple{45.0f, 0.5f, 22.0f}, {75.0f, 0.5f, 38.0f}, {45.0f, 2.0f, 45.0f}, {45.0f, -1.0f, 0.0f}}) {
        health->Initialize(maximum);
        health->Hit(maximum);
        health->ForceHealthTo(ratio);
        EXPECT_EQ(health->CurrentHealth(), expected) << maximum << " at " << ratio;
    }
    EXPECT_EQ(events, 4);  // the knock-outs only
}

// The fill drops at once. The trail behind it waits a quarter second after the last of a burst of hits, then shrinks
// from the health before the first of them over half a second. A heal is the other way round.
TEST_F(CombatTest, TheHerosTrailShowsABurstOfHitsAsOneChange) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    health->Initialize(100.0f);
    const auto bar = Make<PlayerHealthBar>("extends: Prefabs/Player/HealthBar");
    bar->Initialize(health);
    const auto sprite = [&](const char* name) {
        return bar->GetTransform()->Find(name)->GetGameObject()->GetComponent<TavixSprite>();
    };
    const auto shown = [&](const char* name) { return sprite(name)->GetColor().r; };
    constexpr float kFrame = 0.02f;

    health->Hit(20.0f);
    RunFor(0.1f);
    health->Hit(20.0f);
    RunFor(0.2f);
    EXPECT_NEAR(shown("Fill"), 0.6f, kFrame);
    EXPECT_NEAR(shown("Change"), 1.0f, kFrame);
    RunFor(0.3f);
    EXPECT_NEAR(shown("Change"), 0.8f, kFrame);
    RunFor(0.3f);
    EXPECT_NEAR(shown("Change"), 0.6f, kFrame);

    health->Heal(30.0f);
    RunFor(0.2f);
    EXPECT_NEAR(shown("Change"), 0.9f, kFrame);
    EXPECT_NEAR(shown("Fill"), 0.6f, kFrame);
    EXPECT_EQ(sprite("Change")->SharedMaterial()->GetColor(), Color::White);
    RunFor(0.6f);
    EXPECT_NEAR(shown("Fill"), 0.9f, kFrame);

    health->Hit(89.0f);
    RunFor(0.1f);
    EXPECT_NEAR(shown("Fill"), 0.04f, 1e-4f);  // the least a living hero's bar shows

    // It rides under the hero, and stays level while the hero leans into a turn.
    const auto hero = Make("{}");
    bar->GetTransform()->SetParent(hero->GetTransform());
    hero->GetTransform()->SetAngle(30.0f);
    Step();
    EXPECT_NEAR(glm::distance(bar->GetTransform()->Up(), Vectors::Up), 0.0f, 1e-4f);
}

// Tri-shot and damage rows start and end in any order, and the gun is always in one of the four shapes they make.
TEST_F(CombatTest, TriShotAndDamageRowsMoveTheGunBetweenFourShapes) {
    struct Shape {
        int rows;
        std::vector<float> angles;
        float gap;
    };
    const Shape plain{1, {0.0f}, 0.0f}, fan{3, {25.0f, 0.0f, -25.0f}, 0.0f}, doubled{2, {0.0f, 0.0f}, 1.0f},
        both{6, std::vector<float>(6, 0.0f), 1.0f};
    const auto gun = Make<FiringComponent>("FiringComponent: {}");
    const auto expectShape = [&](const Shape& shape, std::string_view after) {
        EXPECT_EQ(gun->Rows(), shape.rows) << after;
        EXPECT_EQ(gun->RowAngles(), shape.angles) << after;
        EXPECT_EQ(gun->GapBetweenBullets(), shape.gap) << after;
    };
    const auto triShotOn = [&] { gun->SetToTriShotFiring(); };
    const auto triShotOff = [&] { gun->EndTriShotFiring(); };
    const auto damageOn = [&] { gun->BoostFiringDamage(2); };
    const auto damageOff = [&] { gun->EndBoostFiringDamage(); };
    const struct {
        std::string_view name;
        std::function<void()> first, second, third, fourth;
        Shape afterFirst, afterSecond, afterThird;
    } orders[] = {
        {"tri-shot, damage, tri-shot ends, damage ends", triShotOn, damageOn, triShotOff, damageOff, fan, both,
         doubled},
        {"tri-shot, damage, damage ends, tri-shot ends", triShotOn, damageOn, damageOff, triShotOff, fan, both, fan},
        {"damage, tri-shot, tri-shot ends, damage ends", damageOn, triShotOn, triShotOff, damageOff, doubled, both,
         doubled},
        {"damage, tri-shot, damage ends, tri-shot ends", damageOn, triShotOn, damageOff, triShotOff, doubled, both,
         fan},
    };
    for (const auto& order : orders) {
        gun->Init(FiringComponent::FiringData(FiringComponent::DEFAULT_BULLET_PREFAB));
        order.first();
        expectShape(order.afterFirst, order.name);
        order.second();
        expectShape(order.afterSecond, order.name);
        order.third();
        expectShape(order.afterThird, order.name);
        order.fourth();
        expectShape(plain, order.name);
    }

    // A laser leaves the main gun one straight row, not the fan's outer one, and the fan comes back after it.
    gun->Init(FiringComponent::FiringData(FiringComponent::DEFAULT_BULLET_PREFAB));
    gun->SetToTriShotFiring();
    gun->StartLaserFiring();
    expectShape(plain, "a laser during a tri-shot");
    gun->SetToTriShotFiring();
    expectShape(fan, "the laser's end");

    // A gun that already fires three rows keeps them under a tri-shot; its end divides them by three all the same.
    FiringComponent::FiringData threeRows(FiringComponent::DEFAULT_BULLET_PREFAB);
    threeRows.Rows = 3;
    threeRows.RowAngles = {0.0f, 0.0f, 0.0f};
    gun->Init(threeRows);
    gun->SetToTriShotFiring();
    EXPECT_EQ(gun->Rows(), 3);
    gun->EndTriShotFiring();
    EXPECT_EQ(gun->Rows(), 1);
    // Nothing straight, nothing to multiply or to take back.
    gun->Init(FiringComponent::FiringData(FiringComponent::DEFAULT_BULLET_PREFAB));
    gun->SetRowAngles({10.0f});
    gun->BoostFiringDamage(2);
    gun->EndBoostFiringDamage();
    EXPECT_EQ(gun->Rows(), 1);
    EXPECT_EQ(gun->GapBetweenBullets(), 0.0f);
    // A gun given a negative count of rows fires none under a tri-shot, and is not brought down by it.
    gun->SetRows(-1);
    gun->SetToTriShotFiring();
    gun->EndTriShotFiring();
    EXPECT_TRUE(gun->RowAngles().empty());
    // The beams' damage doubles and halves at every call, so two boosts less one leave it doubled.
    gun->StartBoostLaserDamage();
    gun->StartBoostLaserDamage();
    gun->EndBoostLaserDamage();
    EXPECT_EQ(gun->Damage(), 2.0f);
}

// The flags of the power-ups may be set and cleared alone: the shield's flag then leaves the hero as it was.
TEST_F(CombatTest, APowerUpsFlagCanBeRaisedWithoutItsEffect) {
    using eType = BoostController::eType;
    const auto boosts = Make<BoostController>(R"(
HealthComponent: {}
BoostController: {m_HealthComponent: ., m_DefaultFiringComponent: ./Gun, m_MissileFiringComponent: ./Gun,
                  m_LeftLaserFiringComponent: ./Gun, m_RightLaserFiringComponent: ./Gun}
children:
  Gun: {FiringComponent: {}}
)");
    boosts->Activate(eType::SHIELD | eType::DAMAGE);
    EXPECT_TRUE(boosts->IsActive(eType::SHIELD));
    EXPECT_TRUE(boosts->IsFiringBoostActive());
    EXPECT_FALSE(boosts->GetComponent<HealthComponent>()->Invulnerable());
    boosts->Deactivate(eType::DAMAGE);
    EXPECT_FALSE(boosts->IsFiringBoostActive());
    EXPECT_TRUE(boosts->IsActive(eType::SHIELD));
}

TEST_F(FiringTest, EveryMuzzleFiresItsRowsSideBySideOrTheyTakeTurns) {
    const auto gun = MakeGun();
    gun->Init();
    EXPECT_TRUE(HasWarned("different counts of rows and angles"));
    gun->ForceFire();
    EXPECT_THAT(ShotPlaces(*gun), ElementsAre(Vector2(-2.5f, 2.0f), Vector2(-1.5f, 2.0f), Vector2(-0.5f, 2.0f),
                                              Vector2(0.5f, 2.0f), Vector2(1.5f, 2.0f), Vector2(2.5f, 2.0f)));

    const auto turns = MakeGun("\n  m_AlternateBetweenFiringPositions: true");
    turns->Init();
    turns->ForceFire();
    EXPECT_EQ(ShotPlaces(*turns).front().x, -2.5f);
    EXPECT_EQ(ShotPlaces(*turns).size(), 3);
    turns->ForceFire();
    EXPECT_EQ(ShotPlaces(*turns).back().x, 2.5f);
}

// Muzzles that take turns start again with the first when the list has grown shorter than the turn it was at.
TEST_F(FiringTest, TurnsStartAgainAtTheFirstMuzzleOfAShorterList) {
    const auto gun = MakeGun("\n  m_AlternateBetweenFiringPositions: true");
    gun->Init();
    gun->SetRows(1);
    gun->SetRowAngles({0.0f});
    gun->FiringLocations().push_back(Make("{position: [0, 2]}")->GetTransform());
    for (int shot = 0; shot < 3; ++shot) gun->ForceFire();
    gun->FiringLocations().pop_back();
    gun->ForceFire();
    EXPECT_THAT(ShotPlaces(*gun),
                ElementsAre(Vector2(-1.5f, 2.0f), Vector2(-1.5f, 2.0f), Vector2(0.0f, 2.0f), Vector2(1.5f, 2.0f)));
}

// One row a shot, in turn; a change of rows goes on from the turn reached, or from the first row past the last.
TEST_F(FiringTest, RowsTakeTurnsAndATurnPastTheLastRowStartsAgain) {
    const auto gun = Make<CharacterPreviewFiringComponent>(R"(
CharacterPreviewFiringComponent:
  m_AlternateBetweenRows: true
  m_StartFiringData: {ProjectilePrefab: Prefabs/Projectiles/Bullet, Rows: 3, RowAngles: [0, 0, 0], GapBetweenBullets: 1}
)");
    gun->Init();
    std::vector<float> asides;
    const auto fire = [&] {
        gun->ForceFire();
        asides.push_back(gun->GetComponentsInChildren<ProjectileComponent>().back()->GetTransform()->Position().x);
    };
    for (int shot = 0; shot < 5; ++shot) fire();
    gun->SetRows(2);
    gun->SetRowAngles({0.0f, 0.0f});
    fire();
    fire();
    EXPECT_THAT(asides, ElementsAre(-1.0f, 0.0f, 1.0f, -1.0f, 0.0f, -0.5f, 0.5f));
}

// The first shot comes a full cooldown after firing is allowed, and a late one starts where it would have been.
TEST_F(FiringTest, AScheduledShotIsPlacedAsIfItHadLeftOnTime) {
    const auto gun = MakeGun("\n  m_AlternateBetweenFiringPositions: true");
    gun->Init(FiringComponent::FiringData("Prefabs/Projectiles/Bullet"));
    gun->SetCooldown(0.2f);
    gun->SetSpeed(10.0f);
    gun->SetCanFire(true);
    gun->FixedUpdateFiringComponent(0.17f);
    EXPECT_TRUE(ShotPlaces(*gun).empty());
    gun->FixedUpdateFiringComponent(0.05f);
    ASSERT_EQ(ShotPlaces(*gun).size(), 1);
    EXPECT_NEAR(ShotPlaces(*gun).front().y, 2.2f, 1e-4f);
    gun->FixedUpdateFiringComponent(0.5f);  // however long the frame, one shot
    EXPECT_EQ(ShotPlaces(*gun).size(), 2);
    gun->FixedUpdateFiringComponent(0.01f);  // the shot still owed leaves at once, where it would be by now
    const auto places = ShotPlaces(*gun);
    ASSERT_EQ(places.size(), 3);
    EXPECT_NEAR(std::max(places[0].y, places[1].y), 3.3f, 1e-4f);
}

// A long gun reaches past a thin wall that its carrier stands against; the shot then starts in that wall.
// A hero on show fires into the small frame it is shown in: three shots are enough, and each goes at the frame's top.
TEST_F(FiringTest, AHeroOnShowKeepsThreeShotsAndDropsEachAtTheTopOfItsFrame) {
    const auto gun = MakeGun("\n  m_TopClipPosition: 2.6\n  m_AlternateBetweenFiringPositions: true");
    gun->Init(FiringComponent::FiringData("Prefabs/Projectiles/Bullet"));
    gun->SetSpeed(6.0f);
    gun->SetCooldown(0.2f);
    gun->SetCanFire(true);
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        for (const auto& shot : gun->GetComponentsInChildren<ProjectileComponent>()) {
            highest = std::max(highest, shot->GetTransform()->LocalPosition().y);
        }
    }
    EXPECT_GT(highest, 2.0f);
    EXPECT_LT(highest, 2.6f);
    EXPECT_EQ(gun->GetComponentsInChildren<ProjectileComponent>(Search::IncludeInactive).size(), 3);
}

TEST_F(FiringTest, AShotThatWouldSkipAThinWallStartsInIt) {
    Make("layer: Destructible\nposition: [0, 1.2]\nBoxCollider2D: {size: [8, 0.4]}");
    const auto gun = MakeGun("\n  m_TrySpawnCastOnce: true\n  m_AlternateBetweenFiringPositions: true");
    gun->GetTransform()->SetPosition({0.0f, 0.0f, -0.5f});
    gun->Init(FiringComponent::FiringData("Prefabs/Projectiles/Bullet"));
    gun->ForceFire();
    ASSERT_EQ(ShotPlaces(*gun).size(), 1);
    const auto shot = gun->GetComponentInChildren<ProjectileComponent>();
    const float boxY = shot->Collider()->GetTransform()->Position().y + shot->Collider()->Offset().y;
    EXPECT_NEAR(boxY, 1.2f, 1e-4f);
    EXPECT_EQ(shot->GetTransform()->Position().z, 0.0f);  // in the road's plane, whatever the gun's depth
}

}  // namespace
