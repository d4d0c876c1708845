/*
 * Checks how text is broken into lines, measured, coloured and given its glyphs. Most cases
 * compare widths with each other instead of with fixed numbers, so they don't depend on the
 * measures of a particular font. The last test carries the same widths over to a mesh in the
 * scene.
 */
#include "engine/text/TextLayout.h"

#include "engine/scene/Transform.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TextLayoutTest = EngineTest;

float WidthOf(std::string_view text) {
    return TextLayout(text, {}).Size().x;
}

// A line tells only the byte offset where it starts, so each is first taken as the whole rest of
// the text and cut when the next one begins. For "hold to steer" with offsets 0 and 8, the first
// keeps 13 - (13 - 8) = 8 bytes.
std::vector<std::string> LinesOf(const std::string& text, float width) {
    const TextLayout layout(text, {.wrapWidth = width});
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.Lines()) {
        if (!lines.empty()) lines.back().resize(lines.back().size() - (text.size() - line.offset));
        lines.push_back(text.substr(line.offset));
    }
    return lines;
}

// The space at a break stays with its line but needs no room, a zero-width space allows a break
// inside a word, and a Chinese full stop may not begin a line, so it takes the character before it
// along.
TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows) {
    const struct {
        std::string text;
        std::string widestLine;
        std::vector<std::string> lines;
    } cases[] = {
        {"hold to steer", "hold to steer", {"hold to steer"}},
        {"hold to steer", "hold to", {"hold to ", "steer"}},
        {"one\n\ntwo\n", "one two", {"one\n", "\n", "two\n", ""}},
        {"nnnnn", "nn", {"nn", "nn", "n"}},
        {"nn\u200Bnnn", "nnnn", {"nn\u200B", "nnn"}},
        {"开始游戏。", "开始游戏", {"开始游", "戏。"}},
        {"ab", "", {"a", "b"}},
    };
    for (const auto& each : cases) EXPECT_EQ(LinesOf(each.text, WidthOf(each.widestLine)), each.lines) << each.text;
}

TEST_F(TextLayoutTest, TagsTakeNoRoomAndWhatIsNoTagIsShown) {
    EXPECT_EQ(WidthOf("<b><color=#ff0000>x</color></b></i>"), WidthOf("x"));
    EXPECT_FLOAT_EQ(WidthOf("<size=50%>x</size>"), WidthOf("x") / 2);
    // Unknown tags and bad colour values stay as text, so all 20 characters count.
    EXPECT_EQ(TextLayout("1 < 2 <x> <color=no>", {}).Characters().size(), 20u);
    EXPECT_EQ(TextLayout("<b>", {.isRichText = false}).Characters().size(), 3u);
    EXPECT_EQ(TextLayout("a\xE4\xB8", {}).Characters().back().code, U'\uFFFD');

    const TextLayout layout("<color=red>a<color=#00f>b</color>c</color>d", {});
    // Tags yield no characters, so the indices count only a, b, c and d. Closing the inner colour
    // returns to the outer one, and d has none.
    EXPECT_EQ(layout.Characters()[1].color, Color::Blue);
    EXPECT_EQ(layout.Characters()[2].color, Color::Red);
    EXPECT_FALSE(layout.Characters()[3].color);
}

TEST_F(TextLayoutTest, TheFallbackFontFillsInAndPairsAreKerned) {
    const TextLayout layout("Z车", {});
    // Glyph index 0 stands for a missing character.
    EXPECT_NE(layout.Characters()[1].glyph->index, 0u);
    EXPECT_NE(layout.Characters()[1].glyph->face, layout.Characters()[0].glyph->face);
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V"));
}

TEST_F(TextLayoutTest, AMeshHasItsBoundsAtOnceAndNoneWhileInactive) {
    const Ref<GameObject> object = GameObject::Create();
    object->GetTransform()->SetLocalScale({2, 2, 1});
    const Ref<TextMesh> text = object->AddComponent<TextMesh>();
    text->SetAnchor(TextAnchor::UpperLeft);
    text->SetText("a a");
    // The bounds are in world units, hence the factor 2 for the object's scale, and are right
    // without a frame in between.
    EXPECT_FLOAT_EQ(text->GetBounds().Max().x, 2 * (2 * WidthOf("a") + WidthOf(" ")));
    EXPECT_FLOAT_EQ(text->GetBounds().Max().y, 0);

    object->SetActive(false);
    EXPECT_EQ(text->GetBounds().Size(), Vector3(0));
}

}  // namespace
}  // namespace Engine
