/*
 * Measures a simulated device and checks the quality tier that follows, then checks the frame-time
 * read-out drawn over the screen. A benchmark run ends by opening the scene Next, after which the
 * tier and target frame rate can be read. Restart stands for a new launch, so what holds after it
 * must come from saved data. The read-out is judged by which rows of a capture hold white pixels.
 */
#include "core/logging/DisplayDebugButtons.h"
#include "engine/assets/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "persistence/save/SaveManager.h"
#include "presentation/quality/LODManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using LOD::LODManager;
using enum LODManager::eLODLevels;

class BenchmarkTest : public EngineTest {
protected:
    void RunBenchmark() {
        // Next must exist before the benchmark is made, since its appearance is the sign that the
        // run is over.
        AddContent("Scenes/Next", "children: {}");
        Make("{PreformanceDeterminer: {}, Benchmark: {Scene: Next, m_PrefabToInstantiate: Prefabs/BenchmarkObject}}");
        ASSERT_TRUE(RunUntil([] { return bool(SceneManager::FindScene("Next")); }));
    }
};

TEST_F(BenchmarkTest, TheFirstLaunchMeasuresAndTheScoreGivesTheTier) {
    RunBenchmark();
    EXPECT_EQ(LODManager::CurrentTier(), HIGH);
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // Both sides of each limit are tried: 8999 is still LOW and 9000 MEDIUM, 19999 still MEDIUM
    // and 20000 HIGH.
    for (const auto& [score, tier] : {std::pair{8999, LOW}, {9000, MEDIUM}, {19999, MEDIUM}, {20000, HIGH}}) {
        LODManager::SetPerformanceScore(score);
        LODManager::Instance()->CalculateLODGroup();
        EXPECT_EQ(LODManager::CurrentTier(), tier) << score;
    }
}

TEST_F(BenchmarkTest, ALaterLaunchKeepsTheSavedTier) {
    // A score of 100 lies far below 9000 and gives LOW. After the restart the score reads 0, so
    // the second run measured nothing and LOW came from the save.
    LODManager::SetPerformanceScore(100);
    Restart();
    RunBenchmark();
    EXPECT_EQ(LODManager::PerformanceScore(), 0);
    EXPECT_EQ(LODManager::CurrentTier(), LOW);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    // A saved number that is none of the tiers is measured again.
    SaveManager::Instance()->Save("CURRENT_PERFORMANCE", 7);
    SaveManager::Instance()->Save();
    ExpectError("The saved performance tier 7 is no tier; the device is measured again.");
    Restart();
    RunBenchmark();
    EXPECT_EQ(LODManager::CurrentTier(), HIGH);
    // The 7 has been replaced by 2, the number saved for HIGH. The default of 0 differs from it,
    // so a missing entry would fail too.
    EXPECT_EQ(SaveManager::Instance()->Load("CURRENT_PERFORMANCE", 0), 2);
}

class FrameTimeTest : public EngineTest {
protected:
    FrameTimeTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}

    /// The lowest and highest rows, counted from the top, that hold white.
    std::pair<int, int> WhiteRows() {
        Step();
        const Image shot = Screen::Capture();
        // Starts as an empty range, so a picture without white returns -1 as its lowest edge.
        std::pair rows(shot.Height(), -1);
        for (int y = 0; y < shot.Height(); ++y) {
            for (int x = 0; x < shot.Width(); ++x) {
                const Color32 pixel = shot.GetPixel(x, y);
                if (pixel.r < 200 || pixel.g < 200 || pixel.b < 200) continue;
                // The capture counts its rows from the bottom, so they are turned round: in a
                // picture 1080 high, y 1079 becomes row 0.
                rows = {std::min(rows.first, shot.Height() - 1 - y), std::max(rows.second, shot.Height() - 1 - y)};
            }
        }
        return rows;
    }
};

TEST_F(FrameTimeTest, TheReadOutFillsABandAlongTheTopWhileTheDebugButtonsShow) {
    const Ref<LODManager> manager = LODManager::Instance();
    Graphics::Overlay().Add(manager, [&](Batch& overlay) { manager->ShowFPS(overlay); });
    RunFor(1.0f);
    EXPECT_NEAR(manager->deltaTime, 1.0f / 60, 0.001f);
    // Letters of the band's height, hanging from the top; only the brackets reach a little below it.
    const int band = Screen::Height() * 2 / 100;
    const auto [top, bottom] = WhiteRows();
    // With a screen 1080 high the band is 21 rows: white must begin above row 10 and end between
    // rows 11 and 30.
    EXPECT_LT(top, band / 2);
    EXPECT_GT(bottom, band / 2);
    EXPECT_LT(bottom, band * 3 / 2);

    Preferences::SetInt(DisplayDebugButtons::SAVE_KEY, 0);
    EXPECT_EQ(WhiteRows().second, -1);
}

}  // namespace
