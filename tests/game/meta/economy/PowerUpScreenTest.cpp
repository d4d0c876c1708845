/*
 * Checks where the store's power-up tabs are placed and what a single tab shows at each level. The
 * placement is a static call tested without the engine, while the tab tests share a fixture that
 * builds one tab from its prefab and reads the sprites and active flags of its children. Init sets
 * the tab's look for a level and BeginUpgradeSequence then plays the upgrade on top of it, so Init
 * comes first.
 */
#include <gmock/gmock.h>

#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/economy/powerups/BoostsView.h"
#include "persistence/save/SaveManager.h"
#include "presentation/sprites/TavixSprite.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

TEST(PowerUpScreen, EightTabsSpreadIntoTwoColumnsFromTheirThirdRow) {
    // Eight tabs make two columns of four, the left one filled first and from the top. The columns
    // stand 40 apart, at x -20 and 20; the rows stand 10 apart with the third at 0, hence 20, 10,
    // 0, -10.
    const std::vector<Vector3> offsets = BoostsView::TabOffsets(8, {{9.0f, 19.5f}, 40.0f, 10.0f});
    const std::vector<Vector3> expected = {{-20, 20, 0}, {-20, 10, 0}, {-20, 0, 0}, {-20, -10, 0},
                                           {20, 20, 0},  {20, 10, 0},  {20, 0, 0},  {20, -10, 0}};
    EXPECT_EQ(offsets, expected);
}

// Five notches share three filled looks: a, b, c.
class PowerUpTab : public EngineTest {
protected:
    std::vector<std::string> Notches() const {
        const std::map<std::string, std::string> looks{{"Single_Slot_open01", "a"},
                                                       {"Single_Slot_open05", "b"},
                                                       {"Single_Slot_open09", "c"},
                                                       {"Single_Slot", "-"}};
        std::vector<std::string> names;
        for (int i = 1; i <= 5; ++i) {
            const Ref<Transform> notch = tab->GetTransform()->Find(fmt::format("Notches/Notch{}", i));
            // at() throws for a sprite outside the table, so an unexpected look fails the test
            // instead of passing for an empty notch.
            names.push_back(looks.at(notch->GetComponent<TavixSprite>()->CurrentSprite()));
        }
        return names;
    }
    bool Shows(std::string_view child) const {
        return tab->GetTransform()->Find(child)->GetGameObject()->IsActiveSelf();
    }

    Ref<BoostTab> tab = Make<BoostTab>(R"(
extends: Prefabs/Store/BoostTab
BoostTab: {m_FullNotches: [Single_Slot_open01, Single_Slot_open05, Single_Slot_open09]})");
};

TEST_F(PowerUpTab, NotchesFillWithTheirShareOfTheLooksAndTheAnimatedOneWithTheLevels) {
    using Row = std::vector<std::string>;
    // The filled notches follow (notch - 1) * 3 / 5, rounded down, as an index into the looks:
    // notch 3 gives 1.2, so b, and notch 5 gives 2.4, so c.
    for (const auto& [level, row] : std::vector<std::pair<int, Row>>{{1, {"a", "-", "-", "-", "-"}},
                                                                     {2, {"a", "a", "-", "-", "-"}},
                                                                     {3, {"a", "a", "b", "-", "-"}},
                                                                     {4, {"a", "a", "b", "b", "-"}},
                                                                     {5, {"a", "a", "b", "b", "c"}}}) {
        tab->Init(ePickup::LASER_PICKUP, level, nullptr, false);
        EXPECT_EQ(Notches(), row) << level;
    }

    // A crate's upgrade to level 4 shows level 3, then punches notch 4 in with the look of 4 / 5 of the row.
    tab->Init(ePickup::LASER_PICKUP, 4, nullptr, false);
    int done = 0;
    tab->BeginUpgradeSequence({tab, [&] { ++done; }});
    // The animated notch counts from its level, not from one below it: 4 * 3 / 5 is 2.4, so c,
    // where a plain Init gives b.
    EXPECT_EQ(Notches(), (Row{"a", "a", "b", "c", "-"}));
    EXPECT_EQ(done, 0);
    RunFor(0.35f);
    EXPECT_EQ(done, 1);

    // The last level has no animation, but its notch is filled.
    tab->Init(ePickup::LASER_PICKUP, 5, nullptr, false);
    tab->BeginUpgradeSequence({tab, [&] { ++done; }});
    // The count stood at 1 and no frame has run since, so the callback came from within the call.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Notches(), (Row{"a", "a", "b", "b", "c"}));
}

TEST_F(PowerUpTab, ALockedPowerUpShowsItsUnlockingPriceAndAMaxedOneNoButtons) {
    PlayerFunds::SetAmount(eCurrencies::SOFT_CURRENCY, 250);
    tab->Init(ePickup::LASER_PICKUP, 0, nullptr, true);
    EXPECT_EQ(Notches(), std::vector<std::string>(5, "-"));
    EXPECT_EQ(tab->BoostIcon()->Alpha(), BoostTab::LOCKED_ALPHA_VALUE);
    EXPECT_TRUE(Shows("Cost"));
    EXPECT_TRUE(Shows("BuyWithCoins"));
    EXPECT_FALSE(Shows("BuyWithGems"));
    EXPECT_TRUE(Shows("CoinsHint"));  // exactly the price in hand
    EXPECT_FALSE(Shows("GemsHint"));
    EXPECT_FALSE(Shows("Maxed"));

    SaveManager::Instance()->Save("LASER_PICKUP_Level", 5);
    // The same tab is set up again, so Init has to undo the locked look as well: full alpha, no
    // price, no buttons.
    tab->Init(ePickup::LASER_PICKUP, 5, nullptr, true);
    EXPECT_EQ(tab->BoostIcon()->Alpha(), 1.0f);
    EXPECT_TRUE(Shows("Maxed"));
    EXPECT_FALSE(Shows("Cost"));
    EXPECT_FALSE(Shows("BuyWithCoins"));
    EXPECT_FALSE(Shows("BuyWithGems"));
}

}  // namespace
