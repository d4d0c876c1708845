#include "engine/assets/Screens.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GpuTexture.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

TEST(TextureLevelsTest, TheFullLevelIsLeftOutOnlyWhereTheScreenIsAtMostHalfTheAuthoredSize) {
    const struct {
        Vector2 screen;
        int firstLevel;
    } cases[] = {
        {{540, 960}, 1},  {{480, 640}, 1},   {{960, 540}, 1},   {{541, 960}, 0},
        {{768, 1024}, 0}, {{1080, 1920}, 0}, {{1920, 1080}, 0}, {{2160, 3840}, 0},
    };
    for (const auto& [screen, firstLevel] : cases) {
        EXPECT_EQ(Texture::FirstLevelFor(screen), firstLevel) << screen.x << " x " << screen.y;
    }
}

/// A baked picture of 64 by 32 pixels, drawn off screen on a screen of that size.
class BakedTextureTest : public EngineTest, public testing::WithParamInterface<Vector2Int> {
protected:
    BakedTextureTest()
        : EngineTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              platform.screenWidth = GetParam().x;
              platform.screenHeight = GetParam().y;
          }) {
        Image(64, 32, Color32::From(Color::Red)).SavePng(File());
    }

    std::string File() const { return DataFolder() + "/page.png"; }

    std::unique_ptr<Texture> Load() const {
        return std::unique_ptr<Texture>(static_cast<Texture*>(Texture::Load(File()).release()));
    }
};

TEST_P(BakedTextureTest, ASmallScreenGetsThePictureFromItsFirstHalvingUnlessItIsSampledWhole) {
    const bool isSmall = GetParam().x <= 540;
    const std::unique_ptr<Texture> page = Load();
    ASSERT_TRUE(page->OnGpu());
    EXPECT_EQ(page->OnGpu()->Width(), isSmall ? 32 : 64);
    EXPECT_TRUE(page->OnGpu()->IsReduced());
    EXPECT_EQ(page->Size(), Vector2(64, 32));
    EXPECT_EQ(page->Pixels().Width(), 64);

    // Shown as a mask, it needs its full level, and keeps it.
    EXPECT_EQ(page->OnGpu(true)->Width(), 64);
    EXPECT_EQ(page->OnGpu()->Width(), 64);

    // Too small to spare a level.
    Image(64, 3).SavePng(File());
    EXPECT_EQ(Load()->OnGpu()->Width(), 64);
}

// Pages that only screens since replaced used are given back at the first unload once those have surely gone; the
// current screens' pages, drawn or only loaded, stay for as long as before.
TEST_P(BakedTextureTest, PagesOfReplacedScreensAreGivenBackSoonAfterAndComeBackWhenPrepared) {
    const std::unique_ptr<Texture> drawnBefore = Load();
    const std::unique_ptr<Texture> loadedBefore = Load();
    const std::unique_ptr<Texture> drawnSince = Load();
    ASSERT_TRUE(drawnBefore->OnGpu() && drawnSince->OnGpu());
    Resources::ReplaceScreens();
    const std::unique_ptr<Texture> loadedSince = Load();
    const std::vector<Texture*> all{drawnBefore.get(), loadedBefore.get(), drawnSince.get(), loadedSince.get()};
    const auto unloadAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            drawnSince->OnGpu();
            Step();
        }
        for (Texture* each : all) each->ReleaseUnusedMemory();
    };

    unloadAfter(5);  // the old screens may still be on their way out
    for (Texture* each : all) EXPECT_TRUE(each->IsHeld());
    unloadAfter(30);
    EXPECT_FALSE(drawnBefore->IsHeld());
    EXPECT_FALSE(loadedBefore->IsHeld());
    EXPECT_TRUE(drawnSince->IsHeld());
    EXPECT_TRUE(loadedSince->IsHeld());

    loadedBefore->Prepare();
    EXPECT_TRUE(loadedBefore->IsHeld());
    EXPECT_EQ(loadedBefore->OnGpu()->Width(), GetParam().x <= 540 ? 32 : 64);
}

INSTANTIATE_TEST_SUITE_P(Screens, BakedTextureTest, testing::Values(Vector2Int(540, 960), Vector2Int(1080, 1920)));

}  // namespace
}  // namespace Engine
