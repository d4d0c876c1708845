/*
 * Drives the analytics client against a loopback service and reads back what arrived, so that the
 * checks rest on delivered events and not only on the client's own count. A test logs through
 * AnalyticsClient, or through TavixTelemetry with Amplitude as its sink, then flushes or changes
 * the connection, waits for the queue to empty and asks the service for the entries of its own
 * device. Restart stands for a new launch, and the tests fetch the client anew after it. A second
 * fixture has no service address, and events stay queued there.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/device/DeviceIdentity.h"
#include "engine/device/Platform.h"
#include "host/analytics/AnalyticsClient.h"
#include "support/EngineTest.h"
#include "support/LocalServices.h"
#include "telemetry/analytics/Amplitude.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

namespace {

using Host::AnalyticsClient;
using nlohmann::json;

/// The analytics service on loopback, shared by the tests of this file: each test is a device of its own.
class AnalyticsTest : public EngineTest {
protected:
    static void SetUpTestSuite() { s_Services = new LocalServices(); }
    // The exchange clears the pointer before the services are deleted, so no stale address is left
    // behind.
    static void TearDownTestSuite() { delete std::exchange(s_Services, nullptr); }

    // The callback reads s_Services, which exists by then: the suite's set-up runs before the
    // first fixture is constructed.
    AnalyticsTest()
        : EngineTest([](Engine::Platform& platform) {
              platform.services = s_Services->Addresses();
              platform.isOnline = true;
          }) {}

    /// What the service has kept from this device, in order.
    static json Stored() {
        const std::string& address = s_Services->Addresses().analytics;
        httplib::Client client(address.substr(0, address.find('/', std::string("http://").size())));
        const auto reply = client.Get("/events?device_id=" + Engine::DeviceIdentity::UniqueIdentifier());
        // No reply, or a status other than 200, reads as an empty array, so callers can iterate
        // over the result without a check.
        return reply && reply->status == 200 ? json::parse(reply->body) : json::array();
    }
    static std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const json& entry : Stored()) {
            // The service keeps "identify" entries in the same list. They carry user properties
            // and are left out of the names.
            if (entry["type"] == "event") names.push_back(entry["name"]);
        }
        return names;
    }

    static LocalServices* s_Services;
};

LocalServices* AnalyticsTest::s_Services = nullptr;

TEST_F(AnalyticsTest, KeepsABoundedQueueWhileOfflineAndSendsItInOrderOnReconnecting) {
    AnalyticsClient& client = AnalyticsClient::Instance();
    client.init("local");
    Engine::Platform::Current().isOnline = false;
    const size_t extra = 120;
    // Numbered names show which end of the queue is cut. With 120 events too many, e0 to e119 are
    // the ones lost, so the front must be e120 and the back the last one logged.
    for (size_t index = 0; index < AnalyticsClient::MAX_QUEUE + extra; ++index)
        client.logEvent("e" + std::to_string(index), {{"n", std::to_string(index)}});
    EXPECT_EQ(client.QueuedCount(), AnalyticsClient::MAX_QUEUE);
    EXPECT_TRUE(HasWarned("The analytics queue is full"));
    // Two flush periods pass offline, so a timed flush has had its chance to send and must have
    // left the service empty.
    RunFor(AnalyticsClient::FLUSH_SECONDS * 2);
    EXPECT_TRUE(Stored().empty());

    Engine::Platform::Current().isOnline = true;
    // Nothing calls Flush here: coming back online has to be enough for the client to send what it
    // holds.
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    const std::vector<std::string> names = StoredNames();
    ASSERT_EQ(names.size(), AnalyticsClient::MAX_QUEUE);
    EXPECT_EQ(names.front(), "e" + std::to_string(extra));
    EXPECT_EQ(names.back(), "e" + std::to_string(AnalyticsClient::MAX_QUEUE + extra - 1));
    // The sequence numbers are compared as integers in the order of arrival, which also covers the
    // entries that StoredNames leaves out.
    EXPECT_TRUE(
        std::ranges::is_sorted(Stored(), {}, [](const json& entry) { return entry["seq"].get<std::int64_t>(); }));
}

TEST_F(AnalyticsTest, AnUnreachableServiceKeepsTheQueueUntilItAnswers) {
    AnalyticsClient& client = AnalyticsClient::Instance();
    client.init("local");
    client.setServerUrl("http://127.0.0.1:9/batch");  // the discard port, where nothing listens
    client.logEvent("Held");
    client.Flush();
    // The condition itself runs the engine for a second before it looks, so the failed attempt has
    // time to finish. The event must then still be queued and must not have reached the service.
    ASSERT_TRUE(WaitUntil(
        [&] {
            RunFor(1.0f);
            return client.QueuedCount() == 1 && Stored().empty();
        },
        5.0f));
    client.setServerUrl("");
    client.Flush();
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    // Exactly one entry is allowed, so the failed attempts must not have led to a second copy.
    EXPECT_THAT(StoredNames(), testing::ElementsAre("Held"));
}

TEST_F(AnalyticsTest, WhatIsUnsentAtTheQuitIsSentAtTheNextLaunch) {
    // Going offline before the event is logged keeps it from being sent ahead of the restart.
    Engine::Platform::Current().isOnline = false;
    AnalyticsClient::Instance().init("local");
    AnalyticsClient::Instance().logEvent("BeforeQuit");
    Restart();
    AnalyticsClient& client = AnalyticsClient::Instance();
    // Counted before init, so the queue is read back from its file when the client is created, not
    // when it is started.
    EXPECT_EQ(client.QueuedCount(), 1u);
    client.init("local");
    client.Flush();
    ASSERT_TRUE(WaitUntil([&] { return client.QueuedCount() == 0; }));
    EXPECT_THAT(StoredNames(), testing::ElementsAre("BeforeQuit"));
}

TEST_F(AnalyticsTest, AWrongQueueFileCountsAsNone) {
    ExpectError("cannot be read, and are dropped");
    namespace Files = Engine::Files;
    Engine::Platform::Current().isOnline = false;
    const std::string path = Engine::Path::Combine(Engine::Platform::Current().dataFolder, AnalyticsClient::QUEUE_FILE);
    const std::string kept = R"({"next": 1, "queue": [{"seq": 1, "type": "event", "name": "Kept"}]})";
    // The folder case makes the queue's path a directory by writing a file inside it. The garbage
    // has its length of 10 given, since the zero byte in it would otherwise end the string early.
    // The huge file is valid JSON padded with spaces, so only its size, which exceeds the limit by
    // the length of the kept text, can be the reason to refuse it.
    const std::vector<std::pair<std::string, std::function<void()>>> wrongs = {
        {"a folder", [&] { Files::Write(Engine::Path::Combine(path, "inside"), kept); }},
        {"garbage", [&] { Files::Write(path, std::string("\x89PNG\r\n\x1a\n\0\xff", 10)); }},
        {"a huge file", [&] { Files::Write(path, kept + std::string(AnalyticsClient::MAX_QUEUE_FILE_SIZE, ' ')); }},
    };
    for (const auto& [name, wrong] : wrongs) {
        // Removes the queue file that the previous case left when it logged its own event.
        Files::Delete(path);
        wrong();
        AnalyticsClient* client = nullptr;
        // The damage has to be in place before this call, because the client reads the file when
        // it is first created.
        ASSERT_NO_THROW(client = &AnalyticsClient::Instance()) << name;
        EXPECT_EQ(client->QueuedCount(), 0u) << name;
        // And the queue is kept again from then on.
        client->init("local");
        client->logEvent("AfterTheDamage");
        Restart();
        EXPECT_EQ(AnalyticsClient::Instance().QueuedCount(), 1u) << name;
        // Ends the client that the check above has just created, so that the next case starts with
        // one that reads its own damaged file.
        Restart();
    }
}

TEST_F(AnalyticsTest, EventsOfTheStartUpArriveInOrderOnceTheServersDocumentStartsTheClient) {
    TavixTelemetry::Initialize();
    TavixTelemetry::LogEvent("Run.Started", {{"hero", "Zarvo"}});  // before the sink exists
    AmplitudeWrapper::Load();
    EXPECT_FALSE(AmplitudeWrapper::Initialized());  // no document is shipped
    // Logged before the blacklist is known. The filter must therefore also apply when the waiting
    // events are replayed, as the count of 0 below shows.
    TavixTelemetry::LogEvent("Hidden");
    TavixTelemetry::LogEvent("Run.Ended");
    TavixTelemetry::SetUserProperty("level", "3");

    // The data server's document, and then its answer.
    AmplitudeWrapper::Configuration()->LoadFromJsonString(R"({"Enabled": true, "TelemetryEnabled": true,
        "ApiKey": "local", "TelemetryBlacklist": ["Hidden"], "TrackingOptions": {"disableCity": false}})");
    ASSERT_TRUE(AmplitudeWrapper::Initialized());
    // The client is already running at this point. A second start must not add a second sink, or
    // "Run.Again" would be stored twice.
    AmplitudeWrapper::OnServerResponseReceived(*AmplitudeWrapper::Configuration());
    TavixTelemetry::LogEvent("Run.Again");

    // The document sets only disableCity. Options it does not name keep their default, such as
    // disableIPAddress, which stays true.
    const auto& options = AnalyticsClient::Instance().TrackingOptions();
    EXPECT_FALSE(options.at("disableCity"));
    EXPECT_TRUE(options.at("disableIPAddress"));
    // The document changes an option in its place.
    EXPECT_EQ(AmplitudeIgnoreUserProperty::USER_PROPERTY_IGNORE_LIST().Keys(),
              (std::vector<std::string>{"disableRegion", "disableCity", "disableLatLng", "disableIDFA",
                                        "disableIPAddress", "disableDMA", "disableADID", "disableCarrier"}));

    AnalyticsClient::Instance().Flush();
    ASSERT_TRUE(WaitUntil([] { return AnalyticsClient::Instance().QueuedCount() == 0; }));
    const std::vector<std::string> names = StoredNames();
    const auto started = std::ranges::find(names, "Run.Started");
    ASSERT_NE(started, names.end());
    EXPECT_LT(started, std::ranges::find(names, "Run.Ended"));
    EXPECT_EQ(std::ranges::count(names, "Run.Again"), 1);
    // A missing "Run.Ended" would give the end iterator and pass the comparison with
    // "Run.Started". It cannot pass here: "Run.Again" is known to be present, and the end is not
    // less than its position.
    EXPECT_LT(std::ranges::find(names, "Run.Ended"), std::ranges::find(names, "Run.Again"));
    EXPECT_EQ(std::ranges::count(names, "Hidden"), 0);
    bool hasInstallDate = false;
    // A property set before the client started reaches the service before the events that waited with it, since a
    // new sink is given every property before the buffered events are replayed to it.
    std::optional<size_t> levelAt, startedAt;
    const json stored = Stored();
    for (size_t i = 0; i < stored.size(); ++i) {
        const json& entry = stored[i];
        if (entry["type"] == "identify" && entry["user_properties"].contains("$setOnce"))
            hasInstallDate = entry["user_properties"]["$setOnce"].contains("INSTALL_DATE");
        // Only the first matching entry is noted. The defaults given to value() let identify
        // entries without "$set" or "LEVEL" pass through without throwing. The property was set as
        // "level" and arrives in upper case.
        if (entry["type"] == "identify" && !levelAt &&
            entry["user_properties"].value("$set", json::object()).value("LEVEL", "") == "3")
            levelAt = i;
        if (entry["type"] == "event" && entry["name"] == "Run.Started" && !startedAt) startedAt = i;
    }
    EXPECT_TRUE(hasInstallDate);
    // Both must be found before they are dereferenced, so this is an ASSERT and ends the test
    // otherwise.
    ASSERT_TRUE(levelAt && startedAt);
    EXPECT_LT(*levelAt, *startedAt);
}

TEST_F(AnalyticsTest, TheListsOfTheDocumentFilterEventsByName) {
    // "Run.Started" is on both lists and "Run.Ended" on neither, and the sink must refuse both
    // names.
    AddText("Configs/Amplitude", R"({"Enabled": false, "TelemetryWhitelist": ["Run.Started"],
        "TelemetryBlacklist": ["Run.Started"]})");
    const auto sink = TelemetryServiceManager::CreateService<AmplitudeTelemetryService>();
    AmplitudeWrapper::Load();
    EXPECT_FALSE(AmplitudeWrapper::Initialized());
    EXPECT_FALSE(sink->IsEnabled());
    EXPECT_FALSE(sink->CanLogEvent("Run.Started"));
    EXPECT_FALSE(sink->CanLogEvent("Run.Ended"));
    AmplitudeWrapper::LogEvent("Run.Ended", {});  // the client has not started: dropped
    EXPECT_EQ(AnalyticsClient::Instance().QueuedCount(), 0u);
}

/// A build without the platform's services has nowhere to send to, whatever it is told to do.
class AnalyticsDefaults : public EngineTest {
protected:
    // The platform is online on purpose: the missing address is then the only thing that can hold
    // events back.
    AnalyticsDefaults()
        : EngineTest([](Engine::Platform& platform) {
              platform.services = {};
              platform.isOnline = true;
          }) {}
};

TEST_F(AnalyticsDefaults, WithoutTheLocalServiceNothingLeavesTheGame) {
    AnalyticsClient& client = AnalyticsClient::Instance();
    client.init("local");
    client.logEvent("Run.Started");
    EXPECT_EQ(client.Endpoint(), "");
    client.Flush();
    RunFor(AnalyticsClient::FLUSH_SECONDS * 2);
    // The event was accepted and is still held after an explicit flush and two timed periods, so
    // having no endpoint neither sends nor drops it.
    EXPECT_EQ(client.QueuedCount(), 1u);
}

}  // namespace
