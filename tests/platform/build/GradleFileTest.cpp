/*
 * Checks how build.gradle text is parsed into a tree of scopes and keys, edited by dotted path and
 * written back. Text passes through SplitLines, which puts each brace at the end or start of a
 * line, then through Parse or Read into nodes, and ToString or Lines turns nodes back into
 * tab-indented text. The tests compare that output exactly, or through TrimmedLines where the
 * indentation of the source may differ.
 */
#include <filesystem>

#include "engine/assets/Files.h"
#include "engine/base/Strings.h"
#include "platform/build/GradleFile.h"
#include "support/EngineTest.h"

using namespace Tavix::Builds::Android::Gradle;
using testing::ElementsAre;

namespace {

class GradleFileTest : public EngineTest {};

// Blank lines are dropped along with indentation and carriage returns, so two texts compare equal
// when their non-blank lines match in order.
std::vector<std::string> TrimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Engine::Strings::Split(text, '\n')) {
        if (std::string trimmed = Engine::Strings::Trim(line, "\t\r "); !trimmed.empty()) lines.push_back(trimmed);
    }
    return lines;
}

TEST_F(GradleFileTest, WritesRealBuildScriptsBackUnharmed) {
    const std::filesystem::path examples = "/usr/share/doc/libimgui-dev/examples/example_android_opengl3/android";
    int read = 0;
    for (const char* name : {"build.gradle", "app/build.gradle", "settings.gradle"}) {
        const std::string path = (examples / name).string();
        if (!Engine::Files::Exists(path)) continue;
        ++read;
        GradleFile file;
        file.Read(path);
        const std::string written = file.ToString();
        // Every line keeps its text, in order; only the indentation is new.
        EXPECT_EQ(TrimmedLines(written), TrimmedLines(Engine::Files::ReadAllText(path))) << name;
        // Parsing the written text must give the same text again, so a second pass changes
        // nothing, not even indentation.
        GradleFile again;
        again.Parse(written);
        EXPECT_EQ(again.ToString(), written) << name;
    }
    ASSERT_GT(read, 0) << "the examples of libimgui-dev are missing";

    GradleFile app;
    // The loop passes over a file that does not exist, but this part needs app/build.gradle to be
    // there.
    app.Read((examples / "app/build.gradle").string());
    app.SetValueForKey("android.defaultConfig", "minSdkVersion", "24");
    EXPECT_THAT(app.GetNodeByPath("android.defaultConfig.minSdkVersion")->Lines(), ElementsAre("minSdkVersion 24\n"));
    // A node indents its lines from itself: cmake starts at column zero here, although it lies two
    // scopes deep in the file.
    EXPECT_THAT(app.GetNodeByPath("android.externalNativeBuild.cmake")->Lines(),
                ElementsAre("cmake {\n", "\tpath \"../../CMakeLists.txt\"\n", "}\n"));
}

TEST_F(GradleFileTest, SplitsAtBracesOutsideQuotesAndComments) {
    // The space before a brace stays and another is added, which gives the two spaces in "android
    // {".
    EXPECT_THAT(GradleFile::SplitLines("android { compileSdkVersion 28 }"),
                ElementsAre("android  {", " compileSdkVersion 28 ", "}"));
    EXPECT_THAT(GradleFile::SplitLines("x { a \"}{\" // } {\n}"), ElementsAre("x  {", " a \"}{\" // } {", "}"));
    EXPECT_THAT(GradleFile::SplitLines("/* one {\n two } */\ny 'a{' {}"),
                ElementsAre("/* one {", "two } */", "y 'a{'  {", "}"));
    // The line holding the flag is dropped, so a file written with it does not collect it as
    // content.
    EXPECT_THAT(GradleFile::SplitLines(std::string(GradleFile::AUTOGEN_FLAG) + "\na 1"), ElementsAre("a 1"));
}

TEST_F(GradleFileTest, ABraceAloneOpensTheScopeNamedOnTheLineBefore) {
    GradleFile file;
    file.Parse("android\n{\n\tdefaultConfig\n\t{\n\t\tminSdkVersion 19\n\t}\n}\n");
    EXPECT_EQ(file.ToString(), "android {\n\tdefaultConfig {\n\t\tminSdkVersion 19\n\t}\n}");
}

TEST_F(GradleFileTest, RefusesBracesThatDoNotPairUp) {
    // In turn: a scope left open, a close without an open, one close too many, and two braces with
    // no name before them, the last after a blank line.
    for (const char* broken : {"a {\n", "}\n", "a {\n}\n}\n", "{\nb 1\n", "\n{\n}"}) {
        GradleFile file;
        EXPECT_THROW(file.Parse(broken), Engine::FormatException) << broken;
    }
}

TEST_F(GradleFileTest, SetsAndRemovesKeysWithinAScope) {
    GradleFile file;
    file.Parse(
        "android {\n defaultConfig {\n  targetSdkVersion 29\n }\n}\nrepositories {\n google()\n google()\n x 1\n}");
    // The key is absent, so this appends it after targetSdkVersion; the next call finds it and
    // replaces 21 with 22.
    file.SetValueForKey("android.defaultConfig", "minSdkVersion", "21");
    file.SetValueForKey("android.defaultConfig", "minSdkVersion", "22");
    // A scope that does not exist is passed over without an error and is not created, unlike
    // GetNodeByPath, which throws.
    file.SetValueForKey("android.nothing", "minSdkVersion", "22");
    EXPECT_EQ(file.ToString(),
              "android {\n\tdefaultConfig {\n\t\ttargetSdkVersion 29\n\t\tminSdkVersion 22\n\t}\n}\n"
              "repositories {\n\tgoogle()\n\tgoogle()\n\tx 1\n}");
    // The name is matched without its parentheses, and both google() lines go at once.
    file["repositories"]->RemoveNode("google");
    EXPECT_THAT(file["repositories"]->Lines(), ElementsAre("repositories {\n", "\tx 1\n", "}\n"));
    EXPECT_THROW(file.GetNodeByPath("missing.scope"), Engine::KeyNotFound);
    EXPECT_THROW(file.SetValueForKey("android", "", "1"), Engine::ArgumentException);

    // A scope set by the name of one that is there is written as well as the old one.
    file.Set("repositories", std::make_shared<ScopeNode>("repositories"));
    EXPECT_EQ(std::ranges::count(TrimmedLines(file.ToString()), "repositories {"), 2);
}

TEST_F(GradleFileTest, TheIconLayersComeInSixSizes) {
    const auto icons = Tavix::Builds::Android::AdaptiveIconSettings::CreateDefaults();
    ASSERT_EQ(icons.size(), 6u);
    EXPECT_EQ(icons.front().m_Name, "xxxhdpi");
    EXPECT_EQ(icons.front().m_Size, Engine::Vector2Int(432, 432));
    EXPECT_EQ(icons.back().m_Size, Engine::Vector2Int(81, 81));
}

}  // namespace
