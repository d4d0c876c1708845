/*
 * Drives the advertisement front from request to callback against a scripted service. Requests go
 * in through AdvertisementHelper, the service answers as TheScript() says, and what the listeners
 * heard is read back as one joined string from Events(). Since Events() empties the record, an
 * expectation covers only what came after the one before it. Requests that reach the queue need
 * frames, so Settle or RunFor has to come between the request and the check, while some refusals
 * are reported within the call itself. The listener test at the end runs without the fixture.
 */
#include "services/advertising/front/AdvertisementHelper.h"

#include "persistence/save/SaveManager.h"
#include "services/advertising/AdvertisementTestService.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/loading/LoadingScreen.h"

namespace Tavix::Advertisements::Testing {
namespace {

using Answer = Script::Answer;

TEST_F(AdvertisementTest, BeforeTheFirstReplyEveryRequestEndsRefused) {
    AdvertisementHelper::Initialize();
    // The service is registered but no document is answered, which is the state under test.
    // StartWith can't be used here because it replies to both requests.
    AdWrapper::RegisterService<TestServiceWrapper>("TESTSERVICE");

    EXPECT_FALSE(AdvertisementHelper::IsAdvertisementEnabled());
    EXPECT_TRUE(AdvertisementHelper::Configuration()->AdServices().empty());
    EXPECT_FALSE(AdvertisementHelper::Initialized());
    EXPECT_FALSE(AdvertisementHelper::CanShowAdvertisement("RoundLoss", false));

    AdvertisementHelper::PreloadAdvertisement("RoundLoss", false);
    AdvertisementHelper::ShowAdvertisement("RoundLoss", 0.0f);
    AdvertisementHelper::ShowRewardAdvertisement("FREE_CRATE", true);
    // The preload reports only its own result, and the two displays add failure and result each.
    // No frame has run since the calls, so these refusals are reported synchronously. The refused
    // rewarded display raises no reward event.
    EXPECT_EQ(Events(), "not loaded RoundLoss, failure, result, failure, result");
    EXPECT_EQ(TheScript().loads + TheScript().displays, 0);

    // A failed request leaves the record as it was.
    ::DataServerRequest failed("AdvertisementHelper");
    failed.SetError(eRequestError::NO_INTERNET, "offline");
    // The callback is called directly because Reply can only build a successful request.
    AdvertisementHelper::Configuration()->OnDataServerResponse(failed);
    EXPECT_FALSE(AdvertisementHelper::IsAdvertisementEnabled());
}

TEST_F(AdvertisementTest, RequestsAreWorkedInOrderAndOneAtATime) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss") + "," + Placement("Missions")));
    ASSERT_TRUE(AdvertisementHelper::Initialized());
    // Without this the scripted display would finish inside CallService, and there would be no
    // moment at which an open advertisement could be checked.
    TheScript().waitsForDismissal = true;

    AdvertisementHelper::PreloadAdvertisement("RoundLoss", false);
    AdvertisementHelper::ShowAdvertisement("RoundLoss", 0.0f);
    AdvertisementHelper::ShowAdvertisement("Missions", 0.0f);
    // Nothing is reported until a frame runs: the three requests have only been queued.
    EXPECT_EQ(Events(), "");
    Settle();
    EXPECT_EQ(Events(), "loaded RoundLoss");
    EXPECT_EQ(TheScript().loads, 2);  // the display loads again first, as the service needs no preloading
    EXPECT_EQ(TheScript().displays, 1);
    EXPECT_TRUE(AdvertisementHelper::IsAdBeingDisplayed());
    EXPECT_EQ(AdvertisementHelper::LocationBeingShown(), "RoundLoss");

    // The second display waits for the first to be closed, however long that takes.
    RunFor(30.0f);
    EXPECT_EQ(TheScript().displays, 1);
    // The handler is asked for again at each dismissal instead of being kept, because its object
    // goes away once it has reported.
    wrapper->CurrentHandler().As<TestServiceHandler>()->Dismiss(AdRewardInfo::eRewardResult::NONE);
    // Ten frames cover both the end of the first display and the start of the second, so
    // LocationBeingShown() already names Missions below.
    Settle(10);
    EXPECT_EQ(Events(), "success, result");
    EXPECT_EQ(AdvertisementHelper::LocationBeingShown(), "Missions");
    wrapper->CurrentHandler().As<TestServiceHandler>()->Dismiss(AdRewardInfo::eRewardResult::NONE);
    Settle(10);
    EXPECT_EQ(Events(), "success, result");
    EXPECT_EQ(AdvertisementHelper::CurrentProcessingAdService(), nullptr);
    // The saved name is the key the wrapper was registered under, in capitals, not the spelling in
    // its configuration.
    EXPECT_EQ(SaveManager::Instance()->Load("LAST_SUCCESSFUL_SERVICE", ""), "TESTSERVICE");
}

TEST_F(AdvertisementTest, AServiceThatNeverAnswersEndsByItsTimeOut) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss"), R"("AdHandlerWaitTime": 4)"));
    TheScript().load = Answer::Silent;
    AdvertisementHelper::PreloadAdvertisement("RoundLoss", false);
    // The two runs bracket the limit of 4 seconds: 3 is still inside it, and 3 + 2 = 5 is past it.
    RunFor(3.0f);
    EXPECT_EQ(Events(), "");
    RunFor(2.0f);
    EXPECT_EQ(Events(), "not loaded RoundLoss");

    TheScript().load = Answer::Succeed;
    // A silent display returns before it sends AD_DISPLAYED, so it is ended as one that never
    // began. Loading has to succeed again first, or the display step would not be reached.
    TheScript().display = Answer::Silent;
    AdvertisementHelper::ShowAdvertisement("RoundLoss", 0.0f);
    RunFor(6.0f);
    EXPECT_EQ(Events(), "failure, result");
    EXPECT_EQ(AdvertisementHelper::CurrentProcessingAdService(), nullptr);
}

TEST_F(AdvertisementTest, AHandlerIsHeldOnceAndTelemetryNeverAsksForImpressions) {
    // ADIMPRESSION is listed as enabled on purpose: its refusal below then can't be put down to a
    // missing entry. Run.Started is the one left out of the list.
    StartWith(FrontDocument(R"("ListOfEnabledTelemetryLocations": ["ADIMPRESSION", "Boss.Defeated"])"),
              ServiceDocument(Placement("Boss.Defeated")));
    int results = 0;
    // The same action object is added twice, yet the count rises by one per display. Adding a
    // handler that is already held must not make it run twice.
    const Engine::Action<> count{this, [&] { ++results; }};
    AdvertisementHelper::OnAdResult().Add(count);
    AdvertisementHelper::OnAdResult().Add(count);

    AdvertisementHelper::ShowTelemetryInterstitial("ADIMPRESSION", "LogEvent");
    AdvertisementHelper::ShowTelemetryInterstitial("Run.Started", "LogEvent");
    // Neither location has a placement, and an ordinary display would report failure and result
    // for that. The count of 0, and the single result after the next request, show that these two
    // end without a report.
    EXPECT_EQ(results, 0);
    AdvertisementHelper::ShowTelemetryInterstitial("Boss.Defeated", "LogEvent");
    Settle(10);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(Events(), "success, result");
    // The telemetry front offers every event it logs.
    Clock().Advance(1.0);
    TavixTelemetry::LogEvent("Boss.Defeated");
    Settle(10);
    EXPECT_EQ(results, 2);

    // An unknown location yields the defaults "None" and 0 instead of an error.
    EXPECT_EQ(AdvertisementHelper::GetRewardCurrencyType("Nowhere"), "None");
    EXPECT_EQ(AdvertisementHelper::GetRewardCurrencyValue("Nowhere"), 0);
}

TEST_F(AdvertisementTest, ALoadOutsideTheQueueTimesOutThroughItsOwnService) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss"), R"("AdHandlerWaitTime": 3)"));
    TheScript().load = Answer::Silent;
    std::vector<bool> results;
    AdvertisementHelper::PreloadService("TestService", {this, [&](bool success) { results.push_back(success); }});
    // The queue is idle while this load runs, so a time-out belonging to the queue can't be what
    // ends it.
    ASSERT_EQ(AdvertisementHelper::CurrentProcessingAdService(), nullptr);
    RunFor(4.0f);
    // The vector also checks the number of reports: a second callback would add an entry and fail
    // the comparison. The 4 seconds run past the limit of 3.
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdvertisementTest, ADisplayIsRefusedWhereNothingCanServeIt) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    // The arrange step runs after the display has been requested, so a case tests the check made
    // when the display's turn comes, not only the one made on request.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* location;
    };
    const std::vector<Case> cases{
        {"no placement", [] {}, "Nowhere"},
        {"a disabled location", [] {}, "Parent"},
        {"the player moved on", [this] { flow->TriggerAction("TO_SHOP"); }, "RoundLoss"},
        {"the game refuses", [] { AdvertisementHelper::CanShowAdvertisements() = [] { return false; }; }, "RoundLoss"},
        {"offline", [] { TavixInternetReachability::Instance()->InternetIsReachableCallback("false"); }, "RoundLoss"},
        {"the service fails", [] { TheScript().display = Answer::Fail; }, "RoundLoss"},
    };
    for (const Case& test : cases) {
        // The preload holds the display in the queue while the world changes.
        AdvertisementHelper::PreloadAdvertisement(test.location, false);
        AdvertisementHelper::ShowAdvertisement(test.location, 0.0f);
        test.arrange();
        Settle(20);
        // Only a part of the record is compared, because the preload adds its own loaded or not
        // loaded entry, which differs between the cases.
        EXPECT_THAT(Events(), testing::HasSubstr("failure, result")) << test.name;
        EXPECT_EQ(AdvertisementHelper::CurrentProcessingAdService(), nullptr) << test.name;

        // Undoes whatever an arrange step may have changed, so that a case can't be refused for
        // the reason of the one before. The frames after TO_HOME let the flow get back to the
        // first screen.
        AdvertisementHelper::CanShowAdvertisements() = [] { return true; };
        TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
        TheScript() = {};
        flow->TriggerAction("TO_HOME");
        Settle(10);
    }
}

TEST_F(AdvertisementTest, AKeyThatNamesNoServiceIsAFailedAttempt) {
    StartWith(FrontDocument(R"("ListOfAdServices": ["Missing", "TestService"])"),
              ServiceDocument(Placement("RoundLoss")));
    EXPECT_EQ(AdvertisementHelper::Configuration()->AdServices(), (std::vector<std::string>{"MISSING", "TESTSERVICE"}));
    AdvertisementHelper::ShowAdvertisement("RoundLoss", 0.0f);
    Settle(10);
    // The list is worked in order: MISSING finds no service, the attempt passes on to TESTSERVICE,
    // and only the final outcome is reported.
    EXPECT_EQ(Events(), "success, result");

    // A second reply replaces the list while the game runs. With no usable key left the failure
    // arrives in the same call, without a frame.
    Reply("AdvertisementHelper", FrontDocument(R"("ListOfAdServices": ["Missing"])"));
    AdvertisementHelper::ShowAdvertisement("RoundLoss", 0.0f);
    EXPECT_EQ(Events(), "failure, result");
}

TEST_F(AdvertisementTest, ARewardedDisplayReportsItsRewardOnceAndTheAdapterForwardsIt) {
    StartWith(FrontDocument(),
              ServiceDocument(R"({"Enabled": true, "Location": "FREE_CRATE", "Type": "Reward", "PaidFrequency": 1})"));
    std::vector<std::string> seen;
    TavixStudios::Velkar::Common::AdvertisementCallbacks first;
    TavixStudios::Velkar::Common::AdvertisementCallbacks second;
    first.AddOnAdRewardResult({this, [&](AdRewardInfo::eRewardResult result, const AdRewardInfo&) {
                                   seen.push_back("first " + Engine::EnumName(result));
                               }});
    second.AddOnAdSuccess({this, [&] { seen.push_back("second success"); }});
    // A later handler takes the place of the earlier one in the same adapter, so "second success"
    // must not turn up in the list.
    second.AddOnAdSuccess({this, [&] { seen.push_back("second replaced"); }});

    AdvertisementHelper::PreloadAdvertisement("FREE_CRATE", false);
    AdvertisementHelper::ShowAdvertisement("FREE_CRATE", 1.0f);
    Settle(10);
    EXPECT_EQ(Events(), "loaded FREE_CRATE, reward REWARD_SUCCESS, success, result");
    EXPECT_EQ(seen, (std::vector<std::string>{"first REWARD_SUCCESS", "second replaced"}));
    EXPECT_EQ(SaveManager::Instance()->Load("AdsShownTodayCount", 0), 1);

    first.CleanCallbacks();
    AdvertisementHelper::ShowAdvertisement("FREE_CRATE", 1.0f);
    Settle(10);
    // Only the second adapter still forwards: two entries from before and one new make 3. Without
    // the clean-up, the first would have added a fourth.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AdvertisementTest, AFailedRewardedDisplayEndsTheListAtOnce) {
    // Placement already writes "Type": "Video", so the key occurs twice in the text and the later
    // value has to win.
    const std::string reward = R"("Type": "Reward")";
    StartWith(FrontDocument(),
              ServiceDocument(Placement("FREE_CRATE", reward) + "," + Placement("FREE_CRATE", reward)));
    TheScript().display = Answer::Fail;
    AdvertisementHelper::ShowAdvertisement("FREE_CRATE", 1.0f);
    Settle(10);
    EXPECT_EQ(Events(), "reward REWARD_FAILED, failure, result");
    // Two placements could serve the location, but a failed rewarded display ends the request, so
    // the second one is not tried.
    EXPECT_EQ(TheScript().displays, 1);
}

TEST_F(AdvertisementTest, TheTimedCleanUpGrantsTheReward) {
    StartWith(FrontDocument(),
              ServiceDocument(Placement("FREE_CRATE", R"("Type": "Reward")"), R"("AdHandlerCleanupTimer": 3)"));
    // The advertisement stays open and Dismiss is not called, so only the clean-up timer can end
    // it: 3.5 seconds run past its 3.
    TheScript().waitsForDismissal = true;
    AdvertisementHelper::ShowAdvertisement("FREE_CRATE", 1.0f);
    Settle(5);
    wrapper->TriggerTimedCleanUp();
    RunFor(3.5f);
    EXPECT_EQ(Events(), "reward REWARD_SUCCESS, success, result");
}

TEST(AdvertisementListener, TheListenerOfNoServiceHasAWatchdogThatNeverRuns) {
    AdStatusListener& none = AdStatusListener::DEFAULT_SERVICE();
    EXPECT_EQ(none.ServiceName(), "DEFAULT");
    EXPECT_EQ(none.GetStatus(), AdStatusListener::Status::UNKNOWN);
    EXPECT_TRUE(none.HasAdvertisementTimer());
    // The accessor returns one shared object, so whatever is changed on it is seen by later
    // callers too.
    EXPECT_EQ(&none, &AdStatusListener::DEFAULT_SERVICE());
}

}  // namespace
}  // namespace Tavix::Advertisements::Testing
