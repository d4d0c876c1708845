/*
 * Drives game modes through their phases and checks the segments they offer, then checks three
 * neighbours on their own: the robot's progression track, the segment spawner's filter and the
 * game mode document. The mode tests share a fixture whose context holds one empty mode and one
 * robot mode. They advance it by hand: OnSegmentSpawned uses up units and segments, while
 * UpdateState moves the phase on, so the order of the two calls decides which phase is seen. The
 * later tests stand on the plain engine fixture and build what they need themselves.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/modes/GameModeDistanceState.h"
#include "game/run/progress/BaseProgression.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawner.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using enum eTransitionState;

class RunModes : public EngineTest {
protected:
    RunModes() {
        for (const char* name : {"Segments/Ways/A", "Segments/Ways/B", "Segments/Ways/C", "Segments/Ways/Loot"}) {
            AddContent(name, "{class: Segment, m_Type: EMPTY_STATE, m_Biome: DIRT, m_Difficulty: {Min: 0, Max: 0}}");
        }
        // Only the pair CITY, DIRT has transition segments, so any other pair passed to
        // SetCurrentState skips that phase. The robot mode alone has a length, 2 units, and a
        // bonus segment.
        m_Context = Make<GameModeContext>(R"(
InGameServiceLocator: {}
GameModeContext:
  m_TransitionSegments: {CITY: {DIRT: [Segments/Ways/A, Segments/Ways/B, Segments/Ways/C]}}
children:
  Empty: {GameModeEmptyState: {m_GameModeStateId: EMPTY_STATE, m_SegmentUnitsToTravel: 0}}
  Robot: {GameModeRobotState: {m_GameModeStateId: ROBOT_STATE, m_SegmentUnitsToTravel: 2, m_BonusSegments: [Segments/Ways/Loot]}}
)");
        // The segments named above must be registered by now, since the context looks them up by
        // path.
        m_Context->LoadSegmentsForDifficulty();
        // Counts completions apart from the phase, because a mode reaches COMPLETE one update
        // before it reports it.
        m_Context->StateComplete.Add(m_Context, [this](eGameModeStateId, eBiomeId) { ++m_Completions; });
    }

    Ref<GameModeState> Mode() const { return m_Context->CurrentGameModeState(); }
    Ref<Segment> Way(std::string_view name) const {
        return Resources::Load<Segment>("Segments/Ways/" + std::string(name));
    }

    Ref<GameModeContext> m_Context;
    int m_Completions = 0;
};

TEST_F(RunModes, APhaseOffersItsSegmentsAsABagAndAnEmptyModeEndsOnItsSecondUpdate) {
    // CITY to DIRT is the listed pair, so the mode opens with its transition. With zero units to
    // travel the distance left reads -1, which stands for no limit rather than for nothing left.
    m_Context->SetCurrentState(eGameModeStateId::EMPTY_STATE, eBiomeId::CITY, eBiomeId::DIRT);
    EXPECT_EQ(Mode()->TransitionState(), BIOME_TRANSITON);
    EXPECT_EQ(m_Context->DistanceRemaining(), -1.0f);

    const SegmentList all{Way("A"), Way("B"), Way("C")};
    // Read twice on purpose: asking for the list takes nothing out of the bag, only
    // OnSegmentSpawned does.
    EXPECT_EQ(m_Context->GetActiveSegmentList(), all);
    EXPECT_EQ(m_Context->GetActiveSegmentList(), all);
    m_Context->OnSegmentSpawned(1, Way("B"));
    EXPECT_EQ(m_Context->GetActiveSegmentList(), (SegmentList{Way("A"), Way("C")}));
    m_Context->OnSegmentSpawned(1, Way("A"));
    m_Context->OnSegmentSpawned(1, Way("C"));
    // B, A and C have each been dealt once, so the bag is empty and fills up again with all three.
    EXPECT_EQ(m_Context->GetActiveSegmentList(), all);

    // The transition has had its segment: the empty entry is passed over on the way to the main phase.
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), MAIN);
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), COMPLETE);
    EXPECT_EQ(m_Completions, 0);
    // COMPLETE was entered on the update before. The event goes out only on this further one.
    Mode()->UpdateState();
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(RunModes, WithoutAWayFromTheOldBiomeAModeBeginsInItsMainPhase) {
    // The last argument replaces the mode's own length: 3 units are left, not the 2 of its
    // document.
    m_Context->SetCurrentState(eGameModeStateId::ROBOT_STATE, eBiomeId::CITY, eBiomeId::BASE, 3);
    EXPECT_EQ(Mode()->TransitionState(), MAIN);
    EXPECT_EQ(m_Context->DistanceRemaining(), 3.0f);
    // Ending by force still leads through the bonus phase, since the robot has a bonus segment to
    // give.
    Mode()->ForceEndState();
    EXPECT_EQ(Mode()->TransitionState(), BONUS);
}

TEST_F(RunModes, TheRobotTakesOneBonusSegmentBeforeItsExit) {
    m_Context->SetCurrentState(eGameModeStateId::ROBOT_STATE, eBiomeId::BASE, eBiomeId::BASE);
    EXPECT_EQ(Mode()->TransitionState(), MAIN);
    // The first argument is the units used: 2 - 1 leaves 1, so the update that follows stays in
    // MAIN. The second segment brings it to 0, and the phase changes on the next update, not in
    // the spawn call.
    m_Context->OnSegmentSpawned(1, Way("A"));
    EXPECT_EQ(m_Context->DistanceRemaining(), 1.0f);
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), MAIN);

    m_Context->OnSegmentSpawned(1, Way("B"));
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), BONUS);
    EXPECT_EQ(m_Context->GetActiveSegmentList(), SegmentList{Way("Loot")});
    // The bonus phase waits for its segment to be spawned. Updates alone do not end it.
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), BONUS);

    // No exit segment is loaded, so the exit passes at once.
    m_Context->OnSegmentSpawned(1, Way("Loot"));
    Mode()->UpdateState();
    EXPECT_EQ(Mode()->TransitionState(), COMPLETE);
}

}  // namespace

namespace {

// The robot's track runs over "RobotMaxDistanceProgression" segment units of the shipped document, 30, and climbs
// "DifficultyLevels", 4, levels.
TEST_F(EngineTest, RunProgressionTracksClimbTheirLevelsByTruncation) {
    // A full track is 30 * 25 = 750 of distance. Half of it, 375, gives 0.5 * 4 = 2. At 749 the
    // product is about 3.995 and is cut to 3, and only the last unit of distance reaches 4.
    const auto linear = Make<RobotProgression>("RobotProgression: {m_DifficultyCurve: {0: 0, 1: 1}}");
    linear->AddDistance(30 * 25 / 2);
    EXPECT_EQ(linear->Difficulty(), 2);
    linear->AddDistance(30 * 25 / 2 - 1);
    EXPECT_EQ(linear->Difficulty(), 3);
    linear->AddDistance(1);
    EXPECT_EQ(linear->Difficulty(), 4);

    // A curve that ends just short of 1 never reaches the top level: 0.999 * 4 = 3.996 is cut to 3
    // even at the full distance.
    const auto shy = Make<RobotProgression>("RobotProgression: {m_DifficultyCurve: {0: 0, 1: 0.999}}");
    shy->AddDistance(30 * 25);
    EXPECT_EQ(shy->Difficulty(), 3);
}

// The bags of the modes already hold only segments near the run's difficulty; the spawner must still pass over
// those that miss it or are longer than the mode has left, and deal any when none fits.
TEST_F(EngineTest, TheSpawnerDealsOnlySegmentsThatFitTheDifficultyAndTheUnitsLeft) {
    // Name, lowest difficulty, highest difficulty, length in units.
    const std::tuple<const char*, int, int, int> table[] = {
        {"Easy", 1, 2, 1}, {"Long", 1, 2, 4}, {"Hard", 3, 5, 1}, {"Harder", 6, 9, 1}};
    for (const auto& [name, min, max, units] : table) {
        AddContent(fmt::format("Segments/Fit/{}", name),
                   fmt::format("{{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, m_Difficulty: {{Min: {}, "
                               "Max: {}}}, m_UnitLengthCount: {}}}",
                               min, max, units));
    }
    const auto segment = [](const char* name) { return Resources::Load<Segment>(std::string("Segments/Fit/") + name); };
    const SegmentList candidates{segment("Hard"), segment("Easy"), segment("Harder"), segment("Long")};

    const Ref<SegmentSpawner> spawner = GameObject::Create()->AddComponent<SegmentSpawner>();
    // A fixed seed keeps the draws the same on every run.
    spawner->SeedRandom(std::make_shared<SeededRandom::Random>(3));
    // Draws 40 times and keeps the distinct names, so the result shows every segment the filter
    // lets through, not one lucky pick.
    const auto deal = [&](const SegmentList& from, int difficulty, float units) {
        std::set<std::string> dealt;
        for (int i = 0; i < 40; ++i) dealt.insert(spawner->SelectSegment(from, difficulty, units)->Name());
        return dealt;
    };
    EXPECT_EQ(deal(candidates, 2, 2.0f), std::set<std::string>{"Easy"})
        << "the spawner's filter let through a segment made for another difficulty (Hard: 3 to 5, Harder: 6 to 9) or "
           "longer than the units left (Long: 4)";
    // -1 units lifts the length limit, as in a mode without a distance, so Long joins Easy. The
    // difficulty still rules out the other two.
    EXPECT_EQ(deal(candidates, 2, -1.0f), (std::set<std::string>{"Easy", "Long"}));
    // Neither range holds difficulty 1. The spawner falls back to the whole list instead of
    // returning nothing.
    EXPECT_EQ(deal({segment("Hard"), segment("Harder")}, 1, 1.0f), (std::set<std::string>{"Hard", "Harder"}));
}

// A document that leaves the mortar fight's speed limit out, or gives none above zero, would hold the hero still.
TEST_F(EngineTest, AGameModeDocumentWithoutAMortarSpeedLimitTakesTheShippedOne) {
    const auto config = Create<GameModeControllerConfig>();
    for (const char* document : {R"({"GameModeConfig": {}})", R"({"GameModeConfig": {"MortarModeMaxSpeed": 0}})"}) {
        // The error must be announced before the load that raises it, once for each document.
        ExpectError("MortarModeMaxSpeed");
        config->LoadFromJsonString(document);
        EXPECT_EQ(config->ActiveConfig.GameModeConfig.MortarModeMaxSpeed, 20.0f) << document;
    }
    // A value above zero is taken as it is, and no error is expected.
    config->LoadFromJsonString(R"({"GameModeConfig": {"MortarModeMaxSpeed": 12.5}})");
    EXPECT_EQ(config->ActiveConfig.GameModeConfig.MortarModeMaxSpeed, 12.5f);
}

}  // namespace
