/*
 * Provides the ground the advertising tests stand on: a service that answers by script, and a
 * fixture that plays the data server. StartWith initializes the front and registers the wrapper,
 * whose requests for documents are kept by Request; Reply then hands JSON to the kept callbacks.
 * From there on the handler looks up TheScript() at each load and display, and the front's events
 * are written down for Events() to read. The script is one object shared by the tests and the
 * service, so the fixture resets it on construction.
 */
#pragma once

#include "core/patterns/ServiceLocator.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/assets/Resources.h"
#include "persistence/config/IConfigurationSource.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/services/AdvertisementStatusHandler.h"
#include "services/advertising/wrappers/AdHandler.h"
#include "support/EngineTest.h"
#include "ui/flow/loading/LoadingScreen.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/View.h"

namespace Tavix::Advertisements::Testing {

/// How the test service answers.
struct Script {
    // Silent reports neither success nor failure, which leaves it to the caller's time-out to end
    // the request.
    enum class Answer { Succeed, Fail, Silent };
    Answer load = Answer::Succeed;
    Answer display = Answer::Succeed;
    /// A shown advertisement waits for Dismiss().
    bool waitsForDismissal = false;
    // The answer to all three loaded queries of the wrapper. A successful load does not set it, so
    // it stays false unless a test changes it.
    bool isLoaded = false;
    // Counts attempts, not successes: it is raised before the answer is chosen, and so is the
    // count of displays.
    int loads = 0;
    int displays = 0;
};

// A static local of an inline function is a single object across the whole program, so the handler
// sees what a test sets. It also outlives the test that changed it.
inline Script& TheScript() {
    static Script script;
    return script;
}

class TestServiceConfiguration final : public AdWrapperConfiguration {
public:
    // The data server is asked for the document under this exact spelling, so Reply has to use it
    // too; the registry key is "TESTSERVICE".
    std::string Key() const override { return "TestService"; }
};

class TestServiceHandler final : public AdHandler {
public:
    // Closing counts as a successful display whatever the result, so even NONE leads to "success,
    // result".
    void Dismiss(AdRewardInfo::eRewardResult result) { AdShowSuccess(result); }
    using AdHandler::StartTimedCleanUp;

private:
    void LoadVideoAd(const std::string&) override { Load(); }
    void LoadRewardedAd(const std::string&) override { Load(); }
    void LoadInterstitialAd(const std::string&) override { Load(); }
    // Shared by the three kinds of advertisement, so the script can't tell them apart. With Silent
    // neither condition holds and nothing is reported.
    void Load() {
        ++TheScript().loads;
        if (TheScript().load == Script::Answer::Succeed) CacheSuccess("");
        if (TheScript().load == Script::Answer::Fail) CacheFailed("no fill");
    }
    void CallService() override {
        AdHandler::CallService();
        ++TheScript().displays;
        if (TheScript().display == Script::Answer::Fail)
            return AdShowFailed(AdRewardInfo::eRewardResult::REWARD_FAILED);
        // Returns before the status is sent, so the front is not told that anything appeared. An
        // advertisement that waits for its dismissal differs in this: it reports AD_DISPLAYED and
        // then stays open.
        if (TheScript().display == Script::Answer::Silent) return;
        Listener()->SendServiceStatus(AdStatusListener::Status::AD_DISPLAYED);
        // The reward result is passed for each kind of placement; for a Video placement the tests
        // still expect no reward event.
        if (!TheScript().waitsForDismissal) AdShowSuccess(AdRewardInfo::eRewardResult::REWARD_SUCCESS);
    }
};

class TestServiceWrapper final : public AdWrapper {
public:
    TestServiceWrapper() {
        m_Config = TavixStudios::Configurations::DynamicConfiguration::Create<TestServiceConfiguration>();
    }

    // The wrapper owns the configuration and lends out a reference to it.
    Engine::Ref<AdWrapperConfiguration> GetWrapperConfiguration() override { return m_Config.Get(); }
    void CreateInstance() override { GetHandlerInstance<TestServiceHandler>(); }
    bool IsAdsSDK() override { return false; }
    LoadStatus IsVideoAdLoaded(const AdConfig::AdEntry&) override { return TheScript().isLoaded; }
    LoadStatus IsInterstitialLoaded(const AdConfig::AdEntry&) override { return TheScript().isLoaded; }
    LoadStatus IsRewardAdLoaded(const AdConfig::AdEntry&) override { return TheScript().isLoaded; }
    void Initialize() override {
        AdWrapper::Initialize();
        // There is nothing to wait for, so the set-up is reported complete within the same call.
        SetInitComplete();
    }

private:
    Engine::Owned<TestServiceConfiguration> m_Config;
};

/// A running game with a flow of two screens, a data server that answers when told to, the internet on, and the
/// test service registered under "TESTSERVICE".
class AdvertisementTest : public EngineTest,
                          public Engine::Tracked,
                          public TavixStudios::Configurations::IConfigurationSource {
protected:
    /// The flow's views are named by their scenes, each of which holds the one view component given.
    explicit AdvertisementTest(const std::string& actions = "",
                               const std::vector<std::pair<std::string, std::string>>& extraViews = {})
        : EngineTest([](Engine::Platform& platform) { platform.isOnline = true; }) {
        // The script is static and would otherwise carry over the answers and counts of the
        // previous test.
        TheScript() = {};
        // The fixture itself becomes the source of configurations. It has to be in place before
        // StartWith, whose calls lead to the requests that Reply answers.
        Core::CoreServices::Set<TavixStudios::Configurations::IConfigurationSource>(this);
        std::vector<std::pair<std::string, std::string>> views{{"HOME", "View: {}"}, {"SHOP", "View: {}"}};
        views.insert(views.end(), extraViews.begin(), extraViews.end());
        std::string flowText = R"(<flow popupDepth="0" popupDepthOffset="-100" overlayOffset="1" loadingDepth="-900">
  <action key="CLOSE"/><action key="TO_HOME" view="HOME"/><action key="TO_SHOP" view="SHOP"/>)" +
                               actions;
        // For the key HOME this writes a view named AdHOME into the flow and adds the content
        // Scenes/AdHOME, whose one child AdHOME carries the component. The two names have to agree
        // for the flow to find its view.
        for (const auto& [key, component] : views) {
            const std::string scene = "Ad" + key;
            flowText += "<view key=\"" + key + "\" name=\"" + scene + "\"/>";
            AddContent("Scenes/" + scene, "children: {" + scene + ": {" + component + "}}");
        }
        // The closing tag completes the text, which must be registered before Launch asks for it
        // by name.
        AddText("XML/AdTest", flowText + "</flow>");
        flow = FlowManager::Instance();
        flow->SetOverlayPrefab(Engine::Resources::Load<Engine::GameObject>("Prefabs/Flow/Overlay"));
        flow->SetLoadingScreenPrefab(Engine::Resources::Load<LoadingScreen>("Prefabs/Flow/LoadingScreen"));
        flow->Launch("XML/AdTest", "HOME");
        Step(5);
        TavixInternetReachability::Instance()->InternetIsReachableCallback("true");

        // The listeners are added here, before any test makes a request, so refusals that come
        // before StartWith are recorded too.
        AdvertisementHelper::OnAdSuccess().Add(this, [this] { events.push_back("success"); });
        AdvertisementHelper::OnAdFailure().Add(this, [this] { events.push_back("failure"); });
        AdvertisementHelper::OnAdResult().Add(this, [this] { events.push_back("result"); });
        AdvertisementHelper::OnPreloadResult().Add(this, [this](bool success, const std::string& location) {
            events.push_back(std::string(success ? "loaded " : "not loaded ") + location);
        });
        AdvertisementHelper::OnAdRewardResult().Add(this,
                                                    [this](AdRewardInfo::eRewardResult result, const AdRewardInfo&) {
                                                        events.push_back("reward " + Engine::EnumName(result));
                                                    });
    }

    // The registry is static, so a service left in it would still be there for the next test.
    ~AdvertisementTest() override { AdvertisementHelper::ClearRegistry(); }

    /// Starts the front and the service, and answers both documents.
    void StartWith(const std::string& frontDocument, const std::string& serviceDocument) {
        // The order matters: both requests must have been made before Reply can find their
        // callbacks. The front's document goes first, as it lists the services to use.
        AdvertisementHelper::Initialize();
        wrapper = AdWrapper::RegisterService<TestServiceWrapper>("TESTSERVICE");
        Reply("AdvertisementHelper", frontDocument);
        Reply("TestService", serviceDocument);
    }

    void Reply(const std::string& key, const std::string& json) {
        ::DataServerRequest request(key);
        // The payload is the JSON, a null character and then a signature. The null is appended as
        // a single character to a std::string, so it does not cut the text short.
        request.SetData(json + '\0' + "signature");
        const auto found = m_Requests.find(key);
        // A failed assertion leaves only this function; the calling test carries on. The callback
        // stays in the map, so the same key can be answered again with a changed document.
        ASSERT_NE(found, m_Requests.end()) << key;
        found->second(request);
    }

    /// Runs until the handler's object has gone and reported.
    void Settle(int frames = 5) { Step(frames); }

    // Joins and then clears: after success and result it returns "success, result", and a second
    // call at once returns an empty string.
    std::string Events() {
        std::string joined;
        for (const std::string& event : events) joined += (joined.empty() ? "" : ", ") + event;
        events.clear();
        return joined;
    }

    bool IsRunning() const override { return true; }
    // The cache is empty, so documents arrive only through Reply.
    TavixStudios::JsonUtilities::JSONFile ReadVerifiedCache(std::string_view) override { return {}; }
    void Request(std::string_view key, ::DataServerRequestCallback callback) override {
        // A repeated request for a key replaces the callback kept for it.
        m_Requests[std::string(key)] = callback;
    }
    void DeleteFromCache(std::string_view) override {}
    std::string GetDebugFilePath(std::string_view) override { return ""; }
    bool IsGdprComplianceRequired(std::string_view) override { return false; }
    // Read afresh on each call, so a test can change the country halfway through.
    std::string ClientCountryCode() override { return country; }
    std::string ClientRegionCode() override { return ""; }

    Engine::Ref<FlowManager> flow;
    std::shared_ptr<TestServiceWrapper> wrapper;
    std::vector<std::string> events;
    std::string country = "CA";

private:
    std::map<std::string, ::DataServerRequestCallback> m_Requests;
};

/// A front document that lists the test service and spaces nothing.
inline std::string FrontDocument(const std::string& extra = "") {
    // The extra text goes after the fixed keys. A key given again, such as "Enabled": false,
    // therefore occurs twice in the object, and the tests rely on the later value.
    return R"({"Enabled": true, "ListOfAdServices": ["TestService"], "CooldownIntervals": {"0": 0})" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

/// A service document with the given placements.
inline std::string ServiceDocument(const std::string& locations, const std::string& extra = "") {
    return R"({"Enabled": true, "InterstitialsFirstRun": true, "PreloadRequired": false, "Locations": [)" + locations +
           "]" + (extra.empty() ? "" : ", " + extra) + "}";
}

// A frequency of 1 lets every attempt through. A test that needs another type or frequency repeats
// the key in the extra text, for example "PaidFrequency": 2.
inline std::string Placement(const std::string& location, const std::string& extra = "") {
    return R"({"Enabled": true, "Location": ")" + location + R"(", "Type": "Video", "PaidFrequency": 1)" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

}  // namespace Tavix::Advertisements::Testing
