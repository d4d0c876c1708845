/*
 * Runs whole bakes over small sources in a temporary folder and checks both the reports and the
 * files that come out. A test writes sources, calls Run and reads the assets back as pixels,
 * nodes, samples or movie frames. The cache folder lasts as long as the test, so a later Run meets
 * what an earlier one left, and several tests depend on that. The sound and movie tests need sox
 * and ffmpeg on the PATH.
 */
#include "bake/pipeline/Baker.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>

#include "bake/art/Image.h"
#include "bake/rules/AllRules.h"
#include "bake/sound/Signal.h"
#include "engine/assets/Node.h"
#include "engine/audio/SoundData.h"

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

// Turns a list of points into one row of numbers: [[0, 0], [0.5, 0]] becomes 0, 0, 0.5, 0.
std::vector<float> Flatten(const Node& points) {
    std::vector<float> numbers;
    for (const Node& point : points.Items()) {
        for (const Node& number : point.Items()) numbers.push_back(number.AsFloat());
    }
    return numbers;
}

class BakerTest : public testing::Test {
protected:
    // Tests in one process share the same root, so sources or cache entries left here would reach
    // the next test.
    void TearDown() override { std::filesystem::remove_all(m_Root); }

    void Write(const Path& source, const std::string& text) { WriteFile(m_Root / "content" / source, text); }
    // Builds the baker and its cache anew over the same folders, as a fresh start of the tool
    // would.
    BakeReport Run() {
        return Baker({m_Root / "content", m_Root / "assets", Cache(m_Root / "cache")}, AllRules()).Run();
    }
    Image Picture(const Path& asset) { return Image::FromPng(ReadFile(m_Root / "assets" / asset)); }

    // Reads the first resolution of the baked atlas. The record is returned by value because the
    // root it is found in is local.
    Node SpriteRecord(const std::string& atlas, size_t index) {
        const Node root = Node::Decode(ReadFile(m_Root / "assets/Atlases" / (atlas + ".node")), atlas);
        const Node& resolution = (*root[0].Find("m_Resolutions"))[0];
        return (*resolution.Find("m_SpriteDataList")->Find("m_Values"))[index];
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const Path m_Root = std::filesystem::temp_directory_path() / ("velkar-bake-" + std::to_string(getpid()));
};

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("a.yaml", "x: 1");
    Write("b.json", "{}");
    Write("Art/Kit/s.svg", Sheet(R"(<symbol id="Dot" viewBox="0 0 4 4"><rect width="4" height="4"/></symbol>)"));
    Write("Art/User/s.svg", Sheet(R"(<symbol id="Copy" viewBox="0 0 4 4"><use href="#Dot"/></symbol>)"));
    // The two data files and one atlas for each of the two art folders.
    EXPECT_EQ(Run().baked, 4);
    EXPECT_EQ(Run().baked, 0);

    Write("Art/Kit/s.svg", Sheet(R"(<symbol id="Dot" viewBox="0 0 4 4"><circle r="4"/></symbol>)"));
    // Kit's own atlas and User's, whose Copy draws Kit's Dot. The data files must not be baked
    // again.
    EXPECT_EQ(Run().baked, 2) << "the atlas that borrows the sprite follows it";

    // One loses its asset and the other its source: the first must be baked again though its
    // source is unchanged, and the second must take its asset with it.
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
        {"a.yaml", "x: 1\ny: \"\xc3\"", "a.yaml:2: not UTF-8"},
        {"a.psd", "", "a.psd: no rule"},
        {"Art/A/a.svg", Sheet(symbol + "<use href='#gone'/></symbol>"), "a.svg:3: '#gone' leads nowhere"},
        {"Art/A/a.svg", Sheet(symbol + "<rect fill='var(--gone)'/></symbol>"), "a.svg:3: --gone is not set"},
        {"Art/A/a.svg", Sheet(symbol + "<use href='#S'/></symbol>"), "uses itself"},
        {"Art/A/a.svg", Sheet(symbol + "</symbol>", "sky"), "a.svg:1: data-space"},
        {"a.movie", "length: 2\nrate: thirty", "a.movie: yaml-cpp: error at line 2"},
        {"a.movie", "rate: 0", "a.movie: rate and length must be above 0"},
    };
    for (const auto& each : cases) {
        Write(each.file, each.text);
        // ElementsAre with one matcher also fails when a second error is reported, so a fault must
        // not bring others with it.
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(each.error)));
        // The source has not changed since the run before, yet the error must come again: a failed
        // bake may not count as done.
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(each.error)));
        // Takes the faulty source away so that the next case reports its own error alone, and the
        // run after the loop none.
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
    // Each rect covers one of the four pixels checked below. The column tells the use, the second
    // being moved by x 1, and the row tells the rect: the gradient above, the dark class beneath.
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="0 0 2 2" data-texture="T">
        <use href="#piece"/><use href="#piece" x="1" style="--body:#ff0000"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    const Image image = Picture("T.png");
    EXPECT_EQ(image.At(0, 0), (Pixel{0, 0, 255, 255}));
    // The 17 is the 0x11 of --body-dark, taken as written because this use sets no colour of its
    // own.
    EXPECT_EQ(image.At(0, 1), (Pixel{0, 0, 17, 255}));
    // The gradient is defined outside the piece, yet it must take the --body of the use through
    // which it is reached.
    EXPECT_EQ(image.At(1, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 1), (Pixel{174, 6, 20, 255})) << "the tone is derived anew from the new colour";
}

TEST_F(BakerTest, ATrimmedSpriteKeepsItsPivotAndBleedsItsColour) {
    // The viewBox puts the origin in its middle, and the rect fills only x 1 to 23 and y -47 to
    // -1, so nearly all of the picture can be trimmed.
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="-96 -96 192 192">
        <rect x="1" y="-47" width="22" height="46" fill="#ff8000"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    // The numbers fit the rect grown by one unit on each side: x 0 to 24 and y -48 to 0. At 48
    // units to one, with y turned upwards, that is 0 to 0.5 and 0 to 1, still measured from the
    // viewBox's middle.
    EXPECT_THAT(Flatten(*SpriteRecord("A", 0).Find("vertices")),
                Pointwise(FloatNear(1e-5f), std::vector<float>{0, 0, 0.5f, 0, 0, 1, 0.5f, 1}));
    const Image page = Picture("Atlases/Pages/A_Page0.png");
    // The corner is fully transparent but carries the rect's orange, so filtering at the sprite's
    // edge mixes in no foreign colour.
    EXPECT_EQ(page.At(0, 0), (Pixel{255, 128, 0, 0}));
    EXPECT_EQ(page.At(5, 5), (Pixel{255, 128, 0, 255}));
}

TEST_F(BakerTest, ATileIsPaddedWithItsOppositeEdge) {
    Write("Art/A/a.svg", Sheet(R"(<symbol id="S" viewBox="0 0 8 8" data-tile="true">
        <rect width="4" height="8" fill="#f00"/><rect x="4" width="4" height="8" fill="#00f"/></symbol>)"));
    ASSERT_THAT(Run().errors, IsEmpty());

    const Image page = Picture("Atlases/Pages/A_Page0.png");
    // The tile's red left edge begins at x 4. The pixel before it is padding and shows blue, the
    // colour of the right edge, so a repeated tile filters without a seam.
    EXPECT_EQ(page.At(3, 6), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(page.At(4, 6), (Pixel{255, 0, 0, 255}));
}

TEST_F(BakerTest, RecipesBecomeSoundsOfEvenLoudnessAndLoopsThatJoin) {
    Write("Audio/Shared.instruments", "tone(pitch, gain) = synth 1 sine $pitch vol $gain");
    // The gains run from 0.01 to 0.9, yet each sound must come out at the level of the first line.
    // The hum's 2000.5 Hz makes 1000.25 turns in half a second, so a plain cut would end a quarter
    // turn away from its start.
    Write("Audio/a.sounds",
          "level -20\nFaint: tone(2000, 0.01)\nRun: every 0.5 tone(2000 3000, 0.9)\n"
          "Hum loop 0.5: tone(2000.5, 0.5)");
    ASSERT_THAT(Run().errors, IsEmpty());

    const auto read = [&](const std::string& name) {
        const std::string file = m_Root / "assets/Audio" / (name + ".wav");
        Engine::SoundData sound(file, Engine::SoundData::ReadFormat(file));
        sound.Decode();
        Signal signal;
        for (int i = 0; i < sound.Format().frames; ++i) signal.samples.push_back(sound.Sample(i, 0));
        EXPECT_NEAR(signal.Loudness(0.1), -20.0, 0.1) << name;
        return signal.samples;
    };
    EXPECT_NEAR(read("Faint").size(), 44100, 10);
    // The second tone starts half a second after the first and lasts one second: 1.5 seconds at
    // 44100 frames are 66150.
    EXPECT_NEAR(read("Run").size(), 66150, 10);
    const std::vector<float> hum = read("Hum");
    // A loop's length is exact, with no tolerance: half a second is 22050 frames.
    EXPECT_EQ(hum.size(), 22050u);
    EXPECT_NEAR(hum.front(), hum.back(), 0.02f) << "cut without a fade, it would jump by 0.14";
}

TEST_F(BakerTest, RefusesSoundsThatAreWrongOrWouldClip) {
    // The loud case fails by its level: a sine whose RMS is -1 dB, about 0.89, peaks near 1.26,
    // beyond full scale.
    const std::pair<const char*, const char*> cases[] = {
        {"Loud -1dB: synth 1 sine 900 vol 0.5", "a.sounds:2: it would clip"},
        {"Quiet: synth 1 sine 900 vol 0", "a.sounds:2: it is silent"},
        {"Typo: bel(C5, 1)", "a.sounds:2: no instrument is called bel"},
        {"Short loop 2: synth 1 sine 900 vol 0.5", "a.sounds:2: a loop must last"},
        {"Odd: synth 1 sine 900 vol loud", "a.sounds:2: sox FAIL"},
    };
    for (const auto& [recipe, error] : cases) {
        Write("a.sounds", std::string("# Sounds\n") + recipe);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error)));
    }
    Write("a.sounds", "");
    // The second bar holds three quarter notes where the metre asks for four. The emptied a.sounds
    // adds no error, so the warning stands alone.
    Write("b.abc", "X:1\nT:Odd\n% loop: 3 bars\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF | CDE | CDEF |\n");
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("b.abc: Warning")));
}

/// The frames of a movie as ffmpeg reads them, in rows of red, green and blue bytes.
std::vector<std::string> MovieFrames(const Path& movie, int width, int height) {
    const std::string command = "ffmpeg -v error -nostdin -i '" + movie.string() + "' -f rawvideo -pix_fmt rgb24 -";
    FILE* pipe = popen(command.c_str(), "r");
    std::vector<std::string> frames;
    // Stops at the first short read, so a cut-off last frame is dropped. A frame of 64 by 48 has
    // 9216 bytes. If the command cannot run, the list stays empty and the caller's count fails.
    for (std::string frame(size_t(width) * height * 3, '\0');
         pipe && std::fread(frame.data(), 1, frame.size(), pipe) == frame.size();)
        frames.push_back(frame);
    if (pipe) pclose(pipe);
    return frames;
}

TEST_F(BakerTest, AMovieIsJoinedFromItsSecondsAndFollowsItsPictures) {
    Write("Audio/Shared.instruments", "tone(pitch, gain) = synth 0.5 sine $pitch vol $gain");
    // Rewrites only the Block's sheet, so that a later call changes this one picture and leaves
    // the Dot as it was.
    const auto kit = [&](const char* colour) {
        Write("Art/Kit/s.svg", Sheet(fmt::format(R"(<symbol id="Block" viewBox="0 0 10 10">
            <rect width="10" height="10" fill="{}"/></symbol>)",
                                                 colour),
                                     "ui"));
    };
    kit("#00ff00");
    Write("Art/Kit/t.svg", Sheet(R"(<symbol id="Dot" viewBox="0 0 10 10"><rect width="10" height="10" fill="#ffff00"/>
        </symbol>)",
                                 "ui"));
    // A red block slides through the first second, and the kit's dot above it; the kit's block shows at half from the
    // third, turned.
    Write("Movies/M.movie", R"movie(size: [64, 48]
rate: 10
length: 2.5
background: "#000000"
sound: "tone(440, 0.5)"
layers:
  - svg: <rect x="-8" y="-8" width="16" height="16" fill="#ff0000"/>
    keys: {0: {x: -20}, 1: {x: 20}}
  - use: "Kit#Dot"
    size: [10, 10]
    keys: {0: {x: -20, y: -15}, 1: {x: 20}}
  - use: "Kit#Block"
    size: [20, 20]
    keys: {0: {alpha: 0, rotate: 45}, 1.9: {alpha: 0}, 2: {alpha: 0.5}}
)movie");
    ASSERT_THAT(Run().errors, IsEmpty());

    const auto colour = [](const std::string& frame, int x, int y) {
        const size_t at = (size_t(y) * 64 + x) * 3;
        // The cast keeps 255 from being read as -1 where char is signed.
        return std::vector<int>{uint8_t(frame[at]), uint8_t(frame[at + 1]), uint8_t(frame[at + 2])};
    };
    // Video coding is lossy, so a channel may be off by up to 24.
    const auto near = [](std::vector<int> expected) {
        return Pointwise(testing::Truly([](const std::tuple<int, int>& pair) {
                             return std::abs(std::get<0>(pair) - std::get<1>(pair)) <= 24;
                         }),
                         expected);
    };
    const std::vector<std::string> before = MovieFrames(m_Root / "assets/Movies/M.mp4", 64, 48);
    ASSERT_EQ(before.size(), 25u) << "three seconds joined, the last a half";
    // Positions count from the middle of the picture, (32, 24): x -20 lands on column 12, and
    // halfway through the slide, at frame 5, the block is at column 32.
    EXPECT_THAT(colour(before[0], 12, 24), near({255, 0, 0}));
    EXPECT_THAT(colour(before[0], 32, 24), near({0, 0, 0}));
    EXPECT_THAT(colour(before[5], 32, 24), near({255, 0, 0}));
    EXPECT_THAT(colour(before[0], 12, 9), near({255, 255, 0}));
    EXPECT_THAT(colour(before[5], 32, 9), near({255, 255, 0}));
    EXPECT_THAT(colour(before[5], 12, 9), near({0, 0, 0}));
    // The second key gives no y, so the dot keeps its -15, which is row 9, and stays at x 20 once
    // its last key has passed.
    EXPECT_THAT(colour(before[22], 52, 9), near({255, 255, 0}));
    EXPECT_THAT(colour(before[22], 52, 24), near({255, 0, 0}));
    // Half of green's 255 over black gives about 128.
    EXPECT_THAT(colour(before[22], 32, 24), near({0, 128, 0}));

    kit("#0000ff");
    ASSERT_THAT(Run().errors, IsEmpty());
    const std::vector<std::string> after = MovieFrames(m_Root / "assets/Movies/M.mp4", 64, 48);
    ASSERT_EQ(after.size(), 25u);
    EXPECT_THAT(colour(after[22], 32, 24), near({0, 0, 128})) << "the changed picture shows";
    // Frame 19 shows second 1.9, where the block's alpha is still 0, so the new colour may touch
    // only the third second. These frames are compared byte for byte, without the tolerance used
    // for colours.
    for (size_t frame = 0; frame < 20; ++frame) EXPECT_EQ(after[frame], before[frame]) << frame;
}

TEST_F(BakerTest, AnEncoderThatStopsIsReportedRatherThanEndingTheBake) {
    // An encoder that refuses its frames at once, as one missing a codec does.
    WriteFile(m_Root / "bin/ffmpeg", "#!/bin/sh\necho no encoder >&2\nexit 1\n");
    // The script must be executable, or the search along the PATH would pass it over.
    std::filesystem::permissions(m_Root / "bin/ffmpeg", std::filesystem::perms::owner_all);
    // Copied into a string, since setenv may invalidate what getenv pointed to.
    const std::string path = std::getenv("PATH");
    // The folder goes in front, so its ffmpeg is found first while the other tools are still
    // reached through the rest.
    setenv("PATH", (m_Root / "bin").string().append(":").append(path).c_str(), 1);
    Write("Audio/Shared.instruments", "tone(pitch, gain) = synth 0.5 sine $pitch vol $gain");
    // At three bytes a pixel a frame is 196608 bytes, more than a Linux pipe holds by default. A
    // write to a pipe whose reader has gone raises SIGPIPE, which ends a process that does not
    // handle it.
    Write("Movies/M.movie", "size: [256, 256]\nrate: 10\nlength: 1\nsound: \"tone(440, 0.5)\"\nlayers: []\n");
    const BakeReport report = Run();
    // Put back because the environment belongs to the whole process, and other tests need the real
    // encoder.
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(report.errors, ElementsAre(HasSubstr("no encoder")));
}

TEST_F(BakerTest, AFaultyStringNamesItsPlace) {
    // Makes en and fr the languages a string must have. A.yaml stays through all the cases, so the
    // first one can clash with its GO.
    Write("Configs/Localization.json", R"({"SupportedLocales": ["en", "fr"]})");
    Write("Strings/A.yaml", "GO: {en: Go, fr: Va}");
    // In the case of HI the bare comma ends the text after "Hi", which leaves "there" as a key
    // without a value. The last case cuts a character of three bytes after its second.
    const std::pair<const char*, const char*> cases[] = {
        {"GO: {en: Go, fr: Va}", "B.yaml:1: GO is already defined at A.yaml:1"},
        {"STOP: {en: Stop}", "STOP has no text for fr"},
        {"WIN: {en: 'Win {0}', fr: Gagne}", "WIN has other holes in fr than in en"},
        {"HI: {en: Hi, there, fr: Salut}", "quote texts with commas"},
        {"OK: {en: Ok}\nGO2: {en: \"Go\xe2\x82\", fr: Va}", "B.yaml:2: not UTF-8"}};
    for (const auto& [text, error] : cases) {
        Write("Strings/B.yaml", text);
        EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error)));
    }
}

}  // namespace
