/*
 * Parses credits XML into entries and drives a credits component through layout, automatic rolling
 * and finger dragging. MakeCredits registers the XML and builds the component from YAML that names
 * it, and the tests then call StartCredits before they look at any line. Results are read back as
 * rounded line heights, where a larger number is higher up. The tests advance the frames
 * themselves, so a height is compared between steps.
 */
#include "engine/physics/touch/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "services/settings/texts/Credits.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class RollingCredits : public EngineTest {
protected:
    /// Credits between the heights 100 and -100, with lines 10 high, from a file of their own.
    Ref<Credits> MakeCredits(const std::string& xml, bool isAutoScroll, float speed = 50.0f) {
        // The line prefab is shared by all credits of one test, so it is registered on the first
        // call, while the counter is still 0.
        if (m_Files == 0) AddContent("Test/CreditsLine", "TextMesh: {font: Fonts/Bold, characterSize: 10}");
        // The counter yields Test1, Test2 and so on, which keeps a second component in the same
        // test from reading the first one's XML.
        const std::string file = "Test" + std::to_string(++m_Files);
        AddText("XML/Credits/EN/" + file, xml);
        std::string yaml = "Credits:\n  m_FileName: " + file;
        yaml += "\n  m_CreditsTextLineObj: Test/CreditsLine\n  m_TopLimitTransform: ./Top";
        yaml += "\n  m_BottomLimitTransform: ./Bottom\n  m_NameTextSize: 10\n  m_HeadingTextSize: 10";
        yaml += std::string("\n  m_IsAutoScroll: ") + (isAutoScroll ? "true" : "false");
        yaml += "\n  m_ScrollSpeed: " + std::to_string(speed);
        yaml += "\nchildren:\n  Top: {position: [0, 100, 0]}\n  Bottom: {position: [0, -100, 0]}\n";
        return Make<Credits>(yaml);
    }
    static std::vector<float> Heights(const Credits& credits) {
        std::vector<float> heights;
        for (const Ref<GameObject>& line : credits.Lines()) {
            // A slot in the list can be null and then adds no height. Rounding lets the tests
            // compare with exact numbers.
            if (line) heights.push_back(std::round(line->GetTransform()->Position().y));
        }
        return heights;
    }
    static TouchEvent Finger(float y) {
        TouchEvent touch;
        touch.position = {100.0f, y};
        return touch;
    }

    int m_Files = 0;
};

TEST_F(RollingCredits, AFileWithoutSectionsIsOneSectionAndEachTextIsALineOfItsKind) {
    const auto entries = Credits::Parse(R"(<credits>
        <text type="sectionTitle">Velkar</text><text type="heading">Made by</text><text>Someone</text>
        <other>skipped</other><text type="image">2</text>
      </credits>)");
    std::vector<CreditsInfo::TextType> types;
    for (const CreditsInfo& entry : entries) types.push_back(entry.m_TextType);
    using enum CreditsInfo::TextType;
    // A text without a type attribute becomes a Name, and the unknown element between the texts
    // leaves no entry.
    EXPECT_THAT(types, ElementsAre(SectionTitle, Heading, Name, Image));
    EXPECT_EQ(entries[2].m_Text, "Someone");
    EXPECT_EQ(entries[3].m_ImageIndex, 2);

    const auto sections = Credits::Parse(
        "<c><section><text>A</text></section><text>not in a section</text><section><text>B</text></section></c>");
    // As soon as the file has sections, a text that stands outside them is dropped, so three texts
    // give two entries.
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[1].m_Text, "B");
}

TEST_F(RollingCredits, LinesStandUnderOneAnotherFromTheTopAndAHeadingKeepsARowFree) {
    const auto credits = MakeCredits("<c><text>A</text><text type=\"heading\">B</text><text>C</text></c>", false);
    credits->StartCredits({});
    ASSERT_EQ(credits->Lines().size(), 3u);
    // The spacing is measured from the collider, because rows are stacked by that size and not by
    // the 10 in the YAML.
    const float height = credits->Lines()[0]->GetComponent<BoxCollider>()->Size().y;
    ASSERT_GT(height, 0.0f);
    // With a height of 10 the lines would stand at 100, 80 and 70: the heading B skips one row and
    // C follows directly below it.
    EXPECT_THAT(Heights(*credits), ElementsAre(100.0f, std::round(100 - 2 * height), std::round(100 - 3 * height)));
}

TEST_F(RollingCredits, RollingCreditsEndOnceEveryLineHasLeftAndThenSayTheyAreOver) {
    std::string xml = "<c>";
    for (int i = 0; i < 5; ++i) xml += "<text>Line</text>";
    const auto credits = MakeCredits(xml + "</c>", true, 400.0f);
    int overs = 0;
    credits->StartCredits(Action<>(credits.Get(), [&] { ++overs; }));
    EXPECT_TRUE(credits->IsScrolling());
    ASSERT_TRUE(RunUntil([&] { return overs > 0; }, 5.0f));
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(credits->IsCreditsEnded());
    EXPECT_THAT(Heights(*credits), ElementsAre()) << "each line is gone past the top";

    const auto empty = MakeCredits("<c/>", true);
    bool isOver = false;
    empty->StartCredits(Action<>(empty.Get(), [&] { isOver = true; }));
    Step(2);
    EXPECT_TRUE(isOver) << "no entries end on the second step";
}

TEST_F(RollingCredits, AFlickKeepsTheLinesMovingAfterTheFingerLiftsUntilTheySlowToAStop) {
    const auto credits = MakeCredits("<c><text>A</text><text>B</text></c>", false);
    credits->StartCredits({});
    const float start = Heights(*credits)[0];
    EXPECT_TRUE(credits->OnTouchBegan(Finger(0)));
    credits->OnTouchMoved(Finger(5));
    EXPECT_EQ(Heights(*credits)[0], start) << "a small move is no drag";
    // Passing the threshold starts the drag but does not move the lines. Only the way from 20 to
    // 25 counts, hence start + 5 below and not start + 25.
    credits->OnTouchMoved(Finger(20));
    Step();
    credits->OnTouchMoved(Finger(25));
    const float lifted = Heights(*credits)[0];
    EXPECT_EQ(lifted, start + 5);
    credits->OnTouchEnded(Finger(25));
    RunFor(0.2f);
    const float coasting = Heights(*credits)[0];
    EXPECT_GT(coasting, lifted);
    RunFor(2.0f);
    const float stopped = Heights(*credits)[0];
    EXPECT_GT(stopped, coasting);
    // Two equal samples a second apart show that the lines have come to rest.
    RunFor(1.0f);
    EXPECT_EQ(Heights(*credits)[0], stopped);
}

}  // namespace
