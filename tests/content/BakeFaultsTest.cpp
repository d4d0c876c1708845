// A fault in content fails the bake with its file and line: the bake's own rules catch what they can read, and what
// only the game knows (its classes, fields, layers and references) is caught by loading what was baked.
#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/pipeline/Baker.h"
#include "bake/rules/AllRules.h"
#include "engine/assets/loading/ContentCheck.h"
#include "engine/assets/loading/ResourceStore.h"
#include "support/EngineTest.h"

using namespace Engine;
using Bake::Path;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Each case is baked by itself first. If the bake reports nothing and the source is YAML, the
// baked node is loaded in the engine, which must then find the fault. An XML fault gets no such
// second chance and has to be caught by the bake.
TEST_F(EngineTest, EachFaultOfContentFailsTheBakeWithItsFileAndLine) {
    const struct {
        std::string file, text, error;
    } cases[] = {
        {"Faults/Field.yaml", "name: X\nCanvasRect: {sizeDelta: [1, 2], sizDelta: [1, 2]}",
         "Field.yaml:2: CanvasRect has no field 'sizDelta'"},
        {"Faults/Class.yaml", "name: X\nCanvasRekt: {}", "Class.yaml:2: there is no class 'CanvasRekt'"},
        {"Faults/Layer.yaml", "name: X\nlayer: Attic", "Layer.yaml:2: there is no layer 'Attic'"},
        {"Faults/Reference.yaml", "name: X\nchildren:\n  Menu:\n    EventSystem: {firstSelected: ./Nobody}",
         "Reference.yaml:4: './Nobody' leads nowhere"},
        {"Faults/Type.yaml", "name: X\nposition: [1, two, 3]", "Type.yaml:2: expected a number, not 'two'"},
        {"Faults/Emptied.yaml", "# all that it held is gone\n", "Emptied.yaml:1: the file holds nothing"},
        {"XML/Flow.xml", "<flow>\n  <action key='A'/>\n  <screen key='S'/>\n</flow>",
         "Flow.xml:3: the flow reads no <screen> inside <flow>"},
    };
    const Path root = std::filesystem::temp_directory_path() / fmt::format("velkar-faults-{}", getpid());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        // Clears the last case's source, assets and cache, so each bake sees one faulty file and
        // nothing else.
        std::filesystem::remove_all(root);
        Bake::WriteFile(root / "content" / each.file, each.text);
        const Bake::BakeReport report =
            Bake::Baker({root / "content", root / "assets", Bake::Cache(root / "cache")}, Bake::AllRules()).Run();
        // A copy, because the errors of the load may take its place below.
        std::vector<std::string> errors(report.errors.begin(), report.errors.end());
        if (errors.empty() && Path(each.file).extension() == ".yaml") {
            const Path baked = Path(each.file).replace_extension(".node");
            Node node = Node::Decode(Bake::ReadFile(root / "assets" / baked), each.file);
            // Names the source rather than the baked file, so errors point to Field.yaml and not
            // Field.node.
            node.SetFile(each.file);
            // The store's key is the path without its extension, such as Faults/Field.
            AppState<ResourceStore>().AddNode(Path(each.file).replace_extension().string(), std::move(node));
            // Must come before the load, which is what raises the expected error.
            AllowError(each.error);
            errors = LoadEveryFile();
        }
        // Whichever stage found the fault, exactly one error may come out.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(each.error)));
    }
    std::filesystem::remove_all(root);
}

}  // namespace
