/*
 * Checks how a plugin descriptor in XML becomes typed lists and maps of manifest entries,
 * dependencies and libraries. A test writes the descriptor into the data folder, constructs a
 * Plugin on its path and calls Load, which fills the collections that the accessors return. Load
 * adds to what is already there, so a Plugin is meant to be loaded once. An optional predicate
 * decides which elements are taken.
 */
#include <filesystem>

#include "engine/assets/Files.h"
#include "platform/build/Plugin.h"
#include "support/EngineTest.h"

using namespace Tavix::Builds::Android::Plugins;

namespace {

class PluginTest : public EngineTest {
protected:
    // The path is the same for each call, so a new descriptor replaces the last one; the tests
    // load a plugin before they write the next.
    std::string Write(const std::string& xml) {
        const std::string path = DataFolder() + "/Utilities.plugin";
        Engine::Files::Write(path, xml);
        return path;
    }
};

// Most elements stand for one edge case: an absent optional attribute, a number that does not
// parse, a file that does not exist, or a name with and without its extension. The iOS platform is
// there to be skipped.
constexpr const char* kDescriptor = R"(<?xml version="1.0"?>
<plugin name="NativeUtilities">
  <platform name="iOS"><permission name="ios.only"/></platform>
  <platform name="Android">
    <activity name="com.example.Main" android:exported="true" android:name="x"/>
    <service name="com.example.Sync"/>
    <append_to_manifest source="fragment.xml"/>
    <append_to_manifest source="missing.xml"/>
    <insert_into_korvel_player_activity insertTag="ON_CREATE" source="init();"/>
    <meta_data name="a">inner</meta_data>
    <permission name="android.permission.INTERNET" maxSdkVersion="28"/>
    <dependence name="com.example:lib:" version="1.2"/>
    <compile_file name="native-utils.aar"/>
    <file_inserts file="build.gradle" key="DEPS" value="x"/>
    <target_sdk_version value="abc"/>
    <receiver name="Late"><intent-filter action-name="BOOT"/></receiver>
    <receiver name="Early" priority="999"><intent-filter action-name="A" action-permission="P"/></receiver>
    <library name="Foo.ZIP" sourceFolder="libs"/>
    <library name="foo" sourceFolder="libs" jarPath="classes.jar"/>
    <intent-filter><action android:name="VIEW"/></intent-filter>
  </platform>
  <platform name="GooglePlay"><permission name="com.android.vending.BILLING"/></platform>
</plugin>)";

TEST_F(PluginTest, ReadsTheAndroidPlatformsOfADescriptor) {
    // Sources are looked up in the Android folder beside the descriptor. missing.xml is not
    // written, so its append logs the error expected below and adds nothing, while the rest still
    // loads.
    Engine::Files::Write(DataFolder() + "/Android/fragment.xml", "<uses-feature/>");
    ExpectError("Couldn't append the following file to the Android manifest: ");
    Plugin plugin(Write(kDescriptor));
    plugin.Load();

    ASSERT_EQ(plugin.Activities().size(), 1u);
    EXPECT_EQ(plugin.Activities()[0].Name, "com.example.Main");
    EXPECT_EQ(plugin.Activities()[0].Attributes->at("android:name"), "x");
    // The plain name attribute becomes Name and leaves the map, so android:exported and
    // android:name remain.
    EXPECT_EQ(plugin.Activities()[0].Attributes->size(), 2u);
    // With no attribute besides its name, the service has no map at all rather than an empty one.
    EXPECT_FALSE(plugin.Services()[0].Attributes);
    EXPECT_THAT(plugin.AppendsToManifest(), testing::ElementsAre("<uses-feature/>"));
    EXPECT_EQ(plugin.InsertsIntoKorvelPlayerActivity().at("ON_CREATE"), "init();");
    // The element has no value attribute, so its inner text serves as the value.
    EXPECT_EQ(plugin.MetaDatas()[0].DataValue, "inner");
    ASSERT_EQ(plugin.ManifestPermissions().size(), 2u);  // Android's and GooglePlay's, not iOS's
    EXPECT_EQ(plugin.ManifestPermissions()[0].MaxSdkVersion, "28");
    EXPECT_FALSE(plugin.ManifestPermissions()[0].Label);
    EXPECT_EQ(plugin.ManifestDependencies()[0].ToString(), "api 'com.example:lib:1.2'");
    EXPECT_EQ(plugin.CompileFileDependencies()[0].ToString(), "compile(name: 'native-utils', ext:'aar')");
    // A value that is not a number reads as 0 and does not stop the load.
    EXPECT_EQ(plugin.TargetSdkVersions()[0].Value, 0);
    ASSERT_EQ(plugin.FileInserts().size(), 1u);
    EXPECT_EQ(plugin.FileInserts()[0].SourceFolder, "");  // its folder is optional
    std::vector<Receiver> receivers = plugin.Receivers();
    // The sort works on a local copy. Early has priority 999 and comes before Late, which gives
    // none, although the descriptor lists Late first.
    std::ranges::sort(receivers);
    EXPECT_EQ(receivers[0].Name, "Early");
    EXPECT_EQ(receivers[0].IntentFilterActions.at("A"), "P");
    // An action without a permission still gets its key, with an empty optional as the value.
    EXPECT_FALSE(receivers[1].IntentFilterActions.at("BOOT"));
    // The extension is recognised in any case: Foo.ZIP stays as it is, while foo gains .zip.
    EXPECT_THAT(plugin.Libraries()[0].PathName, testing::EndsWith("Android/libs/.library/Foo.ZIP"));
    EXPECT_THAT(plugin.Libraries()[1].PathName, testing::EndsWith("Android/libs/.library/foo.zip"));
    EXPECT_EQ(plugin.Libraries()[1].JarPath, "classes.jar");
    ASSERT_EQ(plugin.IntentFilters().size(), 1u);
    EXPECT_THAT(plugin.IntentFilters()[0], testing::HasSubstr("VIEW"));

    // A second load appends again, and the maps refuse their keys twice.
    EXPECT_THROW(plugin.Load(), Engine::FormatException);
}

TEST_F(PluginTest, RefusesMalformedDescriptors) {
    const std::pair<const char*, const char*> broken[] = {
        {"<plugin><platform name=\"Android\"><permission/></platform></plugin>", "no attribute \"name\""},
        {"<plugin><platform name=\"Android\"><property key=\"k\" value=\"1\"/><property key=\"k\" value=\"2\"/>"
         "</platform></plugin>",
         "given twice"},
        {"<plugin><platform name=\"Android\">", "not well-formed"}};
    for (const auto& [xml, reason] : broken) {
        Plugin plugin(Write(xml));
        // The three descriptors throw the same type, so the message has to tell the reasons apart.
        // A load that does not throw is reported and the loop goes on.
        try {
            plugin.Load();
            ADD_FAILURE() << xml;
        } catch (const Engine::FormatException& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }
    // An empty path is refused with another exception than a path to a file that does not exist.
    EXPECT_THROW(Plugin(""), Engine::ArgumentNull);
    EXPECT_THROW(Plugin(std::filesystem::path(), nullptr), Engine::ArgumentNull);
    EXPECT_THROW(Plugin(DataFolder() + "/none.plugin").Load(), Engine::FileNotFound);

    // A document with another root element loads without an error and yields nothing, even though
    // its platform is well formed.
    Plugin empty(Write("<descriptor><platform name=\"Android\"><permission name=\"x\"/></platform></descriptor>"));
    empty.Load();
    EXPECT_TRUE(empty.ManifestPermissions().empty());
}

// The platforms are not offered to the predicate: one that refuses them still reads what they hold.
TEST_F(PluginTest, ThePredicateChoosesTheElementsButNotThePlatforms) {
    const std::string path = Write(R"(<plugin><platform name="Android" debug="1">
        <permission name="kept"/><permission name="dropped" debug="1"/></platform></plugin>)");
    // True keeps an element. The platform carries debug as well, yet its permissions are still
    // read, and "dropped" goes because of its own attribute.
    const auto release = [](const pugi::xml_node& node) { return !node.attribute("debug"); };
    Plugin plugin(std::filesystem::path(path), release);
    plugin.Load();
    ASSERT_EQ(plugin.ManifestPermissions().size(), 1u);
    EXPECT_EQ(plugin.ManifestPermissions()[0].Name, "kept");

    // The root is offered to the predicate, so refusing it leaves the whole descriptor unread.
    Plugin refused(path, [](const pugi::xml_node& node) { return std::string_view(node.name()) != "plugin"; });
    refused.Load();
    EXPECT_TRUE(refused.ManifestPermissions().empty());
}

}  // namespace
