/*
 * Checks how cameras are fitted to screen shapes, kept by name and followed by objects that scale
 * or move with the view. The fitting tests feed a screen size to a calculator, apply it to the GUI
 * camera and read back the viewport and view height. The later tests change the window, aspect or
 * orthographic size through the shared camera manager and then read transforms. Since those
 * objects react to the current view, a size set early in a test decides the numbers expected
 * further down.
 */
#include "presentation/cameras/CameraManager.h"

#include "core/touch/TouchManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "presentation/screenfit/ScaleToAspectRatio.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using CameraManagerTest = EngineTest;

// Between 3:4 and 9:19.5 the view stays 768 units wide and its height follows the screen: 768 *
// 1920 / 1080 = 1365.33. Beyond either limit the viewport shrinks instead. At 900x2600 the height
// stops at 768 * 19.5 / 9 = 1664 and fills 1950 of 2600 pixels, or 0.75; at 1920x1080 a 3:4
// picture is 810 pixels wide, or 0.421875.
TEST_F(CameraManagerTest, FitsEveryShapeInRangeAndPutsBarsBeyond) {
    const struct {
        Vector2 screen;
        Vector2 viewport;
        float height;
    } cases[] = {
        {{768, 1024}, {1, 1}, 1024},     {{1080, 1920}, {1, 1}, 1365.33f}, {{1080, 2340}, {1, 1}, 1664},
        {{900, 2600}, {1, 0.75f}, 1664}, {{1000, 1000}, {0.75f, 1}, 1400}, {{1920, 1080}, {0.421875f, 1}, 1400},
    };
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    for (const auto& each : cases) {
        // Wider than the widest shape, the camera keeps its own size.
        camera->SetOrthographicSize(700);
        // A fresh calculator and a reset size for each case keep one shape's result from leaking
        // into the next.
        CameraSizeCalculator calculator;
        calculator.CalculateAspect(each.screen);
        calculator.ApplyAspect(*camera);
        EXPECT_TRUE(Vectors::Approximately(camera->GetRect().Size(), each.viewport)) << each.screen.y;
        EXPECT_TRUE(Vectors::Approximately(camera->GetRect().Center(), Vector2(0.5f))) << each.screen.y;
        // The orthographic size is half the view's height, so the 700 set above reads as 1400
        // here.
        EXPECT_NEAR(2 * camera->OrthographicSize(), each.height, 0.01f);
    }
}

// Kept to the height, a shape in range keeps each camera's own size; a narrower one gets bars above and below and the
// height of the narrowest shape.
TEST_F(CameraManagerTest, AFitToTheHeightSizesOnlyTheNarrowerShapes) {
    // The shape limits match the heights expected above, but with HEIGHT the 1080x1920 case stays
    // at 1400 where the other test gets 1365.33.
    AddContent("Prefabs/Cameras/CameraAspect",
               "class: CameraAspect\nm_ScreenSizeTallest: [9, 19.5]\nm_ScreenSizeWidest: [3, 4]\nm_FitTo: HEIGHT");
    const struct {
        Vector2 screen;
        Vector2 viewport;
        float height;
    } cases[] = {{{1080, 1920}, {1, 1}, 1400}, {{1920, 1080}, {0.421875f, 1}, 1400}, {{900, 2600}, {1, 0.75f}, 1664}};
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    for (const auto& each : cases) {
        camera->SetOrthographicSize(700);
        CameraSizeCalculator calculator;
        calculator.CalculateAspect(each.screen);
        calculator.ApplyAspect(*camera);
        EXPECT_TRUE(Vectors::Approximately(camera->GetRect().Size(), each.viewport)) << each.screen.y;
        EXPECT_NEAR(2 * camera->OrthographicSize(), each.height, 0.01f) << each.screen.y;
    }
}

// A tall window resized to a wide one gets the view a wide window starts with, not the tall one's size; a camera
// registered without the fit keeps its own view.
TEST_F(CameraManagerTest, AResizedWindowIsFittedAsIfItStartedInThatShape) {
    const auto manager = CameraManager::Instance();
    const auto own = Make<Camera>("Camera: {enabled: false, orthographicSize: 50}");
    manager->RegisterCamera("OwnCamera", own, false);
    // Coming back to the first shape shows that the fit does not build on the size left by the
    // wide window.
    for (const Vector2Int& window : {Vector2Int(540, 960), Vector2Int(1920, 1080), Vector2Int(540, 960)}) {
        Window::Current().ResizeOffscreen(window);
        const float height = window.x < window.y ? 1365.33f : 1024;
        EXPECT_NEAR(2 * manager->GUICamera()->OrthographicSize(), height, 0.01f) << window.x;
        EXPECT_NEAR(2 * manager->MainCamera()->OrthographicSize(), height, 0.01f) << window.x;
        EXPECT_EQ(own->OrthographicSize(), 50);
    }
}

// A window resized to another shape changes the size of the view, and the fit follows without adding its offset twice.
TEST_F(CameraManagerTest, FitsToTheShapeAgainWhenTheViewChangesSize) {
    // The offset is added to the starting y of -300, giving -294 for 3:4 and -330 for 9:16. The
    // 9:16 shape comes twice in a row because an offset added to the current position would give
    // -360 the second time.
    const auto fitted = Make(
                            "{position: [10, -300], ScaleToAspectRatio: {m_RefreshTiming: AWAKE, m_ScaleInfo: "
                            "[{ScreenSize: [3, 4], Scale: 3, PositionOffset: [0, 6, 0]}, "
                            "{ScreenSize: [9, 16], Scale: 2, PositionOffset: [0, -30, 0]}]}}")
                            ->GetTransform();
    const Ref<Camera> main = CameraManager::Instance()->MainCamera();
    const struct {
        float aspect;
        float scale;
        float y;
    } shapes[] = {{0.75f, 3, -294}, {9.0f / 16, 2, -330}, {9.0f / 16, 2, -330}, {0.75f, 3, -294}};
    for (const auto& shape : shapes) {
        main->SetAspect(shape.aspect);
        // The aspect must be set before the event is raised, as the handlers pick their entry by
        // the shape they find then.
        CameraManager::OnOrthograpicCameraSizeChanged().Raise();
        EXPECT_EQ(fitted->LocalScale(), Vector3(shape.scale, shape.scale, 1)) << shape.aspect;
        EXPECT_FLOAT_EQ(fitted->LocalPosition().y, shape.y) << shape.aspect;
    }
}

TEST_F(CameraManagerTest, KeepsARegistryOfCameras) {
    const auto hub = Make<Camera>("ManagedCamera: {m_CameraName: HubCamera}");
    const auto manager = CameraManager::Instance();
    Step();
    EXPECT_TRUE(TouchManager::Instance()->HasCamera(manager->GUICamera()));

    ExpectError("Camera with this name already exists!");
    // The duplicate name is reported and the first entry stays. Had the main camera replaced it,
    // the next call would have spared that camera and not the hub.
    manager->RegisterCamera("HubCamera", manager->MainCamera(), true);
    manager->SetAllCamerasEnabled(false, {"HubCamera"});
    EXPECT_THAT(Camera::AllCameras(), testing::ElementsAre(hub));

    // Destroying the object also removes its entry, so a lookup by name throws instead of
    // returning a dead camera.
    DestroyImmediate(hub->GetGameObject());
    EXPECT_THROW(manager->Item("HubCamera"), KeyNotFound);
}

TEST_F(CameraManagerTest, ObjectsFollowTheSizeAndShapeOfTheView) {
    const auto place = [&](const std::string& fit) {
        return Make("{position: [10, -300], " + fit + "}")->GetTransform();
    };
    const auto absolute = place("RepositionToResizeCam: {m_DefaultSize: [768, 1000], m_UseAbsolutePosition: true}");
    const auto relative = place("RepositionToResizeCam: {m_DefaultSize: [768, 1000], m_RepositionAxis: Y_ONLY}");
    // A size of 1000 is a view 2000 high, twice the default 1000. The absolute object moves by the
    // change in half height, -300 - (1000 - 500) = -800, while the relative one scales its own y,
    // -300 * 2 = -600, and keeps x under Y_ONLY.
    CameraManager::Instance()->ChangeOrthographicSize(1000);
    EXPECT_EQ(absolute->LocalPosition().y, -800);
    EXPECT_EQ(relative->LocalPosition(), Vector3(10, -600, 0));
    CameraManager::Instance()->ChangeOrthographicSize(400);
    EXPECT_EQ(absolute->LocalPosition().y, -200);
    // The larger view is put back because the cover at the end is measured against it: 2200 is 1.1
    // times its height of 2000.
    CameraManager::Instance()->ChangeOrthographicSize(1000);

    const auto scaled = place(
        "ScaleToAspectRatio: {m_RefreshTiming: AWAKE, m_ScaleInfo: "
        "[{ScreenSize: [3, 4], Scale: 3}, {ScreenSize: [9, 15], Scale: 2}, {ScreenSize: [9, 20]}]}");
    EXPECT_EQ(scaled->LocalScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(place("ScaleToResolution: {m_ScaleType: WIDTH_ONLY}")->LocalScale().x, 2.37f, 0.01f);
    // Away from its anchor by the view's half height, or by one unit where the camera is not orthographic.
    for (const bool orthographic : {true, false}) {
        const auto anchored = place(fmt::format(
            "Camera: {{enabled: false, orthographic: {}}}, ScaleToResolution: {{m_Anchor: LEFT, m_CameraToUse: .}}",
            orthographic));
        // The shift is the growth in scale, 2.37 - 1, times the half height: 10 + 5 * 1.37 =
        // 16.85, or 11.37 with one unit.
        EXPECT_NEAR(anchored->LocalPosition().x, 10 + (orthographic ? 5 : 1) * 1.37f, 0.01f) << orthographic;
    }
    const auto banded = place(
        "ScaleByDeviceScreenSize: {m_ScreenSizeData: [{m_ScreenSizeLowerThan: 2, m_ScaleRatio: 3}, "
        "{m_ScreenSizeLowerThan: 9, m_ScaleRatio: 2}, {m_ScreenSizeLowerThan: 99, m_ScaleRatio: 4}]}");
    // A size under 9 is also under 99, so the scale of 2 shows that the smaller fitting limit
    // wins.
    EXPECT_EQ(banded->LocalScale(), Vector3(2, 2, 1));

    // A flat quad on the road takes the shape of its picture, here one a little taller than wide.
    const auto quad = place(
        "scale: [4, 1, 4], MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Additive}, "
        "ScaleToRatio: {}");
    quad->GetComponent<MeshRenderer>()->SharedMaterial()->SetMainTexture(
        Resources::Load<Texture>("Textures/Masks/BackupWindow"));

    const auto cover = place("ScaleFillCamera: {}");
    Step();
    EXPECT_FLOAT_EQ(cover->LocalScale().y, 2200);
    EXPECT_EQ(cover->Position(), Vector3(0, 0, -25));
    // The height is kept and the width follows the picture's 196 by 200, giving x = 3.92.
    EXPECT_EQ(quad->LocalScale(), Vector3(4.0f * 196 / 200, 1, 4));
}

}  // namespace
