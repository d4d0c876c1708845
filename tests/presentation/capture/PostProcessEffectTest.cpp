#include "engine/assets/Resources.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "platform/device/HardwareManager.h"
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

// An Android phone of half a gigabyte is a low-end device: it passes no picture through the material, here one that
// would turn red to black, and its frozen picture has half the pixels of the camera's view each way.
class LowEndPostProcessEffectTest : public EngineTest {
protected:
    LowEndPostProcessEffectTest()
        : EngineTest([](Platform& platform) {
              ScreenOf(1920, 1080)(platform);
              platform.display = DisplayMode::Offscreen;
              platform.operatingSystem = "Android OS 9 / API-28";
              platform.memoryMegabytes = 512;
          }) {}
};

TEST_F(LowEndPostProcessEffectTest, ItsPictureIsNeverPassedAndItsCaptureHasHalfTheViewEachWay) {
    ASSERT_TRUE(HardwareManager::Instance()->IsLowEndDevice());
    const auto material = Resources::Load<Material>("Materials/Effects/Glitch");
    material->SetShader(Shader::Find("Engine/Sprite"));
    material->SetColor(Color::Green);
    const Ref<Camera> world = CameraManager::Instance()->MainCamera();
    world->SetBackgroundColor(Color::Red);
    const Ref<PostProcessEffect> effect = PostProcessEffect::OfMainCamera();
    effect->SetPostProcessEnabled(true);
    Step();
    constexpr Color32 RED{255, 0, 0, 255};
    EXPECT_EQ(Screen::Capture().GetPixel(960, 540), RED);

    effect->TakeCapture();
    const auto quad = CameraManager::Instance()->GUICamera()->GetComponentInChildren<MeshRenderer>();
    EXPECT_EQ(Vector2Int(quad->SharedMaterial()->MainTexture()->Size()), Vector2Int(405, 540)) << "pillar-boxed 3:4";
    EXPECT_FALSE(world->IsEnabled());
    Step();
    EXPECT_EQ(Screen::Capture().GetPixel(960, 540), RED);
}

}  // namespace
