#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/capture/PostProcessEffect.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

class PostProcessEffectTest : public EngineTest {
protected:
    PostProcessEffectTest()
        : EngineTest([](Platform& platform) {
              ScreenOf(1920, 1080)(platform);
              platform.display = DisplayMode::Offscreen;
          }) {}
};

// In a wide window the world's camera is pillar-boxed to a 3:4 column, from x 555 to 1365. The picture passed through
// the material goes back over that column alone, even when the texture still holds a whole view from a frozen picture.
TEST_F(PostProcessEffectTest, ThePassedPictureKeepsToThePillarBoxedColumn) {
    CameraManager::Instance()->MainCamera()->SetBackgroundColor(Color::Red);
    Step();
    const Ref<PostProcessEffect> effect = PostProcessEffect::OfMainCamera();
    effect->TakeCapture();
    effect->ReleaseCapture();
    effect->SetPostProcessEnabled(true);
    Step();

    const Image shot = Screen::Capture();
    constexpr Color32 RED{255, 0, 0, 255}, BLACK{0, 0, 0, 255};
    for (const auto& [x, color] :
         {std::pair{100, BLACK}, {550, BLACK}, {560, RED}, {960, RED}, {1360, RED}, {1370, BLACK}, {1800, BLACK}}) {
        EXPECT_EQ(shot.GetPixel(x, 540), color) << x;
    }
}

}  // namespace
