/*
 * Checks that the pool for an entity placed by road segments takes its size from the loaded
 * segments, whether loading ends before or after the pools are made, and how the pool log is
 * written. The fixture registers two segments, loads them through a LoadingManager, wakes the
 * pools prefab and reads the log file back, so sizes are seen through text and not asked of the
 * pools.
 */
#include "core/random/Root.h"
#include "engine/assets/Files.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/pools/ObjectPoolLog.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class ObjectPoolFillerTest : public EngineTest {
protected:
    ObjectPoolFillerTest() {
        SeededRandom::Root::Initialize(1);
        // The same entity is placed three times in one segment and five in the other: the busiest
        // gives 5, where a sum would give 8.
        AddContent("Tests/Three", Segment("[[0, 1], [0, 2], [0, 3]]"));
        AddContent("Tests/Five", Segment("[[0, 1], [0, 2], [0, 3], [0, 4], [0, 5]]"));
    }

    static std::string Segment(const std::string& positions) {
        return "{class: Segment, m_Type: DODGING_STATE, m_Biome: CITY, layout: [{Marks/DryCracks: " + positions + "}]}";
    }

    Ref<LoadingManager> Load() {
        const auto loader = Make<LoadingManager>(
            "LoadingManager: {m_LoadingList: {segments: [Tests/Three, Tests/Five]}, "
            "m_PriorityList: [GameObject, Segment]}");
        loader->Load();
        return loader;
    }

    /// The pools are readied first, as the run's start-up order does, and the filler wakes after.
    Ref<RoadObjectPool> MakePools() {
        const auto pools = Make<RoadObjectPool>("{extends: Prefabs/Run/Pools, active: false}");
        pools->Init();
        pools->GetGameObject()->SetActive(true);
        return pools;
    }

    std::string PoolLog(const Ref<RoadObjectPool>& pools) {
        pools->LogPoolInfo();
        const auto files = Files::ListFiles(DataFolder() + "/Logs");
        return files.empty() ? "" : Files::ReadAllText(files.back());
    }
};

TEST_F(ObjectPoolFillerTest, SizesASegmentEntityPoolForTheBusiestSegment) {
    const auto loader = Load();
    Step(10);
    ASSERT_TRUE(loader->FinishedLoading());
    const auto pools = MakePools();
    const std::string log = PoolLog(pools);
    EXPECT_NE(log.find("\n\tPrefabs/GameEntities/Marks/DryCracks: 5"), std::string::npos) << log;
}

TEST_F(ObjectPoolFillerTest, AFillerMadeBeforeLoadingEndsFillsWhenItEnds) {
    Load();
    const auto pools = MakePools();
    // No step has run since Load, so the pool must not be there yet; without this check, a load
    // that ended at once would pass too.
    EXPECT_EQ(PoolLog(pools).find("Marks/DryCracks"), std::string::npos);
    Step(10);
    const std::string log = PoolLog(pools);
    EXPECT_NE(log.find("\n\tPrefabs/GameEntities/Marks/DryCracks: 5"), std::string::npos) << log;
    EXPECT_TRUE(log.starts_with("\nTime: ")) << log;
    EXPECT_NE(log.find("\nDevice Name: "), std::string::npos) << log;
}

TEST_F(ObjectPoolFillerTest, ALogEntryNamedAgainKeepsItsPlaceAndTakesTheNewCount) {
    ObjectPoolLog::AddLog("Cone", 3);
    ObjectPoolLog::AddLog("Barrel", 1);
    ObjectPoolLog::AddLog("Cone", 7);
    ObjectPoolLog::Output();
    const auto files = Files::ListFiles(DataFolder() + "/Logs");
    ASSERT_EQ(files.size(), 1u);
    // The file name holds the date and time, so this relies on the test clock standing at a fixed
    // moment.
    EXPECT_TRUE(files[0].ends_with("/PoolInfo - Friday, January 15, 2027 12:00:00 PM.txt")) << files[0];
    EXPECT_TRUE(Files::ReadAllText(files[0]).ends_with("\n\tCone: 7\n\tBarrel: 1"));
    // Entries are added through static calls and do not belong to the fixture, so they are dropped
    // here by hand.
    ObjectPoolLog::Clear();
}

}  // namespace
