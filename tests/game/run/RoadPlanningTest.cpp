/*
 * Checks how a run picks its next stretch and the segments laid on it. A mode and a biome form one
 * key that must survive a round trip through text, the shares of gameplay so far decide which
 * stretch follows, a bag deals segments, and a manager turns the boss's level into the stretch's
 * level. Each entry dealt goes back through PutBack before the next deal, and KeepOnly drops what
 * a level rules out. The bag tests seed their random source, so the order of dealing repeats from
 * run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/random/Random.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/run/modes/GameModeShares.h"
#include "game/run/road/SegmentBag.h"
#include "game/run/road/SegmentDataManager.h"

namespace {

using enum eGameModeStateId;
constexpr ModeAndBiome kCity{DODGING_STATE, eBiomeId::CITY};
constexpr ModeAndBiome kDirt{DODGING_STATE, eBiomeId::DIRT};
constexpr ModeAndBiome kChase{CHASE_STATE, eBiomeId::DIRT};
constexpr ModeAndBiome kRobot{ROBOT_STATE, eBiomeId::BASE};

SegmentBag::Entries Entries(const std::string& prefix, int count, MinMaxInt levels = {1, 9}) {
    SegmentBag::Entries entries;
    for (int i = 0; i < count; ++i) entries.push_back({prefix + std::to_string(i), levels});
    return entries;
}

TEST(RunModeKeys, OnlyAModeAndABiomeParse) {
    EXPECT_EQ(ModeAndBiome::FromKey(kCity.Key()), kCity);
    // The four ways to fail, in order: no biome, one part too many, an unknown biome and an
    // unknown mode.
    for (const char* key : {"DODGING_STATE", "DODGING_STATE-CITY-DIRT", "DODGING_STATE-MOON", "FLYING-CITY"}) {
        EXPECT_FALSE(ModeAndBiome::FromKey(key)) << key;
    }
}

TEST(RunModeShares, TheStretchThatLagsMostComesNext) {
    GameModeShares::Targets targets;
    targets.DodgeCityTargetPercent = targets.DodgeDirtTargetPercent = 0.4f;
    targets.RobotTargetPercent = 0.2f;

    GameModeShares shares;
    EXPECT_EQ(shares.ChooseAfter(kChase, targets), kCity);
    EXPECT_EQ(shares.ChooseAfter(kRobot, targets), kDirt);

    shares.Add(kCity, 5);
    shares.Add(kDirt, 1);
    shares.Add(kRobot, 4);
    // The result is target minus share played: robot has 4 of 10, so 0.2 - 0.4 = -0.2, and a
    // negative value means it is ahead of its target.
    EXPECT_NEAR(shares.GetModePercentageOfGameplay(kRobot, targets), -0.2f, 1e-6f);
    // City stands at 0.4 - 0.5 = -0.1 and dirt at 0.4 - 0.1 = 0.3, so dirt lags most.
    EXPECT_EQ(shares.ChooseAfter(kChase, targets), kDirt);
    EXPECT_EQ(shares.ChooseAfter(kDirt, targets), kChase);
}

TEST(RunSegmentBag, DealsAllBeforeAnyAgainAndNeverOneTwiceInARow) {
    SeededRandom::Random random(7);
    SegmentBag bag;
    bag.Add(Entries("Road", 5));
    std::vector<std::string> dealt;
    for (int i = 0; i < 200; ++i) {
        const sSegmentDifficulty entry = bag.Deal(random).value();
        bag.PutBack(entry);
        dealt.push_back(entry.SegmentName);
    }
    EXPECT_EQ(std::set(dealt.begin(), dealt.begin() + 5).size(), 5u);
    // With five entries, 200 deals make 40 passes, so this also covers the joints where the last
    // of one pass could be the first of the next.
    EXPECT_EQ(std::ranges::adjacent_find(dealt), dealt.end());
}

// A rise of level that takes all that was left to deal leaves the shown ones, which then start the next pass at once.
TEST(RunSegmentBag, ABagEmptiedByALevelChangeDealsWhatWasShown) {
    SeededRandom::Random random(7);
    SegmentBag bag;
    bag.Add({{"Cones", {1, 8}}, {"Convoy", {3, 99}}, {"Checkpoint", {7, 99}}, {"Unrated", {0, 0}}});
    // Three of the four are dealt, and the seed settles which one stays behind. Another seed could
    // leave a rated entry there, and KeepOnly would then not empty the part still to deal.
    for (int i = 0; i < 3; ++i) bag.PutBack(bag.Deal(random).value());
    // Cones was shown and Unrated not yet dealt: at level 9 neither is rated, so only the two shown ones are left.
    bag.KeepOnly(9);
    std::set<std::string> dealt;
    for (int i = 0; i < 2; ++i) {
        const std::optional<sSegmentDifficulty> entry = bag.Deal(random);
        ASSERT_TRUE(entry) << i;
        bag.PutBack(*entry);
        dealt.insert(entry->SegmentName);
    }
    EXPECT_EQ(dealt, (std::set<std::string>{"Convoy", "Checkpoint"}));

    SegmentBag single;
    single.Add({{"Only", {1, 9}}});
    // With a single entry the rule against repeats has to give way, or the second deal would find
    // nothing.
    for (int i = 0; i < 4; ++i) {
        const std::optional<sSegmentDifficulty> entry = single.Deal(random);
        ASSERT_TRUE(entry) << i;
        single.PutBack(*entry);
    }
    EXPECT_FALSE(SegmentBag().Deal(random));
}

TEST(RunSegmentBag, SpacingSegmentsAreSpreadOutAndTakenBack) {
    SeededRandom::Random random(7);
    SegmentBag bag;
    bag.Add(Entries("Road", 20));
    bag.SetSpacingSegments(Entries("Gap", 10, {999, 999}));
    for (int round = 0; round < 2; ++round) {
        bag.InsertSpacingSegments(5, random);
        // Gaps sit at 1, 4, 7 and 10; the fifth falls beyond the twelve places looked at.
        for (size_t i = 0; i < 12; ++i) EXPECT_EQ(bag.Available()[i].SegmentName.starts_with("Gap"), i % 3 == 1) << i;
        // The gaps are rated 999 to 999, so level 1 throws them out and keeps the roads rated 1 to
        // 9. The second round shows that the bag can still insert gaps after that.
        bag.KeepOnly(1);
        EXPECT_EQ(bag.Available().size(), 20u);
    }
}

}  // namespace

namespace {

// A stretch's level is the boss's raised by its offset, within 1 and the final boss's.
TEST(RunSegmentDataManager, AStretchPlaysAtTheBossLevelRaisedByItsOffset) {
    const Engine::Ref<BossDataManager> bosses = BossDataManager::Instance();
    const Engine::Ref<SegmentDataManager> segments = SegmentDataManager::Instance();
    const int finalBoss = bosses->FinalBossDifficulty();
    struct Case {
        int level, offset, expected;
    };
    // An offset of 4 above the final boss is held at the final boss, and level 0 is lifted to 1.
    for (const auto [level, offset, expected] :
         {Case{3, 1, 4}, Case{finalBoss, 4, finalBoss}, Case{0, 0, 1}, Case{finalBoss - 1, 0, finalBoss - 1}}) {
        bosses->SetDifficultyLevel(level);
        segments->SetGameModeDifficulty(kCity, offset);
        EXPECT_EQ(segments->CurrentDifficultyAtGameModeKey(kCity), expected) << level << " + " << offset;
    }
    EXPECT_EQ(SegmentDataManager::GetGameModeAndBiomeFromKey(SegmentDataManager::GetGameModeKey(kRobot)), kRobot);
}

}  // namespace
