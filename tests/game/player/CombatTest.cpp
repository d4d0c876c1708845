#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/weapons/FiringComponent.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using CombatTest = EngineTest;

TEST_F(CombatTest, HealthReportsWhatReallyChangedAndRunsOutOnce) {
    const auto health = Make<HealthComponent>("HealthComponent: {}");
    std::vector<float> changes;
    int depletions = 0;
    health->OnHit.Add(health, [&](float amount) { changes.push_back(-amount); });
    health->OnHealed.Add(health, [&](float amount) { changes.push_back(amount); });
    health->OnHealthDepleted.Add(health, [&] { ++depletions; });
    health->Initialize(100.0f);

    health->Hit(20.0f);
    health->SetInvulnerable(true);
    health->Hit(50.0f);
    health->Heal(50.0f);
    health->SetInvulnerable(false);
    health->Hit(130.0f);
    health->Hit(10.0f);

    EXPECT_THAT(changes, ElementsAre(-20.0f, 0.0f, 20.0f, -100.0f));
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

TEST_F(CombatTest, TheEndOfADamageBoostUndoesExactlyWhatItDid) {
    const auto gun = Make<FiringComponent>("FiringComponent: {}");
    gun->Init(FiringComponent::FiringData(FiringComponent::DEFAULT_BULLET_PREFAB));

    gun->BoostFiringDamage(3);
    gun->BoostFiringDamage(3);
    EXPECT_EQ(gun->Data().Rows, 3);
    gun->EndBoostFiringDamage();
    EXPECT_EQ(gun->Data().Rows, 1);
    EXPECT_THAT(gun->Data().RowAngles, ElementsAre(0.0f));

    gun->SetToTriShotFiring();
    gun->EndBoostFiringDamage();
    EXPECT_THAT(gun->Data().RowAngles, ElementsAre(25.0f, 0.0f, -25.0f));
}

}  // namespace
