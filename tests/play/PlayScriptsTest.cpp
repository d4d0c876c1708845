#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "debug/DebugTools.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;
};

/// The driver of the same kind as this program: one that keeps the debug tools, or one that drops them.
fs::path Driver(const fs::path& build) {
    const fs::path keeping = build / "bin/playtest-debug-tools";
    return DebugTools::Enabled() && fs::exists(keeping) ? keeping : build / "bin/playtest";
}

fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Outcome RunCommand(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe), output};
}

Outcome RunScript(const std::string& name, bool takesShots, const std::string& options = "") {
    const fs::path build = BuildFolder();
    std::string command = fmt::format("'{}' '{}/play/{}.play'", Driver(build).string(), TESTS_FOLDER, name);
    if (takesShots) command += fmt::format(" --shots '{}/shots/{}'", build.string(), name);
    return RunCommand(command + " " + options);
}

/// Those in a folder below play/ are named with it.
std::vector<std::string> ScriptNames(const std::string& folder = "") {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(fs::path(TESTS_FOLDER "/play") / folder)) {
        if (file.path().extension() == ".play") names.push_back((fs::path(folder) / file.path().stem()).string());
    }
    std::ranges::sort(names);
    return names;
}

class PlayScript : public testing::TestWithParam<std::string> {};

TEST_P(PlayScript, Passes) {
    EXPECT_EQ(RunScript(GetParam(), true).status, 0);
}

std::string TestName(const testing::TestParamInfo<std::string>& script) {
    std::string name = script.param;
    std::ranges::replace(name, '-', '_');
    std::ranges::replace(name, '/', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Play, PlayScript, testing::ValuesIn(ScriptNames()), TestName);

/// The menus, the first launch, the bosses and their ladder, the end of a run, the settings, the economy, the maker's
/// hub and its floating button on hero select, and the steering again in a wide window, where the game is pillar-boxed
/// and every popup must still lie inside its column.
class WideScreenPlayScript : public PlayScript {};

TEST_P(WideScreenPlayScript, Passes) {
    const std::string shots =
        fmt::format("--size 1920x1080 --shots '{}/shots/wide/{}'",
                    fs::read_symlink("/proc/self/exe").parent_path().parent_path().string(), GetParam());
    EXPECT_EQ(RunScript(GetParam(), false, shots).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Play, WideScreenPlayScript,
                         testing::Values("menus", "first-launch", "bosses", "boss-ladder", "game-over", "settings",
                                         "economy", "hub-promotions", "promotions", "movies", "steering"),
                         TestName);

/// Scripts that open the debug tools, which only a build that keeps them can pass.
class DebugToolsPlayScript : public PlayScript {};

TEST_P(DebugToolsPlayScript, Passes) {
    if (!DebugTools::Enabled()) GTEST_SKIP() << "this build drops the debug tools";
    EXPECT_EQ(RunScript(GetParam(), true).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Play, DebugToolsPlayScript, testing::ValuesIn(ScriptNames("debug-tools")), TestName);

// Each shot prints a hash of the state: objects and bodies, particles, trails, sounds, movies, texts and saved values.
TEST(PlayScripts, GiveTheSameStateWhetherOrNotAnythingIsDrawn) {
    // The menus; a run's effects, whose cameras draw through image hooks; every control; the movies and their sound.
    for (const std::string name : {"boot", "effects", "toolkit", "movies"}) {
        SCOPED_TRACE(name);
        const Outcome undrawn = RunScript(name, false);
        ASSERT_EQ(undrawn.status, 0);
        EXPECT_EQ(undrawn.output, RunScript(name, true).output);
    }
}

// The last line is the hash of the final state, which a saved value changes, in the preferences as in the signed file.
TEST(PlayScripts, HashEverySavedValue) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("saved-values-{}", getpid());
    fs::create_directories(folder);
    const auto finalHash = [&](const std::string& lines) {
        const fs::path script = folder / "script.play";
        std::FILE* file = std::fopen(script.c_str(), "w");
        std::fputs(lines.c_str(), file);
        std::fclose(file);
        const Outcome outcome =
            RunCommand(fmt::format("'{}' '{}' --offline", Driver(BuildFolder()).string(), script.string()));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // The hash is the last line of sixteen hexadecimal digits; logged errors may follow it.
        std::string hash;
        std::istringstream lines(outcome.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.size() == 16 && line.find_first_not_of("0123456789abcdef") == std::string::npos) hash = line;
        }
        return hash;
    };
    const std::string plain = finalHash("set-save HashedValue 1\nset-save secure:HashedSecret 1\n");
    const std::string preference = finalHash("set-save HashedValue 2\nset-save secure:HashedSecret 1\n");
    const std::string secret = finalHash("set-save HashedValue 1\nset-save secure:HashedSecret 2\n");
    EXPECT_FALSE(plain.empty());
    EXPECT_EQ(plain, finalHash("set-save HashedValue 1\nset-save secure:HashedSecret 1\n"));
    EXPECT_NE(plain, preference);
    EXPECT_NE(plain, secret);
    fs::remove_all(folder);
}

// A few of the seeds that tools/scripts/break-served.sh plays over all documents: a price beyond any integer, a table
// for a number, the road's own document of another shape, a creative with bytes flipped, a hero list emptied to '{}'.
TEST(PlayScripts, ReachARunAndHeroSelectWithABrokenDocument) {
    for (const int seed : {13, 23, 46, 65, 2101}) {
        SCOPED_TRACE(seed);
        const Outcome outcome = RunScript("manual/broken-document", false, fmt::format("--break-served {}", seed));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
}

}  // namespace
