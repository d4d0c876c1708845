/*
 * Runs the layer-checking shell script on a small source tree built in a temporary folder and
 * compares its whole output with the expected text. The tree gets a few headers in different
 * layers and one source file per include case, then is put under git before the script runs. It
 * skips itself where the git commands fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the output to its end before closing the pipe. The status is that of pclose, a wait status
// and not a plain exit code, so compare it only with zero.
std::string RunCommand(const std::string& command, int& status) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // An int, because a char could not tell EOF from a byte of 0xFF.
    for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
    status = pclose(pipe);
    return output;
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is on disk when
    // Write returns.
    std::ofstream(path) << text;
}

// The layer check over a small tree of its own: an include counts where the compiler finds it, so one that climbs out
// of its folder by "../", or names the file in angle brackets, is judged by the file it reaches.
TEST(LayersScript, JudgesEachIncludeByTheFileItReaches) {
    // The running program must lie two folders below the source root, as in
    // root/build/tests/program.
    const fs::path source = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    const TemporaryFolder folder;
    const fs::path root = folder.Path();
    fs::create_directories(root / "tools/scripts");
    fs::copy_file(source / "tools/scripts/layers.sh", root / "tools/scripts/layers.sh");
    Write(root / "src/game/run/Road.h", "#pragma once\n");
    Write(root / "src/engine/base/Curve.h", "#pragma once\n");
    Write(root / "src/presentation/ramps/Ramp.h", "#pragma once\n");

    struct Case {
        const char* include;
        bool goesUp;
    };
    const Case cases[] = {
        {"#include \"game/run/Road.h\"", true}, {"#include \"../../game/run/Road.h\"", true},
        {"#include <game/run/Road.h>", true},   {"#include \"./../../engine/base/Curve.h\"", false},
        {"#include \"Ramp.h\"", false},         {"#include <vector>", false},
    };
    std::string expected;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string file = fmt::format("src/presentation/ramps/Case{}.cpp", i);
        Write(root / file, fmt::format("// case {}\n{}\n", i, cases[i].include));
        if (cases[i].goesUp)
            expected += fmt::format("{}:2: includes game/run/Road.h, which is in a layer above\n", file);
    }
    int status = 0;
    if (RunCommand(fmt::format("cd '{}' && git init -q && git add -A 2>&1", root.string()), status); status != 0)
        GTEST_SKIP() << "git is not at hand";
    const std::string output = RunCommand(fmt::format("bash '{}/tools/scripts/layers.sh' 2>&1", root.string()), status);
    EXPECT_NE(status, 0);
    // The 3 is the number of cases marked goesUp and has to change with them.
    EXPECT_EQ(output, expected + "3 include(s) go up the layers, or files lie outside them (docs/architecture.md)\n");
}

}  // namespace
