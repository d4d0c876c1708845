/*
 * Checks the rules for scoring a run and for the game over screen. A tally takes events of a type
 * and an amount, turns them into points with the config's tables, and climbs a ladder of
 * multipliers as it goes. Config and tally are built together from a JSON document, where an empty
 * one gives the defaults. The remaining cases cover the price of continuing, the share of the run
 * completed and the text of the countdown.
 */
#include "game/run/gameover/GameOverContinuePopupView.h"
#include "game/run/gameover/GameOverDataManager.h"
#include "game/run/score/ScoreConfig.h"
#include "game/run/score/ScoreTally.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ScoreTest : public EngineTest {
protected:
    // The tally gets a bare pointer to the config, so the fixture owns the config. A second call
    // replaces it, and a tally from an earlier call must not be used after that.
    ScoreTally TallyFor(std::string_view document) {
        m_Config = Create<ScoreConfig>();
        m_Config->LoadFromJsonString(document);
        return ScoreTally(m_Config.Get());
    }

    void TearDown() override {
        // The fixture's members are destroyed only after TearDown, so the config is released here,
        // before the base class takes the engine down.
        m_Config = {};
        EngineTest::TearDown();
    }

    Owned<ScoreConfig> m_Config;
};

TEST_F(ScoreTest, TheLadderClimbsOneStepAnEventAndDropsOnAHit) {
    ScoreTally tally = TallyFor("{}");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(tally.Add(eScoreType::NEAR_MISS, 1.0f, false), 1);
    EXPECT_EQ(tally.Multiplier(), 1);
    tally.Add(eScoreType::DISTANCE, 100.0f, false);
    EXPECT_EQ(tally.Multiplier(), 2);
    // An amount of zero still climbs: the 100 before it was enough for more than one step, but
    // each event takes one at most.
    tally.Add(eScoreType::DISTANCE, 0.0f, false);
    EXPECT_EQ(tally.Multiplier(), 3);
    // Ten near misses of one point each; the distance adds nothing here.
    EXPECT_EQ(tally.HavocPoints(), 10);

    tally.BoostMultiplier = 2.0f;
    EXPECT_EQ(tally.GetScoreToAdd(5), 60);

    tally.DropLadder();
    // From 3 to 2, one step down, and the progress towards the next step is lost with it.
    EXPECT_EQ(tally.Multiplier(), 2);
    EXPECT_EQ(tally.FillRatio(), 0.0f);
}

TEST_F(ScoreTest, OnlyABossClipsTheScoreAtItsTarget) {
    for (const auto& [hasBoss, score] : {std::pair{true, 10}, {false, 25}}) {
        ScoreTally tally = TallyFor("{}");
        tally.TargetScore = 10;
        tally.Add(eScoreType::ENTITY_HIT, 25.0f, hasBoss);
        // 25 points against a target of 10 count as 10 with a boss and as 25 without. What remains
        // is 0 in both cases, not -15.
        EXPECT_EQ(tally.Score(), score);
        EXPECT_TRUE(tally.IsTargetReached());
        EXPECT_EQ(tally.RemainingScore(), 0);
    }
}

TEST_F(ScoreTest, HugeScoresSaturate) {
    constexpr int kMost = std::numeric_limits<int>::max();
    ScoreTally tally = TallyFor("{}");
    for (const eScoreType type : {eScoreType::NEAR_MISS, eScoreType::NEAR_MISS, eScoreType::ENTITY_HIT}) {
        // One amount of 2,000,000,000 still fits in an int, whose limit is 2,147,483,647; the
        // second near miss would overflow it.
        tally.Add(type, 2e9f, false);
    }
    EXPECT_EQ(tally.Score(), kMost);
    EXPECT_EQ(tally.HavocPoints(), kMost);
    EXPECT_EQ(m_Config->ToShownPoints(30'000'000), kMost);
}

TEST_F(ScoreTest, TheDocumentCompoundsScoreFactorsAndSurvivesAShortLadder) {
    ScoreTally tally = TallyFor(R"({"Multipliers": [1, 2, 4], "ScorePerMultiplierIncrement": [5],
        "ScoreLookup": {"NEAR_MISS": 3, "UNKNOWN": 9},
        "CharacterLevelMultipliers": [{"ScoreMultiplier": 2}, 7, {"ScoreMultiplier": 3, "SoftCurrencyMultiplier": 2}]})");
    EXPECT_EQ(m_Config->GetCharacterScoreMultiplier(0), 2);
    // Levels compound, 2 * 3 = 6. The 7 is no object and is passed over, and a level past the end
    // of the list takes what the whole list gives.
    EXPECT_EQ(m_Config->GetCharacterScoreMultiplier(5), 6);
    EXPECT_EQ(m_Config->GetCharacterSoftCurrencyMultiplier(5), 2);
    // The single increment is repeated to match the three multipliers.
    EXPECT_EQ(m_Config->ScorePerMultiplierIncrement(), (std::vector{5, 5, 5}));
    // 3 * 0.5 = 1.5, and the fraction is dropped.
    EXPECT_EQ(tally.Add(eScoreType::NEAR_MISS, 0.5f, false), 1);

    ExpectError("No score found for DISTANCE");
    EXPECT_EQ(tally.Add(eScoreType::DISTANCE, 1.0f, false), 0);
}

TEST(GameOverRules, PricesPercentagesAndTheCountdown) {
    const GameOverConfigData config{.ContinueHardCurrencyCosts = {10, 20, 40}};
    // The count is held within the list, so -1 costs the first price and 7 the last.
    for (const auto& [bought, cost] : {std::pair{-1, 10}, {0, 10}, {1, 20}, {7, 40}}) {
        EXPECT_EQ(config.ContinueCost(bought), cost);
    }
    // A target of zero or less gives 0 percent, which also keeps the division from running on
    // zero.
    for (const auto& [target, percentage] : {std::pair{400, 25}, {0, 0}, {-1, 0}}) {
        EXPECT_EQ((GameOverData{.TotalScore = 100, .BossScoreTarget = target}).RunPercentage(), percentage);
    }
    EXPECT_EQ(GameOverContinuePopupView::FormatTime(9.5f), "9:50");
    // Seconds and hundredths: 4.5 hundredths are cut to 4 and padded to two digits.
    EXPECT_EQ(GameOverContinuePopupView::FormatTime(0.045f), "0:04");
    EXPECT_EQ(GameOverContinuePopupView().HardCurrencyCost(), -1) << "a popup opened without the run's record";
}

}  // namespace
