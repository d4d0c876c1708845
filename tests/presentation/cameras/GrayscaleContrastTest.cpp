/*
 * Switches the greyscale effect on and off over a plain red background and reads one pixel of the
 * captured screen to see whether it applies.
 */
#include "engine/device/Screen.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/GrayscaleContrastEffect.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using TavixStudios::Cameras::DebugTools::GrayscaleContrast::GrayscaleContrastRendering;

class GrayscaleContrastTest : public EngineTest {
protected:
    GrayscaleContrastTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}

    // Flips the effect, so the result depends on the calls before it. The step comes before the
    // capture so that the pixel is from a frame drawn after the change.
    Color32 ToggleAndLook() {
        GrayscaleContrastRendering::Toggle();
        Step();
        return Screen::Capture().GetPixel(100, 100);
    }
};

TEST_F(GrayscaleContrastTest, GreysWhatTheOtherCamerasDrew) {
    CameraManager::Instance()->MainCamera()->SetBackgroundColor(Color::Red);
    // Pure red turns into its luma, 0.299 * 255, which is about 76 in each channel.
    EXPECT_EQ(ToggleAndLook(), (Color32{76, 76, 76}));
    EXPECT_EQ(ToggleAndLook(), (Color32{255, 0, 0}));

    // A second activation makes no second copy, which nothing could take away again.
    GrayscaleContrastRendering::Activate();
    GrayscaleContrastRendering::Activate();
    GrayscaleContrastRendering::Deactivate();
    Step();
    EXPECT_EQ(Screen::Capture().GetPixel(100, 100), (Color32{255, 0, 0}));
}

}  // namespace
