/*
 * Follows a player's network record from its creation or loading through saving, reported events
 * and user properties to the requests that carry it to a server. The base fixture collects event
 * names, and StartProfile loads the saved record and counts a launch on it, so a test prepares the
 * save first and then looks at the record. Time comes from the test clock, which makes dates and
 * durations exact. The request tests add loopback servers and wait for an answer or for the saved
 * flag that marks a token as sent.
 */
#include <httplib.h>

#include "engine/base/formats/Json.h"
#include "engine/device/Screen.h"
#include "engine/device/ScreenRotation.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/json/JsonConvert.h"
#include "persistence/save/SaveManager.h"
#include "services/network/core/NetworkUtilities.h"
#include "services/network/core/TavixNetwork.h"
#include "services/network/hub/TavixNetworkHubMoreTavix.h"
#include "services/network/telemetry/TavixNetworkTelemetry.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

using namespace TavixStudios::TavixNetwork;

namespace {

class NetworkTelemetryTest : public EngineTest {
protected:
    // The subscription comes before Initialize, so events reported during the start-up are
    // recorded too.
    NetworkTelemetryTest() {
        TavixTelemetry::EventReported().Add(
            m_Owner, [this](const std::string& name, std::string_view) { m_Events.push_back(name); });
        TavixTelemetry::Initialize();
        ValidatedTime::PrewarmInstance();
    }
    // The service is a local object, but the user is reached through a static call, so the
    // returned reference does not point into it. A second call in the same test loads the save
    // again and returns the new record.
    TavixNetworkUser& StartProfile() {
        TavixNetworkService service;
        service.LoadProfile();
        service.Initialize("VLK");
        return *TavixNetworkService::User();
    }

    std::shared_ptr<int> m_Owner = std::make_shared<int>();
    std::vector<std::string> m_Events;
};

TEST_F(NetworkTelemetryTest, RoundsAndMeasuresAsTheNetworkDoes) {
    // Despite its name this goes to the nearest hundredth, with halves away from zero: 2.345 gives
    // 2.35 and -1.235 gives -1.24. The variant without rounding cuts towards zero, so -1.235 gives
    // -1.23.
    EXPECT_FLOAT_EQ(MathExtensions::TruncateToTwoDecimals(2.345f), 2.35f);
    EXPECT_FLOAT_EQ(MathExtensions::TruncateToTwoDecimals(-1.235f), -1.24f);
    EXPECT_FLOAT_EQ(MathExtensions::TruncateTwoDecimalsNoRounding(2.349f), 2.34f);
    EXPECT_FLOAT_EQ(MathExtensions::TruncateTwoDecimalsNoRounding(-1.235f), -1.23f);
    const Engine::Owned<Engine::Texture> texture = Engine::Create<Engine::Texture>(Engine::Image(64, 32));
    const auto sprite = GraphicExtensions::SpriteFromTexture(texture);
    EXPECT_EQ(sprite->GetRect().Size(), Engine::Vector2(64, 32));
    EXPECT_EQ(sprite->PixelsPerUnit(), 1.0f);
    EXPECT_EQ(sprite->Pivot(), Engine::Vector2(0.5f, 0.5f));

    DurationTracker tracker;
    tracker.Begin();
    Clock().Advance(5.0);
    EXPECT_EQ(tracker.End(), 5.0);
    // The test clock stands in January 2027, about 1.8e9 seconds after 1970, so the bound of 1e9
    // tells this apart from any short duration.
    EXPECT_GT(tracker.End(), 1e9);  // a second End measures from 1970
}

TEST_F(NetworkTelemetryTest, AFirstLaunchCountsOneInstallAndReportsIt) {
    const TavixNetworkTracking& record = StartProfile().UserTelemetry();
    const std::string today = Timestamp::GetDateTime().ToString("yyyy-MM-dd");
    EXPECT_EQ(record.TotalNbInstall, 1);
    EXPECT_EQ(record.TotalNbLaunch, 1);
    EXPECT_EQ(record.InitialInstallDate, today);
    EXPECT_EQ(record.FirstTimeInstallDate, today);
    EXPECT_EQ(record.ReInstallDate, "");
    EXPECT_EQ(record.ProjectID, "VLK");
    EXPECT_EQ(record.TavixID.size(), 32u);
    const std::string saved = SaveManager::Instance()->Load("TavixNetwork", "");
    // Compares positions in the saved text, so the order in which the fields are written is part
    // of what is kept.
    EXPECT_LT(saved.find("\"TavixID\""), saved.find("\"RewardedAdsEligible\""));

    EXPECT_THAT(m_Events, testing::Contains("FirstInstall"));
    // "FirstInstall" is there as soon as the profile has started, while "Launch" is given 2.5
    // seconds to appear.
    RunFor(2.5f);
    EXPECT_THAT(m_Events, testing::Contains("Launch"));
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("PROJECT_NAME"), "VLK");
    EXPECT_THAT(*TelemetryServiceManager::GetUserProperty("DEVICE_REMAINING_STORAGE"), testing::EndsWith("%"));
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("DEVICE_ASPECTRATIO"),
              TavixStudios::TavixNetwork::TavixNetworkHardwareSettings::GetAspectRatio());
}

TEST_F(NetworkTelemetryTest, ARestoredRecordWithoutItsFlagCountsAReinstall) {
    TavixNetworkTracking restored = TavixNetworkTracking::Created();
    // The save holds a record with one install, but nothing else marks this device as installed.
    // The start must therefore count a second install and date it today, while the first date
    // stays.
    restored.TotalNbInstall = 1;
    restored.FirstTimeInstallDate = restored.InitialInstallDate = "2026-06-01";
    SaveManager::Instance()->Save("TavixNetwork",
                                  std::string_view(TavixStudios::JsonUtilities::JsonConvert::Serialize(restored)));
    const TavixNetworkTracking& record = StartProfile().UserTelemetry();
    EXPECT_EQ(record.TotalNbInstall, 2);
    EXPECT_EQ(record.FirstTimeInstallDate, "2026-06-01");
    EXPECT_EQ(record.ReInstallDate, Timestamp::GetDateTime().ToString("yyyy-MM-dd"));
    // 29 days are left in June, then 31, 31, 30, 31, 30 and 31 for July to December, and 15 in
    // January: 228.
    EXPECT_EQ(record.NbDaysSinceInitialInstall, 228);  // to 15 January 2027
}

TEST_F(NetworkTelemetryTest, AStoredRecordIsReadLenientlyAndADamagedOneIsReplaced) {
    // Names in any case; a missing flag reads as false, unlike in a record made from nothing.
    SaveManager::Instance()->Save("TavixNetwork", std::string_view(R"({"totalnblaunch": 3, "Unheard": 1})"));
    const TavixNetworkTracking& read = StartProfile().UserTelemetry();
    // The stored 3 was found under its lower-case name, and this start adds one launch to it.
    EXPECT_EQ(read.TotalNbLaunch, 4);
    EXPECT_FALSE(read.RewardedAdsEligible);

    SaveManager::Instance()->Save("TavixNetwork", std::string_view("{\"TotalNbLaunch\": "));
    // Announced before the second start, since that is when the damaged text is read.
    ExpectError("is not a record");
    const TavixNetworkTracking& replaced = StartProfile().UserTelemetry();
    EXPECT_EQ(replaced.TotalNbLaunch, 1);
    // A replaced record is a new one with its defaults, so the flag is true here, while the
    // lenient read above left it false.
    EXPECT_TRUE(replaced.RewardedAdsEligible);
    // Reads the save back to show that the replacement was also written, not only held in memory.
    const auto saved = TavixStudios::JsonUtilities::JsonConvert::Deserialize<TavixNetworkTracking>(
        SaveManager::Instance()->Load("TavixNetwork", ""));
    EXPECT_EQ(saved.TotalNbLaunch, 1);
}

TEST_F(NetworkTelemetryTest, DeviceFactsAndTiersReadAsTheNetworkNamesThem) {
    EXPECT_EQ(TavixNetworkTelemetry::RemainingStorage(500, 1000), "50%");
    // A total of zero or less cannot give a share, so the result is a word and no division is
    // made.
    EXPECT_EQ(TavixNetworkTelemetry::RemainingStorage(500, 0), "Unknown");
    EXPECT_EQ(TavixNetworkTelemetry::RemainingStorage(500, -1), "Unknown");
    // Known routes are mapped to a short name, an empty one to "Unknown", and one that is not
    // known, such as "HDMI", passes through as it is.
    const std::pair<const char*, const char*> routes[] = {{"Speaker", "Device"},
                                                          {"Bluetooth A2DP", "Bluetooth"},
                                                          {"Wired Headphones", "Headphone"},
                                                          {"", "Unknown"},
                                                          {"HDMI", "HDMI"}};
    for (const auto& [route, entry] : routes) EXPECT_EQ(TavixNetworkTelemetry::GetAudioOutputEntry(route), entry);
    const std::pair<const char*, const char*> tiers[] = {
        {"US", "T1US"}, {"CA", "T1EN"}, {"FR", "T1EU"}, {"TW", "T1ZH"},
        {"ES", "TROW"}, {"XX", "TROW"}, {"", "TROW"}};  // not the first tier, which holds ""
    for (const auto& [country, tier] : tiers) EXPECT_EQ(PlayerDefinition::TierOf(country), tier) << country;

    using enum Engine::SystemInfo::BatteryStatus;
    EXPECT_EQ(TavixNetworkTelemetry::BatteryState(Charging, 1.0f), "Full");
    EXPECT_EQ(TavixNetworkTelemetry::BatteryState(Charging, 0.5f), "Charging");
    // A full level alone does not make the state "Full": the device must be charging as well.
    EXPECT_EQ(TavixNetworkTelemetry::BatteryState(NotCharging, 1.0f), "NotCharging");
    EXPECT_EQ(TavixNetworkTelemetry::BatteryLevel(0.5f), "50%");
    // As a float, 0.29 is stored slightly too low. Multiplied in double precision and cut, it
    // would give 28, so the conversion has to reach 29.
    EXPECT_EQ(TavixNetworkTelemetry::BatteryLevel(0.29f), "29%");
    EXPECT_EQ(TavixNetworkTelemetry::BatteryLevel(-1.0f), "NoBattery");

    // The way the screen is turned, not the window's shape, which a desktop player may change at will.
    ASSERT_GT(Engine::Screen::Height(), Engine::Screen::Width());
    using enum Engine::ScreenOrientation;
    const std::pair<Engine::ScreenOrientation, bool> turns[] = {
        {Portrait, false}, {PortraitUpsideDown, false}, {LandscapeLeft, true}, {LandscapeRight, true}};
    for (const auto& [shown, isLandscape] : turns) {
        Engine::ScreenRotation::Current().shown = shown;
        EXPECT_EQ(TavixNetworkTelemetry::GetIsLandscape(), isLandscape);
    }
}

TEST_F(NetworkTelemetryTest, ALongStayInTheBackgroundCountsAsALaunch) {
    StartProfile();
    // Returns how many "ResumeLaunch" events one stay in the background causes. The list is
    // cleared first, so events of an earlier stay are not counted.
    const auto away = [this](double seconds) {
        m_Events.clear();
        ResumeLaunch::OnApplicationPaused(true);
        Clock().Advance(seconds);
        ResumeLaunch::OnApplicationPaused(false);
        return std::ranges::count(m_Events, "ResumeLaunch");
    };
    // The limit is one hour and includes it: 3600 seconds count, 3599 do not.
    EXPECT_EQ(away(3600.0), 1);
    EXPECT_EQ(away(3599.0), 0);
    // A resume whose pause came before the relay listened has nothing to count.
    m_Events.clear();
    // The pause of the last stay has already been matched by its resume, so this one has no start
    // to measure from.
    ResumeLaunch::OnApplicationPaused(false);
    EXPECT_EQ(std::ranges::count(m_Events, "ResumeLaunch"), 0);
}

TEST_F(NetworkTelemetryTest, TheRewardedFunnelKeepsItsTotals) {
    TavixNetworkUser& user = StartProfile();
    RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    RewardAdsTelemetry::UpdateTotalRewardedAdsCached();
    // The static calls work on the same record that the reference shows, so two calls are visible
    // here as 2, and the user property carries the same number as text.
    EXPECT_EQ(user.UserTelemetry().TotalRewardedAdsCached, 2);
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("AD_REWARDED_TOTAL_CACHE"), "2");
    RewardAdsTelemetry::UpdateRewardedAdsEligibility(false);
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("AD_REWARDED_ELIGIBLE"), "False");
    // Looks for the number in the saved text, which includes the space the writer puts after the
    // colon.
    EXPECT_NE(SaveManager::Instance()->Load("TavixNetwork", "").find("\"TotalRewardedAdsCached\": 2"),
              std::string::npos);
}

class UserPropertyRequestTest : public NetworkTelemetryTest {
protected:
    static void SetUpTestSuite() { s_Services = new LocalServices(); }
    static void TearDownTestSuite() { delete std::exchange(s_Services, nullptr); }

    // The handler writes into locals of this method, so it waits for the completion before it
    // returns. It subscribes before the request is made, because a refused request may complete at
    // once.
    Engine::Value Request(Engine::Table* properties, const std::string& id = "abc") {
        Engine::Value outcome;
        bool isDone = false;
        TavixNetworkAPI api;
        api.Completed.Add(m_Owner, [&](const Engine::Value& value) {
            outcome = value;
            isDone = true;
        });
        api.RequestUserProperty(properties, id, "VLK");
        EXPECT_TRUE(WaitUntil([&] { return isDone; }));
        return outcome;
    }

    static LocalServices* s_Services;
};

LocalServices* UserPropertyRequestTest::s_Services = nullptr;

TEST_F(UserPropertyRequestTest, PostsThePropertiesOrSaysWhyNot) {
    StartProfile();
    Engine::Table properties{{"level", "3"}};
    // The three refusals are taken in turn: no table, an empty id, and then no address, with both
    // arguments valid. Each one logs its own error and still completes, with an empty table, so a
    // caller is not left waiting.
    ExpectError("user property not assigned");
    EXPECT_EQ(Request(nullptr).ToString(), "{}");
    ExpectError("Tavix ID not assigned");
    EXPECT_EQ(Request(&properties, "").ToString(), "{}");
    ExpectError("url unassigned");
    EXPECT_EQ(Request(&properties).ToString(), "{}");

    // The service's address ends in "/", so the path is simply appended to it.
    TavixNetworkService::Configuration()->LoadFromJsonString(
        R"({"BaseAPIProdURL": ")" + s_Services->Addresses().analytics + R"(user-properties", "ProdAPIKey": "local"})");
    const Engine::Value reply = Request(&properties);
    ASSERT_TRUE(reply.Is<Engine::Table>()) << reply.ToString();
    EXPECT_EQ(reply.As<Engine::Table>().Get("status").ToString(), "ok");
    // The request writes into the caller's own table, which therefore holds this entry afterwards.
    EXPECT_EQ(properties.Get("is_dev").ToString(), "false");

    // An id that holds the query's own marks arrives whole, and adds nothing to the query.
    const Engine::Value escaped = Request(&properties, "a b&app=X#1");
    ASSERT_TRUE(escaped.Is<Engine::Table>()) << escaped.ToString();
    const Engine::Table& query = escaped.As<Engine::Table>().Get("query").As<Engine::Table>();
    // The service returns a list of values for a parameter name. Unescaped, the "&" would have
    // started a second "app" with the value X, and the "#" would have cut off the rest. One value
    // in both lists shows that neither happened.
    EXPECT_EQ(Engine::Json::Write(query.Get("id")), R"(["a b&app=X#1"])");
    EXPECT_EQ(Engine::Json::Write(query.Get("app")), R"(["VLK"])");
}

TEST_F(UserPropertyRequestTest, PostsTheAttributionTokenUntilTheServerTakesIt) {
    StartProfile();
    TavixNetworkTelemetry::PostAttributionTokenEvent("token");  // no API server is set in the shipped settings
    RunFor(1.0f);
    // Without a server the token must not be marked as sent, or the later attempt would have
    // nothing left to do.
    EXPECT_FALSE(SaveManager::Instance()->Load("AttributionTokenSent", false));

    std::string host = s_Services->Addresses().analytics;
    host.pop_back();  // the server's address, without its last "/"
    TavixNetworkInitializer::Settings()->APIHost = host;
    TavixNetworkTelemetry::PostAttributionTokenEvent("token");
    ASSERT_TRUE(WaitUntil([] { return SaveManager::Instance()->Load("AttributionTokenSent", false); }));
}

TEST_F(UserPropertyRequestTest, TheAttributionTokensIdsArriveWholeInItsQuery) {
    // A server of its own is used because the test needs the query exactly as it was parsed, in a
    // multimap that keeps repeated names.
    httplib::Server server;
    std::mutex mutex;
    std::multimap<std::string, std::string> query;
    server.Post(R"(/.*)", [&](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on a thread of the server, so its write to the shared query is guarded.
        const std::lock_guard lock(mutex);
        query = request.params;
        response.set_content("{}", "application/json");
    });
    server.set_keep_alive_max_count(1);  // so that stopping it waits for no idle connection
    // Binding before the thread starts makes the port known here, without waiting for the other
    // thread.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listening([&] { server.listen_after_bind(); });

    TavixNetworkTracking& record = StartProfile().UserTelemetry();
    record.TavixID = "a&app=X";
    record.ProjectID = "P=1&id=2";
    TavixNetworkInitializer::Settings()->APIHost = "http://127.0.0.1:" + std::to_string(port);
    TavixNetworkTelemetry::PostAttributionTokenEvent("token");
    // The result is only kept for now. An ASSERT at this point could leave the test while the
    // thread is still joinable, and destroying such a thread ends the whole program.
    const bool isTaken = WaitUntil([] { return SaveManager::Instance()->Load("AttributionTokenSent", false); });
    server.stop();
    listening.join();

    ASSERT_TRUE(isTaken);
    // After the join no other thread touches the query, so it is read without the lock. Unescaped,
    // the two ids would have come apart into four parameters: app "P=1", id "2", id "a" and app
    // "X".
    EXPECT_EQ(query, (std::multimap<std::string, std::string>{{"app", "P=1&id=2"}, {"id", "a&app=X"}}));
}

}  // namespace
