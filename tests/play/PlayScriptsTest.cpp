#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;
};

Outcome RunScript(const std::string& name, bool takesShots) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::string command = fmt::format("'{}/bin/playtest' '{}/play/{}.play'", build.string(), TESTS_FOLDER, name);
    if (takesShots) command += fmt::format(" --shots '{}/shots/{}'", build.string(), name);

    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    return {pclose(pipe), output};
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(TESTS_FOLDER "/play")) {
        if (file.path().extension() == ".play") names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

class PlayScript : public testing::TestWithParam<std::string> {};

TEST_P(PlayScript, Passes) {
    EXPECT_EQ(RunScript(GetParam(), true).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Play, PlayScript, testing::ValuesIn(ScriptNames()), [](const auto& script) {
    std::string name = script.param;
    std::ranges::replace(name, '-', '_');
    return name;
});

TEST(PlayScripts, GiveTheSameStateWhetherOrNotAnythingIsDrawn) {
    const Outcome undrawn = RunScript("boot", false);
    ASSERT_EQ(undrawn.status, 0);
    EXPECT_EQ(undrawn.output, RunScript("boot", true).output);
}

}  // namespace
