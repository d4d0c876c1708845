#include "engine/assets/Resources.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "ui/flow/loading/AnimatedLoadingScreen.h"
#include "ui/flow/loading/ScreenBufferLoadingScreen.h"

using namespace Engine;
using Tavix::FlowManagerModule::LoadingScreens::ScreenBufferLoadingScreen;

namespace {

using LoadingScreens = EngineTest;

// A start of 0.4 s played at double speed, a cycle of 0.3 s and an end of 0.2 s. Asked to go as soon as it has come,
// the screen first finishes a whole cycle; every caller that asked it to come is told.
TEST_F(LoadingScreens, AnAnimatedScreenGoesOnlyAfterItsFirstWholeCycle) {
    const Ref<LoadingScreen> screen = Make<LoadingScreen>(
        "{AnimatedLoadingScreen: {}, ClipPlayer: {controller: {Start: {speed: 2, scale: {0: 0, 0.4: 1}}, "
        "Cycle: {loop: true, rotation: {0: 0, 0.3: 360}}, End: {scale: {0: 1, 0.2: 0}}}}}");
    int shown = 0;
    bool isHidden = false;
    screen->Show({screen, [&] { ++shown; }}, {});
    screen->Show({screen, [&] { ++shown; }}, {});
    RunFor(0.19f);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(screen->IsBusy());
    RunFor(0.02f);
    ASSERT_EQ(shown, 2);
    EXPECT_FALSE(screen->IsBusy());

    screen->Hide({screen, [&] { isHidden = true; }});
    RunFor(0.47f);
    EXPECT_FALSE(isHidden) << "the end starts once the cycle is over";
    EXPECT_TRUE(screen->IsBusy());
    RunFor(0.04f);
    EXPECT_TRUE(isHidden);
    EXPECT_FALSE(screen->GetGameObject()->IsActiveSelf());
}

class FrozenScreens : public EngineTest {
protected:
    FrozenScreens()
        : EngineTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              platform.drawsEveryFrame = false;
          }) {}

    /// A camera that sees a red square in the middle of the screen.
    static std::pair<Ref<Camera>, Ref<MeshRenderer>> RedSquare() {
        const Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(Screen::Height() / 2.0f);
        const Ref<MeshRenderer> square = GameObject::Create()->AddComponent<MeshRenderer>();
        square->SetSharedMesh(Resources::Load<Mesh>("Meshes/Quad"));
        square->SetSharedMaterial(Material::Default());
        square->SetColor(Color::Red);
        square->GetTransform()->SetLocalScale({100, 100, 1});
        return {camera, square};
    }

    /// The colour in the middle of the screen, as hex.
    static std::string Middle() {
        const Image shot = Screen::Capture();
        return Color(shot.GetPixel(shot.Width() / 2, shot.Height() / 2)).ToHex();
    }
};

// A frame-holding screen that stops the cameras keeps the last frame drawn on the screen while nothing draws, though
// every frame begins with a clear; once gone, the scene is drawn live again.
TEST_F(FrozenScreens, AScreenThatStopsTheCamerasKeepsTheLastFrame) {
    Platform::Current().drawsEveryFrame = true;
    const auto [camera, square] = RedSquare();
    const CameraClearFlags clearFlags = camera->ClearFlags();

    const Ref<ScreenBufferLoadingScreen> screen = Make<ScreenBufferLoadingScreen>("{ScreenBufferLoadingScreen: {}}");
    EXPECT_FALSE(screen->GetGameObject()->GetComponent<Camera>());
    bool isShown = false;
    screen->Show({screen, [&] { isShown = true; }}, {});
    square->SetColor(Color::Blue);
    Step(2);
    ASSERT_TRUE(isShown);
    EXPECT_FALSE(camera->IsEnabled());
    square->SetColor(Color::Green);
    Step(3);
    EXPECT_EQ(Middle(), "0000FFFF") << "the frame drawn last";

    screen->Hide({});
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(camera->ClearFlags(), clearFlags);
    Step();
    EXPECT_EQ(Middle(), "00FF00FF");

    screen->Show({}, {});
    Step(2);
    Destroy(screen->GetGameObject());
    Step();
    EXPECT_FALSE(RenderSystem::Current().IsScreenHeld()) << "a screen that is gone holds nothing";
}

// A frame-holding screen shows the frame drawn as it came until it goes, whatever changes beneath it. Asked to go
// within the frame before it has come, it lets its own camera go first and comes a frame later.
TEST_F(FrozenScreens, AScreenOfItsOwnTextureHoldsTheFrameItCameOn) {
    const auto [camera, square] = RedSquare();

    const Ref<ScreenBufferLoadingScreen> screen = Make<ScreenBufferLoadingScreen>(
        "{ScreenBufferLoadingScreen: {m_Mode: RENDER_TEXTURE, m_DestroyOnHidden: true}}");
    const Ref<Camera> own = screen->GetGameObject()->GetComponent<Camera>();
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->IsEnabled());
    bool isShown = false;
    screen->Show({screen, [&] { isShown = true; }}, {});
    EXPECT_TRUE(screen->IsBusy());
    EXPECT_EQ(Middle(), "FF0000FF");
    Step(2);
    EXPECT_TRUE(isShown);
    square->SetColor(Color::Green);
    EXPECT_EQ(Middle(), "FF0000FF");

    screen->Hide({});
    EXPECT_EQ(Middle(), "00FF00FF");
    Step();
    EXPECT_TRUE(screen && screen->GetGameObject()->IsActiveSelf()) << "it stays for the next time";

    isShown = false;
    screen->Show({screen, [&] { isShown = true; }}, {});
    screen->Hide({});
    EXPECT_FALSE(own->IsEnabled());
    EXPECT_FALSE(isShown);
    Step(2);
    EXPECT_TRUE(isShown);
    EXPECT_FALSE(own->IsEnabled());
}

}  // namespace
