/*
 * Checks what survives from one launch to the next and which hero the upsell offers. The tests act
 * on the managers' shared instances as play would, by giving funds, prompting advertisements or
 * passing time, and then read back the state. Relaunch() ends one launch and begins another, so
 * whatever is still there afterwards came from the saves. The offer tests set funds and prices
 * first, because each selection depends on both and on the heroes already offered.
 */
#include "ProgressionTest.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"

using namespace TavixStudios::Velkar;
using namespace TavixStudios::Velkar::PlayerInsights;

namespace {

using Habits = ProgressionTest;

TEST_F(Habits, StatisticsNoticeSpendingAndOnlySomeOutliveTheLaunch) {
    GameStatistics::Instance()->SetLoopsSinceAds(5);
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(5);
    PlayerFunds::GiveCurrency<HardCurrency>("Test", 20);
    // -1 stands for no spending yet: being given 20 leaves it there, and spending 1 brings it to
    // 0.
    EXPECT_EQ(GameStatistics::Instance()->LoopsSinceHardCurrencyPurchase(), -1);
    PlayerFunds::SpendCurrency<HardCurrency>("Test", 1);

    Relaunch();
    const auto statistics = GameStatistics::Instance();
    EXPECT_EQ(statistics->LoopsSinceHardCurrencyPurchase(), 0);
    EXPECT_EQ(statistics->LoopsSinceAds(), 5);
    EXPECT_EQ(statistics->LoopsSinceAdPrompt(), 0);
    EXPECT_EQ(statistics->NumAppLaunches(), 2);
}

TEST_F(Habits, TheProfileJudgesByRecentPromptsAndCountsDays) {
    PlayerProfileData* profile = &PlayerProfile::Instance()->CurrentPlayerProfile;
    // Only the prompts numbered 30 to 34 are watched. That is 5 of the last 10, the 0.5 expected
    // below, where 5 of all 35 would give about 0.14.
    for (int prompt = 0; prompt < 35; ++prompt) {
        profile->OnAdPrompted("TEST");
        if (prompt >= 30) profile->OnAdWatched();
    }
    PlayerProfile::Instance()->SaveProfile();
    // 25 hours from noon passes one midnight and also more than a full day, so one day is counted.
    PassMinutes(25 * 60);

    Relaunch();
    // Taken again, as the earlier pointer belongs to the launch that has ended.
    profile = &PlayerProfile::Instance()->CurrentPlayerProfile;
    EXPECT_EQ(profile->AdWatchStatus, eAdWatchStatus::WATCHER);
    EXPECT_FLOAT_EQ(profile->GetAdWatchRatio(), 0.5f);
    EXPECT_EQ(profile->DaysPlayed, 1);
}

TEST_F(Habits, ADamagedProfileStartsAgain) {
    // The text breaks off before its value, so it cannot be parsed. It has to be in the saves
    // before the profile is asked for below.
    SaveManager::Instance()->Save("PlayerProfile", "{\"DaysPlayed\": ");
    ExpectError("player profile");
    EXPECT_EQ(PlayerProfile::Instance()->CurrentPlayerProfile.DaysPlayed, 0);
}

TEST_F(Habits, EveryAffordableHeroIsOfferedBeforeAnyIsOfferedAgain) {
    const auto offers = UpsellController::Instance();
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::ZARVO, false);
    // The starting funds buy no other hero, so there is nothing to select.
    EXPECT_FALSE(offers->SelectUpsellCharacter());

    PlayerFunds::SetAmount<HardCurrency>(100'000);
    PlayerFunds::SetAmount<SoftCurrency>(1'000'000);
    const eCars first = offers->SelectUpsellCharacter().value();
    std::set<eCars> offered{first};
    // Ten selections giving ten different heroes mean no repeat; the eleventh begins the round
    // again with the first.
    for (int offer = 1; offer < 10; ++offer) offered.insert(offers->SelectUpsellCharacter().value());
    EXPECT_EQ(offered.size(), 10u);
    EXPECT_EQ(offers->SelectUpsellCharacter(), first);
}

// With no exchange rate set, a price in coins is compared as it stands.
TEST_F(Habits, WithoutAnExchangeRateTheDearestHeroIsStillOfferedFirst) {
    const auto offers = UpsellController::Instance();
    offers->Config()->UpsellConfigData.HardCurrencyToSoftCurrencyRatio = 0;
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::ZARVO, false);
    // With 600 hard and 1000 soft, just three heroes are within reach: TUMBO at 900 soft, WENNA at
    // 500 hard and BRAXOR at 300 soft. Compared as bare numbers, 900, 500 and 300 give the
    // expected order.
    for (auto& entry : CharacterPurchasingDataManager::Instance()->Config()->Data.Characters) {
        entry.PurchasePriceSoftCurrency = entry.Car() == eCars::BRAXOR  ? 300
                                          : entry.Car() == eCars::TUMBO ? 900
                                                                        : 1'000'000;
        entry.PurchasePriceHardCurrency = entry.Car() == eCars::WENNA ? 500 : 1'000'000;
    }
    PlayerFunds::SetAmount<HardCurrency>(600);
    PlayerFunds::SetAmount<SoftCurrency>(1000);
    std::vector<std::optional<eCars>> offered;
    for (int offer = 0; offer < 3; ++offer) offered.push_back(offers->SelectUpsellCharacter());
    EXPECT_EQ(offered, (std::vector<std::optional<eCars>>{eCars::TUMBO, eCars::WENNA, eCars::BRAXOR}));
}

}  // namespace
