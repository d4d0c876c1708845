// An action that leads nowhere only logs a line at run time, and leaves a button dead.
#include <filesystem>
#include <fstream>
#include <regex>

#include "support/EngineTest.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class ContentFlow : public EngineTest {
protected:
    bool IsDefined(std::string_view action) const {
        return flow.flowActions.Contains(action) ||
               std::ranges::any_of(flow.views, [&](const auto& view) { return view.second->Actions.Contains(action); });
    }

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

        const std::string& back = view->DefaultAction;
        EXPECT_TRUE(back.empty() || view->Actions.Contains(back) || flow.flowActions.Contains(back)) << key;
    }
}

TEST_F(ContentFlow, EveryActionThatContentOrCodeNamesIsDefined) {
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    const auto read = [](const fs::path& path) {
        std::ifstream file(path);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const auto forEachMatch = [](const std::string& text, const std::regex& pattern, const auto& visit) {
        std::for_each(std::sregex_iterator(text.begin(), text.end(), pattern), {}, visit);
    };

    // The shared vocabulary is wider than the game, so its constants count where they are used.
    const fs::path vocabulary = root / "src/ui/flow/screens/FlowManagerUtility.h";
    std::map<std::string, std::string> constants;
    forEachMatch(read(vocabulary), std::regex(R"re((\w+) =\s+"(\w+)")re"),
                 [&](const std::smatch& match) { constants[match[1]] = match[2]; });

    const std::regex inContent(R"re((?:action|close|ActionKey): "?([A-Z][A-Z_0-9]+)\b)re");
    const std::regex inCode(R"re("(GO_TO_\w+)"|TriggerAction\("(\w+)"|TriggerAction\(FlowManagerUtility::(\w+))re");
    int count = 0;
    for (const char* folder : {"content", "src"}) {
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            const bool isCode = file.extension() == ".cpp" || file.extension() == ".h";
            if (file == vocabulary || (!isCode && file.extension() != ".yaml")) continue;
            const std::string text = read(file);
            if (isCode && text.find("GO_TO_") == std::string::npos && text.find("TriggerAction(") == std::string::npos)
                continue;

            forEachMatch(text, isCode ? inCode : inContent, [&](const std::smatch& match) {
                const std::string action = match[3].matched ? constants[match[3]] : match.str(1) + match.str(2);
                EXPECT_TRUE(IsDefined(action)) << action << " in " << file;
                ++count;
            });
        }
    }
    EXPECT_GT(count, 0);
}

}  // namespace
