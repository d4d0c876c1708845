/*
 * Checks cameras, materials, shaders, images and drawn pixels. Tests on the plain fixture read
 * visibility and coordinates without drawing, while those on the drawing fixture render offscreen
 * and compare single pixels of a capture. Both use a camera scaled so that one world unit is one
 * pixel, which lets expected positions be worked out by hand. Colours are mostly pure, so
 * multiplying two of them gives an exact result.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/HalvedDecode.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"

namespace Engine {

// GoogleTest finds this through the namespace of Color32, so it has to stand in Engine itself.
// Inside the unnamed namespace it would not be found.
void PrintTo(Color32 color, std::ostream* stream) {
    *stream << Color(color).ToHex();
}

namespace {

constexpr Color32 BLACK{0, 0, 0}, WHITE{255, 255, 255}, RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};

class VisibilityLog final : public Component {
public:
    std::string reports;
    Action<> onVisible;

private:
    void OnBecameVisible() override {
        // Noted before the handler runs, as the handler may destroy this very component.
        reports += '+';
        onVisible();
    }
    void OnBecameInvisible() override { reports += '-'; }
};

/// One world unit is one pixel, with the origin in the middle of the screen.
class RenderTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    static Ref<Camera> AddCamera() {
        const Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -10});
        // The size is half the visible height, so half the screen's height makes one unit one
        // pixel.
        camera->SetOrthographicSize(Screen::Height() / 2.0f);
        return camera;
    }

    static Ref<MeshRenderer> AddSquare(Vector3 position, float side, Color color = Color::White) {
        const Ref<MeshRenderer> square = GameObject::Create()->AddComponent<MeshRenderer>();
        square->SetSharedMesh(Resources::Load<Mesh>("Meshes/Quad"));
        // The default material is shared. A test that changes a square's look goes through
        // GetMaterial, which gives that square its own copy.
        square->SetSharedMaterial(Material::Default());
        square->SetColor(color);
        square->GetTransform()->SetPosition(position);
        square->GetTransform()->SetLocalScale({side, side, 1});
        return square;
    }
};

class DrawingTest : public RenderTest {
protected:
    DrawingTest()
        : RenderTest([](Platform& platform) {
              platform.display = DisplayMode::Offscreen;
              // Frames are not drawn on their own, so a test has to ask for a picture.
              platform.drawsEveryFrame = false;
          }) {}

    // Counts from the middle of the image, with x to the right and y upwards, to match world
    // positions.
    static Color32 At(const Image& image, int x, int y) {
        return image.GetPixel(image.Width() / 2 + x, image.Height() / 2 + y);
    }
};

TEST_F(RenderTest, VisibilityIsReportedWithNothingDrawn) {
    const Ref<Camera> camera = AddCamera();
    // The screen ends 480 above the middle. A square of side 10 at 486 starts at 481, just
    // outside, and at 484 it starts at 479, just inside.
    const Ref<MeshRenderer> square = AddSquare({0, 486, 0}, 10);
    const Ref<VisibilityLog> log = square->GetGameObject()->AddComponent<VisibilityLog>();
    Step();
    EXPECT_EQ(log->reports, "");

    square->GetTransform()->SetPosition({0, 484, 0});
    // Two steps give a single plus, since only a change of visibility is reported.
    Step(2);
    EXPECT_EQ(log->reports, "+");
    camera->SetCullingMask(LayerMask::OfLayer(5));
    Step();
    EXPECT_EQ(log->reports, "+-");
    square->GetGameObject()->SetLayer(5);
    Step();
    square->GetGameObject()->SetActive(false);
    // Deactivating reports the loss at once, without another step.
    EXPECT_EQ(log->reports, "+-+-");
}

TEST_F(RenderTest, AListenerMayDestroyRenderersThatHaveNotHeardYet) {
    AddCamera();
    const Ref<GameObject> first = AddSquare({}, 10)->GetGameObject();
    const Ref<GameObject> second = AddSquare({}, 10)->GetGameObject();
    const Ref<MeshRenderer> third = AddSquare({}, 10);
    first->AddComponent<VisibilityLog>()->onVisible = {first, [=] {
                                                           // The second square is destroyed while visibility is
                                                           // being reported, and then the listener's own
                                                           // object. The walk over the renderers must survive
                                                           // both and still reach the third.
                                                           DestroyImmediate(second);
                                                           DestroyImmediate(first);
                                                       }};
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(third->IsVisible());
}

TEST_F(RenderTest, ScreenAndWorldPointsConvertThroughBarsAndTurns) {
    const Ref<Camera> camera = AddCamera();
    camera->SetOrthographicSize(20);
    camera->SetRect({0, 0.25f, 1, 0.5f});
    camera->GetTransform()->SetAngle(90);

    // The camera's rectangle covers pixels 240 to 720 in height, so y = 720 is its upper edge, 20
    // units above its centre. The quarter turn carries that point to (-20, 0), and a depth of 10
    // from z = -10 gives z = 0.
    const Vector3 top = camera->ScreenToWorldPoint({270, 720, 10});
    EXPECT_LT(glm::distance(top, Vector3(-20, 0, 0)), 0.001f);
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint(top), Vector3(270, 720, 10)), 0.001f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 480);
}

TEST_F(RenderTest, AnOwnMaterialIsCopiedOnceAndCanBePutBackAfterASwap) {
    const Ref<MeshRenderer> square = AddSquare({}, 1);
    const Ref<Material> own = square->GetMaterial();
    own->SetColor(Color::Red);
    EXPECT_EQ(Material::Default()->GetColor(), Color::White);

    square->SetSharedMaterial(Resources::Load<Material>("Materials/Engine/Additive"));
    square->SetSharedMaterial(own);
    // Putting the copy back must not make another: the renderer recognises its own material.
    EXPECT_EQ(square->GetMaterial(), own);
    own->SetShader(Shader::Find("Engine/Color"));
    // The colour outlives the change of shader, while a texture property that the new shader lacks
    // is gone.
    EXPECT_EQ(own->GetColor(), Color::Red);
    EXPECT_FALSE(own->HasProperty("_MainTex"));

    Destroy(square);
    Step();
    // The copy belongs to its renderer and goes with it.
    EXPECT_FALSE(own);
}

TEST(ShaderSourceTest, DeclarationsAreReadAndFaultsNameTheirLine) {
    // Stands in for files: "Loop" includes itself without end, "Tint" declares one property, and
    // other names are not found.
    const auto include = [](const std::string& path) -> std::optional<std::string> {
        if (path == "Loop") return "#include \"Loop\"";
        return path == "Tint" ? std::optional("uniform vec4 _Tint = vec4(0.5);") : std::nullopt;
    };
    const ShaderSource source = ShaderSource::Parse(
        "#pragma name A b/C  // note\n#include \"Tint\"\nuniform float _Ratio = -2.5;\nuniform vec2 _At = vec2(1, 2);",
        include);
    EXPECT_EQ(source.name, "A b/C");
    // A single number in vec4 fills all four components, while vec2 below leaves the last two at
    // zero.
    EXPECT_EQ(source.FindProperty("_Tint")->defaultValue, Vector4(0.5f));
    EXPECT_EQ(source.FindProperty("_Ratio")->defaultValue.x, -2.5f);
    EXPECT_EQ(source.FindProperty("_At")->defaultValue, Vector4(1, 2, 0, 0));

    for (const char* text :
         {"\n#pragma blend lightly", "\nuniform mat4 _M;", "\n#include \"X\"", "\n#include \"Loop\""}) {
        EXPECT_THAT([&] { ShaderSource::Parse(text, include); },
                    testing::ThrowsMessage<FormatException>(testing::StartsWith("line 2")));
    }
}

TEST(ImageTest, APngComesBackTheSameWayUpAndADamagedOneNotAtAll) {
    Image image(3, 2, BLUE);
    // One odd pixel in a corner reveals a flip in either direction, and its alpha of 4 shows
    // whether colours survive when nearly transparent.
    image.SetPixel(2, 0, {1, 2, 3, 4});
    const std::string png = image.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Image::Decode(png)->Pixels(), image.Pixels()));
    // The signature and header chunk of a PNG take 33 bytes, so 40 bytes hold the size but no
    // complete image data.
    EXPECT_FALSE(Image::Decode(png.substr(0, 40)));
}

TEST(ImageTest, AHalvedDecodeIsTheDecodeHalvedAtEverySizeAndADamagedOneIsNothing) {
    // Even, odd and very narrow sizes: 7 x 5 becomes 3 x 2, dropping the remainder, and a width of
    // 1 stays 1.
    for (const auto& [width, height] : {std::pair{8, 6}, {7, 5}, {2, 9}, {1, 4}}) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Neighbouring pixels differ strongly, so a wrong average shows. At x = 3, y = 2
                // the value is 111 + 182 = 293, which wraps to 37.
                const auto at = static_cast<std::uint8_t>((x * 37 + y * 91) % 256);
                image.SetPixel(x, y, {at, static_cast<std::uint8_t>(255 - at), static_cast<std::uint8_t>(x * 20), at});
            }
        }
        const std::string png = image.EncodePng();
        const std::optional<Image> half = DecodeHalved(png);
        ASSERT_TRUE(half) << width << " x " << height;
        EXPECT_EQ(Vector2Int(half->Width(), half->Height()), Vector2Int(std::max(width / 2, 1), height / 2));
        EXPECT_TRUE(std::ranges::equal(half->Pixels(), image.Halved().Pixels())) << width << " x " << height;
        // A PNG closes with a chunk of 12 bytes, so cutting 20 also damages the chunk before it. A
        // decoder that kept the rows read so far would fail here.
        EXPECT_FALSE(DecodeHalved(png.substr(0, png.size() - 20))) << width << " x " << height;
    }
}

TEST_F(DrawingTest, OrderIsSortingOrderThenDepthThenAge) {
    AddCamera();
    // Drawn on top of white and green because it is nearest to the camera, although it is the
    // oldest.
    AddSquare({0, 0, -1}, 20, RED);
    AddSquare({0, 0, 0}, 60, WHITE);
    // At the same depth as white, so its later creation puts it on top.
    AddSquare({0, 0, 0}, 40, GREEN);
    // The farthest of the four in the middle, yet its sorting order outranks depth.
    AddSquare({0, 0, 5}, 10, BLUE)->SetSortingOrder(1);
    AddSquare({100, 0, 990}, 10, RED);  // exactly on the far plane
    AddSquare({200, 0, -11}, 10, RED);  // behind the camera

    const Image shot = Screen::Capture();
    // The squares reach 5, 10, 20 and 30 from the middle, and each x falls in the ring where only
    // the expected one shows.
    const std::pair<int, Color32> expected[] = {{0, BLUE},   {7, RED},   {15, GREEN},
                                                {25, WHITE}, {100, RED}, {200, BLACK}};
    for (const auto& [x, color] : expected) EXPECT_EQ(At(shot, x, 0), color) << x;
}

TEST_F(DrawingTest, ACaptureTakenOnAnUndrawnFrameShowsInALaterScreenshot) {
    const Owned<RenderTexture> frozen = Create<RenderTexture>(54, 96);
    const Ref<Camera> camera = AddCamera();
    const Ref<MeshRenderer> square = AddSquare({0, 300, 0}, 100, WHITE);
    camera->SetTargetTexture(frozen);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    const Owned<Material> tint = Create<Material>(Shader::Find("Engine/Opaque"));
    tint->SetColor(Color::Green);
    // Source and target are the same texture, and the result must still be the old picture
    // multiplied by green.
    Graphics::Blit(*frozen, frozen.Get(), tint.Get());
    Step(3);

    // The square now fills the whole screen, so green at height 300 can only come from its old
    // place stored in the texture.
    square->GetTransform()->SetPosition({});
    square->GetTransform()->SetLocalScale({Screen::Size(), 1});
    square->GetMaterial()->SetMainTexture(frozen);
    const Image shot = Screen::Capture();
    EXPECT_EQ(At(shot, 0, 300), GREEN);
    EXPECT_EQ(At(shot, 0, -300), BLACK);
}

TEST_F(DrawingTest, AnImageHookFiltersItsCameraAndAFreedTextureIsWhite) {
    const Owned<Material> filter = Create<Material>(Shader::Find("Engine/Opaque"));
    filter->SetColor(Color::Blue);
    const Ref<Camera> camera = AddCamera();
    camera->RenderImage.Add(camera, [&](RenderTexture& source, RenderTexture* destination) {
        Graphics::Blit(source, destination, filter.Get());
    });
    // The texture's owner is a temporary and frees it at the end of this statement. Red times the
    // blue filter would give black, so the blue pixel shows that the missing texture counts as
    // white.
    AddSquare({}, 10)->GetMaterial()->SetMainTexture(Create<Texture>(Image(1, 1, RED)));
    EXPECT_EQ(At(Screen::Capture(), 0, 0), BLUE);
}

TEST_F(DrawingTest, ALineShowsAHardEdgeBetweenItsPoints) {
    AddCamera();
    const Ref<LineRenderer> line = GameObject::Create()->AddComponent<LineRenderer>();
    line->SetPositions(std::array{Vector3(0, 0, 0), Vector3(100, 0, 0)});
    line->SetWidthMultiplier(20);
    line->SetCapVertices(5);
    // Stepped keys do not blend. Red holds up to 0.3 of the 100 units, so x = 28 is red and x = 31
    // already green.
    line->SetColorGradient({.colorKeys = {{RED, 0.3f}, {GREEN, 1}}, .isStepped = true});

    const Image shot = Screen::Capture();
    EXPECT_EQ(At(shot, 28, 8), RED);
    EXPECT_EQ(At(shot, 31, -8), GREEN);
    EXPECT_EQ(At(shot, 107, 0), GREEN);
    // The cap is a half circle of radius 10 around x = 100. (107, 0) lies inside it, while (108,
    // 8) is about 11.3 away and outside.
    EXPECT_EQ(At(shot, 108, 8), BLACK);
}

TEST_F(DrawingTest, TextSurvivesMoreGlyphsThanTheAtlasHolds) {
    AddCamera();
    const Ref<TextMesh> letter = GameObject::Create()->AddComponent<TextMesh>();
    letter->SetText("I");
    letter->SetCharacterSize(200);
    std::string crowd;
    // Builds the UTF-8 bytes of 900 different characters, from U+5000 upwards. The index gives its
    // upper bits to the second byte and its lower six to the third.
    for (int i = 0; i < 900; ++i) crowd += {'\xE5', char(0x80 + i / 64), char(0x80 + i % 64)};
    const Ref<TextMesh> flood = GameObject::Create()->AddComponent<TextMesh>();
    flood->SetText(crowd);
    flood->GetTransform()->SetPosition({0, 300, 0});

    const Image shot = Screen::Capture();
    // The letter must still show its own glyph after the flood: a white stem in the middle and
    // nothing 25 pixels beside it.
    EXPECT_EQ(At(shot, 0, 0), WHITE);
    EXPECT_EQ(At(shot, 25, 0), BLACK);
}

TEST_F(DrawingTest, AnAuthoredMaterialRepeatsItsTextureWithoutChangingItForOthers) {
    AddCamera();
    const Ref<MeshRenderer> ground = Make<MeshRenderer>(R"(
MeshRenderer:
  mesh: {quad: [200, 20]}
  material: {shader: Engine/Opaque, repeat: [_MainTex], tiling: [2, 1], properties: {_Color: "#00ffff"}}
)");
    Image stripes(2, 1, WHITE);
    stripes.SetPixel(0, 0, BLUE);
    const Owned<Texture> texture = Create<Texture>(stripes);
    // Without smoothing the two texels keep a hard edge, so the pixels below have exact colours.
    texture->SetFilterMode(FilterMode::Point);
    ground->GetMaterial()->SetMainTexture(texture);

    const Image shot = Screen::Capture();
    // Two repeats over 200 pixels give stripes 50 wide, blue from 0 to 50 and white from 50 to
    // 100. Times cyan, blue stays blue and white turns cyan.
    EXPECT_EQ(At(shot, 25, 0), BLUE);
    EXPECT_EQ(At(shot, 75, 0), Color32::From(Color::Cyan));
    // Repeating is set on the material alone, so others that use the texture still see it clamped.
    EXPECT_EQ(texture->WrapMode(), TextureWrapMode::Clamp);
}

TEST_F(DrawingTest, ASpriteIsTintedByItsRendererAndItsMaterialAlike) {
    AddCamera();
    const Ref<MeshRenderer> square = AddSquare({}, 10, Color(1, 1, 0, 1));
    square->GetMaterial()->SetColor(Color::Magenta);
    // Yellow times magenta leaves only red, which needs both tints to apply.
    EXPECT_EQ(At(Screen::Capture(), 0, 0), RED);
}

TEST_F(DrawingTest, EveryVariantOfEveryShaderCompiles) {
    for (const Ref<Shader>& shader : Resources::LoadAll<Shader>("Shaders")) {
        if (shader->ResourcePath().find("/Include/") != std::string::npos) continue;
        // Two shaders of the same name would fail here, as the lookup can return only one of them.
        EXPECT_EQ(Shader::Find(shader->Name()), shader) << shader->ResourcePath();
        const std::vector<std::string>& keywords = shader->Source().keywords;
        // Each bit of the mask stands for one keyword. With three keywords the mask runs from 0 to
        // 7, and 5 enables the first and the third. This needs fewer than 32 keywords, and each
        // one more doubles the work.
        for (unsigned mask = 0; mask < 1u << keywords.size(); ++mask) {
            std::vector<std::string> enabled;
            for (std::size_t i = 0; i < keywords.size(); ++i) {
                if (mask >> i & 1) enabled.push_back(keywords[i]);
            }
            EXPECT_TRUE(shader->Variant(enabled)) << shader->Name();
        }
    }
}

}  // namespace
}  // namespace Engine
