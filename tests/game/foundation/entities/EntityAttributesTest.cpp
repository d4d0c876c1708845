/*
 * Feeds a small attribute document to the data manager and checks how a row becomes an object's
 * values: numbers are scaled, overrides are laid on top, and unknown names are dropped or answered
 * with a default.
 */
#include "engine/device/Platform.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "support/EngineTest.h"

namespace {

using EntityAttributesTest = EngineTest;

TEST_F(EntityAttributesTest, ARowIsScaledByDifficultyAndThenOverriddenUpToTheBossLevel) {
    Engine::Platform::Current().systemLocale = "de_DE";  // the document's numbers are not the device's
    AddText("Configs/EntityAttributes", R"({
        "EntityAttributes_GlobalScaling": {"Health": [2, 3, 4], "DamageAmountOnCollision": [2, 3]},
        "DifficultyRampsSecondsRequirements": [2, 5, 10],
        "Crate": {"Health": 10, "DamageAmountOnCollision": 3, "TurretBulletDamage": 6,
                  "CrateDrop": {"SoftCurrencyPickup": 2.5, "Nonsense": 1}},
        "Wall": {"Health": 10, "ProgressionOverrides": {"1": {"Health": 7}, "2": {"Health": 9}}},
        "Sign": {"Health": "12.5", "NearMissRadius": "1.5"}})");
    // The game's own multipliers, whatever its content makes them, are left out.
    AddText("Configs/GlobalDifficulty", R"({"ObjectHealthMultiplier": 1, "ObjectDamageMultiplier": 1,
        "BossHealtMultiplier": 1, "BossDamageMultiplier": 1})");
    const auto attributes = EntityAttributesDataManager::Instance();

    const EntityAttributesData crate = attributes->GetObjectAttribute("Crate", 0);
    // Health is scaled by 1.5 here, from 10 to 15. Damage becomes 3 x 1.5 = 4.5 and is cut to 4,
    // while the turret damage has no scaling entry and stays 6.
    EXPECT_EQ(crate.Health, 15.0f);
    EXPECT_EQ(crate.DamageAmountOnCollision, 4);
    EXPECT_EQ(crate.TurretBulletDamage, 6);
    EXPECT_THAT(crate.DropChances.Values(), testing::ElementsAre(2.0f));
    EXPECT_EQ(attributes->GetObjectAttribute("Crate", 5).Health, 20.0f);
    // The override replaces the scaled 15 and is not scaled itself. The entry under 2 is not
    // reached yet.
    EXPECT_EQ(attributes->GetObjectAttribute("Wall", 0).Health, 7.0f);
    EXPECT_EQ(attributes->GetObjectAttribute("", 0).Health, -1.0f);
    // The text is read with a decimal point despite the German locale: 12.5 x 1.5 = 18.75.
    EXPECT_EQ(attributes->GetObjectAttribute("Sign", 0).Health, 18.75f);
    EXPECT_EQ(attributes->GetObjectAttribute("Sign", 0).NearMissRadius, 1.5f);

    // Against the limits 2, 5 and 10, a time below the first still gives 0, exactly 5 already
    // counts as reached, and 12 stays on the last index.
    for (const auto& [seconds, ramp] : {std::pair{1.0f, 0}, {5.0f, 1}, {12.0f, 2}}) {
        EXPECT_EQ(attributes->DifficultyRampFor(seconds), ramp);
    }
}

}  // namespace
