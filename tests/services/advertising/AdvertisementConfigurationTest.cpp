/*
 * Checks the advertising settings from single values up to a running service: how entries are read
 * from tables, keys are signed and messages are logged, and how server documents shape the
 * configuration. The plain cases call the code directly. The configuration cases start the
 * services with a front document and a service document, may send a later reply, and read the live
 * configuration again. The console keeps its state between calls, so the cases that use it switch
 * it back at the end.
 */
#include "core/touch/TouchManager.h"
#include "engine/input/InputFeed.h"
#include "services/advertising/AdvertisementTestService.h"
#include "services/advertising/module/AdvertisementConsole.h"
#include "services/advertising/module/MasterKey.h"
#include "services/advertising/wrappers/AdExtensions.h"

namespace Tavix::Advertisements::Testing {
namespace {

using Entry = AdConfig::AdEntry;

TEST(AdvertisementEntry, IsReadFromItsTableWithTheEmptyEntryAsDefaults) {
    const Entry empty = Entry::FromHashtable(nullptr);
    EXPECT_EQ(empty.Location, "Default");
    EXPECT_EQ(empty.Type, "Video");
    EXPECT_EQ(empty.CloseButtonTimer, 5);
    EXPECT_EQ(empty.ConfigLocation, 1);
    EXPECT_FALSE(empty.Enabled);

    // Numbers may arrive as text: "2" is read as 2, and an empty text as 0 instead of an error.
    const Engine::Table table{{"Priority", ""}, {"PaidFrequency", "2"}, {"Enabled", true}, {"Location", "Launch"}};
    const Entry read = Entry::FromHashtable(&table);
    EXPECT_EQ(read.Priority, 0);
    EXPECT_EQ(read.PaidFrequency, 2);
    EXPECT_TRUE(read.Enabled);
    const Engine::Table three{{"Priority", "3"}};
    EXPECT_EQ(Entry::FromHashtable(&three).Priority, 3);

    const auto pairs = read.ToList();
    const Engine::Table asTable = read.ToHashtable();
    EXPECT_EQ(pairs.size(), 23u);
    EXPECT_EQ(asTable.size(), 23u);
    for (const auto& [key, value] : pairs) EXPECT_EQ(asTable.Get(key), value) << key;
    EXPECT_EQ(pairs[1].first, "LocationPrefix");
    // Both forms hold the same 23 pairs but in different orders: the second key is LocationPrefix
    // in the list and Id in the table. Code that depends on the order can't swap one for the
    // other.
    EXPECT_EQ(std::next(asTable.begin())->first, "Id");
}

TEST(AdvertisementEntry, ConvertsWithItsOwnError) {
    // The name is matched without regard to case, as "reward" gives Reward.
    EXPECT_EQ(AdExtensions::ConvertTo<AdConfig::AdType>(Engine::Value("reward")), AdConfig::AdType::Reward);
    EXPECT_EQ(AdExtensions::ConvertTo<int>(Engine::Value("12")), 12);
    try {
        AdExtensions::ConvertTo<AdConfig::AdType>(Engine::Value("Poster"));
        ADD_FAILURE() << "no error";
    } catch (const AdExtensions::ConvertException& error) {
        // The message is fixed, and the cause of the failure is kept apart in InnerMessage.
        EXPECT_STREQ(error.what(), "Convert exception");
        EXPECT_FALSE(error.InnerMessage().empty());
    }
}

TEST(AdvertisementKeys, AreSignedWithTheSha512OfTheDataAndTheSalt) {
    // Despite the function's name the digest has 128 hex digits, or 64 bytes, the length of
    // SHA-512; SHA-1 would give 40 digits.
    EXPECT_EQ(AdKeyEncryption::SHA1HashStringForUTF8String("", "abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    // A key that can't be found must answer false to both questions rather than throw.
    const MasterKey missing("MasterKeys/nothing");
    EXPECT_FALSE(missing.IsSupported());
    EXPECT_FALSE(missing.SecuritySignMatch());
}

TEST(AdvertisementConsoleLog, RecordsOnlyWhenOnAndClearsPastItsLimit) {
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::INFO, "dropped");
    EXPECT_TRUE(AdvertisementConsole::Contents().empty());
    AdvertisementConsole::SetRecording(true);
    for (int i = 0; i < 200; ++i) AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING, "line");
    // The log has taken 200 messages; the next one empties it and is not kept either, hence the
    // empty contents.
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::ERROR, "one too many");
    EXPECT_TRUE(AdvertisementConsole::Contents().empty());
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::ERROR, "bad");
    AdvertisementConsole::LogMessage(AdvertisementConsole::eLevel::WARNING, "odd");
    // Filtering only marks entries. The error at index 0 is hidden but stays in the list, so the
    // indices don't shift.
    AdvertisementConsole::ApplyFilter("WARNING", true);
    EXPECT_FALSE(AdvertisementConsole::Contents()[0].isVisible);
    EXPECT_TRUE(AdvertisementConsole::Contents()[1].isVisible);
    AdvertisementConsole::SetRecording(false);
    AdvertisementConsole::ClearConsole();
}

class AdvertisementConsoleWindow : public EngineTest {};

TEST_F(AdvertisementConsoleWindow, TakesTheTouchesOnlyWhileShownAndPointedAt) {
    const auto touches = TouchManager::Instance();
    Make<AdvertisementConsole>("AdvertisementConsole: {}");
    Engine::InputFeed::Current().MouseMove({270, 480});
    Step(3);
    EXPECT_TRUE(touches->IsHandlingTouches());

    AdvertisementConsole::ToggleGUIConsole(true);
    Step(3);
    EXPECT_FALSE(touches->IsHandlingTouches());
    // The console is still shown here; moving the pointer off it is enough to give the touches
    // back to the game.
    Engine::InputFeed::Current().MouseMove({270, 955});
    Step(3);
    EXPECT_TRUE(touches->IsHandlingTouches());
    AdvertisementConsole::ToggleGUIConsole(false);
}

class AdvertisementConfiguration : public AdvertisementTest {};

TEST_F(AdvertisementConfiguration, CooldownThresholdsFollowTheLaunchCount) {
    StartWith(FrontDocument(R"("CooldownIntervals": {"0": 30, "10": 5, "x": 45}, "BaseTimedAdCooldown": 60)"),
              ServiceDocument(Placement("RoundLoss")));
    // With no network profile the launch count is 0; the unreadable key counts as 0 too and, coming later, wins.
    EXPECT_EQ(AdvertisementHelper::Configuration()->SecondsBetweenInterstitials(), 45);
    // The base of 60 plus the 45 seconds found above. The threshold of 10 launches isn't reached,
    // so its 5 plays no part.
    EXPECT_EQ(AdvertisementHelper::Configuration()->TimedAdInterval(), 105);
}

TEST_F(AdvertisementConfiguration, ReadsItsListsAndKeepsRulesThatAnEmptyListWouldDrop) {
    // Service names are turned to upper case. The second rule is the number 3 and not a table, yet
    // it becomes a rule with default values instead of being skipped.
    StartWith(FrontDocument(R"("ListOfAdServices": ["hub"], "PriorityType": "cycle",
                               "ConditionalLocations": [{"ServicesToCheck": ["hub"]}, 3])"),
              ServiceDocument(Placement("RoundLoss")));
    const auto configuration = AdvertisementHelper::Configuration();
    EXPECT_EQ(configuration->AdServices(), std::vector<std::string>{"HUB"});
    EXPECT_EQ(configuration->AdPriorityType(), AdvertisementHelperConfiguration::PriorityType::CYCLE);
    ASSERT_EQ(configuration->ConditionalLocations().size(), 2u);
    EXPECT_EQ(configuration->ConditionalLocations()[0].ServicesToCheck, std::vector<std::string>{"HUB"});
    EXPECT_EQ(configuration->ConditionalLocations()[1].LocationsCheckedForCondition,
              std::vector<std::string>{"LocationName1"});

    // An empty list in a later reply leaves the two earlier rules standing.
    Reply("AdvertisementHelper", FrontDocument(R"("ConditionalLocations": [], "Enabled": false)"));
    EXPECT_EQ(configuration->ConditionalLocations().size(), 2u);

    // Must be announced before the reply that causes it. A table in place of the list falls back
    // to the default service and does not keep the earlier HUB.
    ExpectError("ListOfAdservices changed from Hashtable to List");
    Reply("AdvertisementHelper", FrontDocument(R"("ListOfAdServices": {"Hub": 1})"));
    EXPECT_EQ(configuration->AdServices(), std::vector<std::string>{"DefaultService"});
}

TEST_F(AdvertisementConfiguration, PlacementsTakeTheServicesGateAndStaticInterstitialsByCountry) {
    StartWith(FrontDocument(), ServiceDocument(Placement("A") + "," + Placement("B"),
                                               R"("ShowExitGate": false, "ShowStaticInterstitialsOnly": ["ca"])"));
    const auto& locations = wrapper->Configuration()->Locations();
    ASSERT_EQ(locations.size(), 2u);
    for (const Entry& entry : locations) {
        EXPECT_EQ(entry.Type, "Interstitial");
        EXPECT_EQ(entry.EntryPoint, "Interstitial");
        EXPECT_FALSE(entry.ShowExitGate);
    }
    // Adding an entry that is already there must not make a third.
    wrapper->Configuration()->AddLocation(locations[0]);
    EXPECT_EQ(wrapper->Configuration()->Locations().size(), 2u);
}

TEST_F(AdvertisementConfiguration, ACacheRefreshReportsALoadThatTimedOutAsFailed) {
    StartWith(FrontDocument(), ServiceDocument(Placement("A", R"("Id": "a")") + "," + Placement("B", R"("Id": "b")") +
                                                   "," + Placement("C", R"("Id": "a")"),
                                               R"("AdHandlerWaitTime": 2)"));
    ASSERT_EQ(wrapper->CacheMap().size(), 3u);
    // Set after the start, so that only the refresh meets loads that never answer.
    TheScript().load = Script::Answer::Silent;
    AdvertisementHelper::RefreshCache();
    EXPECT_TRUE(AdvertisementHelper::IsCacheRefreshing());
    // Each load may wait 2 seconds. Two distinct ones take 4 even if run one after the other, so 6
    // is enough for both to time out.
    RunFor(6.0f);
    EXPECT_FALSE(AdvertisementHelper::IsCacheRefreshing());
    ASSERT_EQ(wrapper->CacheMap().size(), 2u);  // the second "a" of the same type is loaded once
    for (const auto& [entry, status] : wrapper->CacheMap())
        EXPECT_EQ(status, AdWrapper::eCacheStatus::FAILED) << entry.Id;
}

}  // namespace
}  // namespace Tavix::Advertisements::Testing
