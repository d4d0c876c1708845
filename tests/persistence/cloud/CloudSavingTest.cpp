/*
 * Runs cloud saving against a local account server and checks that progress moves between devices
 * and which value wins when they differ. A test launches the modules, saves values, waits until
 * they are uploaded, then restarts with only the player's two identifiers and launches again.
 * Values travel from SaveManager through CloudSaving's queue to the server, and a saved "IsSent"
 * flag for a key tells that its value was confirmed. SetCloudFault makes the server fail or stay
 * silent for the cases in between. The last tests cover TableKey alone: its wildcards and its
 * reading of damaged JSON.
 */
#include <fstream>

#include "core/patterns/ServiceLocator.h"
#include "persistence/cloud/CloudSaving.h"
#include "persistence/cloud/PersistentData.h"
#include "persistence/save/SaveManager.h"
#include "services/abtest/ABTest.h"
#include "services/dataserver/DataServerClient.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"

namespace com::tavix::saving::cloud {
namespace {

// Held as a base that comes before EngineTest, so the folder and the services exist when
// EngineTest's constructor asks for their addresses.
struct ServedDocuments {
    ServedDocuments() {
        std::ofstream(folder.Path() + "/CloudSaving.json")
            << R"({"Enabled": true, "DistributeNewIDs": true, "BatchTime": 1.0, "BatchLimit": 5})";
    }
    TemporaryFolder folder;
    // Must stay below folder: members are built in this order, and the services start from its
    // path. They also end before the folder goes.
    LocalServices services{folder.Path()};
};

/// One device after another on the real account server: each launch is a new process state on the same folder.
class CloudSavingTest : protected ServedDocuments, public EngineTest {
protected:
    CloudSavingTest()
        : EngineTest([this](Engine::Platform& platform) {
              platform.services = services.Addresses();
              platform.isOnline = true;
          }) {}

    Engine::Ref<SaveManager> Saves() { return SaveManager::Instance(); }

    /// The modules in their order, with cloud saving switched on for this player.
    void Launch(const std::function<void()>& beforeValidation = nullptr, bool mustValidate = true) {
        // Names the keys the tests expect in the cloud. Car_Red is not listed itself; it is
        // covered by the wildcard "Car_*", which is marked as encrypted.
        AddContent("CloudSaving/CloudSaveKeys", R"(
            class: CloudKeys
            m_TableKeys:
              - TableName: Progress
                SaveKeys:
                  - {KeyName: HIGH_SCORE, Type: INT, CancelRead: false}
                  - {KeyName: NAME, Type: STRING, CancelRead: false}
                  - {KeyName: "Car_*", Type: INT, IsEncrypted: true, CancelRead: false, IsWildcard: true})");
        AddContent("Settings/DataServer", "{class: DataServerClientSettings, m_BrandName: Tavix, m_AppName: Velkar}");
        Saves()->Load();
        Step(2);
        DataServerClient::RegisterAsConfigurationSource();
        DataServerClient::Instance()->Initialize(
            Engine::Resources::Load<DataServerClientSettings>("Settings/DataServer"), services.Addresses().dataServer,
            eDataServerCallbackMode::Single);
        Tavix::ABTest::ABTest::Initialize();
        Saves()->Save(CloudSaving::CLOUD_SAVING_ACTIVE_SAVE_KEY, true);
        m_Cloud = std::make_shared<CloudSaving>();
        // A failed ASSERT here leaves Launch but not the test that called it, so later failures in
        // the same test may only be the result of this one.
        ASSERT_TRUE(m_Cloud->Initialize(nullptr, nullptr));
        Tavix::Core::CoreServices::Set<ICloudSaving>(m_Cloud);
        // The data server answers for the configuration a second later, and only then is the player validated.
        if (beforeValidation) beforeValidation();
        // Tests in which the server fails pass false, since validation would not come and the wait
        // would fail.
        if (mustValidate) {
            ASSERT_TRUE(WaitUntil([&] { return m_Cloud->IsValidated(); }));
        }
    }

    bool IsUploaded(std::string_view key) {
        // Both conditions are needed: the flag may still stand from an earlier value while a newer
        // one waits in the queue. A flag that was never saved counts as not sent.
        return Saves()->Load(std::string(key) + "IsSent", false) && m_Cloud->QueuedTables().empty();
    }

    /// A second folder with only the identity of the first.
    void MoveToASecondDevice() {
        // Both identifiers are read before the restart and the clearing, as the saves that hold
        // them are wiped.
        const std::string privateId = Saves()->Load(PersistentData::PRIVATE_SAVE_KEY, "");
        const std::string publicId = Saves()->Load(PersistentData::PUBLIC_SAVE_KEY, "");
        ASSERT_FALSE(publicId.empty());
        // The old CloudSaving is let go before the restart, so that it does not live on into the
        // next device's state.
        m_Cloud.reset();
        Restart();
        Saves()->Load();
        Saves()->ClearPlayerPrefs();
        Saves()->Save(PersistentData::PRIVATE_SAVE_KEY, privateId);
        Saves()->Save(PersistentData::PUBLIC_SAVE_KEY, publicId);
    }

    std::shared_ptr<CloudSaving> m_Cloud;
};

TEST_F(CloudSavingTest, ASecondDeviceWithTheSameIdentityReceivesTheProgress) {
    Launch();
    Saves()->Save("HIGH_SCORE", 500);
    Saves()->Save("NAME", "Zoë");
    Saves()->AddEncryptedKey("Car_Red");
    Saves()->Save("Car_Red", 1);
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE") && IsUploaded("Car_Red"); }));

    MoveToASecondDevice();
    // The score is gone locally, so the 500 found later can only have come from the server.
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 0);
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 500);
    EXPECT_EQ(Saves()->Load("NAME", ""), "Zoë");
    EXPECT_EQ(Saves()->Load("Car_Red", 0), 1);
    // This device never called AddEncryptedKey; the mark has to come with the value that was read.
    EXPECT_TRUE(Saves()->ContainsEncryptedKey("Car_Red"));
    EXPECT_TRUE(m_Cloud->QueuedTables().empty()) << "values from the cloud are not sent back";
}

TEST_F(CloudSavingTest, ANewAccountUploadsTheProgressFromBeforeCloudSaving) {
    Saves()->Load();
    // Saved while no CloudSaving exists, so no change could have been queued. The launch itself
    // must find these values and send them.
    Saves()->Save("HIGH_SCORE", 400);
    Saves()->Save("NAME", "Ada");
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE") && IsUploaded("NAME"); }));

    MoveToASecondDevice();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 400);
    EXPECT_EQ(Saves()->Load("NAME", ""), "Ada");
}

TEST_F(CloudSavingTest, ALocalChangeBeforeTheFirstReadWinsAndIsUploaded) {
    Launch();
    Saves()->Save("HIGH_SCORE", 500);
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    MoveToASecondDevice();
    // 700 is saved after CloudSaving has started but before the player is validated, and so before
    // the server's 500 can be read.
    Launch([&] { Saves()->Save("HIGH_SCORE", 700); });
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 700);
    // The default is true, so a missing flag would fail here too: it must have been saved as
    // false.
    EXPECT_FALSE(Saves()->Load("HIGH_SCOREIsSent", true)) << "queued, so not yet sent";
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    // A third device now reads the winner.
    MoveToASecondDevice();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 700);
}

TEST_F(CloudSavingTest, AfterAServerErrorTheFirstReadUploadsTheDifferingLocalValues) {
    Launch();
    Saves()->Save("HIGH_SCORE", 500);
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    // The second device has progress of its own from before cloud saving, and its validation meets a 500.
    MoveToASecondDevice();
    Saves()->Save("HIGH_SCORE", 300);
    services.SetCloudFault("error");
    Launch(nullptr, false);
    // The failure is written into the saves, which is how the next launch learns that the local
    // values are to be sent.
    ASSERT_TRUE(WaitUntil([&] { return Saves()->Load(CloudSaving::SEND_LOCAL_DATA_ON_LAUNCH_KEY, false); }));
    EXPECT_FALSE(m_Cloud->IsValidated());

    services.SetCloudFault("none");
    // A restart of the same device, not a move to another: the saves stay, and with them the 300
    // and the note to send it.
    m_Cloud.reset();
    Restart();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 300) << "the local value wins";
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    MoveToASecondDevice();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 300);
}

TEST_F(CloudSavingTest, AReturnToTheOldValueWhileTheNewOneIsUnderWayIsUploadedToo) {
    Launch();
    Saves()->Save("HIGH_SCORE", 500);
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    services.SetCloudFault("silence");
    Saves()->Save("HIGH_SCORE", 600);
    // The queue empties once 600 has been handed over for sending, although the silent server
    // confirms nothing.
    ASSERT_TRUE(WaitUntil([&] { return m_Cloud->QueuedTables().empty(); }));
    // 500 is the last value the server confirmed. Compared with that alone it would look like no
    // change, and the cloud could be left with 600.
    Saves()->Save("HIGH_SCORE", 500);
    EXPECT_FALSE(m_Cloud->QueuedTables().empty()) << "600 is on its way, so 500 is a change";
    services.SetCloudFault("none");
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));

    MoveToASecondDevice();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return CloudSaving::IsReadComplete(); }));
    EXPECT_EQ(Saves()->Load("HIGH_SCORE", 0), 500);
}

TEST_F(CloudSavingTest, AnUnconfirmedChangeIsSentAgainAtTheNextStart) {
    Launch();
    services.SetCloudFault("error");
    Saves()->Save("HIGH_SCORE", 300);
    ASSERT_TRUE(WaitUntil([&] { return Saves()->Load(CloudSaving::SEND_LOCAL_DATA_ON_LAUNCH_KEY, false); }));
    // Again the default is true, so this shows that the flag was cleared when the score changed
    // and not set by the failed upload.
    EXPECT_FALSE(Saves()->Load("HIGH_SCOREIsSent", true));

    services.SetCloudFault("none");
    m_Cloud.reset();
    Restart();
    Launch();
    ASSERT_TRUE(WaitUntil([&] { return IsUploaded("HIGH_SCORE"); }));
}

TEST(TableKeyTest, WildcardsAcceptByPrefixOrSuffix) {
    EXPECT_TRUE(TableKey::IsKeyWildcardValid("Score_*", "Score_Level1"));
    EXPECT_TRUE(TableKey::IsKeyWildcardValid("*_Unlocked", "Car_Unlocked"));
    EXPECT_FALSE(TableKey::IsKeyWildcardValid("*_Unlocked", "Car_Locked"));
    // Without a "*" the pattern is no wildcard, and even an identical key is refused.
    EXPECT_FALSE(TableKey::IsKeyWildcardValid("Score", "Score"));
}

}  // namespace
}  // namespace com::tavix::saving::cloud

namespace com::tavix::saving::cloud {
namespace {

TEST(TableKeyTest, MangledRepliesReadAsNothingOrAsATable) {
    TableKey table{"Progress", {{"HIGH_SCORE", "INT", "500", false, false, true, false, false}}};
    const std::string reply = table.ToJson();
    // The undamaged text must read back first; otherwise the loop below could pass because nothing
    // is ever read.
    ASSERT_EQ(TableKey::FromJson(reply)->SaveKeys.at(0).Value.ToString(), "500");

    // A small generator with a fixed start, wrapping at 32 bits, so a mangled text that fails
    // comes up again in the next run.
    std::uint32_t state = 12345;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; i < 3000; ++i) {
        std::string mangled = reply;
        for (int flips = 1 + next() % 4; flips > 0; --flips) {
            // One to four bytes are overwritten at places that may repeat. The right side is
            // evaluated first, so the new byte is drawn before its position.
            mangled[next() % mangled.size()] = static_cast<char>(next() % 256);
        }
        // The first text and each seventh after it are also cut, to a length from zero up to one
        // less than the full size.
        if (i % 7 == 0) mangled.resize(next() % mangled.size());
        const std::optional<TableKey> read = TableKey::FromJson(mangled);
        if (read) {
            // Some damage leaves readable JSON, so a result is allowed, but it may not hold more
            // keys than the one that went in.
            EXPECT_LE(read->SaveKeys.size(), 1u);
        }
    }
    // Nesting this deep must come back as nothing and must not use up the stack. The line after it
    // is sound JSON, but a list where a table is expected.
    EXPECT_FALSE(TableKey::FromJson(std::string(200000, '[')));
    EXPECT_FALSE(TableKey::FromJson(R"(["not", "a", "table"])"));
}

}  // namespace
}  // namespace com::tavix::saving::cloud
