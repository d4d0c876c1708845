#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"
#include "ui/widgets/text/TextArea.h"

using namespace Engine;

namespace {

/// An area 300 wide with lines 50 apart, and two inline icons.
class TextAreas : public EngineTest {
protected:
    TextAreas() {
        AddContent("Test/Word", "TextMesh: {anchor: MiddleLeft, characterSize: 30}");
        AddContent("Test/BoldWord", "TextMesh: {anchor: MiddleLeft, characterSize: 30, fontStyle: Bold}");
    }

    Ref<TextArea> MakeArea(const std::string& text, const std::string& settings = "", float scale = 1) {
        return Make<TextArea>(fmt::format(R"(
scale: {}
BoxCollider: {{size: [10, 10, 1]}}
TextArea:
  defaultText: "{}"
  m_NormalTextPrefab: Test/Word
  m_BoldTextPrefab: Test/BoldWord
  m_TextBounds: ./Bounds
  m_TextObjects: [./Star, ./Coin]
  boldTextOffset: [4, 0, 0]
  {}
children:
  Bounds: {{BoxCollider: {{size: [300, 50, 1], enabled: false}}}}
  Star: {{TavixSprite: {{m_AtlasData: Interface, m_CurrentSprite: Icon_Gem}}, scale: 0.3}}
  Coin: {{TavixSprite: {{m_AtlasData: Interface, m_CurrentSprite: Coin}}, scale: 0.3}}
)",
                                          scale, text, settings));
    }

    /// Each word's text and its line's name.
    static std::vector<std::string> Words(const TextArea& area) {
        std::vector<std::string> words;
        for (const Ref<GameObject>& word : area.TextMeshes()) {
            words.push_back(word->GetTransform()->Parent()->GetGameObject()->Name() + ":" +
                            word->GetComponent<TextMesh>()->Text());
        }
        return words;
    }

    static float LocalX(const Ref<GameObject>& object) { return object->GetTransform()->LocalPosition().x; }
};

TEST_F(TextAreas, SlashesStartLinesAndNewlinesAreSpaces) {
    // What follows a slash in its word is dropped.
    const Ref<TextArea> area = MakeArea("one /gone two three\\nfour");
    EXPECT_THAT(Words(*area), testing::ElementsAre("Line0:one", "Line-1:two", "Line-1:three", "Line-1:four"));
    EXPECT_FLOAT_EQ(area->TextMeshes()[1]->GetTransform()->LocalPosition().y, -50.0f);
    // Two lines: the area's collider is three line heights, below its first line.
    EXPECT_FLOAT_EQ(area->GetFlowTextHeight(), 150.0f);
    const Ref<BoxCollider> box = area->GetGameObject()->GetComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(box->Size().y, 150.0f);
    EXPECT_FLOAT_EQ(box->Size().x, 300.0f);
    EXPECT_FLOAT_EQ(box->Center().y, -25.0f);
}

TEST_F(TextAreas, MarksIndentEmboldenAndPlaceObjects) {
    const Ref<TextArea> area = MakeArea("^@Note #1 #x #12 a  b");
    ASSERT_GT(area->WordSpacing(), 0.0f);
    const auto& words = area->TextMeshes();
    ASSERT_EQ(words.size(), 4u);  // Note, a, the empty word, b
    EXPECT_EQ(words[0]->GetComponent<TextMesh>()->Text(), "Note");
    EXPECT_EQ(words[0]->GetComponent<TextMesh>()->GetFontStyle(), FontStyle::Bold);
    EXPECT_FLOAT_EQ(LocalX(words[0]), 4 * area->WordSpacing() + 4.0f);

    // "#1" and "#12" both place the coin (the last wins its place); "#x" places nothing.
    const Ref<Transform> coin = area->GetTransform()->Find("Line0/Coin");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(area->GetTransform()->Find("Star"));  // never named, so left where it was
    // The coin takes its own width in the line from the first layout on, though it wakes after the area.
    const float half = coin->GetGameObject()->GetComponent<Renderer>()->GetBounds().Size().x / 2.0f;
    ASSERT_GT(half, 0.0f);
    EXPECT_NEAR(LocalX(words[1]) - coin->LocalPosition().x, half + area->WordSpacing(), 0.01f);
    // Two spaces make an empty word that advances by one spacing.
    EXPECT_NEAR(LocalX(words[3]) - LocalX(words[2]), area->WordSpacing(), 0.01f);
}

// Words are measured in the area's own units, so an area shown larger wraps and spaces its words just the same.
TEST_F(TextAreas, AWordPastTheWidthMovesWholeToTheNextLine) {
    const std::string text = "alpha beta gamma delta epsilon zeta eta theta";
    const Ref<TextArea> area = MakeArea(text);
    const Ref<TextArea> larger = MakeArea(text, "", 2);
    EXPECT_EQ(larger->LineCount(), area->LineCount());
    EXPECT_FLOAT_EQ(LocalX(larger->TextMeshes()[1]), LocalX(area->TextMeshes()[1]));
    const std::vector<std::string> words = Words(*area);
    ASSERT_GE(area->LineCount(), 2);
    for (const Ref<GameObject>& word : area->TextMeshes()) {
        const float right = word->GetComponent<TextMesh>()->GetBounds().Max().x - area->GetTransform()->Position().x;
        EXPECT_LE(right, 150.0f + 0.5f) << word->GetComponent<TextMesh>()->Text();
    }
    // The first word of a wrapped line starts at the line's start.
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i].substr(0, words[i].find(':')) != words[i - 1].substr(0, words[i - 1].find(':'))) {
            EXPECT_FLOAT_EQ(LocalX(area->TextMeshes()[i]), 0.0f) << words[i];
        }
    }
}

TEST_F(TextAreas, ASecondTextReplacesTheLinesAndTheirCount) {
    const Ref<TextArea> area = MakeArea("one /two /three");
    EXPECT_EQ(area->LineCount(), 3);
    area->SetText("just one");
    EXPECT_EQ(area->LineCount(), 1);
    EXPECT_FLOAT_EQ(area->GetFlowTextHeight(), 100.0f);
    Step();
    EXPECT_FALSE(area->GetTransform()->Find("Line-1"));
}

TEST_F(TextAreas, CentredLinesSitUnderTheAreasMiddle) {
    const Ref<TextArea> area = MakeArea("a very long first line here /short", "m_AlignCenter: true");
    for (const Ref<GameObject>& word : area->TextMeshes()) {
        const Ref<Transform> line = word->GetTransform()->Parent();
        float low = std::numeric_limits<float>::max();
        float high = -low;
        for (const Ref<Transform>& child : line->Children()) {
            if (const auto text = child->GetGameObject()->GetComponent<TextMesh>()) {
                low = std::min(low, text->GetBounds().Min().x);
                high = std::max(high, text->GetBounds().Max().x);
            }
        }
        EXPECT_NEAR((low + high) / 2.0f, area->GetTransform()->Position().x, 0.01f);
    }
}

}  // namespace
