/*
 * Draws particles and trails into an off-screen picture and checks single pixels of it. The
 * fixture sets up a black, square camera view; the tests then make an effect, step the engine,
 * capture the screen and read colours at world positions.
 */
#include "engine/device/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// A pixel is a tenth of a unit.
class ParticleDrawingTest : public EngineTest {
protected:
    ParticleDrawingTest()
        : EngineTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              platform.drawsEveryFrame = false;
              platform.screenWidth = platform.screenHeight = 200;
          }) {
        Make("{position: [0, 0, -10], Camera: {orthographicSize: 10, backgroundColor: '#000000'}}");
    }

    static Color32 At(const Image& picture, float x, float y) {
        return picture.GetPixel(100 + Mathf::RoundToInt(x * 10), 100 + Mathf::RoundToInt(y * 10));
    }
};

TEST_F(ParticleDrawingTest, ParticlesScaleWithTheirObjectAndTrailsTaper) {
    // Size 2 on an object of scale 2 gives a square 4 units wide, from x = -7 to -3, so -3.2 is
    // red and -2.8 is black.
    Make("{position: [-5, 5], scale: 2, ParticleSystem: {burst: 1, size: 2, color: '#ff0000'}}");
    const Ref<GameObject> shot =
        Make("TrailRenderer: {duration: 1, width: 4, widthCurve: {0: 1, 1: 0}, gradient: '#00ff00'}");
    for (int y = -8; y <= 0; ++y) {
        shot->GetTransform()->SetPosition({0, y, 0});
        Step();
    }

    const Image picture = Screen::Capture();
    EXPECT_EQ(At(picture, -3.2f, 6.8f).r, 255);
    EXPECT_EQ(At(picture, -2.8f, 6.8f).r, 0);
    // The trail runs 8 units down from its head at y = 0. Halfway, at -4, it is 2 wide and ends at
    // x = 1, short of 1.5.
    EXPECT_EQ(At(picture, 1.5f, -1).g, 255);
    EXPECT_EQ(At(picture, 1.5f, -4).g, 0);
}

TEST_F(ParticleDrawingTest, PicturesComeFromTheAtlasAndAWrongNameIsAnError) {
    Make("ParticleSystem: {burst: 1, size: 10, sprites: [Dot]}");
    Step();
    const Image picture = Screen::Capture();
    EXPECT_GT(At(picture, 0, 0).r, 200);
    // This point lies inside the particle's square of -5 to 5, whose corners would be filled
    // without the round picture.
    EXPECT_EQ(At(picture, 4.8f, 4.8f).r, 0);

    ExpectError("no sprite 'Nothing_00'");
    Make<ParticleSystem>("ParticleSystem: {frames: Nothing}")->OnValidate();
}

}  // namespace
}  // namespace Engine
