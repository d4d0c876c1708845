#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/fuel/FuelRewardObserver.h"
#include "game/meta/progression/offers/TimeBasedRewardConfig.h"
#include "game/meta/progression/offers/UpSellCharacterView.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/AdvertisementTestService.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace TavixStudios::Velkar;
using namespace Tavix::Advertisements::Testing;

namespace {

/// Past the tutorial's evolution, with a service that may show the offers' advertisements; the offers' screens are
/// not in this flow, so only the offers' answers are watched.
class Offers : public AdvertisementTest {
protected:
    Offers() {
        AllowError("Can't trigger the action");
        FTUX::FTUXManager::Instance()->CompleteMission(FTUX::FTUXManager::EVOLVE_MISSION_KEY);
        StartWith(FrontDocument(), ServiceDocument(Placement("FASTER_REFUEL") + "," + Placement("FREE_CRATE")));
        Step(5);
    }

    static UpsellController& Controller() { return *UpsellController::Instance(); }
};

TEST_F(Offers, TheFasterRefillComesAtItsThresholdExactlyAndThenWaits) {
    auto& fuel = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
    fuel.HighPriorityThresholdTriggerAd = 2;
    fuel.LowPriorityThresholdTriggerAd = 4;
    fuel.FasterFuelAdIntervalHours = 6;
    for (const auto& [balance, isHighPriority] : {std::pair{1, true}, {3, true}, {2, false}, {5, false}}) {
        PlayerFunds::SetAmount<Fuel>(balance);
        EXPECT_FALSE(Controller().ShowFasterFuelAd(isHighPriority)) << balance;
    }
    PlayerFunds::SetAmount<Fuel>(2);
    EXPECT_TRUE(Controller().ShowFasterFuelAd(true));
    Clock().Advance(6 * 3600 - 60);
    EXPECT_FALSE(Controller().ShowFasterFuelAd(true));
    Clock().Advance(60);
    PlayerFunds::SetAmount<Fuel>(4);
    EXPECT_TRUE(Controller().ShowFasterFuelAd(false));

    Clock().Advance(6 * 3600);
    Configs::FuelDataManager::Instance()->FuelObserver()->StartFasterRefuel(
        FuelRewardObserver::eTimerType::AD_TIMER_BOOST);
    EXPECT_FALSE(Controller().ShowFasterFuelAd(false));
}

TEST_F(Offers, TheFreeCrateWaitsForRunsAndKeepsToItsCapPerLaunch) {
    Configs::UpsellData& rules = Controller().Config()->UpsellConfigData;
    rules.LoopsSinceAdPromptForFreeCrate = 3;
    rules.MaxFreeCrateAdsPerSession = 2;
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(2);
    EXPECT_FALSE(Controller().ShowFreeCrateUpsell());
    GameStatistics::Instance()->SetLoopsSinceAdPrompt(3);
    EXPECT_TRUE(Controller().ShowFreeCrateUpsell());
    EXPECT_TRUE(Controller().ShowFreeCrateUpsell());
    EXPECT_FALSE(Controller().ShowFreeCrateUpsell());

    // Below 1 the cap is lifted.
    rules.MaxFreeCrateAdsPerSession = 0;
    for (int offer = 0; offer < 3; ++offer) EXPECT_TRUE(Controller().ShowFreeCrateUpsell());
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    EXPECT_FALSE(Controller().ShowFreeCrateUpsell());
}

// The gift popup in a flow of its own, with a cover that stands for the advertisement shown over it.
class TimedRewardPopup : public AdvertisementTest {
protected:
    TimedRewardPopup()
        : AdvertisementTest(R"(<action key="TO_GIFT" view="GIFT" popup="true"/>
  <action key="TO_COVER" view="COVER" popup="true"/><view key="GIFT" name="TimedRewardPopup"/>)",
                            {{"COVER", "View: {}"}}) {}
};

// The advertisement's success may come while it still covers the popup; the doubling then starts once the popup is
// back on top, and the doubled amounts are given as it closes. Only the first success counts.
TEST_F(TimedRewardPopup, ASuccessWhileCoveredDoublesOnceThePopupIsBackOnTop) {
    const auto config = ConfigLoader::Instance()->GetTimeBasedRewardConfig();
    config->ExtraRewardsMultiplier = 2.0f;
    const int reward = config->GetReward(BossDataManager::Instance()->DifficultyLevel()).SoftCurrency;
    const int before = PlayerFunds::GetAmount<SoftCurrency>();
    flow->TriggerAction("TO_GIFT");
    ASSERT_TRUE(RunUntil([&] { return flow->CurrentView()->State() == View::eStateId::OPENED; }));
    flow->TriggerAction("TO_COVER");
    RunFor(1.0f);
    Tavix::Advertisements::AdvertisementHelper::OnAdSuccess()();
    Tavix::Advertisements::AdvertisementHelper::OnAdSuccess()();  // a second report doubles nothing more
    flow->TriggerAction("CLOSE");
    RunFor(10.0f);
    EXPECT_EQ(flow->CurrentViewKey(), "HOME");
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), before + 2 * reward);
}

// The faster refill popup in a flow of its own, opened as the offer opens it.
class FasterRefuelPopup : public AdvertisementTest {
protected:
    FasterRefuelPopup()
        : AdvertisementTest(R"(<action key="TO_FASTER" view="FASTER" popup="true"/>
  <view key="FASTER" name="FasterFuelPopup"/>)") {}
};

// Some advertisements, promotions among them, answer with a success and no reward result; either answer starts the
// boost, once.
TEST_F(FasterRefuelPopup, AWatchedAdvertisementStartsOneBoostOfTheOfferedKind) {
    using eTimerType = FuelRewardObserver::eTimerType;
    Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig.FasterRefillDuration = 2;
    const auto refill = Configs::FuelDataManager::Instance()->FuelObserver();
    flow->TriggerAction("TO_FASTER", Engine::Table{{"TIMER_TYPE", eTimerType::AD_TIMER_BOOST}});
    ASSERT_TRUE(RunUntil([&] { return flow->CurrentView()->State() == View::eStateId::OPENED; }));
    flow->CurrentView()
        ->GetTransform()
        ->Find("Frame/WatchAd")
        ->GetGameObject()
        ->GetComponent<UIButton>()
        ->ButtonFiredResponse.Raise();
    Tavix::Advertisements::AdvertisementHelper::OnAdSuccess()();
    ASSERT_TRUE(refill->IsFasterRefillActive());
    EXPECT_EQ(SaveManager::Instance()->Load("TimerType", ""), "AD_TIMER_BOOST");
    const std::string started = SaveManager::Instance()->Load("FasterRefuelStart", "");
    Clock().Advance(60);
    Tavix::Advertisements::AdvertisementHelper::OnAdRewardResult()(
        Tavix::Advertisements::AdRewardInfo::eRewardResult::REWARD_SUCCESS, {});
    EXPECT_EQ(SaveManager::Instance()->Load("FasterRefuelStart", ""), started) << "one boost";
    Clock().Advance(118 * 60);
    EXPECT_TRUE(refill->IsFasterRefillActive());
    Clock().Advance(2 * 60);
    EXPECT_FALSE(refill->IsFasterRefillActive()) << "two hours";
    EXPECT_TRUE(RunUntil([&] { return flow->CurrentViewKey() == "HOME"; }, 3));
}

// The refill popup in a flow of its own, offering gems, as it does while advertisements are not yet allowed.
class RefillPopup : public AdvertisementTest {
protected:
    RefillPopup()
        : AdvertisementTest(R"(<action key="TO_REFILL" view="REFILL" popup="true"/>
  <view key="REFILL" name="OutOfFuelPopup"/>)") {}
};

// The price is the one shown when the popup came, even should a configuration arrive while it is up.
TEST_F(RefillPopup, ChargesThePriceItShows) {
    auto& rules = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
    rules.RefillHardCurrencyCost = 7;
    flow->TriggerAction("TO_REFILL");
    ASSERT_TRUE(RunUntil([&] { return flow->CurrentView()->State() == View::eStateId::OPENED; }));
    PlayerFunds::SetAmount<HardCurrency>(20);
    PlayerFunds::SetAmount<Fuel>(0);
    const Engine::Ref<Engine::Transform> buy = flow->CurrentView()->GetTransform()->Find("Frame/Buy");
    EXPECT_EQ(buy->Find("Body/Face/Label")->GetGameObject()->GetComponent<BoundedText>()->CurrentText(), "7");

    rules.RefillHardCurrencyCost = 9;
    buy->GetGameObject()->GetComponent<UIButton>()->ButtonFiredResponse.Raise();
    EXPECT_EQ(PlayerFunds::GetAmount<HardCurrency>(), 13);
    EXPECT_EQ(PlayerFunds::GetAmount<Fuel>(), rules.RefillAmountWithHardCurrency);
    EXPECT_TRUE(RunUntil([&] { return flow->CurrentViewKey() == "HOME"; }, 3));
}

// The hero offer on its own, as the character and backup offers open it.
class HeroOffer : public AdvertisementTest {
protected:
    HeroOffer()
        : AdvertisementTest(R"(<action key="TO_OFFER" view="OFFER" popup="true"/>
  <view key="OFFER" name="HeroOfferPopup"/>)") {}

    Engine::Ref<Engine::GameObject> Part(std::string_view path) const {
        return flow->CurrentView()->GetTransform()->Find(path)->GetGameObject();
    }
};

// A backup offer trades the plain line for the call for backup; without texts to hand both keep what they hold.
TEST_F(HeroOffer, ABackupOfferShowsItsOwnLayoutAndLeavesTheTextsAloneWithoutTexts) {
    for (const bool isBackup : {false, true}) {
        flow->TriggerAction("TO_OFFER", {{UpSellCharacterView::CAR_TYPE_KEY, std::string("BRENTA")},
                                         {UpSellCharacterView::IS_BACKUP_UPSELL_KEY, isBackup}});
        ASSERT_TRUE(RunUntil([&] {
            return flow->CurrentViewKey() == "OFFER" && flow->CurrentView()->State() == View::eStateId::OPENED;
        }));
        EXPECT_EQ(Part("Frame/Backup")->IsActiveSelf(), isBackup);
        EXPECT_EQ(Part("Frame/Offer")->IsActiveSelf(), !isBackup);
        EXPECT_TRUE(Part("Frame/Heroes/Brenta")->IsActiveSelf());
        EXPECT_FALSE(Part("Frame/Heroes/Zarvo")->IsActiveSelf());
        for (const char* text : {"Frame/Offer", "Frame/Backup/Offer"}) {
            EXPECT_EQ(Part(text)->GetComponent<BoundedText>()->CurrentText(), "") << text;
        }
        flow->TriggerAction("CLOSE");
        ASSERT_TRUE(RunUntil([&] { return flow->CurrentViewKey() == "HOME"; }));
    }
}

// Back declines an offer that the player may decline, even one whose parameters name it as not forced.
TEST_F(HeroOffer, BackDeclinesAnOfferThatIsNotForced) {
    flow->TriggerAction("TO_OFFER", {{UpSellCharacterView::CAR_TYPE_KEY, std::string("BRENTA")},
                                     {UpSellCharacterView::FORCED_PURCHASE_UPSELL, false}});
    ASSERT_TRUE(RunUntil(
        [&] { return flow->CurrentViewKey() == "OFFER" && flow->CurrentView()->State() == View::eStateId::OPENED; }));
    EXPECT_TRUE(Part("Frame/Close")->IsActiveSelf());
    flow->OnBackButtonPressed()();
    EXPECT_TRUE(RunUntil([&] { return flow->CurrentViewKey() == "HOME"; }));
}

}  // namespace
