/*
 * Checks the rules that decide whether an advertisement may be shown: frequency, spacing, daily
 * cap, player's switch, saved keys, age and country. Verdict asks the wrapper for its result
 * flags, while Shows makes a real attempt through the front. Attempts leave counters and timers
 * behind in the save, so the order of calls inside a test is part of what it checks. Time is moved
 * either by advancing the clock or by running frames with RunFor, which timers and play time need.
 */
#include "engine/base/DateTime.h"
#include "persistence/preferences/UserPreferences.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/AdvertisementTestService.h"
#include "services/advertising/services/TimedAdService.h"

namespace Tavix::Advertisements::Testing {
namespace {

using Result = AdWrapper::Result;

class AdvertisementRules : public AdvertisementTest {
protected:
    /// Shows the location once and tells whether it was shown.
    bool Shows(const std::string& location) {
        AdvertisementHelper::ShowAdvertisement(location, 0.0f);
        Step(10);
        const std::string outcome = Events();
        // The search is case-sensitive, so "reward REWARD_SUCCESS" does not match on its own; only
        // the success event does. Events() has emptied the record, so the next call judges its own
        // display.
        return outcome.find("success") != std::string::npos;
    }

    // The empty prefix and the final false ask for the plain case: no location prefix, and the
    // timing rules left in force.
    Result Verdict(const std::string& location, int frequency = 1) {
        return wrapper->CanShowInterstitial(location, "", frequency, false);
    }
};

TEST_F(AdvertisementRules, FrequencyCountsTheAttemptsOfALocation) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundWin", R"("PaidFrequency": 2)") + "," +
                                               Placement("Never", R"("PaidFrequency": 0)")));
    // The prediction uses the count of the last attempt, so it says yes to a display that then fails.
    EXPECT_TRUE(AdvertisementHelper::CanShowAdvertisement("RoundWin", false));
    // With a frequency of 2, attempts 1 and 3 are refused and attempt 2 is shown.
    EXPECT_FALSE(Shows("RoundWin"));
    EXPECT_TRUE(Shows("RoundWin"));
    EXPECT_FALSE(Shows("RoundWin"));
    // The counter is saved under the bare location name and counts refused attempts as well: three
    // calls leave 3, though only one advertisement was shown.
    EXPECT_EQ(SaveManager::Instance()->Load("RoundWin", 0), 3);
    // A frequency of 0 switches the placement off.
    EXPECT_EQ(Verdict("Never"), Result::FREQUENCY_CHECK_FAILED);
    EXPECT_FALSE(Shows("Never"));
}

TEST_F(AdvertisementRules, SpacingHoldsBackALocationAndEveryInterstitial) {
    StartWith(
        FrontDocument(R"("CooldownIntervals": {"0": 40})"),
        ServiceDocument(Placement("Missions", R"("SecondsBetweenInterstitials": 90)") + "," + Placement("RoundLoss")));
    EXPECT_EQ(AdvertisementHelper::Configuration()->SecondsBetweenInterstitials(), 40);
    EXPECT_TRUE(Shows("Missions"));
    // Missions was just shown, and that holds back RoundLoss as well, because the global spacing
    // applies across locations.
    EXPECT_TRUE(HasFlag(Verdict("RoundLoss"), Result::GLOBAL_TIMER_FAILED));
    // At 45 seconds the global 40 are over but the 90 of Missions are not, so the two locations
    // get different answers. Another 50 bring it to 95, past both.
    Clock().Advance(45.0);
    EXPECT_EQ(Verdict("RoundLoss"), Result::SUCCESS);
    EXPECT_EQ(Verdict("Missions"), Result::AD_TIMER_FAILED);
    Clock().Advance(50.0);
    EXPECT_EQ(Verdict("Missions"), Result::SUCCESS);
    // Ignoring the timers passes over the global spacing, not over the location's own.
    EXPECT_TRUE(Shows("RoundLoss"));
    // Showing RoundLoss has just restarted the global 40 seconds, while Missions is past its own
    // 90. The yes therefore depends on the timers being ignored.
    EXPECT_TRUE(AdvertisementHelper::CanShowAdvertisement("Missions", true));
}

TEST_F(AdvertisementRules, TheDailyCapOfRewardedAdvertisementsRenewsAfterADay) {
    StartWith(FrontDocument(), ServiceDocument(Placement("FREE_CRATE", R"("Type": "Reward", "MaxAdsPerDay": 3)")));
    for (int i = 0; i < 3; ++i) {
        AdvertisementHelper::PreloadAdvertisement("FREE_CRATE", false);
        EXPECT_TRUE(Shows("FREE_CRATE")) << i;
        // The three displays lie an hour apart, so the cap is reached with the window already
        // three hours old.
        Clock().Advance(3600.0);
        Step();
    }
    EXPECT_EQ(Verdict("FREE_CRATE"), Result::MAX_ADS_SHOWN_TODAY);
    EXPECT_FALSE(Shows("FREE_CRATE"));
    EXPECT_FALSE(AdvertisementHelper::CanShowAdvertisement("FREE_CRATE", false));

    // A full day after the first one the count starts again, though the reached cap refused every preload meanwhile.
    Clock().Advance(22.5 * 3600.0);  // the window is stored in single precision, so not to the second
    Step();
    EXPECT_EQ(Verdict("FREE_CRATE"), Result::SUCCESS);
    EXPECT_TRUE(Shows("FREE_CRATE"));
    // The count is 1, not 4: the display after the renewal opens a new count.
    EXPECT_EQ(SaveManager::Instance()->Load("AdsShownTodayCount", 0), 1);
}

TEST_F(AdvertisementRules, AnUncappedFirstEntryLeavesTheLocationUncapped) {
    StartWith(FrontDocument(), ServiceDocument(Placement("FREE_CRATE", R"("Type": "Reward")") + "," +
                                               Placement("FREE_CRATE", R"("Type": "Reward", "MaxAdsPerDay": 1)")));
    // Five is above the cap of the second entry, so a success can only come from the first entry,
    // which sets none.
    SaveManager::Instance()->Save("AdsShownTodayCount", 5);
    EXPECT_EQ(Verdict("FREE_CRATE"), Result::SUCCESS);
}

TEST_F(AdvertisementRules, ThePlayersSwitchLeavesOnlyWhitelistedPlacements) {
    StartWith(FrontDocument(R"("CanToggleAdvertisement": true)"),
              ServiceDocument(Placement("RoundLoss") + "," + Placement("Launch") + "," +
                              Placement("Launch", R"("IsWhiteListed": true, "Id": "kept")")));
    ASSERT_TRUE(AdvertisementHelper::CanToggleAdvertisement());
    TavixStudios::Settings::Configurations::UserPreferences::SetAdvertisementsEnabled(false);
    // The location exists and is enabled, but its only placement is not whitelisted, so the switch
    // leaves nothing to show.
    EXPECT_EQ(Verdict("RoundLoss"), Result::PROMO_TOGGLE_DISABLED);
    // Filled by the call with the placements that passed. Two entries share the location Launch,
    // and the Id tells which one was kept.
    AdWrapper::Entries kept;
    EXPECT_EQ(wrapper->CanShowInterstitial("Launch", "", kept, 1, false), Result::SUCCESS);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Id, "kept");
}

TEST_F(AdvertisementRules, ServiceRulesAddUpWhilePlacementRulesStopAtTheFirst) {
    // "Enabled" occurs twice in the resulting document, true from the helper and false from here,
    // and the later one has to count.
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss", R"("LocationPrefix": "Boss")"),
                                               R"("MinutesBeforeFirstAd": 3, "Enabled": false)"));
    TavixInternetReachability::Instance()->InternetIsReachableCallback("false");
    const Result flags = Verdict("RoundLoss");
    EXPECT_TRUE(HasFlag(flags, Result::ADVERTISEMENT_DISABLED));
    EXPECT_TRUE(HasFlag(flags, Result::INTERNET_UNREACHABLE));
    EXPECT_TRUE(HasFlag(flags, Result::SHOW_MINUTES_BEFORE_FIRST_AD_FAILED));
    // The placement asks for the prefix "Boss" and none is given, yet the flag is absent. It
    // appears below, where "Run" is passed and the timers are ignored, which also takes away the
    // flag for the first minutes.
    EXPECT_FALSE(HasFlag(flags, Result::LOCATION_PREFIX_UNDEFINED));
    EXPECT_EQ(wrapper->CanShowInterstitial("RoundLoss", "Run", 1, true),
              Result::ADVERTISEMENT_DISABLED | Result::INTERNET_UNREACHABLE | Result::LOCATION_PREFIX_UNDEFINED);

    // The play-time counter counts whole minutes.
    RunFor(181.0f);
    EXPECT_EQ(SaveManager::Instance()->Load("TotalPlayTime", 0), 3);
}

TEST_F(AdvertisementRules, RequiredKeysMustHoldTheirValues) {
    StartWith(FrontDocument(),
              ServiceDocument(Placement("RoundWin", R"("RequiredKeys": {"HERO": "Zarvo", "RUNS": 3, "SEEN": true})")));
    EXPECT_EQ(Verdict("RoundWin"), Result::REQUIRED_KEY_CHECK_FAILED);
    const auto save = SaveManager::Instance();
    save->Save("HERO", "Zarvo");
    save->Save("RUNS", 3);
    // Two of three keys match, which is not enough: the placement needs them all.
    EXPECT_EQ(Verdict("RoundWin"), Result::REQUIRED_KEY_CHECK_FAILED);
    save->Save("SEEN", true);
    EXPECT_EQ(Verdict("RoundWin"), Result::SUCCESS);
    // The comparison is for equality, not for a minimum, so 4 fails where 3 is required.
    save->Save("RUNS", 4);
    EXPECT_EQ(Verdict("RoundWin"), Result::REQUIRED_KEY_CHECK_FAILED);
}

TEST_F(AdvertisementRules, AnUnknownBirthYearCountsAsUnderageAndACountryChangeErasesItOnce) {
    country = "CA";
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    EXPECT_TRUE(AdvertisementHelper::IsUnderage());
    const auto save = SaveManager::Instance();
    // The year is taken relative to the current date, so the player stays 30 whenever the test
    // runs.
    save->Save("BIRTHYEAR", Engine::DateTime::Now().Year() - 30);
    EXPECT_FALSE(AdvertisementHelper::IsUnderage());
    // The display also leaves a saved counter for RoundLoss, which the country change below has to
    // erase.
    EXPECT_TRUE(Shows("RoundLoss"));

    country = "DE";
    // The new country takes effect when a front document arrives, not when the value changes.
    Reply("AdvertisementHelper", FrontDocument(R"("AdulthoodAge": 13)"));
    EXPECT_FALSE(save->ContainsKey("BIRTHYEAR"));
    EXPECT_FALSE(save->ContainsKey("RoundLoss"));
    // With the birth year erased the age is unknown again, so the lower AdulthoodAge of 13 makes
    // no difference.
    EXPECT_TRUE(AdvertisementHelper::IsUnderage());
    EXPECT_EQ(save->Load("_LastCountryInitialized", ""), "DE");

    // The birth year entered after the change survives the later replies of the same run.
    save->Save("BIRTHYEAR", Engine::DateTime::Now().Year() - 30);
    Reply("AdvertisementHelper", FrontDocument(R"("AdulthoodAge": 14)"));
    EXPECT_TRUE(save->ContainsKey("BIRTHYEAR"));
    // The default is true, so this passes only if false was really written to the save.
    EXPECT_FALSE(save->Load("UNDERAGE", true));
}

TEST_F(AdvertisementRules, TheWarningFollowsItsFrequencyAndShowOnce) {
    StartWith(FrontDocument(R"("AdvertisementWarningEnabled": true, "AdvertisementWarningFrequency": 3)"),
              ServiceDocument(Placement("RoundLoss")));
    // At launch no display is in progress, so the attempt is 0 and a positive frequency shows the warning.
    EXPECT_TRUE(AdvertisementHelper::ShouldShowAdvertisementWarning());
    // The warning has been granted once by now. With show-once on, the same frequency of 3 no
    // longer leads to a yes.
    Reply(
        "AdvertisementHelper",
        FrontDocument(
            R"("AdvertisementWarningEnabled": true, "AdvertisementWarningShowOnce": true, "AdvertisementWarningFrequency": 3)"));
    EXPECT_FALSE(AdvertisementHelper::ShouldShowAdvertisementWarning());
    Reply("AdvertisementHelper", FrontDocument(R"("AdvertisementWarningEnabled": false)"));
    EXPECT_FALSE(AdvertisementHelper::ShouldShowAdvertisementWarning());
}

TEST_F(AdvertisementRules, TheMixedAudienceGateFollowsTheCountryFilters) {
    StartWith(FrontDocument(), ServiceDocument(Placement("RoundLoss")));
    // The player's country is the fixture's CA. A disabling filter counts only if it names CA, an
    // enabling filter shuts out countries it does not name, and where both name CA the enabling
    // one wins.
    const std::vector<std::pair<std::string, bool>> cases{
        {"{}", true},
        {R"({"DisabledMixedAudienceAgeGate": {"Countries": ["CA"]}})", false},
        {R"({"DisabledMixedAudienceAgeGate": {"Countries": ["US"]}})", true},
        {R"({"EnabledMixedAudienceAgeGate": {"Countries": ["US"]}})", false},
        {R"({"EnabledMixedAudienceAgeGate": {"Countries": ["CA"]}, "DisabledMixedAudienceAgeGate": {"Countries": ["CA"]}})",
         true},
    };
    for (const auto& [filters, enabled] : cases) {
        Reply("AdvertisementHelper", FrontDocument(R"("FilterActions": )" + filters));
        EXPECT_EQ(AdvertisementHelper::IsAdvertisementMixedAudienceGateEnabledByCountry(), enabled) << filters;
    }
}

TEST_F(AdvertisementRules, ADismissedAdvertisementStartsTheTimedCountdown) {
    StartWith(FrontDocument(R"("BaseTimedAdCooldown": 60)"),
              ServiceDocument(Placement("RoundLoss") + "," + Placement("TimedAd")));
    // No countdown runs at the start; it takes a dismissed advertisement to begin one.
    EXPECT_FALSE(TimedAdService::HasTimedAd());
    std::vector<std::string> ready;
    TimedAdService::TimedAdReady().Add(this, [&](const std::string& location) { ready.push_back(location); });
    EXPECT_TRUE(Shows("RoundLoss"));
    ASSERT_TRUE(TimedAdService::HasTimedAd());

    // Set only after the display above, which itself needs a load that succeeds.
    TheScript().load = Script::Answer::Fail;
    // 61 seconds run just past the first countdown of 60. Its load fails, so nothing is announced,
    // but a new countdown begins. After 61 + 60 = 121 seconds the second one has ended as well,
    // this time with a load that succeeds.
    RunFor(61.0f);
    EXPECT_TRUE(ready.empty());
    EXPECT_TRUE(TimedAdService::HasTimedAd());
    TheScript().load = Script::Answer::Succeed;
    RunFor(60.0f);
    EXPECT_EQ(ready, std::vector<std::string>{"TimedAd"});
    EXPECT_GT(TimedAdService::TimeLeft(), 55.0f);  // a fresh countdown, not the old one restarted
}

}  // namespace
}  // namespace Tavix::Advertisements::Testing
