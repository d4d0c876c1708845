#include "bake/pipeline/Baker.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/art/Image.h"
#include "bake/rules/AllRules.h"
#include "engine/assets/Node.h"

namespace {

using namespace Bake;
using Engine::Node;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

std::string Sheet(const std::string& body, const std::string& space = "world") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" data-space=")" + space + "\">\n" + body + "</svg>";
}

std::vector<float> Flatten(const Node& points) {
    std::vector<float> numbers;
    for (const Node& point : points.Items()) {
        for (const Node& number : point.Items()) numbers.push_back(number.AsFloat());
    }
    return numbers;
}

class BakerTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(m_Root); }

    void Write(const Path& source, const std::string& text) { WriteFile(m_Root / "content" / source, text); }
    BakeReport Run() {
        return Baker({m_Root / "content", m_Root / "assets", Cache(m_Root / "cache")}, AllRules()).Run();
    }
    Image Picture(const Path& asset) { return Image::FromPng(ReadFile(m_Root / "assets" / asset)); }

    Node SpriteRecord(const std::string& atlas, size_t index) {
        const Node root = Node::Decode(ReadFile(m_Root / "assets/Atlases" / (atlas + ".node")), atlas);
        const Node& resolution = (*root[0].Find("m_Resolutions"))[0];
        return (*resolution.Find("m_SpriteDataList")->Find("m_Values"))[index];
    }

    const Path m_Root = std::filesystem::temp_directory_path() / ("velkar-bake-" + std::to_string(getpid()));
};

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("a.yaml", "x: 1");
    Write("b.json", "{}");
    Write("Art/Kit/s.svg", Sheet(R"(<symbol id="Dot" viewBox="0 0 4 4"><rect width="4" height="4"/></symbol>)"));
    Write("Art/User/s.svg", Sheet(R"(<symbol id="Copy" viewBox="0 0 4 4"><use href="#Dot"/></symbol>)"));
    EXPECT_EQ(Run().baked, 4);
    EXPECT_EQ(Run().baked, 0);

    Write("Art/Kit/s.svg", Sheet(R"(<symbol id="Dot" viewBox="0 0 4 4"><circle r="4"/></symbol>)"));
    EXPECT_EQ(Run().baked, 2) << "the atlas that borrows the sprite follows it";

    remove(m_Root / "assets/a.node");
    remove(m_Root / "content/b.json");
    const BakeReport report = Run();
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(exists(m_Root / "assets/b.json"));
}

TEST_F(BakerTest, ABrokenSourceIsNamedWithItsLineUntilItIsMended) {
    const std::string symbol = "<symbol id='S' viewBox='0 0 4 4'>\n";
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"a.yaml", "x: 1\ny: 2\nx: 3", "a.yaml:3: the key 'x' is given twice"},
        {"a.yaml", "x: 1\ny: a: b", "a.yaml:2:"},
        {"a.json", "{\n\"x\": 1,\n}", "a.json:3:"},
        {"a.xml", "<a>\n<b></a>", "a.xml:2:"},
        {"a.txt", "fine\n\xff", "a.txt:2: not UTF-8"},
        {"a.psd", "", "a.psd: no rule"},
        {"Art/A/a.svg", Sheet(symbol + "<use href='#gone'/></symbol>"), "a.svg:3: '#gone' leads nowhere"},
        {"Art/A/a.svg", Sheet(symbol + "<rect fill='var(--gone)'/></symbol>"), "a.svg:3: --gone is not set"},
        {"Art/A/a.svg", Sheet(symbol + "<use href='#S'/></symbol>"), "uses itself"},
        {"Art/A/a.svg", Sheet(symbol + "</symbol>", "sky"), "a.svg:1: data-space"},
    };
    for (const auto& each : cases) {
        Write(each.file, each.text);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(each.error)));
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(each.error)));
        remove(m_Root / "content" / each.file);
    }
    EXPECT_THAT(Run().errors, IsEmpty());
}

TEST_F(BakerTest, VariablesReachSharedPiecesAndTheirGradients) {
    Write("Art/Shared/Palette.svg", Sheet(R"svg(
        <style>:root { --body: #0000ff; --body-dark: #000011 } .dark { fill: var(--body-dark) }</style>
        <defs>
          <linearGradient id="paint"><stop stop-color="var(--body)"/></linearGradient>
          <g id="piece"><rect width="1" height="1" fill="url(#paint)"/><rect y="1" width="1" height="1" class="dark"/></g>
        </defs>)svg"));
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="0 0 2 2" data-texture="T">
        <use href="#piece"/><use href="#piece" x="1" style="--body:#ff0000"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    const Image image = Picture("T.png");
    EXPECT_EQ(image.At(0, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image.At(0, 1), (Pixel{0, 0, 17, 255}));
    EXPECT_EQ(image.At(1, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 1), (Pixel{174, 6, 20, 255})) << "the tone is derived anew from the new colour";
}

TEST_F(BakerTest, ATrimmedSpriteKeepsItsPivotAndBleedsItsColour) {
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="-96 -96 192 192">
        <rect x="1" y="-47" width="22" height="46" fill="#ff8000"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    EXPECT_THAT(Flatten(*SpriteRecord("A", 0).Find("vertices")),
                Pointwise(FloatNear(1e-5f), std::vector<float>{0, 0, 0.5f, 0, 0, 1, 0.5f, 1}));
    const Image page = Picture("Atlases/Pages/A_Page0.png");
    EXPECT_EQ(page.At(0, 0), (Pixel{255, 128, 0, 0}));
    EXPECT_EQ(page.At(5, 5), (Pixel{255, 128, 0, 255}));
}

TEST_F(BakerTest, ATileIsPaddedWithItsOppositeEdge) {
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="0 0 8 8" data-tile="true">
        <rect width="4" height="8" fill="#f00"/><rect x="4" width="4" height="8" fill="#00f"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    const Image page = Picture("Atlases/Pages/A_Page0.png");
    EXPECT_EQ(page.At(3, 6), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(page.At(4, 6), (Pixel{255, 0, 0, 255}));
}

}  // namespace
