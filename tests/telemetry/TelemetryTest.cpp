/*
 * Checks the telemetry front from the calls that report events and properties to the sinks that
 * receive them. Most tests put a recording sink behind the real front and service manager, then
 * compare the exact texts that arrive. What is reported before a sink exists, or while it is
 * disabled, is part of what they pin down. The application of the fixture supplies the clock, the
 * saves and the content, and the last test needs none of it.
 */
#include "game/meta/telemetry/Telemetry.h"

#include "core/initialization/ScriptableAction.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "platform/device/HardwareManager.h"
#include "platform/localization/store/StoreLocalization.h"
#include "support/EngineTest.h"
#include "telemetry/analytics/Amplitude.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/front/TavixTelemetryWrapper.h"
#include "telemetry/module/TavixTelemetryWrapperConfiguration.h"
#include "telemetry/properties/DefaultUserProperties.h"
#include "telemetry/properties/TelemetryLocationInfo.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace Engine;

namespace {

// A sink that keeps what it is given in memory. An event becomes one string, its name followed by
// its parameters as text, so that a single comparison covers both. Properties keep just their
// latest value, and the timed, added and appended kinds are ignored.
struct RecordingTelemetryService : TelemetryService {
    std::string Name() const override { return "Amplitude"; }
    // Accepts names by a case-sensitive prefix, so an event that a test wants to see recorded has
    // to begin with Run.
    bool CanLogEvent(const std::string& name) const override { return name.starts_with("Run"); }
    void LogEvent(const std::string& name, const Table& parameters) override {
        events.push_back(name + Value(parameters).ToString());
    }
    void StartTimedEvent(const std::string&, const Table&) override {}
    void EndTimedEvent(const std::string&, const Table&) override {}
    void SetUserProperty(const std::string& key, const std::string& value) override { properties[key] = value; }
    void UpdateUserProperties() override {}
    void RemoveUserProperty(const std::string& key) override { properties.erase(key); }
    void AddUserProperty(const std::string&, const Table&) override {}
    void AppendUserProperty(const std::string&, const Table&) override {}

    std::vector<std::string> events;
    std::map<std::string, std::string> properties;
};

class TelemetryFront : public EngineTest {
protected:
    // Initializes the front before creating the sink. Tests that need earlier reports make them
    // before calling this, and those that need a later launch call it again after Restart.
    static Ref<RecordingTelemetryService> StartSink() {
        TavixTelemetry::Initialize();
        return TelemetryServiceManager::CreateService<RecordingTelemetryService>();
    }
};

// Three reports are made with neither the front initialized nor a sink created. The events must
// arrive in their order, the empty part between the two dots of Run..Odd must turn into UNKNOWN,
// and the property's key must come out in upper case.
TEST_F(TelemetryFront, WhatWasReportedBeforeTheSinkExistedReachesItInOrder) {
    Telemetry::Run_Started("ZARVO", "Whirrel");
    TavixTelemetry::LogEvent("Run..Odd");
    TavixTelemetry::SetUserProperty("language", "fr");
    const auto sink = StartSink();
    EXPECT_THAT(sink->events,
                testing::ElementsAre("Run.Started{name: ZARVO, boss: Whirrel, custom: True}", "Run.UNKNOWN.Odd{}"));
    // Indexing the map creates an empty string for an absent key, so a lost property fails the
    // comparison instead of crashing.
    EXPECT_EQ(sink->properties["LANGUAGE"], "fr");
}

TEST_F(TelemetryFront, ADisabledSinkKeepsTwentyOneEventsUntilItsFlush) {
    const auto sink = StartSink();
    sink->SetEnabled(false);
    // Logs more than the sink may hold back: of these 25 events, 21 are expected to reach it at
    // the flush and four to be dropped.
    for (int i = 0; i < 25; ++i) TavixTelemetry::LogEvent("Run.Step");
    sink->SetEnabled(true);
    sink->LogInitEvents();
    EXPECT_EQ(sink->events.size(), 21u);
    // After the flush the sink holds nothing back any more, so later events either arrive at once
    // or are lost.
    EXPECT_FALSE(sink->CanQueueEvents());

    // No sink is called Other, so the next event has no receiver. Choosing Recording brings the
    // sink back, although its Name() says otherwise, and the final count of 22 is the 21 flushed
    // events plus Run.Heard; Run.Unheard would have made it 23.
    TelemetryServiceManager::UpdateActiveServices({"Other"}, false);
    TavixTelemetry::LogEvent("Run.Unheard");
    TelemetryServiceManager::UpdateActiveServices({"Recording"}, false);
    TavixTelemetry::LogEvent("Run.Heard");
    EXPECT_EQ(sink->events.size(), 22u);
}

TEST_F(TelemetryFront, ANameSelectsTheSinksWhoseFullNameEndsWithIt) {
    TelemetryServiceManager::CreateService<AmplitudeTelemetryService>();
    // A name counts with or without the TelemetryService ending, and with as many leading parts as
    // one likes, provided it runs to the end of the full name. Telemetry.Amplitude stops one part
    // short of that end, and the last case has the wrong separator.
    const std::pair<const char*, bool> cases[] = {{"Amplitude", true},
                                                  {"AmplitudeTelemetryService", true},
                                                  {"Amplitude.Amplitude", true},
                                                  {"Tavix.Telemetry.Amplitude.Amplitude", true},
                                                  {"Telemetry.Amplitude", false},
                                                  {"Amplitude::Amplitude", false}};
    for (const auto& [name, selects] : cases) {
        // Each call replaces the previous selection, so the cases do not depend on their order.
        TelemetryServiceManager::UpdateActiveServices({name}, false);
        EXPECT_EQ(TelemetryServiceManager::ListOfServices().size(), selects ? 1u : 0u) << name;
    }
}

TEST_F(TelemetryFront, PropertiesTellTheDaysAwayAndThePlayersSwitches) {
    EXPECT_EQ(StartSink()->properties["NB_DAYS_SINCE_LAST_LOGIN"], "0");
    TavixStudios::Settings::Configurations::UserPreferences::SetMusicEnabled(false);
    // 74 hours are three days and two hours, and the property counts whole days, so 3 is expected.
    // The clock moves before the restart so that the second launch finds the gap; the restart
    // keeps the clock and the data folder, and with them the last login and the music switch.
    Clock().Advance(74 * 3600);
    Restart();
    const auto sink = StartSink();
    EXPECT_EQ(sink->properties["NB_DAYS_SINCE_LAST_LOGIN"], "3");
    // Booleans reach the sink as capitalized words, not as 0 or false.
    EXPECT_EQ(sink->properties["IS_MUSIC_ENABLED"], "False");
}

TEST_F(TelemetryFront, PropertiesOutsideTheDefaultsReadTheSavesAndTheStore) {
    EXPECT_FALSE(DefaultDynamicUserProperties::IsAdvertisementHelperEnabled());
    // The same getter is asked before and after this save, which shows that it reads the save at
    // each call and keeps no earlier answer.
    SaveManager::Instance()->Save("AdvertisementPromoKey", true);
    EXPECT_TRUE(DefaultDynamicUserProperties::IsAdvertisementHelperEnabled());
    // Until the store tells its country and currency, the location is the unknown one.
    EXPECT_EQ(DefaultDynamicUserProperties::GetStoreLocation(), TelemetryLocationInfo::UNKNOWN_CURRENCY_CODE);
    EXPECT_EQ(StoreLocalization::Locale().CountryCode(), TelemetryLocationInfo::UNKNOWN_COUNTRY_CODE);
    // The location is not among the default pairs, so the loop below does not meet its unknown
    // value.
    EXPECT_FALSE(DefaultDynamicUserProperties::KeyValuePairs().Find("STORE_LOCATION"));
    // Even with no service to ask, each default answers a value of its own.
    for (const auto& [key, evaluate] : DefaultDynamicUserProperties::KeyValuePairs()) {
        // The pairs hold functions, not finished values, so each property is worked out here.
        const std::string value = evaluate();
        EXPECT_FALSE(value.empty() || value == DefaultDynamicUserProperties::NOT_APPLICABLE) << key;
    }

    // A handler subscribed twice to the location's change still runs once.
    int changes = 0;
    const auto owner = std::make_shared<int>();
    const Event<>::Handler handler(owner, [&changes] { ++changes; });
    TelemetryLocationInfo::InfoChanged().Add(handler);
    TelemetryLocationInfo::InfoChanged().Add(handler);
    TelemetryLocationInfo::InfoChanged().Raise();
    EXPECT_EQ(changes, 1);
}

TEST_F(TelemetryFront, ModulesOfTheDocumentReportTheirVersionsAsUserProperties) {
    // Extra has an SDK version and Plain has none, which covers both forms of the reported text.
    // The module called Missing in the configuration is left out here on purpose.
    AddContent(
        "Metadata/ProjectMetadata",
        "class: ProjectMetadata\nm_ModulesMetadata:\n  - {m_Name: Extra, m_Version: 1.2.0, m_SdkVersion: 2019.4}\n"
        "  - {m_Name: Plain, m_Version: 1.2.0}\n");
    AddText("Configs/Telemetry", R"({"ModulesUserProperties": ["Extra", "", "Plain", "Missing"]})");
    const auto configuration = TavixTelemetry::Configuration();
    // Four entries from the text follow the eight defaults, so the first of them sits at index 8.
    // A shorter list has to stop the test here, because the next line would read past its end.
    ASSERT_EQ(configuration->ModulesUserProperties().size(), 12u);  // the eight defaults come first
    EXPECT_EQ(configuration->ModulesUserProperties()[8], "Extra");

    AddContent("Test/ReportModules", "class: TavixTelemetryWrapperPostInitializationAction\n");
    Engine::Resources::Load<Tavix::Initialization::ScriptableAction>("Test/ReportModules")->Invoke();
    // The SDK version comes first, joined to the module's own by an underscore; without one the
    // module's version stands alone. A listed module with no metadata gets no property at all.
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("MODULE_EXTRA"), "2019.4_1.2.0");
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("MODULE_PLAIN"), "1.2.0");
    EXPECT_FALSE(TelemetryServiceManager::GetUserProperty("MODULE_MISSING"));
}

TEST_F(TelemetryFront, TheSceneComponentReportsThroughTheFrontAndOutlivesScenes) {
    const auto sink = StartSink();
    const auto wrapper = TavixTelemetryWrapper::Instance();
    // Stops the test on a null wrapper, since all that follows goes through it.
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->GetGameObject()->Name(), "TavixTelemetryWrapper");
    EXPECT_EQ(TavixTelemetryWrapper::Instance(), wrapper);

    wrapper->LogEvent("Run..Wrapped", Table{{"n", "1"}}, true);
    wrapper->StartContext(std::make_shared<TelemetryContext>("Main", true));
    wrapper->StartContext(std::make_shared<TelemetryContext>("Settings", true));
    // Contexts nest, and each name is followed by a dot, the innermost one too. EndContext takes
    // off just the innermost, while ClearContext empties the whole stack.
    EXPECT_EQ(wrapper->GetFullContext(), "Main.Settings.");
    EXPECT_EQ(wrapper->GetCurrentContext()->ContextName(), "Settings");
    wrapper->EndContext();
    EXPECT_EQ(wrapper->GetFullContext(), "Main.");
    wrapper->ClearContext();
    EXPECT_EQ(wrapper->GetFullContext(), "");
    wrapper->SetUserProperty("wrapped", "yes");
    // The list must match exactly, so this also shows that starting and ending contexts added no
    // event to the sink.
    EXPECT_THAT(sink->events, testing::ElementsAre("Run.UNKNOWN.Wrapped{n: 1}"));
    EXPECT_EQ(sink->properties["WRAPPED"], "yes");
    EXPECT_EQ(wrapper->GetTelemetryEventsFilePath(), TavixTelemetry::GetTelemetryEventsFilePath());
    EXPECT_EQ(wrapper->GetTotalEventCurrentSession(), 0);

    AddContent("Scenes/Other", "children: {}");
    SceneManager::LoadSceneNow("Other");
    Step();
    // After the scene change and one frame, the held reference must still be valid, and Instance
    // must give that same object, not a fresh one.
    EXPECT_TRUE(wrapper);
    EXPECT_EQ(TavixTelemetryWrapper::Instance(), wrapper);
}

// A plain TEST, as normalizing works on the text alone and needs no application. The script moves
// between language and region and loses its # sign, and the outdated language code for Indonesian,
// in, becomes id.
TEST(HardwareLocale, IsNormalized) {
    EXPECT_EQ(HardwareManager::NormalizeLocale("zh_CN_#Hans"), "zh_Hans_CN");
    EXPECT_EQ(HardwareManager::NormalizeLocale("in_ID"), "id_ID");
}

}  // namespace
