/*
 * Runs the configuration client against a local server that hands out JSON files from a temporary
 * folder, and watches what reaches a small record, its cache file and its list of errors. The
 * fixture first builds the folder and the server, then the engine. Launch then gives the record
 * its default or cached values, and StartClient begins the traffic with the server. The numbers
 * tell the sources apart: 1 is the built-in default, 7 the served document, 8 a newer one and 9 a
 * variant. Further tests take the cache, the folder names and the subclass listing on their own,
 * without a server.
 */
#include <filesystem>
#include <fstream>

#include "core/patterns/ServiceLocator.h"
#include "engine/assets/Files.h"
#include "persistence/cloud/PersistentData.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "services/abtest/ABTest.h"
#include "services/dataserver/DataServerClient.h"
#include "services/dataserver/TypeExtensions.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"

namespace {

using TavixStudios::Configurations::DynamicConfiguration;

// A record with one number, so that a test can tell from the speed alone which document was read
// last.
class Probe final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Probe"; }
    int speed = 0;
    // Errors are kept in order of arrival. Launch creates a new record, so after a restart the
    // list starts empty.
    std::vector<eRequestError> errors;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override {
        speed = document.GetIntValue("Speed", 0);
    }
    void OnServerResponseError(const DataServerRequest& request) override { errors.push_back(request.ErrorType()); }
};

/// The served folder and the services, made before the application that talks to them.
struct ServedDocuments {
    // The members are built before this body runs, so the services already know the folder when
    // the document is written into it.
    ServedDocuments() { std::ofstream(folder.Path() + "/Probe.json") << R"({"Speed": 7})"; }
    // Must stay declared before the services, whose initializer reads its path. On destruction the
    // services go first and the folder last.
    TemporaryFolder folder;
    LocalServices services{folder.Path()};
};

// The order of the bases matters. C++ builds them from left to right, so the services have their
// addresses before EngineTest is constructed, and they outlive it when the test ends.
class DataServerClientTest : protected ServedDocuments, public EngineTest {
protected:
    DataServerClientTest()
        : EngineTest([this](Engine::Platform& platform) {
              // This can run before the members of DataServerClientTest exist, so it uses only
              // what the first base has already built.
              platform.services = services.Addresses();
              platform.isOnline = true;
          }) {
        Launch();
    }

    /// The save manager, the client as the records' source, and a record that has read its default document.
    void Launch() {
        AddText("Configs/Probe", R"({"Speed": 1})");
        AddContent("Settings/DataServer", "{class: DataServerClientSettings, m_BrandName: Tavix, m_AppName: Velkar}");
        SaveManager::Instance()->Load();
        // Comes before the record is created and loaded, because Load already draws on this
        // source: after a restart the record can hold the cached 7 before StartClient is called.
        DataServerClient::RegisterAsConfigurationSource();
        m_Probe = DynamicConfiguration::Create<Probe>();
        m_Probe->Load();
        Step(2);  // the reachability plugin reports
    }

    /// In the order of the modules: the client, then the A/B tests, which let it send.
    void StartClient() {
        DataServerClient::Instance()->Initialize(
            Engine::Resources::Load<DataServerClientSettings>("Settings/DataServer"), services.Addresses().dataServer,
            eDataServerCallbackMode::Single);
        Tavix::ABTest::ABTest::Initialize();
    }

    std::string CacheFile() { return DataServerClient::Cache().GetFilePath("Probe"); }

    Engine::Owned<Probe> m_Probe;
};

TEST_F(DataServerClientTest, AServedDocumentReplacesTheDefaultIsCachedAndReadOnTheNextStartOffline) {
    EXPECT_EQ(m_Probe->speed, 1);
    StartClient();
    // The default is 1, so a 7 can only have come from the server.
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->speed == 7; }));
    EXPECT_TRUE(m_Probe->errors.empty());
    EXPECT_EQ(DataServerClient::Locale().CountryCode(), "US");
    const std::string cached = Engine::Files::ReadAllText(CacheFile());
    // The served JSON has no zero byte, so finding one shows that the cache file holds more than
    // the bare document.
    EXPECT_NE(cached.find('\0'), std::string::npos);

    // The next start asks with the cached hash, and the server answers that the copy is current.
    Restart();
    Launch();
    EXPECT_EQ(m_Probe->speed, 7) << "the verified cache is read before the client starts";
    StartClient();
    // The speed is 7 before and after this answer and cannot show its arrival, so the wait is on
    // the response flag instead.
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->DidReceiveServerResponse(); }));
    EXPECT_EQ(m_Probe->speed, 7);
    EXPECT_TRUE(m_Probe->errors.empty());

    // Without a network the next start keeps to the cached copy.
    std::ofstream(folder.Path() + "/Probe.json") << R"({"Speed": 8})";
    // The server now holds 8, so a fetch that got through in spite of the missing network would
    // show as a changed speed.
    Restart();
    // Set after the restart and before Launch, whose two steps let the reachability plugin report
    // the missing network.
    Engine::Platform::Current().isOnline = false;
    Launch();
    EXPECT_EQ(m_Probe->speed, 7);
    StartClient();
    // This wait is meant to run out. It gives the started client time to change the value, and
    // passes only if the speed is still 7 at the end.
    EXPECT_FALSE(WaitUntil([&] { return m_Probe->speed != 7; }, 3.0f));
}

TEST_F(DataServerClientTest, AnEditedCacheFileIsNotRead) {
    StartClient();
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->speed == 7; }));
    std::string cached = Engine::Files::ReadAllText(CacheFile());
    // Changes the first 7 in the file, wherever it stands. The length stays the same, so only the
    // content can give the edit away.
    cached.replace(cached.find("7"), 1, "9");
    Engine::Files::Write(CacheFile(), cached);

    Restart();
    Launch();
    // Neither the cached 7 nor the edited 9 is taken: the record falls back to its default. The
    // client is not started, so no server reply can hide this.
    EXPECT_EQ(m_Probe->speed, 1);
}

TEST_F(DataServerClientTest, EveryBadReplyLeavesTheLastGoodValues) {
    struct Case {
        const char* fault;
        eRequestError error;
    };
    // The last good document, served and cached, before the server has a newer one that never arrives whole.
    StartClient();
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->speed == 7; }));
    // The exact bytes are kept for comparison, so that a bad reply that rewrites the file is
    // noticed even if the speed stays 7.
    const std::string cached = Engine::Files::ReadAllText(CacheFile());
    std::ofstream(folder.Path() + "/Probe.json") << R"({"Speed": 8})";
    for (const Case& bad :
         {Case{"tamper", eRequestError::VERIFICATION_ERROR}, Case{"garbage", eRequestError::SERVER_ERROR},
          Case{"error", eRequestError::SERVER_ERROR}, Case{"silence", eRequestError::UNKNOWN}}) {
        SCOPED_TRACE(bad.fault);
        // The fault is in place before the client starts, so that its first query already meets
        // it.
        services.SetDataFault(bad.fault);
        Restart();
        Launch();
        StartClient();
        // Silence needs the ten seconds of game time, which the others must not be given before their answer.
        const auto answered = [&] { return !m_Probe->errors.empty(); };
        ASSERT_TRUE(bad.error == eRequestError::UNKNOWN ? RunUntil(answered, 12.0f) : WaitUntil(answered));
        // Only the first error is compared, since the record may gather more than one while the
        // test waits.
        EXPECT_EQ(m_Probe->errors.front(), bad.error);
        EXPECT_EQ(m_Probe->speed, 7);
        EXPECT_EQ(Engine::Files::ReadAllText(CacheFile()), cached);
        services.SetDataFault("none");
    }
}

TEST_F(DataServerClientTest, AReplyAfterATimeOutIsStillRead) {
    services.SetDataFault("silence");
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return !m_Probe->errors.empty(); }, 12.0f));
    EXPECT_EQ(m_Probe->errors.front(), eRequestError::UNKNOWN);
    services.SetDataFault("none");
    // The client is not started a second time. The one that has already reported the time-out
    // still passes the document on to the record.
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->speed == 7; }));
}

TEST_F(DataServerClientTest, AnABGroupGetsItsVariantAndIsKept) {
    // One test with one variant, so that every eligible player is placed in it. The server reads them at each query.
    std::ofstream(folder.Path() + "/_abtests.json")
        << R"({"Tests": [{"Name": "Road", "Variants": ["B"], "Configs": ["Probe"]}]})";
    // The variant's document lies under the names of the test and the variant. It says 9 where the
    // plain one says 7, so the speed shows which of them was served.
    std::filesystem::create_directories(folder.Path() + "/variants/Road/B");
    std::ofstream(folder.Path() + "/variants/Road/B/Probe.json") << R"({"Speed": 9})";
    StartClient();
    ASSERT_TRUE(WaitUntil([&] { return m_Probe->speed == 9; }));
    const auto record = Tavix::ABTest::ABTest::Configuration();
    // Waited for separately, because the groups need not be in the record at the moment the speed
    // changes.
    ASSERT_TRUE(WaitUntil([&] { return !record->UserGroups().empty(); }));
    EXPECT_EQ(record->UserGroups().front().Name(), "Road");
    EXPECT_EQ(record->UserGroups().front().Variant(), "B");
    EXPECT_TRUE(SaveManager::Instance()->ContainsEncryptedKey("ABTestUserGroupName"));
    EXPECT_NE(Tavix::ABTest::ABTest::ParameterJsonContent(false, false).find(R"("Name":"Road")"), std::string::npos)
        << "the next query names the group";
}

TEST_F(DataServerClientTest, AFirstQueryThatFailsMakesThePlayerIneligible) {
    services.SetDataFault("error");
    StartClient();
    ASSERT_TRUE(WaitUntil([&] { return !m_Probe->errors.empty(); }));
    ASSERT_TRUE(WaitUntil([&] { return !Tavix::ABTest::ABTest::Configuration()->IsUserEligible(); }));
    // The fallback passed here is true, so a false can only come from a value that was saved.
    EXPECT_FALSE(SaveManager::Instance()->Load("ABTestIsUserEligible", true));
}

TEST_F(DataServerClientTest, TheQueryNamesTheDeviceAndNeverTheCloudAccountsSecret) {
    com::tavix::saving::cloud::PersistentData::LoadData({});
    StartClient();
    const std::string query = DataServerClient::Instance()->BuildQuery({"Probe", "Cars:0a1b"});
    EXPECT_THAT(query, testing::StartsWith(services.Addresses().dataServer + "query?v="));
    EXPECT_THAT(query, testing::HasSubstr("&b=Tavix&a=Velkar&p=GooglePlay"));
    // This is the list ["Probe","Cars:0a1b"] with its brackets, quotes, comma and colon
    // percent-encoded, followed by the opening brace of the A/B parameter.
    EXPECT_THAT(query, testing::HasSubstr("&s=%5B%22Probe%22%2C%22Cars%3A0a1b%22%5D&ab=%7B"));
    // With an empty id the check below would accept a query that ends in a bare "&uuid=".
    ASSERT_FALSE(HardwareManager::Instance()->UUID().empty());
    EXPECT_THAT(query, testing::EndsWith("&uuid=" + HardwareManager::Instance()->UUID()));
    // An empty private id would fail here, since every string contains the empty one, so the check
    // cannot pass for want of an id.
    EXPECT_THAT(query, testing::Not(testing::HasSubstr(com::tavix::saving::cloud::PersistentData::PrivateId())));
}

TEST(DataServerClientCacheTest, CountryAndRegionBecomeOneSafeFolderEach) {
    using TavixStudios::DataServerClientModule::SafeFolderName;
    // Escaping the first dot is enough: "%2E." no longer means the parent folder. An ordinary name
    // such as Quebec stays unchanged, and an empty one still yields a folder name.
    EXPECT_EQ(SafeFolderName(".."), "%2E.");
    EXPECT_EQ(SafeFolderName("a/b"), "a%2Fb");
    EXPECT_EQ(SafeFolderName("Quebec"), "Quebec");
    EXPECT_EQ(SafeFolderName(""), "%00");
}

class DataServerClientCacheFolderTest : public EngineTest {
protected:
    // The hook is set through a static call and would otherwise stay in force for the tests that
    // follow.
    ~DataServerClientCacheFolderTest() override { Engine::Files::SetFreeSpaceHook(nullptr); }
};

TEST_F(DataServerClientCacheFolderTest, DeletingACacheWhoseFolderIsGoneIsReported) {
    using TavixStudios::DataServerClientModule::DataServerClientCache;
    const DataServerClientCache cache(DataFolder() + "/cache", &DataServerClient::Locale(), "1.0");
    std::filesystem::remove_all(cache.Root());
    // The error is announced before the call that raises it. Delete has to report the missing
    // folder and must not create it again.
    ExpectError("Could not find a part of the path");
    cache.Delete();
    EXPECT_FALSE(std::filesystem::exists(cache.Root()));
}

TEST_F(DataServerClientCacheFolderTest, AConfigIsKeptOnlyWhileTheDiskKeepsFiveMegabytesForTheSave) {
    using TavixStudios::DataServerClientModule::DataServerClientCache;
    const DataServerClientCache cache(DataFolder() + "/cache", &DataServerClient::Locale(), "1.0");
    const std::string document(1000, 'n');
    // The document's 1000 bytes plus 5 * 1048576 make 5243880. One byte less must refuse the
    // write, and exactly this much must allow it.
    const std::int64_t needed = std::int64_t{1000} + (std::int64_t{5} << 20);
    for (const auto& [free, isKept] : {std::pair{std::int64_t{0}, false}, {needed - 1, false}, {needed, true}}) {
        // Removes what an earlier round wrote, so that the read below cannot find an old copy.
        cache.Delete("Probe");
        Engine::Files::SetFreeSpaceHook([free](const std::string&) { return free; });
        cache.Write("Probe", document);
        EXPECT_EQ(cache.Read("Probe") == document, isKept) << free << " bytes free";
    }
    // A copy that is not replaced stays as it was.
    Engine::Files::SetFreeSpaceHook([needed](const std::string&) { return needed + 8; });
    // 1010 bytes need 5243890 free and the hook reports 5243888, two too few. The 1000 bytes of
    // the old copy are not counted as space to be gained.
    cache.Write("Probe", std::string(1010, 'o'));
    EXPECT_EQ(cache.Read("Probe"), document);
}

TEST_F(DataServerClientCacheFolderTest, AFolderInAConfigsPlaceIsSetAsideOnce) {
    using TavixStudios::DataServerClientModule::DataServerClientCache;
    const DataServerClientCache cache(DataFolder() + "/cache", &DataServerClient::Locale(), "1.0");
    const std::string path = cache.GetFilePath("Probe");
    std::filesystem::create_directories(path + "/inside");
    // Reading only comes back empty. The error is expected from the write, which moves the folder
    // aside with its contents and then stores the document.
    EXPECT_EQ(cache.Read("Probe"), "");
    ExpectError("A folder was in the place of the config");
    cache.Write("Probe", "document");
    EXPECT_EQ(cache.Read("Probe"), "document");
    EXPECT_TRUE(std::filesystem::exists(path + ".damaged/inside"));
}

TEST(TypeExtensionsTest, SubclassesAreListedWithoutTheTypeAndAbstractOnesOnlyWhenAsked) {
    using TavixStudios::Configurations::DynamicConfiguration;
    using TavixStudios::Configurations::SwrveDynamicConfiguration;
    using TavixStudios::DataServerClientModule::DataServerClientConfiguration;
    using TavixStudios::DataServerClientModule::Extensions::TypeExtensions::GetSubclassTypes;
    const auto lists = [](const std::vector<const std::type_info*>& types, const std::type_info& type) {
        // Compares the type_info objects and not their addresses, because C++ does not promise a
        // single object for each type.
        return std::ranges::any_of(types, [&](const std::type_info* each) { return *each == type; });
    };
    const auto concrete = GetSubclassTypes(typeid(DynamicConfiguration), false);
    EXPECT_TRUE(lists(concrete, typeid(DataServerClientConfiguration)));
    EXPECT_TRUE(lists(concrete, typeid(Tavix::ABTest::ABTestConfiguration)));
    EXPECT_FALSE(lists(concrete, typeid(SwrveDynamicConfiguration))) << "abstract";
    EXPECT_FALSE(lists(concrete, typeid(DynamicConfiguration))) << "the type itself";
    EXPECT_FALSE(lists(concrete, typeid(DataServerClientSettings))) << "no configuration";

    const auto all = GetSubclassTypes(typeid(DynamicConfiguration), true);
    EXPECT_TRUE(lists(all, typeid(SwrveDynamicConfiguration)));
    EXPECT_TRUE(lists(all, typeid(DataServerClientConfiguration)));
    EXPECT_FALSE(lists(all, typeid(DynamicConfiguration)));
    // A type without subclasses gives an empty list, even when abstract ones are asked for,
    // because the type itself is left out.
    EXPECT_TRUE(GetSubclassTypes(typeid(DataServerClientConfiguration), true).empty());
}

}  // namespace
