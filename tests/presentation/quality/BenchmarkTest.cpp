#include "engine/scene/SceneManager.h"
#include "presentation/quality/LODManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using LOD::LODManager;
using enum LODManager::eLODLevels;

class BenchmarkTest : public EngineTest {
protected:
    void RunBenchmark() {
        AddContent("Scenes/Next", "children: {}");
        Make("{PreformanceDeterminer: {}, Benchmark: {Scene: Next, m_PrefabToInstantiate: Prefabs/BenchmarkObject}}");
        ASSERT_TRUE(RunUntil([] { return bool(SceneManager::FindScene("Next")); }));
    }
};

TEST_F(BenchmarkTest, TheFirstLaunchMeasuresAndTheScoreGivesTheTier) {
    RunBenchmark();
    EXPECT_EQ(LODManager::CurrentTier(), HIGH);
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    for (const auto& [score, tier] : {std::pair{8999, LOW}, {9000, MEDIUM}, {19999, MEDIUM}, {20000, HIGH}}) {
        LODManager::SetPerformanceScore(score);
        LODManager::Instance()->CalculateLODGroup();
        EXPECT_EQ(LODManager::CurrentTier(), tier) << score;
    }
}

TEST_F(BenchmarkTest, ALaterLaunchKeepsTheSavedTier) {
    LODManager::SetPerformanceScore(100);
    Restart();
    RunBenchmark();
    EXPECT_EQ(LODManager::PerformanceScore(), 0);
    EXPECT_EQ(LODManager::CurrentTier(), LOW);
    EXPECT_EQ(Application::TargetFrameRate(), 30);
}

}  // namespace
