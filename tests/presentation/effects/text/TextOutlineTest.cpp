/*
 * Runs scenarios of a text's glow, judging it by the blue pixels of a screen capture, by the
 * colour of its quad's material, or by whether it goes on rendering. Each scene is written as a
 * description that Make builds, and a Step follows a change before its effect is looked at. The
 * glow is a picture apart from the text, so the two can differ until something renders it again.
 */
#include "engine/device/Screen.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "presentation/effects/text/TextOutline.h"
#include "support/EngineTest.h"
#include "ui/widgets/text/BlurredTextColorChanger.h"

using namespace Engine;

namespace {

class TextOutlineTest : public EngineTest {
protected:
    TextOutlineTest() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}

    static int CountGlowingPixels() {
        const Image image = Screen::Capture();
        int count = 0;
        for (int y = 0; y < image.Height(); ++y) {
            // A pixel counts when its blue passes its red by more than 50: red 10 needs a blue of
            // 61. White or grey letters have both alike and are left out.
            for (int x = 0; x < image.Width(); ++x) count += image.GetPixel(x, y).b > image.GetPixel(x, y).r + 50;
        }
        return count;
    }
};

TEST_F(TextOutlineTest, TheGlowShowsTheTextAsItWasLastRendered) {
    const auto text = Make<TextMesh>(R"(
children:
  Camera: {position: [0, 0, -100], Camera: {orthographicSize: 500}}
  Title:
    position: [10, 200]
    TextMesh: {text: VICTORY!, characterSize: 80}
    children: {Glow: {extends: Prefabs/Widgets/TextGlow}})");
    Step();
    EXPECT_GT(CountGlowingPixels(), 1000);
    EXPECT_EQ(text->GetTransform()->Position(), Vector3(10.0f, 200.0f, 0.0f));

    // The letters are gone after this, yet the blue pixels stay through a Step. The explicit
    // Render below then draws the empty text over the old picture.
    text->SetText("");
    Step();
    EXPECT_GT(CountGlowingPixels(), 1000);
    text->GetComponentInChildren<TextOutline>()->Render();
    EXPECT_EQ(CountGlowingPixels(), 0);
}

TEST_F(TextOutlineTest, AColourChangerKeepsTheGlowInTheTextsColourUntilItIsStopped) {
    const auto text = Make<TextMesh>(R"(
TextMesh: {text: GO, characterSize: 80}
BlurredTextColorChanger: {m_TextMesh: ., m_TextOutline: ./Glow}
children: {Glow: {extends: Prefabs/Widgets/TextGlow}})");
    const auto glow = text->GetTransform()->Find("Glow/Quad")->GetGameObject()->GetComponent<Renderer>();
    text->SetColor(Color::Red);
    Step();
    EXPECT_TRUE(glow->IsEnabled());  // rendered once when it woke
    EXPECT_EQ(glow->SharedMaterial()->GetColor(), Color::Red);

    // Once stopped, the changer no longer passes on the text's colour, so the quad stays red under
    // a green text.
    text->GetComponent<BlurredTextColorChanger>()->SetContinueUpdating(false);
    text->SetColor(Color::Green);
    Step();
    EXPECT_EQ(glow->SharedMaterial()->GetColor(), Color::Red);
}

// A camera with no quad to draw into is refused: it would otherwise draw the text over the screen in every frame.
TEST_F(TextOutlineTest, AGlowWithoutAQuadNeverDrawsItsCamera) {
    ExpectError("Cannot have an outline camera setup without a Renderer to render to!");
    const auto outline = Make<TextOutline>(R"(
TextMesh: {text: GO, characterSize: 80}
children:
  Glow:
    TextOutline: {m_OutlineCamera: ./Camera, m_RenderOnStart: true}
    children: {Camera: {position: [0, 0, -1], Camera: {}}})");
    Step();
    // Asked both before and after an explicit Render, so that neither the start nor a direct call
    // can switch drawing on.
    EXPECT_FALSE(outline->RenderOnUpdate());
    outline->Render();
    EXPECT_FALSE(outline->RenderOnUpdate());
}

}  // namespace
