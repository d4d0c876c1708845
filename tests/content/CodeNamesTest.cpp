// A clip, voice line, template, view, flow action or text that code names and content lacks plays, builds or shows
// nothing, so the names that code gives are compared with the table of names that the bake writes. A template's
// folder counts for its templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

struct Use {
    std::string kind;
    std::string name;
    std::string place;  // file:line
};

/// A sound is named by a path under Audio/, by a constant whose name says it is one, or by a literal passed to a
/// call that plays or finds one. Formats, folders and the tags of looping sounds are not names of clips.
const std::vector<std::pair<std::string, std::regex>>& Readers() {
    static const std::vector<std::pair<std::string, std::regex>> readers = {
        {"clip", std::regex(R"re("(Audio/(?:SFX|VO|Music)/[^"{}]*[^"{}/])")re")},
        {"clip",
         std::regex(R"re(\b(?![A-Z0-9_]*LOOPING)[A-Z0-9_]*_(?:SFX|SFX_KEY|SFX_NAME|SOUND)\s*=\s*"([^"{}]+)")re")},
        {"clip",
         std::regex(
             R"re(\b(?:PlaySFX|FindSFX|LoadSFXClip|FindVO|PlayDelayedSFX|PlayMusic|PlayUIMusic|PlayBackgroundMusic|PlayBackgroundMusicOnce)\(\s*"([^"{}]+)")re")},
        {"template", std::regex(R"re("(Prefabs/[^"{}]*[^"{}/])")re")},
        {"voice", std::regex(R"re("(Voiceovers/[^"{}]*[^"{}/])")re")},
        {"view", std::regex(R"re((?:LastActiveViewKey|CurrentViewKey)\(\)\s*[!=]=\s*"(\w+)")re")},
        {"view", std::regex(R"re(IsViewOnTheStack\(\s*"(\w+)")re")},
        {"action", std::regex(R"re(TriggerAction\(\s*"(\w+)")re")},
        {"action", std::regex(R"re("(GO_TO_\w+)")re")},
        // A key that code completes, such as a boss's name by its number, is not a whole key.
        {"text", std::regex(R"re(\b(?:GetText|GetLocalizedText|Localize)\(\s*"([A-Z][A-Z0-9_]*[A-Z0-9])"\s*[,)])re")},
        {"text", std::regex(R"re(\b[A-Z0-9_]*_(?:TEXT|MSG)(?:_KEY)?\s*=\s*"([A-Z][A-Z0-9_]*[A-Z0-9])")re")},
    };
    return readers;
}

std::vector<Use> UsesIn(const fs::path& root) {
    std::vector<Use> uses;
    for (const fs::path& file : fs::recursive_directory_iterator(root / "src")) {
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        // The flow's shared vocabulary is wider than the game; its names count where code uses them.
        if (file.filename() == "FlowManagerUtility.h") continue;
        std::istringstream lines(ReadText(file));
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            for (const auto& [kind, reader] : Readers()) {
                for (std::sregex_iterator match(line.begin(), line.end(), reader), end; match != end; ++match) {
                    const std::string place = fs::relative(file, root).string() + ":" + std::to_string(number);
                    uses.push_back({kind, (*match)[1].str(), place});
                }
            }
        }
    }
    return uses;
}

TEST(CodeNames, EveryNameThatCodeUsesIsInContent) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::string table = ReadText(build / "assets/.names");
    ASSERT_FALSE(table.empty()) << "the bake has written no table of names";
    std::set<std::string> names;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) names.insert(line);

    // The telemetry console is not part of this game, and is never built.
    names.insert("template Prefabs/Telemetry/TelemetryConsole");

    const std::vector<Use> uses = UsesIn(build.parent_path());
    EXPECT_GT(uses.size(), 10u);
    for (const Use& use : uses) {
        const auto has = [&](const std::string& name) { return names.contains(use.kind + " " + name); };
        // A clip's name may leave out the folder of its kind, as the audio manager finds it.
        const bool isFound =
            has(use.name) || (use.kind == "clip" && (has("Audio/SFX/" + use.name) || has("Audio/VO/" + use.name) ||
                                                     has("Audio/Music/" + use.name)));
        // A template's folder is named for all its templates.
        const auto below = names.lower_bound(use.kind + " " + use.name + "/");
        const bool isFolder =
            use.kind == "template" && below != names.end() && below->starts_with(use.kind + " " + use.name + "/");
        EXPECT_TRUE(isFound || isFolder) << use.place << ": content has no " << use.kind << " '" << use.name << "'";
    }
}

}  // namespace
