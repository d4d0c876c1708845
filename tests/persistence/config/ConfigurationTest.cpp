/*
 * Exercises how a record takes its values from a default text resource, a cached document and a
 * data server reply, and how filters lay overrides on top. The fixture registers itself as both
 * source and device, so the record's request lands in the fixture, which keeps the callback until
 * a test answers through Reply. Tests that reply raise OnDataServerInitialized first, since the
 * callback is stored when the record asks. Later tests leave the record for the manager's boolean
 * lookups and the metadata of default documents.
 */
#include "core/initialization/ModuleInitializer.h"
#include "core/patterns/ServiceLocator.h"
#include "engine/base/formats/Json.h"
#include "persistence/PersistenceReports.h"
#include "persistence/config/ConfigurationManager.h"
#include "persistence/config/IConfigurationDevice.h"
#include "persistence/config/IConfigurationSource.h"
#include "persistence/config/Metadata.h"
#include "persistence/config/SwrveDynamicConfiguration.h"
#include "persistence/save/SaveManager.h"
#include "services/dataserver/DataServerClient.h"
#include "support/EngineTest.h"

namespace TavixStudios::Configurations {
namespace {

// A field that a document leaves out becomes 1, while a record that has read nothing still holds
// 0. A speed of 1 in a test therefore means that a document was applied and neither it nor an
// override set Speed.
class CarConfiguration final : public SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "Car"; }
    int speed = 0;
    int grip = 0;

private:
    // Speed is assigned before Grip is read, so a document with a bad Grip has already changed
    // speed when the reading fails. The record has to read its last good document again to undo
    // that.
    void LoadFromJsonFile(const JSONFile& document) override {
        speed = document.GetIntValue("Speed", 1);
        grip = document.GetIntValue("Grip", 1);
        if (grip < 0) Engine::Log::Error("A grip below 0 is taken as 0.");
    }
};

/// The fixture stands in for the data server and for the device.
class ConfigurationTest : public EngineTest,
                          public Engine::Tracked,
                          public IConfigurationSource,
                          public IConfigurationDevice {
protected:
    // The member initializers have already created m_Car when this body runs, so the record cannot
    // find the fixture through the locator during its own creation.
    ConfigurationTest() {
        Tavix::Core::CoreServices::Set<IConfigurationSource>(this);
        Tavix::Core::CoreServices::Set<IConfigurationDevice>(this);
        m_Car->Updated.Add(this, [this](DynamicConfiguration&) { ++m_Updates; });
    }

    // Puts the JSON, a zero byte and a signature into one string. The zero is added as a char,
    // because a literal holding it would be cut off there. A request must have stored the callback
    // first.
    void Reply(const std::string& json) {
        DataServerRequest request("Car");
        request.SetData(json + '\0' + "signature");
        m_Callback(request);
    }

    /// Offers a document whose one filter raises the speed to 2 under the given conditions.
    bool Holds(std::string_view kind, std::string_view conditions) {
        // With "RegionFilter" and "Regions": ["*"] this gives {"Filters": {"RegionFilter":
        // {"Content": [{"Regions": ["*"], "Overrides": {"Speed": 2}}]}}}. The document has no
        // Speed of its own, so a filter that does not hold leaves 1.
        m_Car->LoadFromJsonString(fmt::format(
            R"({{"Filters": {{"{}": {{"Content": [{{{}, "Overrides": {{"Speed": 2}}}}]}}}}}})", kind, conditions));
        return m_Car->speed == 2;
    }

    bool IsRunning() const override { return false; }
    JSONFile ReadVerifiedCache(std::string_view) override { return m_Cached; }
    void Request(std::string_view key, DataServerRequestCallback callback) override {
        // Requests for other keys are dropped, so they cannot replace the callback that Reply
        // needs.
        if (key == "Car") m_Callback = callback;
    }
    void DeleteFromCache(std::string_view) override {}
    std::string GetDebugFilePath(std::string_view) override { return ""; }
    bool IsGdprComplianceRequired(std::string_view) override { return false; }
    std::string ClientCountryCode() override { return "CA"; }
    std::string ClientRegionCode() override { return "Quebec"; }

    std::string GetOSVersion() const override { return "8.0.0"; }
    bool IsInternalDevice() const override { return m_IsInternal; }
    void UpdateStatus() override {}
    Engine::Event<>& FileRequestComplete() override { return m_FileRequestComplete; }

    Engine::Owned<CarConfiguration> m_Car = DynamicConfiguration::Create<CarConfiguration>();
    JSONFile m_Cached;
    DataServerRequestCallback m_Callback;
    Engine::Event<> m_FileRequestComplete;
    bool m_IsInternal = false;
    int m_Updates = 0;
};

TEST_F(ConfigurationTest, AReplyReplacesTheDefaultAndOnlyChangesAreAnnounced) {
    std::vector<std::string> properties;
    // Listens before Load, because the first report, "local", comes from the default document.
    PersistenceReports::Get().UserPropertySet.Add(
        this, [&](const std::string& name, const std::string& value) { properties.push_back(name + "=" + value); });
    AddText("Configs/Car", R"({"Speed": 5})");
    m_Car->Load();
    EXPECT_EQ(m_Car->speed, 5);

    OnDataServerInitialized().Raise();
    Reply(R"({"Speed": 6, ":hash": "a"})");
    // The hash differs but no field does, so nothing is announced: the two updates are the speeds
    // 5 and 6. The source stays the data server, so the property is not reported again either.
    Reply(R"({"Speed": 6, ":hash": "b"})");
    EXPECT_EQ(m_Car->speed, 6);
    EXPECT_EQ(m_Updates, 2);
    EXPECT_THAT(properties, testing::ElementsAre("CONFIG_CAR=local", "CONFIG_CAR=dataServer"));
}

TEST_F(ConfigurationTest, UnreadableDocumentsLeaveTheLastGoodValues) {
    ExpectError("\"Car\" cannot be read");
    AddText("Configs/Car", R"({"Speed": 5, "Grip": 5})");
    // Speed is readable here and Grip is not, and the document is refused as a whole: 7 must not
    // stay.
    m_Cached.ParseFromString(R"({"Speed": 7, "Grip": "none"})");
    OnDataServerInitialized().Raise();
    // The check precedes each reply, so the first pass tests the cached document and the check
    // after the loop tests the last reply. "{}" is refused as well; applied, it would give a speed
    // of 1.
    for (const char* reply :
         {R"({"Speed": 8, "Grip": null})", "garbage", "{}", R"({"Speed": [9]})", R"({"Speed": 9, "Gr)", "1e400"}) {
        EXPECT_EQ(m_Car->speed, 5);
        Reply(reply);
    }
    EXPECT_EQ(m_Car->speed, 5);
    EXPECT_EQ(m_Updates, 1);
}

// A document is read once when it is taken, filtered or not, so what is wrong with it is told once: not again when
// the same document comes back, nor when the old one is read again in place of an unreadable one.
TEST_F(ConfigurationTest, WhatIsWrongWithADocumentIsToldOnce) {
    AllowError("");
    const std::string document =
        R"({"Speed": 5, "Grip": -1, "Filters": {"OSVersionFilter": {"Content": [{"Overrides": {"Speed": 6}}]}}})";
    AddText("Configs/Car", document);
    m_Car->Load();
    OnDataServerInitialized().Raise();
    // The default document comes back unchanged and must not log its grip again. The unreadable
    // reply after it adds the second and last error, and speed stays at the filter's 6, since an
    // entry without conditions holds.
    Reply(document);
    Reply(R"({"Speed": [9]})");
    EXPECT_EQ(m_Car->speed, 6);
    ASSERT_EQ(LoggedErrors().size(), 2u);
    EXPECT_EQ(LoggedErrors()[0], "A grip below 0 is taken as 0.");
    EXPECT_THAT(LoggedErrors()[1], testing::HasSubstr("\"Car\" cannot be read"));
}

TEST_F(ConfigurationTest, EachKindOfFilterTestsItsConditions) {
    SaveManager::Instance()->Save("LEVEL", 3);
    // The bounds are strict: 8.0.0 is not less than itself. A null pair is passed over, a key that
    // was never saved does not match an expected 0, and an empty "any" list does not hold.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DateTimeFilter", R"("StartTime": "01/15/2027 11:00:00")", true},
        {"DateTimeFilter", R"("EndTime": "01/15/2027 11:00:00")", false},
        {"OSVersionFilter", R"("GreaterThan": "8", "AnyOSVersion": ["8.0.0"])", true},
        {"OSVersionFilter", R"("GreaterThan": "7", "LessThan": "8.0.0")", false},
        {"RegionFilter", R"("Countries": ["CA"], "Regions": ["Quebec"])", true},
        {"RegionFilter", R"("Countries": ["CA"], "Regions": ["Yukon"])", false},
        {"RegionFilter", R"("Regions": ["*"])", false},
        {"SaveManagerFilter", R"("AllKeyValuePairs": [null, {"Key": "LEVEL", "ExpectedValue": 3}])", true},
        {"SaveManagerFilter", R"("AnyKeyValuePairs": [{"Key": "NEVER", "ExpectedValue": 0}])", false},
        {"SaveManagerFilter", R"("AnyKeyValuePairs": [])", false},
    };
    // The cases share one record, so a case that does not hold must also undo the speed of 2 left
    // by the case before it.
    for (const auto& [kind, conditions, holds] : cases) EXPECT_EQ(Holds(kind, conditions), holds) << conditions;
}

TEST_F(ConfigurationTest, AnOverrideEndsWithItsCondition) {
    ASSERT_TRUE(Holds("DateTimeFilter", R"("EndTime": "01/15/2027 13:00:00")"));
    // Two hours take the clock past the 13:00 end. Once the statuses are updated the override is
    // withdrawn, and speed falls to 1.
    Clock().Advance(2 * 3600);
    Filtering::FilterStatusHandler::UpdateFilterStatuses();
    EXPECT_EQ(m_Car->speed, 1);
}

TEST_F(ConfigurationTest, TheHighestPriorityWinsAndUnknownKindsAreSkipped) {
    ExpectError("Invalid filter type");
    ExpectError("'AnyAllFilter' could not be found");
    // Both known filters have priority 5. Speed comes from the first one written, 10, yet the
    // second still supplies Grip, because overrides combine field by field. The unknown kind logs
    // its errors without spoiling the rest.
    m_Car->LoadFromJsonString(R"({"Filters": {
        "DateTimeFilter": {"Priority": 5, "Content": [{"Overrides": {"Speed": 10}}]},
        "OSVersionFilter": {"Priority": 5, "Content": [{"Overrides": {"Speed": 20, "Grip": 20}}]},
        "AnyAllFilter": [{"Overrides": {"Speed": 30}}]}})");
    EXPECT_EQ(m_Car->speed, 10);
    EXPECT_EQ(m_Car->grip, 20);
}

TEST_F(ConfigurationTest, ADeviceFoundToBeInternalReloadsTheRecord) {
    AddText("Configs/Car", R"({"Filters": {"InternalDeviceFilter": {"Content": [{"Overrides": {"Speed": 2}}]}}})");
    m_Car->Load();
    EXPECT_EQ(m_Car->speed, 1);
    m_IsInternal = true;
    // Raising the event makes the record ask the device again, now that the flag has changed.
    m_FileRequestComplete();
    EXPECT_EQ(m_Car->speed, 2);
}

TEST_F(ConfigurationTest, TheManagerLoadsEvenIfItWasReadBeforeItsModuleStarted) {
    const auto manager = ConfigurationManager::Instance();
    EXPECT_FALSE(manager->GetBoolValue("UseMessageBox", false));
    for (const char* path : {"Initialization/Modules/SaveManager", "Initialization/Modules/Configuration"}) {
        Engine::Resources::Load<Tavix::Initialization::ModuleInitializer<>>(path)->Initialize();
    }
    // The default passed in is the opposite of the expected value, here and in the checks below,
    // so a pass cannot come from the default.
    EXPECT_TRUE(manager->GetBoolValue("UseMessageBox", false));

    manager->UseCustomConfigFile(true);
    manager->UpdateCustomFile(R"({"UseMessageBox": false})");
    EXPECT_FALSE(manager->GetBoolValue("UseMessageBox", true));
    manager->UseCustomConfigFile(false);
    EXPECT_TRUE(manager->GetBoolValue("UseMessageBox", false));
}

TEST_F(ConfigurationTest, ADefaultDocumentsMetadataComesFromItsModule) {
    const Engine::Table framework = Metadata::CreateHashtable<DataServerClientModule::DataServerClientConfiguration>();
    EXPECT_EQ(Engine::Json::Write(framework), R"({"Version":"1.0.0"})");

    ExpectError("Unable to locate module name \"CarConfiguration\" in the type-to-module-name-map.");
    EXPECT_EQ(Engine::Json::Write(Metadata::CreateHashtable<CarConfiguration>()), R"({"Version":"0"})");
    // Catches by hand because the message is compared too; ADD_FAILURE covers the case where
    // nothing is thrown.
    try {
        Metadata::CreateHashtable<Metadata>();
        ADD_FAILURE();
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Metadata is not a subclass of DynamicConfiguration.");
    }
}

}  // namespace
}  // namespace TavixStudios::Configurations
