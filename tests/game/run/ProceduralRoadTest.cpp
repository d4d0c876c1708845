/*
 * Checks the procedural road at three levels: a single piece with its lanes, strips and walls, the
 * settings read from a document, and the spawner that plans sections and has the generator build
 * them. Piece tests make pieces directly from a hand-written configuration and need no settings.
 * Spawner tests must call Configure, then Start, then SetRoadSections before they update the
 * spawner or read its plan. Most expected numbers follow from a lane width of 3 around a road
 * centred on x = 0.
 */
#include "engine/physics/colliders/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/run/geometry/OptimizedBezierPath.h"
#include "game/run/procedural/RoadConfig.h"
#include "game/run/procedural/RoadPiece.h"
#include "game/run/procedural/RoadPieceGenerator.h"
#include "game/run/procedural/RoadSpawner.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Lanes = RoadPiece::sLaneDirections;

// A dot refers to the object itself and ./Pools to its child, so the spawner and generator share
// one object and the pool sits below it.
constexpr const char* kRoad = R"(
RoadPieceGenerator:
  m_RoadObjectPool: ./Pools
  m_EdgeMaterial: Materials/Road/ProceduralEdge
  m_EdgeTextureSize: [2, 2.5]
  m_DottedLineMaterial: Materials/Road/ProceduralDottedLine
  m_DottedLineTextureSize: [0.25, 4]
  m_SolidLineMaterial: Materials/Road/ProceduralSolidLine
  m_SolidLineTextureSize: [0.25, 4]
RoadSpawner: {m_RoadPieceGenerator: .}
children:
  Pools: {extends: Prefabs/Run/Pools}
  Camera:
    position: [0, 0, -10]
    Camera: {orthographicSize: 20}
    BoxCollider2D: {}
)";

// The test pieces run straight up the y axis, so x alone tells how far a lane lies from the middle
// of the road.
std::vector<float> Offsets(const PathPoints& lane) {
    std::vector<float> x;
    for (const Vector3& point : lane.WorldPoints()) x.push_back(point.x);
    return x;
}

class ProceduralRoad : public EngineTest {
protected:
    ProceduralRoad() {
        m_Road = Make(kRoad);
        m_Pools = m_Road->GetTransform()->Find("Pools")->GetGameObject()->GetComponent<RoadObjectPool>();
        // The pools must be filled before a piece borrows its strips and colliders from them.
        m_Pools->Init();
        m_Generator = m_Road->GetComponent<RoadPieceGenerator>();
        m_Spawner = m_Road->GetComponent<RoadSpawner>();
        m_Camera = m_Road->GetTransform()->Find("Camera")->GetGameObject()->GetComponent<Camera>();
    }

    /// The settings' document; an empty one keeps the defaults.
    void Configure(const std::string& json) {
        // The text has to be in place before Load reads it. Each call makes a new RoadConfig, so
        // nothing is carried over from an earlier document.
        AddText("Configs/RoadConfig", json);
        m_Config = Create<RoadConfig>();
        m_Config->Load();
    }

    void Start(int seed = 3) {
        // Needs Configure first, as m_Config is empty until then. Each start gets a new random
        // source, so the same seed begins the same sequence again.
        m_Spawner->Initialize(std::make_shared<SeededRandom::Random>(seed), m_Config, m_Camera);
    }

    // Builds a straight piece: the four control points lie evenly on the y axis, for a length of
    // 60 at 0, 20, 40 and 60. Leaving out the end lanes means the piece keeps the lanes it starts
    // with.
    RoadPiece::sConfig PieceConfig(float length, Lanes start, Lanes end = {}) const {
        RoadPiece::sConfig config;
        config.Path = OptimizedBezierPath::GetPath({{0, 0}, {0, length / 3}, {0, 2 * length / 3}, {0, length}}, 30);
        config.LaneDirections = start;
        config.EndLaneDirections = end;
        config.LaneWidth = 3;
        config.LaneChangeLength = 15;
        config.WallDistance = 1;
        config.RoadObjectPool = m_Pools;
        config.EdgeMaterial = Resources::Load<Material>("Materials/Road/ProceduralEdge");
        config.EdgeTextureSize = {2, 2.5f};
        config.DottedLineMaterial = Resources::Load<Material>("Materials/Road/ProceduralDottedLine");
        config.DottedLineTextureSize = {0.25f, 4};
        config.SolidLineMaterial = Resources::Load<Material>("Materials/Road/ProceduralSolidLine");
        config.SolidLineTextureSize = {0.25f, 4};
        return config;
    }

    // Given a previous piece, the new one is linked to it and continues its distances. Without one
    // it starts from zero.
    Ref<RoadPiece> MakePiece(const RoadPiece::sConfig& config, Ref<RoadPiece> previous = nullptr) {
        const Ref<RoadPiece> piece = GameObject::Create("Piece")->AddComponent<RoadPiece>();
        piece->Initialize(config, previous);
        return piece;
    }

    // Keeps the order in which the strips were built, which the tests rely on when they pick a
    // strip by index.
    static std::vector<std::string> StripNames(const RoadPiece& piece) {
        std::vector<std::string> names;
        for (const auto& strip : piece.MeshDatas()) names.push_back(strip.Name);
        return names;
    }

    Ref<GameObject> m_Road;
    Ref<RoadObjectPool> m_Pools;
    Ref<RoadPieceGenerator> m_Generator;
    Ref<RoadSpawner> m_Spawner;
    Ref<Camera> m_Camera;
    Owned<RoadConfig> m_Config;
};

TEST_F(ProceduralRoad, APieceOfFourLanesHasItsLinesAndEdgesWhereItsLanesMeet) {
    const Ref<RoadPiece> piece = MakePiece(PieceConfig(120, {2, 2}));
    ASSERT_EQ(piece->Lanes().size(), 4u);
    // Lanes are numbered from left to right, the down lanes first. Four lanes of width 3 have
    // their centres 1.5 and 4.5 to either side of the middle.
    for (const auto& [lane, x] : std::vector<std::pair<int, float>>{{0, -4.5f}, {1, -1.5f}, {2, 1.5f}, {3, 4.5f}}) {
        EXPECT_NEAR(Offsets(piece->Lanes()[lane].Path).front(), x, 1e-4f) << lane;
        EXPECT_EQ(piece->Lanes()[lane].IsUpLane, lane >= 2);
    }
    EXPECT_THAT(StripNames(*piece),
                testing::ElementsAre("LaneDivider", "CenterLine", "LaneDivider", "LeftEdge", "RightEdge"));
    // Lines at -3, 0 and 3 under their keys; edges outside the lanes by half their width.
    for (const int key : {2, 3, 4, 7, 8}) EXPECT_NEAR(piece->UVDistances().at(key), 120.0f, 0.01f) << key;
    // Vertices come in pairs across the strip, so the mean of the first two is its centre line.
    // The outer lane ends at -4.5 - 1.5 = -6, and half the edge width of 2 puts the centre at -7.
    const auto& edge = piece->MeshDatas()[3].Vertices;
    EXPECT_NEAR((edge[0].x + edge[1].x) / 2, -7.0f, 1e-4f);
    EXPECT_NEAR(piece->RoadWidth(), 12.0f, 1e-5f);
    EXPECT_EQ(piece->WallDatas().size(), 2u);
    // The wall stands the wall distance of 1 outside the lanes: -6 - 1 = -7, the same place as the
    // middle of the edge strip.
    EXPECT_NEAR(piece->WallDatas()[0].front().x, -7.0f, 1e-4f);
}

TEST_F(ProceduralRoad, ALostLaneMergesInwardsAndAGainedOneBendsOut) {
    // Ending with one down lane: the outermost left lane merges from -4.5 towards -1.5.
    const Ref<RoadPiece> losing = MakePiece(PieceConfig(60, {2, 2}, {1, 2}));
    // The lane being lost still exists on this piece, so there are four lanes and not three.
    ASSERT_EQ(losing->Lanes().size(), 4u);
    const std::vector<float> merge = Offsets(losing->Lanes().front().Path);
    EXPECT_NEAR(merge.front(), -4.5f, 1e-3f);
    EXPECT_NEAR(merge.back(), -1.5f, 1e-3f);
    // The width is that of the end of the piece, three lanes of 3.
    EXPECT_NEAR(losing->RoadWidth(), 9.0f, 1e-5f);
    // The path runs along the middle of the lanes that remain. They reach from -3 to 6, so the
    // middle is 1.5.
    EXPECT_NEAR(losing->Path().WorldPoints().front().x, 1.5f, 1e-4f);
    // The left edge follows the merging lane.
    const std::vector<std::string> names = StripNames(*losing);
    // Found by name, because the number of line strips before it changes with the lanes. The last
    // two vertices are its far end, half a lane (1.5) and half an edge (1) outside the merged lane
    // at -1.5.
    const auto& leftEdge = losing->MeshDatas()[std::ranges::find(names, "LeftEdge") - names.begin()].Vertices;
    EXPECT_NEAR((leftEdge.back().x + leftEdge[leftEdge.size() - 2].x) / 2, -1.5f - 2.5f, 1e-3f);

    // Ending with three down lanes: a new lane bends out to -7.5, its divider at -6 over the second half.
    const Ref<RoadPiece> gaining = MakePiece(PieceConfig(60, {2, 2}, {3, 2}));
    // A gained lane is there from the start of the piece, just as a lost one stays to its end. Its
    // centre finishes one lane width further out: -4.5 - 3 = -7.5.
    ASSERT_EQ(gaining->Lanes().size(), 5u);
    EXPECT_NEAR(Offsets(gaining->Lanes().front().Path).back(), -7.5f, 1e-3f);
    const auto& divider = gaining->MeshDatas()[3];
    ASSERT_EQ(divider.Name, "LaneDivider");
    EXPECT_NEAR((divider.Vertices.front().x + divider.Vertices[1].x) / 2, -6.0f, 1e-3f);
    // The divider starts halfway through the lane change of 15, at 7.5, once the new lane has
    // moved away from its neighbour.
    EXPECT_NEAR(divider.Vertices.front().y, 7.5f, 1e-3f);
}

TEST_F(ProceduralRoad, TexturesRunOnFromThePreviousPieceAndWallsAreOptional) {
    const Ref<RoadPiece> first = MakePiece(PieceConfig(50, {2, 2}));
    RoadPiece::sConfig next = PieceConfig(30, {2, 2});
    // A negative wall distance means no walls at all.
    next.WallDistance = -1;
    const Ref<RoadPiece> second = MakePiece(next, first);
    // Key 3 is the centre line. Its texture distance is the running total of both pieces, 50 + 30
    // = 80, so the pattern shows no jump at the joint.
    EXPECT_NEAR(second->UVDistances().at(3), 80.0f, 0.01f);
    EXPECT_NEAR(second->StartDistance(), 50.0f, 0.01f);
    EXPECT_EQ(first->NextPiece(), second);
    EXPECT_EQ(second->PreviousPiece(), first);
    EXPECT_TRUE(second->WallDatas().empty());
    EXPECT_NEAR(first->MeshDatas()[1].UVs.front().y, 0.0f, 1e-5f);
}

TEST_F(ProceduralRoad, APieceThatLeavesTheViewKeepsOneSetOfStripsAndWalls) {
    const Ref<RoadPiece> piece = MakePiece(PieceConfig(40, {2, 2}, {2, 3}));
    piece->SetMeshesAndColliders();
    const size_t strips = piece->Meshes().size();
    EXPECT_EQ(strips, piece->MeshDatas().size());
    EXPECT_EQ(piece->Colliders().size(), 3u);  // the distance collider, then two walls
    EXPECT_EQ(piece->DistanceCollider()->GetGameObject()->Layer(), Layers::Find("Distance"));
    EXPECT_TRUE(piece->HasRoadSurface());

    // Gives up the surface only. The strips and colliders stay, so the second
    // SetMeshesAndColliders must draw the surface again without adding another set of either.
    piece->ReleaseRoadTexture();
    EXPECT_FALSE(piece->HasRoadSurface());
    piece->SetMeshesAndColliders();
    EXPECT_TRUE(piece->HasRoadSurface());
    EXPECT_EQ(piece->Meshes().size(), strips);
    EXPECT_EQ(piece->Colliders().size(), 3u);

    // Everything borrowed goes back here, and the lists are emptied so that the piece no longer
    // holds on to pooled objects.
    piece->ReleasePooledObjects();
    EXPECT_TRUE(piece->Meshes().empty());
    EXPECT_TRUE(piece->Colliders().empty());
}

TEST_F(ProceduralRoad, SettingsKeepWhatADocumentLacks) {
    Configure(
        R"({"LaneWidth": 2.5, "RoadCurviness": [{"ID": "Wiggle", "SectionLengthMin": 40, "MaxNumLanes": 4.7}, 3]})");
    // Only the lane width is in the document, so the lane change length keeps its default of 15.
    EXPECT_FLOAT_EQ(m_Config->LaneWidth(), 2.5f);
    EXPECT_FLOAT_EQ(m_Config->LaneChangeLength(), 15.0f);
    // The bare 3 in the list is not a table and is passed over, leaving one kind of curve.
    ASSERT_EQ(m_Config->CurveConfigs().size(), 1u);
    EXPECT_EQ(m_Config->CurveConfigs()[0].ID, "Wiggle");
    // A fractional lane count is cut, not rounded: 4.7 becomes 4. The missing section maximum
    // reads as 0.
    EXPECT_EQ(m_Config->CurveConfigs()[0].MaxNumLanes, 4);
    EXPECT_FLOAT_EQ(m_Config->CurveConfigs()[0].SectionLengthRange.Max, 0.0f);

    // An empty list does not clear the curve kinds read before.
    Table empty{{"RoadCurviness", List()}};
    m_Config->ParseConfig(empty);
    EXPECT_EQ(m_Config->CurveConfigs().size(), 1u);
}

TEST_F(ProceduralRoad, WithoutCurveKindsThePlanIsOneStraightToTheHorizon) {
    Configure("{}");
    Start();
    // With no curves to alternate with, one straight covers the whole horizon of 400, on the
    // default two lanes each way.
    m_Spawner->SetRoadSections(400);
    ASSERT_EQ(m_Spawner->RoadSections().size(), 1u);
    const auto& section = m_Spawner->RoadSections()[0];
    EXPECT_EQ(section.CurveIndex, RoadSpawner::STRAIGHT_SECTION_INDEX);
    EXPECT_FLOAT_EQ(section.SectionLength, 400.0f);
    EXPECT_EQ(section.LaneDirections.TotalLanes(), 4);

    m_Spawner->UpdateRoadSpawner(0);
    ASSERT_EQ(m_Generator->RoadPieces().size(), 1u);
    // The name carries the lanes and the length, which lets other tests compare roads by their
    // names.
    EXPECT_EQ(m_Generator->RoadPieces()[0]->GetGameObject()->Name(), "Straight_2DOWN_2UP_400LONG");
}

TEST_F(ProceduralRoad, AStraightTooShortForItsLaneChangesIsReportedAndStillLaid) {
    Configure("{}");
    Start();
    ExpectError("Straight section is too short to accomodate lane change!");
    // Three pieces: a lane change from 2 and 2 to 2 and 3, the straight between, and a change to 3
    // and 3. Each change takes 15, so the middle piece is left with 20 - 15 - 15 = -10, the length
    // in its name.
    m_Generator->GenerateStaightSection(20, {2, 2}, {2, 3}, {3, 3});
    ASSERT_EQ(m_Generator->RoadPieces().size(), 3u);
    EXPECT_EQ(m_Generator->RoadPieces()[1]->GetGameObject()->Name(), "Straight_2DOWN_3UP_-10LONG");
}

// The two kinds allow at most 4 and 5 lanes, both below the general limit, so a plan that heeded
// only the general one would be caught.
constexpr const char* kCurvy = R"({
  "StraightSectionMinLength": 60, "StraightSectionMaxLength": 120, "SingleLaneGainChance": 0.6,
  "DoubleLaneGainChange": 0.3,
  "RoadCurviness": [
    {"ID": "Sweep", "FinalPointMaxAngle": 20, "CurveLengthMultiplier": 1, "MinControlPointDistanceX": 2,
     "MaxControlPointDistanceX": 6, "MinControlPointDistanceY": 30, "MaxControlPointDistanceY": 50,
     "ControlPointLength": 10, "ControlPointMaxAngle": 10, "SectionLengthMin": 80, "SectionLengthMax": 160,
     "MaxNumLanes": 4},
    {"ID": "Bend", "FinalPointMaxAngle": 35, "CurveLengthMultiplier": 0.8, "MinControlPointDistanceX": 1,
     "MaxControlPointDistanceX": 4, "MinControlPointDistanceY": 20, "MaxControlPointDistanceY": 40,
     "ControlPointLength": 8, "ControlPointMaxAngle": 15, "SectionLengthMin": 60, "SectionLengthMax": 100,
     "MaxNumLanes": 5}]})";

TEST_F(ProceduralRoad, APlanNeverRepeatsAKindNorPassesSixLanesNorACurvesLanes) {
    Configure(kCurvy);
    // Several seeds, because a single plan might never meet a lane limit or a chance to repeat a
    // curve.
    for (int seed = 1; seed <= 12; ++seed) {
        Start(seed);
        m_Spawner->SetRoadSections(3000);
        const auto& sections = m_Spawner->RoadSections();
        ASSERT_GE(sections.size(), 2u);
        float reach = 0.0f;
        for (size_t i = 0; i < sections.size(); ++i) {
            const auto& section = sections[i];
            // Sections must join without a gap: each starts where the lengths before it add up to.
            EXPECT_NEAR(section.StartDistance, reach, 0.01f) << seed;
            reach += section.SectionLength;
            EXPECT_LE(section.LaneDirections.TotalLanes(), RoadSpawner::MAX_NUM_LANES) << seed;
            // Curves have indices from 0 up into the list of kinds. Straights fall outside this
            // check and have no lane limit of their own.
            if (section.CurveIndex >= 0) {
                EXPECT_LE(section.LaneDirections.TotalLanes(),
                          m_Config->CurveConfigs()[section.CurveIndex].MaxNumLanes);
                if (i > 0) {
                    EXPECT_NE(sections[i - 1].CurveIndex, section.CurveIndex) << seed;
                }
            }
        }
        // The last section may run past the horizon; building cuts it there.
        EXPECT_GE(reach, 3000.0f) << seed;
        // Planning stops with the first section that reaches the horizon, so none may begin beyond
        // it.
        EXPECT_LT(sections.back().StartDistance, 3000.0f) << seed;
    }
}

TEST_F(ProceduralRoad, ASeedGivesTheSameRoadAndPiecesFarBehindAreFreed) {
    Configure(kCurvy);
    const auto drive = [&](int seed) {
        Start(seed);
        m_Spawner->SetRoadSections(2000);
        std::vector<std::string> names;
        // Moves forward in steps of 10, so pieces are built ahead and freed behind as in a run,
        // instead of in one jump to the end.
        for (float distance = 0; distance <= 2000; distance += 10) m_Spawner->UpdateRoadSpawner(distance);
        // What remains is recorded by name and sideways position to three decimals, so two roads
        // match only if their bends agree as well as their sections.
        for (const auto& piece : m_Generator->RoadPieces()) {
            names.push_back(
                fmt::format("{} {:.3f}", piece->GetGameObject()->Name(), piece->GetTransform()->Position().x));
            // Only what ends within the back buffer is kept.
            EXPECT_GE(piece->StartDistance() + piece->Path().Length(), 2000 - RoadPieceGenerator::BACK_BUFFER_DISTANCE);
        }
        return names;
    };
    const std::vector<std::string> first = drive(5);
    // Two empty lists would compare equal below and prove nothing.
    ASSERT_FALSE(first.empty());
    // A second spawner on a fresh road, with the same seed.
    m_Road->GetTransform()->SetPosition({0, 0, 0});
    const Ref<GameObject> again = Make(kRoad);
    again->GetTransform()->Find("Pools")->GetGameObject()->GetComponent<RoadObjectPool>()->Init();
    // The drive works through these members, so pointing them at the new road is enough to repeat
    // it there. The settings and the camera are still those of the first road.
    m_Generator = again->GetComponent<RoadPieceGenerator>();
    m_Spawner = again->GetComponent<RoadSpawner>();
    EXPECT_EQ(drive(5), first);
}

}  // namespace
