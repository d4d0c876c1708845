// An action that leads nowhere only logs a line at run time, and leaves a button dead.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "support/EngineTest.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Reads the game's own flow file instead of a made-up one, so these tests fail when content, code
// and flow drift apart.
class ContentFlow : public EngineTest {
protected:
    // An action counts when the flow defines it for all views or when at least one view defines it
    // for itself. Which view would be current when it is triggered is not considered.
    bool IsDefined(std::string_view action) const {
        return flow.flowActions.Contains(action) ||
               std::ranges::any_of(flow.views, [&](const auto& view) { return view.second->Actions.Contains(action); });
    }

    // Loaded anew for each test. A file that does not load stops the test here, before anything is
    // compared with it.
    const FlowFile flow = FlowFile::Load(FlowManager::DEFAULT_FLOW_RESOURCE_PATH).value();
};

TEST_F(ContentFlow, EveryViewHasItsSceneAndItsBackAction) {
    const std::vector<std::string> scenes = Resources::List("Scenes");
    for (const auto& [key, view] : flow.views) {
        const auto scene =
            std::ranges::find_if(scenes, [&](const auto& path) { return path.ends_with("/" + view->Name); });
        ASSERT_NE(scene, scenes.end()) << key << " has no scene " << view->Name;
        const auto found = Resources::Load<GameObject>(*scene)->GetComponentsInChildren<View>();
        EXPECT_TRUE(std::ranges::any_of(found, [&](Ref<View> each) { return each->Name() == view->Name; }))
            << *scene << " has no active View on an object of its name";

        // A view may go without a back action. One that is named must be found with the view
        // itself or among the flow's shared actions.
        const std::string& back = view->DefaultAction;
        EXPECT_TRUE(back.empty() || view->Actions.Contains(back) || flow.flowActions.Contains(back)) << key;
    }
}

TEST_F(ContentFlow, EveryActionThatContentOrCodeNamesIsDefined) {
    // Goes up from the running program: from root/a/b/test the three steps lead to root. The path
    // is Linux's own, and the program has to stay two folders below the root.
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    const auto read = [](const fs::path& path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto forEachMatch = [](const std::string& text, const std::regex& pattern, const auto& visit) {
        std::for_each(std::sregex_iterator(text.begin(), text.end(), pattern), {}, visit);
    };

    // The shared vocabulary is wider than the game, so its constants count where they are used. A constant of any
    // other file that a call passes is looked up among all the code's constants, by its last name.
    const fs::path vocabulary = root / "src/ui/flow/screens/FlowManagerUtility.h";
    const std::regex constant(R"re(\b([A-Z][A-Z_0-9]+)\s*=\s*"(\w+)")re");
    std::map<std::string, std::string> constants;
    // Several files may give one constant name different values, so all of them are kept and each
    // is checked.
    std::map<std::string, std::set<std::string>> elsewhere;
    for (const fs::path& file : fs::recursive_directory_iterator(root / "src")) {
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        forEachMatch(read(file), constant, [&](const std::smatch& match) {
            if (file == vocabulary) {
                constants[match[1]] = match[2];
            } else {
                elsewhere[match[1]].insert(match[2]);
            }
        });
    }

    // Only upper-case keys are taken from content, with or without a quote before them.
    const std::regex inContent(R"re((?:action|close|ActionKey): "?([A-Z][A-Z_0-9]+)\b)re");
    // The groups are, in order, a quoted GO_TO_ key anywhere, a quoted key passed to
    // TriggerAction, a constant of the vocabulary, and a constant from elsewhere. The loop below
    // tells them apart by number, so a new alternative belongs at the end.
    const std::regex inCode(
        R"re("(GO_TO_\w+)"|TriggerAction\("(\w+)"|TriggerAction\(FlowManagerUtility::(\w+)|TriggerAction\((?:\w+::)*([A-Z][A-Z_0-9]+)\))re");
    int count = 0;
    for (const char* folder : {"content", "src"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            const bool isCode = file.extension() == ".cpp" || file.extension() == ".h";
            if (file == vocabulary || (!isCode && file.extension() != ".yaml")) continue;
            const std::string text = read(file);
            // A cheap search before the slow pattern. Each alternative of inCode contains one of
            // these two texts, so no match is lost by skipping the file.
            if (isCode && text.find("GO_TO_") == std::string::npos && text.find("TriggerAction(") == std::string::npos)
                continue;

            forEachMatch(text, isCode ? inCode : inContent, [&](const std::smatch& match) {
                const std::string place =
                    fmt::format("{}:{}", fs::relative(file, root).string(),
                                std::count(text.begin(), text.begin() + match.position(0), '\n') + 1);
                std::set<std::string> actions;
                if (match[3].matched) {
                    actions.insert(constants[match[3]]);
                } else if (match[4].matched) {
                    // A constant whose value is not written out where it is defined cannot be read here.
                    const auto found =
                        constants.contains(match[4]) ? std::set{constants[match[4]]} : elsewhere[match[4]];
                    actions = found;
                } else {
                    // A group that did not match gives an empty string, so the sum is whichever of
                    // the two was found.
                    actions.insert(match.str(1) + match.str(2));
                }
                for (const std::string& action : actions) {
                    EXPECT_TRUE(IsDefined(action)) << place << ": the flow defines no action " << action;
                    ++count;
                }
            });
        }
    }
    // With a wrong root or a pattern that fits nothing there would be no check at all, and the
    // test would pass without this.
    EXPECT_GT(count, 0);
}

}  // namespace
