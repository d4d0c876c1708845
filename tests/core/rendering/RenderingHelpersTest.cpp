/*
 * Tests the small helpers around drawing: visibility events, pictures of a camera, forced
 * orientation, the frame rate display, texture tiling and shader replacement. Each test describes
 * its objects as text, lets frames or seconds pass so that the components can act, and then reads
 * the outcome from the material, the screen or the disk. The fixture picks an offscreen display,
 * so frames are drawn without a window.
 */
#include "core/rendering/ImageManager.h"
#include "core/rendering/OrientationSetup.h"
#include "core/rendering/RendererRatioToUV.h"
#include "core/rendering/ShaderSwitcher.h"
#include "core/rendering/ShowFPS.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenRotation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/cameras/VisibilityUpdater.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class RenderingHelpersTest : public EngineTest {
protected:
    RenderingHelpersTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}
};

TEST_F(RenderingHelpersTest, VisibilityIsRelayed) {
    CameraManager::Instance();
    const auto relay =
        Make<VisibilityUpdater>("{TavixSprite: {m_AtlasData: Logos, m_CurrentSprite: Emblem}, VisibilityUpdater: {}}");
    std::string heard;
    relay->AddBecameVisible({relay, [&] { heard += "+"; }});
    relay->AddBecameInvisible({relay, [&] { heard += "-"; }});
    Step(2);
    relay->GetTransform()->SetPosition({5000, 0, 0});
    Step(2);
    // Each change is heard once, although two frames pass in either state.
    EXPECT_EQ(heard, "+-");
}

TEST_F(RenderingHelpersTest, ACamerasPictureSurvivesTheDisk) {
    const auto camera = Make<Camera>("Camera: {backgroundColor: '#ff0000'}");
    const Ref<Texture> picture = ImageManager::RenderToTexture(camera, {.textureWidth = 8, .textureHeight = 4});
    // The camera is given a target only for the shot and is left without one afterwards.
    EXPECT_FALSE(camera->TargetTexture());

    // Nothing has made the folder "new" beforehand; saving has to create it.
    ImageManager::SaveTextureToDisk(DataFolder() + "/new", "a.png", *picture);
    ImageManager::RenameFileFromDisk(DataFolder() + "/new", "a.png", DataFolder(), "b.png");
    EXPECT_FALSE(ImageManager::LoadTextureFromDisk(DataFolder() + "/new", "a.png"));
    const Owned<Texture> loaded = ImageManager::LoadTextureFromDisk(DataFolder(), "b.png");
    EXPECT_EQ(loaded->Size(), Vector2(8, 4));
    // In a picture of 8 by 4 the pixel (7, 3) is the last one, so a picture cut short or wrongly
    // sized would show here.
    EXPECT_EQ(loaded->Pixels().GetPixel(7, 3), Color32::From(Color::Red));
}

TEST_F(RenderingHelpersTest, AForcedOrientationIsReleasedAfterTwoSeconds) {
    Make("OrientationSetup: {m_AllowedOrientation: LandscapeBoth}");
    EXPECT_EQ(ScreenRotation::Current().shown, ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(ScreenRotation::Current().isAutomatic);
    // Just past the two seconds for which the orientation is held.
    RunFor(2.1f);
    EXPECT_TRUE(ScreenRotation::Current().isAutomatic);
}

TEST_F(RenderingHelpersTest, TheFrameRateIsDrawnOverEverything) {
    const auto counter = Make<ShowFPS>("{ShowFPS: {m_ShowFPS: true}, FPSDisplay: {}}");
    RunFor(0.6f);
    EXPECT_EQ(counter->OutputText(), "60.00 fps 60.00 avg fps");
    const Image screen = Screen::Capture();
    // The counter is the only object this test makes, so bright pixels are taken as its text.
    EXPECT_TRUE(std::ranges::any_of(screen.Pixels(), [](Color32 pixel) { return pixel.r > 200; }));
}

TEST_F(RenderingHelpersTest, ATextureTilesAlongTheLongerSideOfItsRenderer) {
    const std::pair<const char*, Vector2> cases[] = {
        {"[4, 2, 1]", {1.0f, 0.5f}}, {"[2, 4, 1]", {0.5f, 1.0f}}, {"[0, 0, 1]", {1.0f, 1.0f}}};
    for (const auto& [scale, tiling] : cases) {
        const auto object =
            Make(fmt::format("{{scale: {}, MeshRenderer: {{mesh: Meshes/Quad, material: Materials/Engine/Additive}}, "
                             "RendererRatioToUV: {{}}}}",
                             scale));
        // The longer side tiles once and the other by its share of it: a scale of 4 by 2 gives 1
        // and 2 / 4 = 0.5. A scale of zero gives 1 and 1 instead of dividing by zero.
        EXPECT_EQ(object->GetComponent<Renderer>()->GetMaterial()->MainTextureScale(), tiling) << scale;
    }
}

TEST_F(RenderingHelpersTest, AShaderSwitcherKeepsItsShaderAndColourAndAnEditorAidGoes) {
    const auto object = Make(
        "{MeshRenderer: {mesh: Meshes/Quad, material: Materials/Engine/Additive}, "
        "ShaderSwitcher: {m_OriginalShaderName: Engine/Additive, m_NewShaderName: Engine/Color, m_MainColor: "
        "'#ff0000'}}");
    Step();
    const Ref<Material> material = object->GetComponent<Renderer>()->SharedMaterial();
    EXPECT_EQ(material->GetShader(), Shader::Find("Engine/Color"));
    EXPECT_EQ(material->GetColor(), Color::Red);
    // The colour is applied again as frames pass, so a change made from outside lasts no longer
    // than the next step.
    material->SetColor(Color::White);
    Step();
    EXPECT_EQ(material->GetColor(), Color::Red);

    // The object is destroyed while it is being made, which leaves Make with an empty reference to
    // return.
    EXPECT_FALSE(Make("{name: Aid, EditorOnly: {}}"));
}

}  // namespace
