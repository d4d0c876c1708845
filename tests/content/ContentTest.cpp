// The content check: wrong content is silent at run time, so every authored file is loaded here.
#include "engine/assets/TextAsset.h"
#include "engine/assets/loading/ResourceStore.h"
#include "engine/base/Strings.h"
#include "engine/base/formats/Json.h"
#include "engine/scene/FrameLoop.h"
#include "engine/text/Font.h"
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

// A character that neither a font nor its fallbacks have is drawn as an empty box.
TEST_F(Content, EveryTextOfEveryLanguageHasItsCharactersInEachFont) {
    const Value settings = Json::Parse(Resources::Load<TextAsset>("Configs/Localization")->Text());
    for (const Value& locale : settings.As<Table>().Get("SupportedLocales", List())) {
        const std::string path = "Configs/Localization/" + locale.ToString() + "/strings";
        const Ref<TextAsset> table = Resources::Load<TextAsset>(path);
        ASSERT_TRUE(table) << path;
        const Value texts = Json::Parse(table->Text());
        for (const char* fontPath : {"Fonts/Regular", "Fonts/Bold"}) {
            const Ref<Font> font = Resources::Load<Font>(fontPath);
            for (const auto& [key, text] : texts.As<Table>()) {
                for (const char32_t character : Strings::ToUtf32(text.ToString())) {
                    if (character <= U' ' || character == U'\u200B' || character == U'\u2420') continue;
                    EXPECT_TRUE(font->HasCharacter(character))
                        << fontPath << " lacks U+" << fmt::format("{:04X}", static_cast<unsigned>(character)) << " of "
                        << key << " (" << locale.ToString() << ")";
                }
            }
        }
    }
}

}  // namespace
