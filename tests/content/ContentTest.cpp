// The content check: wrong content is silent at run time, so every authored file is loaded here.
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>

#include "engine/assets/loading/ResourceStore.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Content : public EngineTest {
protected:
    static void Validate(Object& object, const std::string& place) {
        const int listener = Log::AddListener([&](LogLevel level, std::string_view) {
            if (level >= LogLevel::Error) fmt::print(stderr, "  in {} ({})\n", place, object.ClassName());
        });
        Guarded([&] { object.OnValidate(); });
        Log::RemoveListener(listener);
    }

    /// A file with a parameter that has no default is whole only where it is extended, and is checked there.
    static bool NeedsArguments(const Node& file) {
        const Node* parameters = file.Find("params");
        return parameters && std::ranges::any_of(parameters->Items(), &Node::IsNull);
    }
};

TEST_F(Content, EveryFileLoadsAndEveryNameLeadsSomewhere) {
    ResourceStore& store = AppState<ResourceStore>();
    for (const std::string& path : Resources::List("")) {
        const Node* file = store.FindNode(path);
        if (!file || NeedsArguments(*file)) continue;
        const Ref<Object> loaded = Resources::Load<Object>(path);
        EXPECT_TRUE(loaded) << path;
        if (const Ref<GameObject> root = loaded.As<GameObject>()) {
            for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
                Validate(*component, path + ": " + component->GetTransform()->Path());
            }
        }
    }
    for (size_t i = 0; i < store.LoadedAssets().size(); ++i) {
        const Ref<Asset> asset = store.LoadedAssets()[i];
        Validate(*asset, asset->ResourcePath().empty() ? "an inline record" : asset->ResourcePath());
    }
}

// The settings' ribbon is drawn stretched, and only its face, 272 of its 360 wide, lies between the tails: a title
// laid out wider than the face may run over them.
TEST_F(Content, RibbonTitlesKeepToTheRibbonsFace) {
    constexpr float FACE_SHARE = 272.0f / 360.0f;
    ResourceStore& store = AppState<ResourceStore>();
    for (const std::string& path : Resources::List("")) {
        const Node* file = store.FindNode(path);
        if (!file || NeedsArguments(*file)) continue;
        const Ref<GameObject> root = Resources::Load<Object>(path).As<GameObject>();
        if (!root) continue;
        for (const Ref<CanvasImage>& ribbon : root->GetComponentsInChildren<CanvasImage>(Search::IncludeInactive)) {
            const Ref<Sprite> sprite = ribbon->GetSprite();
            if (!sprite || sprite->ResourcePath() != "UI/Settings/Ribbon" || ribbon->Type() != ImageType::Simple)
                continue;
            const float face = FACE_SHARE * ribbon->GetComponent<CanvasRect>()->SizeDelta().x;
            for (const Ref<CanvasLabel>& title :
                 ribbon->GetComponentsInChildren<CanvasLabel>(Search::IncludeInactive)) {
                EXPECT_LE(title->GetComponent<CanvasRect>()->SizeDelta().x, face)
                    << path << ": " << title->GetTransform()->Path();
            }
        }
    }
}

// Pictures, sounds and videos are made by the bake from text; one kept in git would go stale beside its source.
TEST(ContentFiles, KeepNoMadeMediaInGit) {
    const std::filesystem::path root =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    std::FILE* pipe = popen(fmt::format("git -C '{}' ls-files -- content 2>/dev/null", root.string()).c_str(), "r");
    std::string listed;
    for (int c; (c = std::fgetc(pipe)) != EOF;) listed += static_cast<char>(c);
    if (pclose(pipe) != 0) GTEST_SKIP() << "not a git checkout";
    const std::regex media(R"(.*\.(png|jpe?g|wav|ogg|mp3|mp4))", std::regex::icase);
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, media))
            ADD_FAILURE() << line << " is kept in git; let the bake make it from its source";
    }
}

}  // namespace
