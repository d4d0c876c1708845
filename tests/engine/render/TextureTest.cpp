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

INSTANTIATE_TEST_SUITE_P(Screens, BakedTextureTest, testing::Values(Vector2Int(540, 960), Vector2Int(1080, 1920)));

}  // namespace
}  // namespace Engine
