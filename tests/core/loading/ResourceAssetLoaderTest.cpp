#include <gmock/gmock.h>

#include "core/loading/AutoLoader.h"
#include "core/loading/Loader.h"
#include "core/observer/BaseSubject.h"
#include "core/observer/sNotification.h"
#include "engine/device/Application.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace ResourceAssetLoader;
using testing::ElementsAre;

namespace {

class ResourceAssetLoaderTest : public EngineTest {
protected:
    ResourceAssetLoaderTest() {
        AddContent("Heavy/Crate", R"(
position: [4, 5, 0]
scale: [2, 2, 2]
rotation: 30
children:
  Lid: {position: [0, 1, 0], active: false}
)");
        AddContent("Heavy/Barrel", "position: [1, 0, 0]");
    }

    /// A holder whose loader has the table rows given as "key=path" pairs.
    Ref<Loader> Holder(std::initializer_list<std::pair<std::string, std::string>> rows, std::string extra = "") {
        std::string table;
        for (const auto& [key, path] : rows) table += fmt::format("{{key: {}, AssetPath: {}}}, ", key, path);
        return Make<Loader>(fmt::format("ResourceAssetLoader::Loader: {{m_AssetPathList: [{}]{}}}", table, extra));
    }

    static std::vector<std::string> ChildNames(const Ref<Transform>& parent) {
        std::vector<std::string> names;
        for (const Ref<Transform>& child : parent->Children()) names.push_back(child->GetGameObject()->Name());
        return names;
    }
};

TEST_F(ResourceAssetLoaderTest, KeysLeadToTheirTemplatesWithoutExtensionAndTheLaterRowWins) {
    const Ref<Loader> loader =
        Holder({{"crate", "Heavy/Barrel"}, {"crate", "Heavy/Crate.yaml"}, {"b", "Heavy/Barrel"}});
    EXPECT_EQ(loader->GetAssetPath("crate"), "Heavy/Crate");
    EXPECT_EQ(loader->GetAssetPath("missing"), "");
    EXPECT_TRUE(loader->GetAsset<GameObject>("crate"));
    EXPECT_FALSE(loader->GetAsset<GameObject>("missing"));

    const Ref<GameObject> copy =
        loader->LoadAndAssignAssetAsChildren("crate", loader->GetTransform(), false, false, false);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Crate");
    EXPECT_EQ(copy->GetTransform()->Parent(), loader->GetTransform());
    EXPECT_FALSE(loader->LoadAndAssignAssetAsChildren("missing", loader->GetTransform(), false, false, false));
    EXPECT_FALSE(loader->LoadAndAssignAssetAsChildren("", loader->GetTransform(), false, false, false));
    // Without a key the first authored row is taken.
    EXPECT_EQ(loader->LoadAndAssignAssetAsChildren(loader->GetTransform(), false, false, false)->Name(), "Crate");
    EXPECT_THAT(ChildNames(loader->GetTransform()), ElementsAre("Crate", "Crate"));
}

TEST_F(ResourceAssetLoaderTest, PlacementLayerAndDeactivationFollowTheFlags) {
    const Ref<Loader> loader = Holder({{"crate", "Heavy/Crate"}});
    loader->GetGameObject()->SetLayer(7);
    loader->GetTransform()->SetPosition({10, 0, 0});

    const Ref<GameObject> kept =
        loader->LoadAndAssignAssetAsChildren("crate", loader->GetTransform(), false, false, true);
    EXPECT_FLOAT_EQ(kept->GetTransform()->Position().x, 4.0f);                  // the world place stays
    EXPECT_EQ(kept->GetTransform()->Find("Lid")->GetGameObject()->Layer(), 7);  // inactive children too

    const Ref<GameObject> local =
        loader->LoadAndAssignAssetAsChildren("crate", loader->GetTransform(), false, true, false);
    EXPECT_FLOAT_EQ(local->GetTransform()->Position().x, 14.0f);
    EXPECT_EQ(local->Layer(), 0);

    loader->SetDeactivateGeneratedObjectOnLoad(true);
    const Ref<GameObject> reset =
        loader->LoadAndAssignAssetAsChildren("crate", loader->GetTransform(), true, false, false);
    EXPECT_FALSE(reset->IsActiveSelf());
    EXPECT_EQ(reset->GetTransform()->LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(reset->GetTransform()->LocalScale(), Vector3(1.0f));
}

TEST_F(ResourceAssetLoaderTest, MixedResetFlagsResetOnlyTheirOwnPart) {
    const Ref<Loader> loader = Holder({{"crate", "Heavy/Crate"}});
    const Ref<Transform> copy =
        loader->LoadAndAssignAssetAsChildren2("crate", loader->GetTransform(), true, false, true, false, false)
            ->GetTransform();
    EXPECT_EQ(copy->LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(copy->LocalScale(), Vector3(1.0f));
    EXPECT_NEAR(copy->LocalEulerAngles().z, 30.0f, 1e-3f);

    // All three alike is the keyed load, resetting everything or nothing.
    const Ref<Transform> none =
        loader->LoadAndAssignAssetAsChildren2("crate", loader->GetTransform(), false, false, false, false, false)
            ->GetTransform();
    EXPECT_EQ(none->LocalScale(), Vector3(2.0f));
}

TEST_F(ResourceAssetLoaderTest, AKeyedLoadWithoutParentLeavesNothingBehind) {
    const Ref<Loader> loader = Holder({{"crate", "Heavy/Crate"}});
    EXPECT_FALSE(loader->LoadAndAssignAssetAsChildren("crate", nullptr, false, false, false));
    Step();
    EXPECT_FALSE(GameObject::Find("Crate"));
}

TEST_F(ResourceAssetLoaderTest, ARowWithoutTemplateLogsItsPath) {
    const Ref<Loader> loader = Holder({{"ghost", "Heavy/Ghost"}});
    ExpectError("Resource doesn't exist in this path Heavy/Ghost");
    EXPECT_FALSE(loader->LoadAndAssignAssetAsChildren("ghost", loader->GetTransform(), false, false, false));
}

TEST_F(ResourceAssetLoaderTest, TheAsynchronousLoadCallsBackAFrameLater) {
    const Ref<Loader> loader = Holder({{"crate", "Heavy/Crate"}});
    Tracked owner;
    std::vector<std::string> calls;
    const auto record = [&](const std::string& key, Ref<GameObject> copy) {
        calls.push_back(key + ":" + (copy ? copy->Name() : "none"));
    };
    loader->LoadAndAssignAssetAsChildrenAsync("crate", loader->GetTransform(), {&owner, record}, true, false, false);
    loader->LoadAndAssignAssetAsChildrenAsync("missing", loader->GetTransform(), {&owner, record}, true, false, false);
    loader->LoadAndAssignAssetAsChildrenAsync("", loader->GetTransform(), {&owner, record}, true, false, false);
    EXPECT_THAT(calls, ElementsAre("missing:none"));
    Step(3);
    EXPECT_THAT(calls, ElementsAre("missing:none", "crate:Crate"));
    EXPECT_EQ(loader->GetTransform()->Find("Crate")->LocalScale(), Vector3(1.0f));
}

TEST_F(ResourceAssetLoaderTest, TheTableCanComeFromItsXmlResource) {
    PathHandler handler;
    handler.UniqueID = "7";
    handler.AssetPathList = {{"crate", "Heavy/Crate.prefab", "Low/Crate"}, {"a&b", "Heavy/Barrel", ""}};
    const std::string xml = handler.ToXml();
    EXPECT_NE(xml.find("\r\n\t \t \t <key>a&amp;b</key>\r\n"), std::string::npos);
    AddText("XML/ResourceAssetLoader/Shelf_7", xml);

    const Ref<Loader> loader = Make<Loader>(R"(
children:
  Shelf:
    ResourceAssetLoader::Loader: {m_SaveToXML: true, m_PathHandler: {UniqueID: "7"},
                                  m_AssetPathList: [{key: old, AssetPath: Heavy/Barrel}]}
)");
    EXPECT_EQ(loader->GetAssetPath("crate"), "Heavy/Crate");
    EXPECT_EQ(loader->GetAssetPath("a&b"), "Heavy/Barrel");
    EXPECT_EQ(loader->GetAssetPath("old"), "");
    EXPECT_EQ(loader->XMLPath(), "Assets/Resources/XML/ResourceAssetLoader/Shelf_7.xml");

    // A loader whose resource is missing says so and keeps its authored rows.
    ExpectError("The asset table of \"Shelf\" could not be read");
    const Ref<Loader> unread = Make<Loader>(R"(
children:
  Shelf:
    ResourceAssetLoader::Loader: {m_SaveToXML: true, m_AssetPathList: [{key: old, AssetPath: Heavy/Barrel}]}
)");
    EXPECT_EQ(unread->GetAssetPath("old"), "Heavy/Barrel");
    EXPECT_THROW(PathHandler::ParseList("<Other/>"), FormatException);
}

class AutoLoaderTest : public ResourceAssetLoaderTest {
protected:
    struct Listener final : Tracked, IObserver {
        std::vector<Ref<GameObject>> notified;
        void OnNotify(Ref<ISubject>, const Value& args) override {
            const auto* note = args.TryAs<sNotification>();
            if (note && note->Key == AutoLoader::AUTO_LOAD_COMPLETE_KEY)
                notified.push_back(note->args->at(0).As<Ref<GameObject>>());
        }
    };

    /// Active, but not yet started.
    Ref<AutoLoader> MakeAutoLoader(const std::string& fields) {
        const Ref<AutoLoader> autoLoader = Make<AutoLoader>(fmt::format(R"(
ResourceAssetLoader::Loader: {{m_AssetPathList: [{{key: crate, AssetPath: Heavy/Crate}}]}}
ResourceAssetLoader::AutoLoader: {{ResourceToLoad: crate, {}}}
)",
                                                                        fields));
        autoLoader->ItemLoaded.Add(&m_Owner, [this](Ref<GameObject> copy) { items.push_back(copy); });
        return autoLoader;
    }

    std::vector<Ref<GameObject>> items;

private:
    Tracked m_Owner;
};

TEST_F(AutoLoaderTest, ThreeCopiesAreAnnouncedAtTheFrameEndNamingTheLast) {
    const Ref<AutoLoader> autoLoader = MakeAutoLoader("NbToLoad: 3");
    Listener listener;
    autoLoader->RegisterObserver(Ref<IObserver>(&listener));
    EXPECT_EQ(autoLoader->GetTransform()->ChildCount(), 0);
    Step();
    EXPECT_EQ(autoLoader->GetTransform()->ChildCount(), 3);
    const Ref<GameObject> last = autoLoader->GetTransform()->Children().back()->GetGameObject();
    EXPECT_EQ(autoLoader->GeneratedGameObject(), last);
    EXPECT_THAT(items, ElementsAre(last, last, last));
    EXPECT_THAT(listener.notified, ElementsAre(last, last, last));
    autoLoader->UnregisterObserver(Ref<IObserver>(&listener));
}

TEST_F(AutoLoaderTest, APausedApplicationHearsOfTheLoadOnlyWhenItIsBack) {
    MakeAutoLoader("LoadAsync: true");
    Step();
    Application::SetFocused(false);
    Step(5);
    EXPECT_TRUE(items.empty());
    Application::SetFocused(true);
    Step();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Name(), "Crate");
}

TEST_F(AutoLoaderTest, TriggeringLoadsAtOnceWithSeparateResetsAndOnlyOnce) {
    const Ref<AutoLoader> autoLoader = MakeAutoLoader("ForceScale: false, NbToLoad: 0");
    autoLoader->TriggerAutoLoad();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetTransform()->LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(items[0]->GetTransform()->LocalScale(), Vector3(2.0f));
    Step();  // its start finds the loading done
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(autoLoader->GetTransform()->ChildCount(), 1);
}

}  // namespace
