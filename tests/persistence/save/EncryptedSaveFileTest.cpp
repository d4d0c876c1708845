/*
 * Checks the move from the earlier save file to the signed one, and the earlier file's own reads
 * and writes. Tests plant plain JSON at the legacy path, run AttemptFileFormatUpgrade, and read
 * the outcome through a new SignedSaveFile, so that what counts is what reached the disk. The
 * fixture's listeners gather the reports that tell success from failure.
 */
#include "persistence/save/EncryptedSaveFile.h"

#include "engine/assets/Files.h"
#include "engine/device/Application.h"
#include "persistence/PersistenceReports.h"
#include "persistence/save/SecureFileStore.h"
#include "persistence/save/SignedSaveFile.h"
#include "support/EngineTest.h"

namespace TavixStudios::SaveManagerModule::FileStorage {
namespace {

class EncryptedSaveFileTest : public EngineTest, public Engine::Tracked {
protected:
    EncryptedSaveFileTest() {
        PersistenceReports::Get().DebugLogged.Add(
            this, [this](const std::string&, const Engine::Table& parameters) { m_Reports.push_back(parameters); });
        PersistenceReports::Get().EventLogged.Add(
            this, [this](const std::string& name, const Engine::Table&) { m_Events.push_back(name); });
    }

    static std::string LegacyPath() {
        return Engine::Application::PersistentDataPath() + "/SaveManager/appSaveFile.qvsav";
    }

    // Formats each entry as text and searches it, so the type may stand in any field of a report
    // or in an event's name. The generic lambda serves both lists.
    bool Reported(std::string_view type) const {
        const auto mentions = [type](const auto& entries) {
            for (const auto& entry : entries) {
                if (fmt::format("{}", Engine::Value(entry)).find(type) != std::string::npos) return true;
            }
            return false;
        };
        return mentions(m_Reports) || mentions(m_Events);
    }

    // Gives a new object over the same path with the same second argument, so that one can read
    // back what another wrote.
    SignedSaveFile Destination() const {
        return SignedSaveFile(Engine::Application::PersistentDataPath() + "/migrated.ssf", {"device"});
    }

    std::vector<Engine::Table> m_Reports;
    std::vector<std::string> m_Events;
};

TEST_F(EncryptedSaveFileTest, AnEarlierFileMovesIntoTheSignedFileAndIsDeleted) {
    Engine::Files::Write(LegacyPath(), R"({"A": 1, "B": "x", "C": 2.5})");
    const std::unique_ptr<EncryptedSaveFile> legacy = LoadEncryptedSaveFile();
    ASSERT_TRUE(legacy);
    SignedSaveFile destination = Destination();
    AttemptFileFormatUpgrade(legacy.get(), &destination);

    EXPECT_TRUE(Reported("MODULE_UPDATE_SUCCESS"));
    EXPECT_FALSE(Engine::Files::Exists(LegacyPath()));
    SignedSaveFile reread = Destination();
    reread.Load();
    EXPECT_EQ(reread.Load("A", 0), 1);
    EXPECT_EQ(reread.Load("B", ""), "x");
    EXPECT_FLOAT_EQ(reread.Load("C", 0.0f), 2.5f);
}

TEST_F(EncryptedSaveFileTest, AnEmptyOrUnreadableSourceTouchesNeitherFile) {
    // The list is valid JSON but no table, and "{}" is a table with nothing to move; both count as
    // failures, like the unreadable texts.
    for (const char* text : {"", "not json", "[1, 2]", "{}"}) {
        SCOPED_TRACE(text);
        Engine::Files::Write(LegacyPath(), text);
        SignedSaveFile destination = Destination();
        destination.Save("KEPT", 7);
        destination.Save();
        // Reports of the round before would otherwise satisfy the check for a failure below.
        m_Events.clear();
        m_Reports.clear();

        EncryptedSaveFile legacy("SaveManager", "appSaveFile");
        AttemptFileFormatUpgrade(&legacy, &destination);
        EXPECT_TRUE(Reported("MODULE_UPDATE_FAILURE"));
        EXPECT_TRUE(Engine::Files::Exists(LegacyPath()));
        SignedSaveFile reread = Destination();
        reread.Load();
        EXPECT_EQ(reread.Load("KEPT", 0), 7);
    }
}

TEST_F(EncryptedSaveFileTest, AnEmptyTableWritesNothingAndReadsTakeDefaults) {
    Engine::Files::Write(LegacyPath(), R"({"A": "12", "B": "x"})");
    EncryptedSaveFile legacy("SaveManager", "appSaveFile");
    legacy.Load();
    // Text that spells a number is converted, while "x" is not a number and gives the caller's
    // default.
    EXPECT_EQ(legacy.Load("A", 0), 12);
    EXPECT_EQ(legacy.Load("B", 5), 5);
    EXPECT_EQ(legacy.Load("missing", "d"), "d");
    legacy.Remove("A");
    legacy.Remove("B");
    // Both keys are gone, so there is nothing to write, and Save says so by returning false.
    EXPECT_FALSE(legacy.Save());
    EXPECT_EQ(EncryptedSaveFile::BytesToString("\x0a\xff"), "0A FF");
    EXPECT_EQ(legacy.CreateHashFromString("{}").size(), 32u);
}

}  // namespace
}  // namespace TavixStudios::SaveManagerModule::FileStorage
