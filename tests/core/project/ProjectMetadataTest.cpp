/*
 * Covers how version texts are parsed and compared, and how module metadata is read from version
 * files on disk. The second test writes a file first and then asks for the update, since the
 * lookup answers from what that update found.
 */
#include "core/project/ProjectMetadata.h"

#include "core/project/ModuleVersion.h"
#include "engine/assets/Files.h"
#include "support/EngineTest.h"

using namespace Tavix::Core::Metadata;

namespace {

class ProjectMetadataTest : public EngineTest {};

TEST_F(ProjectMetadataTest, ReadsAndComparesVersions) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3", "1.2.3"}, {"1.2-dev", "1.2-dev"}, {"sdk_2019", "2019.0"}, {"1.2-", "0.0"}, {"new", "0.0"}};
    for (const auto& [text, version] : cases) EXPECT_EQ(SerializableVersion::Parse(text).ToString(), version) << text;

    // A missing part counts as zero, and parts compare as numbers, so 10 beats 9 where text order
    // would not.
    EXPECT_TRUE(ModuleVersion("1.2") == "1.2.0");
    EXPECT_TRUE(ModuleVersion("1.10") > ModuleVersion("1.9"));
    EXPECT_TRUE("1.x.3" < ModuleVersion("1.0_4"));
}

TEST_F(ProjectMetadataTest, IsRebuiltFromTheModulesVersionFiles) {
    Engine::Files::Write(DataFolder() + "/ExternalModules/A/B/version.xml",
                         R"(<module name="Radio" version="2.1-dev" sdk_version=""/>)");
    ProjectMetadata::Instance()->UpdateProjectMetadataInfo(DataFolder());
    // The file says Radio and the lookup RADIO, so case does not matter; the empty sdk_version
    // gives no version at all, not 0.0.
    const ModuleMetadata radio = ProjectMetadata::Instance()->GetModuleMetadata("RADIO").value();
    EXPECT_EQ(radio.Version.ToString(), "2.1-dev");
    EXPECT_FALSE(radio.SdkVersion);
}

}  // namespace
