/*
 * Checks how the origin of an install is learned and reported, from a store's referrer service and
 * from search ad data. The referrer tests replace the native calls with handlers, so that they can
 * count connections, and follow the answer from the service into the preferences and out as an
 * event. Restart then shows which of the two sources a later launch uses. The search ad tests hand
 * JSON straight to the listener and look at the user properties and the announcement that result.
 */
#include "engine/assets/Preferences.h"
#include "engine/device/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "services/network/telemetry/SearchAdAttributionDetailsListener.h"
#include "support/EngineTest.h"
#include "telemetry/attribution/GooglePlayTelemetry.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/sinks/TelemetryServiceManager.h"

using Engine::List;
using Engine::Value;
using Engine::NativeBridge::Override;

namespace {

/// A store's referrer service that answers with `json`, counting its connections.
class ReferrerTest : public EngineTest {
protected:
    // Overrides are matched by Java class and method name, so these four calls make up the whole
    // conversation: connect, ask whether connected, read the details, disconnect. The answer is
    // captured by value, so it outlives the call to Serve.
    void Serve(std::string json) {
        using Client = GooglePlayInstallReferrerClient;
        Override(Client::JAVA_CLASS, "connect", [this](const List&) {
            ++m_Connections;
            m_IsConnected = true;
            return Value("OK");
        });
        Override(Client::JAVA_CLASS, "isConnected", [this](const List&) { return Value(m_IsConnected); });
        Override(Client::JAVA_CLASS, "disconnect", [this](const List&) {
            m_IsConnected = false;
            return Value();
        });
        Override(Client::JAVA_CLASS, "getReferrerDetailsJSON", [json](const List&) { return Value(json); });
    }
    std::vector<std::string> Launch() {
        std::vector<std::string> reported;
        TavixTelemetry::EventReported().Add(
            m_Owner, [&reported](const std::string& name, std::string_view) { reported.push_back(name); });
        GooglePlayTelemetry::Instance().LogInstallReferrerDetails();
        return reported;
    }

    // Only its identity matters: it is passed as the owner of the subscription, and its number is
    // never read.
    std::shared_ptr<int> m_Owner = std::make_shared<int>();
    int m_Connections = 0;
    bool m_IsConnected = false;
};

constexpr const char* kDetails =
    R"({"installReferrer": "utm_source=kids", "referrerClickTimestampSeconds": 1700000000,
        "installBeginTimestampSeconds": 1700000100, "googlePlayInstant": false})";

TEST_F(ReferrerTest, AsksTheServiceOnceAndReplaysTheDetailsAtEveryLaunch) {
    Serve(kDetails);
    EXPECT_THAT(Launch(), testing::ElementsAre("InstallReferral"));
    EXPECT_EQ(m_Connections, 1);
    // The client has to close the connection itself once it has the details.
    EXPECT_FALSE(m_IsConnected);
    EXPECT_EQ(Engine::Preferences::GetString("ReferrerDetailsJson"), kDetails);

    Restart();
    m_Connections = 0;
    // The service is made available again although it should not be needed. A count of 0 then
    // means that it was not asked, not that it could not be reached.
    Serve(kDetails);
    EXPECT_THAT(Launch(), testing::ElementsAre("InstallReferral"));
    EXPECT_EQ(m_Connections, 0);
    EXPECT_EQ(GooglePlayTelemetry::Instance().Client().Details()->InstallReferrer(), "utm_source=kids");
}

TEST_F(ReferrerTest, AnAnswerThatDoesNotReadIsNotKept) {
    // The three answers fail in different ways: text that breaks off, an array where an object is
    // expected, and a field of the wrong type. None may reach the preferences, since a kept answer
    // would be used instead of asking again.
    for (const char* broken : {"{\"installReferrer\": ", "[1]", "{\"installReferrer\": [1]}"}) {
        Serve(broken);
        EXPECT_TRUE(Launch().empty()) << broken;
        EXPECT_EQ(Engine::Preferences::GetString("ReferrerDetailsJson"), "") << broken;
    }
    // A null answer is kept but gives no details, so nothing is reported.
    Serve("null");
    EXPECT_TRUE(Launch().empty());
    EXPECT_EQ(Engine::Preferences::GetString("ReferrerDetailsJson"), "null");
    Engine::Preferences::SetString("ReferrerDetailsJson", "");
    // An older build kept one unread: it is taken as none, and the service is asked again.
    Engine::Preferences::SetString("ReferrerDetailsJson", "{broken");
    // The kept text is taken up by a new launch, so the broken one has to be stored before the
    // restart.
    Restart();
    Serve(kDetails);
    EXPECT_THAT(Launch(), testing::ElementsAre("InstallReferral"));
}

TEST_F(ReferrerTest, TheDesktopHasNoReferrer) {
    // Serve is not called here, so no handler answers for the store.
    EXPECT_TRUE(Launch().empty());
    EXPECT_FALSE(GooglePlayTelemetry::Instance().Client().Details());
}

class SearchAdTest : public EngineTest {
protected:
    Engine::Ref<SearchAdAttributionDetailsListener> Listener() {
        // The setting is put in place before the listener is first asked for.
        AddText("Configs/Telemetry", R"({"EnableSearchAdsAttributes": true})");
        return SearchAdAttributionDetailsListener::Instance();
    }
};

TEST_F(SearchAdTest, APositiveAttributionBecomesUserPropertiesAndIsAnnounced) {
    const auto listener = Listener();
    int announced = 0;
    // Adding the flag counts only announcements of a click: one with false would leave the sum
    // unchanged.
    listener->Result.Add(listener, [&announced](const Engine::Table&, bool clicked) { announced += clicked; });

    listener->AdAttributionDetailsJson(R"({"Version3.1": {"iad-attribution": "false", "iad-keyword": "cars"}})");
    // An attribution of "false" still sets the properties, under the upper-case form of their
    // names. Only the announcement depends on it.
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("IAD-KEYWORD"), "cars");
    EXPECT_EQ(announced, 0);

    listener->AdAttributionDetailsJson(
        R"({"Version3.1": {"iad-attribution": "true", "iad-campaign-name": "", "iad-org-name": "Kids"}})");
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
    // The version comes from the outer key of the document. The empty campaign name below it sets
    // no property at all.
    EXPECT_EQ(TelemetryServiceManager::GetUserProperty("IAD-ATTRIBUTES-VERSION"), "Version3.1");
    EXPECT_FALSE(TelemetryServiceManager::GetUserProperty("IAD-CAMPAIGN-NAME"));
}

TEST_F(SearchAdTest, DataThatCannotBeUsedChangesNothing) {
    const auto listener = Listener();
    // Two versions at once, text that is not JSON, a version that is not an object, and nothing at
    // all. The first holds a usable keyword, so its absence afterwards shows that the document is
    // refused as a whole.
    for (const char* unusable : {R"({"a": {"iad-keyword": "x"}, "b": {}})", "not json", R"({"a": 1})", ""})
        listener->AdAttributionDetailsJson(unusable);
    EXPECT_FALSE(TelemetryServiceManager::GetUserProperty("IAD-KEYWORD"));
    EXPECT_FALSE(SearchAdAttributionDetailsListener::UserClickOnSearchAd());
}

}  // namespace
