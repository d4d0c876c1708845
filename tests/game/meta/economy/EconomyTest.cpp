/*
 * Exercises hero levels and prices, currency balances, the counters and icons that show them,
 * crate rewards, hero select and the store. A test usually writes levels, balances or config
 * values into the shared managers first, acts through a manager or a widget, then reads balances,
 * levels or texts back. Widgets come from inline YAML, prefabs or whole scenes, and Step, RunFor
 * and RunUntil pass the frames that starting and animating need. Errors that a test provokes are
 * announced through ExpectError ahead of the call that logs them.
 */
#include "core/animation/TavixAnimator.h"
#include "core/random/Root.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextRenderer.h"
#include "game/enemies/ladder/BossConfig.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/counters/ManualCurrencyUpdater.h"
#include "game/meta/economy/crates/CrateRewardContext.h"
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"
#include "game/meta/economy/crates/FreeCratePromptPopupView.h"
#include "game/meta/economy/crates/states/CrateRewardState.h"
#include "game/meta/economy/currency/FundsCollection.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterPanel.h"
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"
#include "game/meta/economy/heroselect/StatBarHandler.h"
#include "game/meta/economy/previews/BackupCharacterPanel.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/meta/economy/previews/CharacterUI.h"
#include "game/meta/economy/store/CustomStoreView.h"
#include "game/meta/economy/store/HardCurrencyStoreButton.h"
#include "game/meta/economy/store/StoreScrollData.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventConfig.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/LocalizationService.h"
#include "presentation/ramps/MultiColorRamp.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "support/EngineTest.h"
#include "telemetry/front/TavixTelemetry.h"
#include "telemetry/sinks/TelemetryServiceManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;
using namespace TavixStudios::VirtualCurrencies;
using VisualType = CrateConfig::VisualType;

namespace {

class Economy : public EngineTest {};

// Keeps each delivery it is handed as the event name directly followed by the printed parameters,
// so that a test can compare one string. Timed events and user properties are accepted and
// dropped.
struct DeliveryRecorder : TelemetryService {
    std::string Name() const override { return "Amplitude"; }
    // The dot is part of the match: a delivery is named by its currency and then its source, as in
    // FuelDelivered.CrateReward_GENERIC. Other events are turned away here and so never reach the
    // list.
    bool CanLogEvent(const std::string& name) const override { return name.find("Delivered.") != std::string::npos; }
    void LogEvent(const std::string& name, const Table& parameters) override {
        events.push_back(name + Value(parameters).ToString());
    }
    void StartTimedEvent(const std::string&, const Table&) override {}
    void EndTimedEvent(const std::string&, const Table&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void UpdateUserProperties() override {}
    void RemoveUserProperty(const std::string&) override {}
    void AddUserProperty(const std::string&, const Table&) override {}
    void AppendUserProperty(const std::string&, const Table&) override {}

    std::vector<std::string> events;
};

// Puts a level straight into the save under the key that the heroes' manager reads, such as
// WENNA_BLASTER_CurrentLevel, with no payment and no limit checked. Levels count from 0, so with
// five to an evolution, 0 to 4 belong to the first and 5 to 9 to the second.
void SaveLevel(eCars hero, eStat stat, int level) {
    SaveManager::Instance()->Save(fmt::format("{}_{}_CurrentLevel", hero, stat), level);
}

TEST_F(Economy, StatCurvesRepeatOnTopOfThemselves) {
    // Past its last point the curve starts over on top of what it has gained. The pattern gains
    // 100 over 10 points, so 15 reads 200 plus the 50 gained by point 5, and 25 reads 100 + 2 *
    // 100 + 50 = 350.
    const std::pair<int, float> cases[] = {{0, 100}, {5, 150}, {10, 200}, {15, 250}, {25, 350}};
    for (const auto& [point, value] : cases) {
        EXPECT_FLOAT_EQ(CarUtilities::GetStatValueInPattern({{0, 100}, {10, 200}}, point), value) << point;
    }
    // Ahead of its first point the curve is not held at 50: point 2 lies on the same slope of 10 a
    // point and reads 20.
    EXPECT_FLOAT_EQ(CarUtilities::GetStatValueInPattern({{5, 50}, {10, 100}}, 2), 20);
}

TEST_F(Economy, SlowerGunsGetHarderGrades) {
    using enum CarUtilities::eCharacterDifficulty;
    // A time equal to a bound still belongs to the easier side: 2 is EASY while 2.5 is already
    // MEDIUM. Beyond the last bound, 4, the grade stays at HARD, so 99 seconds grades like 3.5.
    const std::pair<float, CarUtilities::eCharacterDifficulty> cases[] = {
        {2, EASY}, {2.5f, MEDIUM}, {3.5f, HARD}, {99, HARD}};
    for (const auto& [seconds, grade] : cases)
        EXPECT_EQ(CarUtilities::GetDifficulty(seconds, {1, 2, 3, 4}).Difficulty, grade);
}

// A locked hero is shown at its starting evolution and starts there when bought; an upgrade that the balance cannot
// wholly pay takes what there is; an evolution lifts all three stats by one.
TEST_F(Economy, AHerosLevelsFollowItsStartPaymentsAndEvolutions) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const Ref<CarStatsConfiguration> stats = heroes->Config();
    // Five levels in each of three evolutions make 15 levels, which is why the upgrade prices and
    // the health levels below get 15 entries, and the evolution prices get one for each evolution.
    stats->LevelCountPerEvolution = 5;
    stats->MaxEvolution = 3;
    stats->UpgradePrices.assign(15, 50);
    CarStatConfigData& wenna = stats->Cars.at(eCars::WENNA);
    // The start level names an evolution counted from 1. The third one begins at level (3 - 1) * 5
    // = 10, and the manager, which counts evolutions from 0, reports it as 2.
    wenna.StartLevel = 3;
    wenna.HealthLevels.assign(15, 1);
    wenna.EvolvePrices.assign(3, 10);

    EXPECT_EQ(heroes->StatLevel(eCars::WENNA, eStat::BOOST), 10);
    EXPECT_EQ(heroes->CurrentEvolutionLevel(eCars::WENNA), 2);
    heroes->UnlockCar(eCars::WENNA, false);
    // Unlocking writes the start level into the save. Until then the 10 read above is only worked
    // out, so a test that wants other levels has to save them after the unlock.
    EXPECT_EQ(SaveManager::Instance()->Load("WENNA_BLASTER_CurrentLevel", 0), 10);

    // Level 5 opens the second evolution and leaves room for an upgrade. The price is 50 and the
    // balance 30: the upgrade takes the 30, leaves 0 and still lifts health from 5 to 6.
    for (const eStat stat : EnumValues<eStat>()) SaveLevel(eCars::WENNA, stat, 5);
    PlayerFunds::SetAmount<SoftCurrency>(30);
    heroes->UpgradeStat(eCars::WENNA, eStat::HEALTH, true);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), 0);
    EXPECT_EQ(heroes->StatLevel(eCars::WENNA, eStat::HEALTH), 6);

    // Blaster and health stand at 4, the last level of the first evolution, and boost only at 2.
    // The hero can evolve all the same, so boost does not have to be full.
    SaveLevel(eCars::WENNA, eStat::BLASTER, 4);
    SaveLevel(eCars::WENNA, eStat::HEALTH, 4);
    SaveLevel(eCars::WENNA, eStat::BOOST, 2);
    const int upgrades = heroes->NumberOfUpgrades(eCars::WENNA);
    PlayerFunds::SetAmount<HardCurrency>(100);
    ASSERT_TRUE(heroes->CanEvolve(eCars::WENNA));
    SeededRandom::Root::Initialize(1);  // an evolution is reported to the missions
    heroes->Evolve(eCars::WENNA);
    EXPECT_EQ(PlayerFunds::GetAmount<HardCurrency>(), 90);
    // The evolution counts as three upgrades, one for each stat. Boost goes from 2 to 3 and does
    // not jump to the new evolution's first level, 5.
    EXPECT_EQ(heroes->NumberOfUpgrades(eCars::WENNA), upgrades + 3);
    const std::pair<eStat, int> after[] = {{eStat::BLASTER, 5}, {eStat::HEALTH, 5}, {eStat::BOOST, 3}};
    for (const auto& [stat, level] : after) EXPECT_EQ(heroes->StatLevel(eCars::WENNA, stat), level) << EnumName(stat);
    // The 13 is the sum of the three levels just checked, 5 + 5 + 3.
    EXPECT_EQ(heroes->RankingScore(eCars::WENNA), 5 + 13);
}

// An evolution that its hero's price list no longer reaches is priced -1: it costs nothing, and gives nothing either.
TEST_F(Economy, AnEvolutionPastTheLastPriceLeavesTheGemsAlone) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    const Ref<CarStatsConfiguration> stats = heroes->Config();
    stats->LevelCountPerEvolution = 5;
    stats->MaxEvolution = 3;
    CarStatConfigData& wenna = stats->Cars.at(eCars::WENNA);
    wenna.HealthLevels.assign(15, 1);
    // A single price covers only the step out of the first evolution. At level 9 the hero is at
    // the end of the second, whose price would be the missing second entry.
    wenna.EvolvePrices.assign(1, 10);
    heroes->UnlockCar(eCars::WENNA, false);
    // Saved after the unlock, which would otherwise write the start levels over these.
    for (const eStat stat : EnumValues<eStat>()) SaveLevel(eCars::WENNA, stat, 9);
    ASSERT_EQ(heroes->NextEvolvePrice(eCars::WENNA), -1);
    PlayerFunds::SetAmount<HardCurrency>(7);
    SeededRandom::Root::Initialize(1);
    heroes->Evolve(eCars::WENNA);
    // Charging a price of -1 as it stands would turn 7 gems into 8.
    EXPECT_EQ(PlayerFunds::GetAmount<HardCurrency>(), 7);
    // The evolution itself goes through: level 9 becomes 10, and 10 / 5 is evolution 2.
    EXPECT_EQ(heroes->CurrentEvolutionLevel(eCars::WENNA), 2);
}

// A title a language lacks leaves a hero's card without its name there.
TEST_F(Economy, EachLanguagesNameTitlesHoldTheEnglishOnesInTheirOrder) {
    const Ref<TavixSpriteAtlasData> english = TavixSpriteAtlasData::Load("CharacterTitles_EN_1");
    ASSERT_TRUE(english);
    // One title for each hero in eCars, so a hero added to the enum without a title fails here.
    EXPECT_EQ(english->SpriteCount(), static_cast<int>(EnumValues<eCars>().size()));
    for (const char* code : {"RU", "ZH_HANT"}) {
        const Ref<TavixSpriteAtlasData> titles = TavixSpriteAtlasData::Load(fmt::format("CharacterTitles_{}_1", code));
        ASSERT_TRUE(titles) << code;
        // Both content and order are compared. A title keeps its sprite name, such as Zarvo_Title,
        // while its atlas is changed under it, so the name has to be found in the other atlas too.
        EXPECT_EQ(titles->Sprites(), english->Sprites()) << code;
    }
}

// A screen kept across the settings would go on naming its heroes in the language that it was made in.
TEST_F(Economy, AHerosTitleFollowsTheLanguageWhenItChanges) {
    using namespace Tavix::Localization::Services;
    // The service is registered before the title is made, and the loop below changes the locale on
    // that same service.
    Tavix::Core::CoreServices::Set<ILocalizationService>(
        std::make_shared<LocalizationService>(std::vector<Tavix::Localization::Assets::LocalizedFont>{}));
    const auto title = Make<TavixSprite>(
        "{TavixSprite: {m_AtlasData: CharacterTitles_EN_1, m_CurrentSprite: Zarvo_Title}, LocalizedCharacterName: "
        "{m_Asset: .}}");
    // The order of the locales matters. German has no title atlas and must go back to the English
    // one, which shows only because Chinese comes before it; English comes last, after Russian, to
    // show that a title also returns from another atlas.
    for (const auto& [locale, code] : {std::pair{"zh", "ZH_HANT"}, {"de", "EN"}, {"ru", "RU"}, {"en", "EN"}}) {
        ILocalizationService::Find()->SetLocale(*Tavix::Localization::Locales::Locale::Parse(locale));
        const std::string path =
            fmt::format("SpriteAtlases/InGame/CharacterTitles/CharacterTitles_{0}_1/CharacterTitles_{0}_1Data", code);
        EXPECT_EQ(title->AtlasData(), Resources::Load<TavixSpriteAtlasData>(path)) << locale;
    }
}

// A table that is one entry short gives a free upgrade, or an evolution that is charged for ever.
TEST_F(Economy, EveryHeroCanBeBoughtAllTheWayUpAndGrowsAtEachStep) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    SeededRandom::Root::Initialize(1);  // an evolution is reported to the missions
    // Large balances keep the climb from stopping for want of money, so that a failure below
    // points at the price and stat tables.
    PlayerFunds::SetAmount<SoftCurrency>(10'000'000);
    PlayerFunds::SetAmount<HardCurrency>(100'000);
    for (const eCars hero : EnumValues<eCars>()) {
        SCOPED_TRACE(EnumName(hero));
        EXPECT_NO_THROW(CarUtilities::ColorRampName(hero));  // hero select colours its title by it
        // Read while the hero is still locked: the health that hero select shows before the
        // purchase must be the health that the purchase gives.
        const float promisedHealth = heroes->GetCarStats(hero).HealthData.Health;
        heroes->UnlockCar(hero, false);
        EXPECT_EQ(heroes->GetCarStats(hero).HealthData.Health, promisedHealth);

        // Climbs one step a turn until the hero is maxed. The checks inside are ASSERTs, which
        // leave the test at the first failure; with EXPECT, a step that raised nothing would keep
        // this loop running for ever.
        while (!heroes->HasMaxedCharacter(hero)) {
            // A copy, taken before the step, so that it does not move along with the levels that
            // the step changes.
            const CarStats before = heroes->GetCarStats(hero);
            if (heroes->CanEvolve(hero)) {
                // A price of -1 marks the end of the price list, so anything not above 0 means
                // that the table is too short.
                ASSERT_GT(heroes->NextEvolvePrice(hero), 0);
                heroes->Evolve(hero);
            } else {
                // Health and blaster rise together until the evolution is full. Boost is left out,
                // since it is not needed to evolve and rises by one with each evolution.
                for (const eStat stat : {eStat::HEALTH, eStat::BLASTER}) {
                    ASSERT_TRUE(heroes->CanUpgradeStat(hero, stat));
                    ASSERT_GT(heroes->NextUpgradePrice(hero, stat), 0);
                    heroes->UpgradeStat(hero, stat, false);
                }
            }
            // Both figures must grow strictly on every turn, whether it was an evolution or a pair
            // of upgrades. A flat entry anywhere in a hero's tables fails at its own step.
            ASSERT_GT(heroes->GetCarStats(hero).HealthData.Health, before.HealthData.Health);
            ASSERT_GT(heroes->GetCarStats(hero).WeaponData.BlasterDPS, before.WeaponData.BlasterDPS);
        }
    }
}

TEST_F(Economy, FaultyDocumentsLeaveTheOldValues) {
    ExpectError("");
    const Ref<CarStatsConfiguration> stats = PlayerCarsDataManager::Instance()->Config();
    // The three values given here are readable, but the heroes and the curves are absent. Nothing
    // is taken over in part: the evolution limit stays at 10 rather than becoming 1.
    stats->LoadFromJsonString(R"({"Stats": {"UpgradePrices": [1], "MaxEvolution": 1, "LevelCountPerEvolution": 2}})");
    EXPECT_EQ(stats->MaxEvolution, 10);
    EXPECT_EQ(stats->Cars.size(), EnumValues<eCars>().size());
    // Whole but with no levels to an evolution, which every hero's evolution is divided by.
    std::string whole =
        R"({"Cars": {}, "Stats": {"UpgradePrices": [1], "MaxEvolution": 1, "LevelCountPerEvolution": 0)";
    // Gives each curve a single point under its own key, so that no curve is absent and the level
    // count of 0 is what the document is refused for.
    for (const char* curve : {"Health", "BlasterDamageSecond", "LaserDamageSecond", "HomingMissileDamageSecond",
                              "TriShotArmsDamageSecond", "LaserBoostDuration", "HommingBoostDuration",
                              "TriShotBoostDuration", "MagnetDuration", "ShieldDuration", "MagnetRadius", "Repair"})
        whole += fmt::format(R"(, "{}_EquationPoints": {{"0": 1}})", curve);
    ExpectError("");
    // The two braces close the Stats object and then the document, both left open so that the
    // curves could be appended.
    stats->LoadFromJsonString(whole + "}}");
    EXPECT_EQ(stats->MaxEvolution, 10);
    EXPECT_EQ(stats->Cars.size(), EnumValues<eCars>().size());

    ExpectError("");
    const Owned<CrateConfig> crates = Create<CrateConfig>();
    crates->LoadFromJsonString(R"({"AdCrates": {"0": [{}]}})");
    // Level 0 is good here, with 7 fuel, but SHINY at level 1 names no visual type. The document
    // is refused as a whole: one level remains, and its fuel is 1 rather than 7.
    crates->LoadFromJsonString(R"({"AdCrates": {"0": [{"Fuel": 7}], "1": [{"VisualType": "SHINY"}]}})");
    ASSERT_EQ(crates->WeightedAdCrateRewards().size(), 1u);
    EXPECT_EQ(crates->WeightedAdCrateRewards()[0][0].RewardInfo.Fuel, 1);
}

TEST_F(Economy, BannerFallsBackOnZarvoForAnUnknownSelection) {
    // NOBODY matches no hero, so the name read back from the save cannot be turned into an eCars
    // value and the banner has to choose a hero itself.
    SaveManager::Instance()->Save(PlayerCarsDataManager::PREVIOUS_SELECTED_CHARACTER_KEY, "NOBODY");
    // In this YAML a dot refers to a component on the object itself and ./Level to one on its
    // child, so the name and the level each need a TextMesh of their own.
    const auto banner = Make<CharacterUI>(
        "{CharacterUI: {m_CharacterName: ., m_CharacterLevel: ./Level}, TextMesh: {}, children: {Level: {TextMesh: "
        "{}}}}");
    banner->LoadPlayerData();
    EXPECT_EQ(banner->GetComponent<TextRenderer>()->Text(), "VALKIN_NAME_ZARVO");
}

TEST_F(Economy, ABackupCardCanBeSetUpAgain) {
    const auto card =
        Instantiate(Resources::Load<BackupCharacterPanel>("Prefabs/CharacterSelect/BackupCharacterPanel"));
    const auto button = card->GetComponentInChildren<UIButton>();
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::GARVEL, false);
    std::vector<eCars> chosen;
    // A locked hero first, then an owned one twice. The card must hide its button for Wenna, bring
    // it back for Garvel, and take a second set-up for the same hero without keeping the first
    // callback.
    for (const eCars hero : {eCars::WENNA, eCars::GARVEL, eCars::GARVEL}) {
        card->Initialize(hero, {card, [&](eCars car) { chosen.push_back(car); }},
                         BackupCharacterPanel::eContinueType::HARD_CURRENCY, 5);
        EXPECT_EQ(button->GetGameObject()->IsActiveSelf(), hero == eCars::GARVEL);
        Step();
    }
    // Pressed once after three set-ups. Callbacks that piled up would add a hero for each, so a
    // single GARVEL shows that a set-up replaces the callback before it.
    button->ButtonFiredResponse();
    EXPECT_EQ(chosen, std::vector{eCars::GARVEL});
}

TEST_F(Economy, OnlyAFreeCardGlowsForTheTutorial) {
    const auto card =
        Instantiate(Resources::Load<BackupCharacterPanel>("Prefabs/CharacterSelect/BackupCharacterPanel"));
    const auto glow = card->GetTransform()->Find("Select/Glow");
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::GARVEL, false);
    Step();
    // The empty braces pass no callback, as nothing is pressed in this test. The price of 0 goes
    // with FREE, the type that turns the glow on.
    card->Initialize(eCars::GARVEL, {}, BackupCharacterPanel::eContinueType::FREE, 0);
    EXPECT_TRUE(glow->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(glow->GetComponent<MultiColorRamp>()->RampName(), "CharacterBox_GreenPress");
    // The same card is set up again, so the glow has to be switched off actively; leaving it alone
    // would keep it lit from the free set-up.
    card->Initialize(eCars::GARVEL, {}, BackupCharacterPanel::eContinueType::HARD_CURRENCY, 5);
    EXPECT_FALSE(glow->GetGameObject()->IsActiveSelf());
}

TEST_F(Economy, AGrantBuildsOnWhatTheSavesHoldNow) {
    PlayerFunds::SetAmount<SoftCurrency>(10);
    // Writes behind the back of PlayerFunds, under the key that holds the balance. A balance
    // remembered from the 10 above would miss this.
    SaveManager::Instance()->Save("SOFT_CURRENCY_COUNT.SoftCurrency", 500.0f);
    PlayerFunds::GiveCurrency<SoftCurrency>("Test", 5);
    // Two at 30 each cost 60, so the balance is 500 + 5 - 60 = 445. Counted from the old 10 it
    // would be far below zero.
    PlayerFunds::SpendCurrency<SoftCurrency>("Test", 30, 2);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), 445);
}

TEST_F(Economy, ACollectionOwesWhatItNeverHeld) {
    const auto gems = std::make_shared<Funds<HardCurrency>>();
    gems->SetAmount(4);
    FundsCollection bag;
    // The bag holds no gems yet, so it takes in the very object it is given and turns its 4 into a
    // debt of -4. The count of 3 does not multiply the debt here.
    bag.SpendCurrency("Test", gems, 3);
    EXPECT_EQ(bag.GetType<HardCurrency>(), gems.get());
    EXPECT_EQ(bag.GetAmount<HardCurrency>(), -4);
    const auto more = std::make_shared<Funds<HardCurrency>>();
    more->SetAmount(5);
    // The same object is listed twice and counts twice, 5 + 5, which brings the debt of -4 up to
    // 6.
    bag.GiveCurrency("Test", FundsCollection({more, more}));
    EXPECT_EQ(bag.GetAmount<HardCurrency>(), 6);
    // A currency that the bag has no entry for reads as 0.
    EXPECT_EQ(bag.GetAmount<SoftCurrency>(), 0);
}

// The crate's reward screen grants 0 of a currency that a crate lacks, and counts on the change that follows.
TEST_F(Economy, AGrantOfNothingIsStillDeliveredAndToldWithItsBalance) {
    // Telemetry is started before the recorder is created, and the change handler is added before
    // the grant, so that both are in place when it happens.
    TavixTelemetry::Initialize();
    const auto sink = TelemetryServiceManager::CreateService<DeliveryRecorder>();
    std::vector<IFunds*> changed;
    PlayerFunds::AddValueChanged<Fuel>({sink, [&](IFunds* balance) { changed.push_back(balance); }});
    PlayerFunds::GiveCurrency<Fuel>("CrateReward_GENERIC", 0);
    // Exactly one change is told, and it carries the balance object, whose type is checked before
    // the warning. A listener can therefore use the balance even when nothing was added.
    ASSERT_EQ(changed.size(), 1u);
    ASSERT_TRUE(changed[0]);
    EXPECT_EQ(changed[0]->CurrencyType(), Fuel::Id);
    // The grant warns about the amount and still goes on: the warning is no early exit.
    EXPECT_TRUE(HasWarned("Cannot give a negative (or zero) amount of currency. Currency in reference: Fuel"));
    // The recorder is read only after a frame has passed, while the change handler above has
    // already run inside the grant.
    Step();
    EXPECT_EQ(sink->events, std::vector<std::string>{"FuelDelivered.CrateReward_GENERIC{Amount: 0}"});

    // Balances are saved as floats and read as ints. The fraction is cut towards zero, so -12.7
    // reads -12 and not -13, and 1e20, which no int can hold, reads as the largest int instead of
    // overflowing.
    const std::pair<float, int> balances[] = {{12.7f, 12}, {-12.7f, -12}, {1e20f, std::numeric_limits<int>::max()}};
    for (const auto& [saved, read] : balances) {
        SaveManager::Instance()->Save("SOFT_CURRENCY_COUNT.SoftCurrency", saved);
        EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), read) << saved;
    }
    // Walks the lookup in its own order, so the test fixes both the three currencies and the order
    // in which a loop over them sees them.
    std::vector<std::string> lookedUp;
    for (const auto& [configured, type] : PlayerFunds::CurrencyTypesLookup) lookedUp.push_back(CurrencyName(type));
    EXPECT_EQ(lookedUp, (std::vector<std::string>{"SoftCurrency", "HardCurrency", "Fuel"}));

    Funds<SoftCurrency> coins;
    coins.SetAmount(100);
    // Two at 30 each: 100 - 60 leaves 40, and the total spent records 60, the whole cost rather
    // than the price of one.
    coins.SpendCurrency("Test", 30, 2);
    EXPECT_EQ(coins.GetAmount(), 40);
    EXPECT_EQ(coins.TotalAmountSpent(), 60);
}

TEST_F(Economy, AnAmountShownAtOnceStopsTheRunningCount) {
    const auto counter = Make<SoftCurrencyCounter>(
        "{TextMesh: {}, ManualCurrencyUpdater: {}, SoftCurrencyCounter: {m_TextCounter: ., m_CurrencyUpdater: .}}");
    const auto updater = counter->GetComponent<ManualCurrencyUpdater>();
    // Lets the counter start before its first amount, so that 100 is counted up to as a change.
    Step();
    updater->SetAmount(SoftCurrency::Id, 100);
    // Stops partway through the count to 100, so that the next amount meets a count that is still
    // running.
    RunFor(0.7f);
    counter->SetAnimateCounter(false);
    updater->SetAmount(SoftCurrency::Id, 7);
    // Long enough for the old count to have finished. Had it not been stopped, it would go on
    // writing its own numbers over the 7.
    RunFor(2);
    EXPECT_EQ(counter->GetComponent<TextRenderer>()->Text(), "7");

    // Switched off, even before its start, a counter shows the amount.
    const auto unstarted = Make<SoftCurrencyCounter>(
        "{TextMesh: {}, ManualCurrencyUpdater: {}, SoftCurrencyCounter: {m_TextCounter: ., m_CurrencyUpdater: .}}");
    // No frame is run for this counter, so it has not started when the amount arrives; switching
    // it off is what must bring the 42 onto the text.
    unstarted->GetComponent<ManualCurrencyUpdater>()->SetAmount(SoftCurrency::Id, 42);
    unstarted->SetEnabled(false);
    EXPECT_EQ(unstarted->GetComponent<TextRenderer>()->Text(), "42");
}

// A change that comes after the last count has ended leaves that count's effects to finish.
TEST_F(Economy, ANewCountStopsOnlyTheEffectsOfARunningOne) {
    // The timeline holds the icon's scale at 1 for three seconds. It changes nothing on screen and
    // serves only to keep playing longer than a count does.
    const auto counter = Make<SoftCurrencyCounter>(R"({TextMesh: {}, ManualCurrencyUpdater: {},
SoftCurrencyCounter: {m_TextCounter: ., m_CurrencyUpdater: ., m_SpendAnimation: ., m_AnimateSpending: true},
TimelineDirector: {timeline: {"Icon:scale": {0: 1, 3: 1}}}, children: {Icon: {}}})");
    const auto updater = counter->GetComponent<ManualCurrencyUpdater>();
    const auto spend = counter->GetComponent<TimelineDirector>();
    // Set before the first frame, so 100 is the amount the counter starts from, and the fall to 50
    // is the first spending it has to animate.
    updater->SetAmount(SoftCurrency::Id, 100);
    Step();
    updater->SetAmount(SoftCurrency::Id, 50);
    // After 1.5 seconds the count has ended, as the text shows, while the three-second effect
    // still runs. The test needs exactly this gap between the two.
    RunFor(1.5f);
    ASSERT_EQ(counter->GetComponent<TextRenderer>()->Text(), "50");
    // No count is running now, so the change to 60 starts one and leaves the effect playing. The
    // change to 70 follows with no frame between them, meets the count to 60 still running, and
    // stops the effect along with it.
    updater->SetAmount(SoftCurrency::Id, 60);
    EXPECT_TRUE(spend->IsPlaying());
    updater->SetAmount(SoftCurrency::Id, 70);
    EXPECT_FALSE(spend->IsPlaying());
}

TEST_F(Economy, ARewardCountsUpOverItsLastTenOrItsLastFifth) {
    // The count covers the last ten or the last fifth, whichever is more: 12 starts at 2, 50 at
    // 40, where both are 10, and 100 at 80. A total of 9 is too small for ten steps and starts at
    // itself, so it does not count at all.
    const std::pair<int, int> starts[] = {{9, 9}, {12, 2}, {30, 20}, {50, 40}, {100, 80}};
    for (const auto& [total, start] : starts)
        EXPECT_EQ(FreeCrateCurrencyRewardIcon::GetStartAmount(total), start) << total;
}

// A coin icon alone on its timeline, with one text for both amounts, one more field, and its reveal and flight; its
// other sequences are empty.
std::string RewardIconYaml(std::string_view fields, std::string_view reveal, std::string_view flight) {
    // The text goes through fmt, so doubled braces come out as single ones and each plain pair is
    // a slot. The slots take a whole field line, then the reveal and the flight as inline maps;
    // their own braces are inserted as they are. The path lies beside the icon, hence ../Path.
    return fmt::format(R"(
children:
  Path: {{BezierPath: {{}}}}
  Icon:
    position: [40, -300, -60]
    TimelineDirector: {{}}
    FreeCrateCurrencyRewardIcon:
      {}
      m_CurrencyType: SOFT_CURRENCY
      m_RewardText: ./Amount
      m_BonusText: ./Amount
      m_Timeline: .
      m_Path: ../Path
      m_RevealSequence: {}
      m_ShowRewardSequence: {{}}
      m_ShowBonusSequence: {{}}
      m_InitializeAddCurrencySequence: {{}}
      m_AddCurrencySequence: {}
    children:
      Amount: {{TextMesh: {{}}, CrateRewardText: {{m_TextAnchor: ., m_Text: .}}}}
)",
                       fields, reveal, flight);
}

// The beam-down sound belongs to the second half of a running reveal, not to its end.
TEST_F(Economy, AnIconBeamsDownOnlyPastHalfItsRunningReveal) {
    int heard = 0;
    // Serves only as the owner that the handler is registered with. It is local to the test, like
    // the count that the handler refers to.
    const auto listener = std::make_shared<int>();
    Audio::ClipStarted().Add(listener, [&](Ref<AudioClip> clip) { heard += clip->Name() == "Reward_Reveal"; });
    // Both reveals reach 0.5 at 0.4 seconds. The first stays there and must keep silent, since
    // exactly half is not past half; the second climbs on to 0.6 and must sound once, not on each
    // frame above the half.
    for (const auto& [ratios, beams] : {std::pair{"{0: 0, 0.4: 0.5}", 0}, {"{0: 0, 0.4: 0.5, 0.9: 0.6}", 1}}) {
        const auto icon = Make<FreeCrateCurrencyRewardIcon>(
            RewardIconYaml("m_BeamDownSFX: Audio/SFX/Reward_Reveal",
                           fmt::format(R"({{".:FreeCrateCurrencyRewardIcon.m_IsAnimating": {{0: true, 1: false}},
                            ".:FreeCrateCurrencyRewardIcon.m_AnimationRatio": {}}})",
                                       ratios),
                           "{}"));
        // Cleared after the icon is made, so that only sounds from this reveal are counted and
        // none carries over from the case before.
        heard = 0;
        icon->InitializeRevealSequence();
        icon->BeginRevealSequence(0);
        // The reveal stops animating at 1 second. Running on for another half second shows that
        // its end adds no sound.
        RunFor(1.5f);
        EXPECT_EQ(heard, beams) << ratios;
    }
}

// A flight ends where the bar's counter stands, at the counter's own depth, and rings its collect sound once.
TEST_F(Economy, AnIconFliesIntoItsCountersPlaceAndRingsOnce) {
    int rung = 0;
    const auto listener = std::make_shared<int>();
    Audio::ClipStarted().Add(listener, [&](Ref<AudioClip> clip) { rung += clip->Name() == "Reward_Reveal"; });
    // The icon starts at (40, -300, -60) and is given no reveal. Its flight ratio reaches 1 at 0.9
    // seconds, just before the animation flag falls at 1, so the whole path is covered while the
    // icon is still animating.
    const auto icon = Make<FreeCrateCurrencyRewardIcon>(
        RewardIconYaml("m_OnCollectClip: Audio/SFX/Reward_Reveal", "{}",
                       R"({".:FreeCrateCurrencyRewardIcon.m_IsAnimating": {0: true, 1: false},
                           ".:FreeCrateCurrencyRewardIcon.m_AnimationRatio": {0: 0, 0.9: 1}})"));
    icon->InitializeAddCurrencySequence();
    icon->BeginAddCurrencySequence(0);
    RunFor(1.5f);
    // The counter of the same currency as the icon's m_CurrencyType; another counter of the bar
    // would give a different goal.
    const Ref<CurrencyCounter> counter =
        PersistentObjectManager::Instance()->PersistentNavBarUI()->GetCounter(SoftCurrency::Id);
    const Vector3 place = counter->GetTransform()->Position();
    // A distance in three dimensions, so an icon that kept its starting depth of -60 would fail
    // even if it covered the counter on screen.
    EXPECT_LT(glm::distance(icon->GetTransform()->Position(), place), 0.01f)
        << place.x << " " << place.y << " " << place.z;
    // The run lasts half a second beyond the flight, so a sound repeated on each frame after the
    // landing would be counted too.
    EXPECT_EQ(rung, 1);
}

// A crate of fuel and coins without bonus: the crate waits out of sight until its reveal, the waiting step comes up
// from below the screen half a second in, the bonus title stays away, and each burst plays where its counter stands.
TEST_F(Economy, TheCrateScreenWalksACrateWithoutBonus) {
    using eState = eCrateRewardStateId;
    SceneManager::LoadSceneNow("Menus/CrateReward");
    const Ref<CrateRewardContext> crates = FindObjectOfType<CrateRewardContext>();
    ASSERT_TRUE(crates);
    const Ref<Transform> screen = crates->GetTransform();
    const Ref<Transform> waiting = screen->Find("States/Idle");
    // Taken from the parent, as the waiting step itself is moved away below the screen and has to
    // come back to exactly this place.
    const Vector3 place = waiting->Parent()->Position();  // where the scene puts it
    Step();
    EXPECT_EQ(waiting->Position().y, -512.0f);
    // The crate and its stage wait out of sight, so that the reveal brings them in rather than back.
    const Vector3 stage = screen->Find("Platform")->LocalPosition();
    // The stage stands at -290 in the scene, and the offscreen offset is added to that instead of
    // replacing it.
    EXPECT_EQ(stage.y, -290.0f + CrateRewardContext::OFFSCREEN_PLATFORM_POSITION.y);
    // Only coins and fuel are named; the last argument, 0, gives the crate no bonus.
    crates->StartRewardSequence({.SoftCurrency = 100, .Fuel = 5}, CrateConfig::VisualType::NORMAL, 0);
    EXPECT_EQ(crates->CrateAnimator()->GetTransform()->LocalPosition(), CrateRewardContext::OFFSCREEN_CRATE_POSITION);
    // Runs frames until the screen is in the given state. Wrapped in ASSERT_TRUE, a state that is
    // not reached ends the test there, before later checks read a screen that stands somewhere
    // else.
    const auto reaches = [&](eState state) {
        return RunUntil([&] { return crates->CurrentCrateRewardState()->StateId() == TypeSafeEnum(state); });
    };
    ASSERT_TRUE(reaches(eState::IDLE_STATE));
    // Entering the idle state does not move the step at once: it is still out of sight here, and
    // 0.6 seconds later, just past its half-second wait, it stands in its place.
    EXPECT_EQ(waiting->Position().y, -512.0f);
    RunFor(0.6f);
    EXPECT_EQ(waiting->Position(), place);

    crates->Skip();
    // The bonus state is passed through even when there is no bonus, so it is up to that state to
    // leave the title switched off.
    ASSERT_TRUE(reaches(eState::RUN_BONUS_STATE));
    EXPECT_FALSE(screen->Find("BonusTitle")->GetGameObject()->IsActiveSelf());

    ASSERT_TRUE(reaches(eState::BOOST_UPGRADE_STATE));
    const Ref<NavBarUI> bar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    for (const auto& [burst, currency] : {std::pair{"FuelBurst", Fuel::Id}, {"CoinBurst", SoftCurrency::Id}}) {
        const Vector3 counter = bar->GetCounter(currency)->GetTransform()->Position();
        // Only x and y are compared, since a burst has to cover its counter on screen but may lie
        // at another depth.
        EXPECT_EQ(Vector2(screen->Find(burst)->Position()), Vector2(counter)) << burst;
    }
}

// Unlocked heroes lead, each group by its ranking; a locked hero the purchasing list lacks leaves the carousel, its
// card put away, while an owned one stays; a hero's second card stays out of the list as it is.
TEST_F(Economy, TheCarouselListsHeroesByLockAndRankingAndDropsThoseWithoutAPurchase) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    for (const eCars hero : {eCars::ZARVO, eCars::BRAXOR, eCars::KESTROW}) heroes->UnlockCar(hero, false);
    // Takes one locked hero and one owned hero off the purchasing list. Only the owned one is
    // announced as an error below, because a locked hero without a price is simply dropped.
    std::erase_if(CharacterPurchasingDataManager::Instance()->Config()->Data.Characters,
                  [](const auto& entry) { return entry.Car() == eCars::WENNA || entry.Car() == eCars::KESTROW; });
    ExpectError("Car KESTROW is owned but missing from the purchasing config");
    // The cards stand in neither lock nor ranking order, so the expected order cannot come from
    // their places in the scene. Brenta has two cards, at index 1 and at index 5.
    const auto carousel = Make<CharacterSelectScroller>(R"(
CharacterSelectScroller: {}
children:
  Wenna: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: WENNA, name: Wenna, index: 0, ramp: ColorRamp_WennaTitle}}
  Brenta: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: BRENTA, name: Brenta, index: 1, ramp: ColorRamp_StealthZarvoTitle}}
  Braxor: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: BRAXOR, name: Braxor, index: 2, ramp: ColorRamp_BraxorTitle}}
  Kestrow: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: KESTROW, name: Kestrow, index: 3, ramp: ColorRamp_KestrowTitle}}
  Zarvo: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: ZARVO, name: Zarvo, index: 4, ramp: ColorRamp_ZarvoTitle}}
  Again: {extends: Prefabs/CharacterSelect/HeroCard, with: {hero: BRENTA, name: Brenta, index: 5, ramp: ColorRamp_StealthZarvoTitle}}
)");
    carousel->RefreshComponentList();
    std::vector<eCars> order;
    for (const auto& card : carousel->ComponentList())
        order.push_back(CharacterSelectScroller::PanelOf(card)->Character());
    std::vector<eCars> owned{eCars::ZARVO, eCars::BRAXOR, eCars::KESTROW};
    // Lower scores come first, and heroes of equal score keep the order in which they are written
    // above.
    std::ranges::stable_sort(owned, {}, [&](eCars hero) { return heroes->RankingScore(hero); });
    // With Wenna dropped, Brenta is the only locked hero left and closes the list. She is added
    // once, although she has two cards.
    owned.push_back(eCars::BRENTA);
    EXPECT_EQ(order, owned);
    const auto isActive = [&](const char* name) {
        return carousel->GetTransform()->Find(name)->GetGameObject()->IsActiveSelf();
    };
    // Three fates are told apart: Wenna's card is put away, Kestrow's stays without a price, and
    // Brenta's second card stays active although the list does not hold it.
    EXPECT_FALSE(isActive("Wenna"));
    EXPECT_TRUE(isActive("Kestrow"));
    EXPECT_TRUE(isActive("Again"));
}

// An owned hero whose price has left the purchasing list keeps its own stats and levels, with one error for it
// however often it is asked for; a locked one gets the empty record each time.
// A purchasing list without heroes would leave none to show or to run: the list before it stays.
TEST_F(Economy, APurchasingListWithoutHeroesIsRefused) {
    const Ref<CharacterPurchasingConfig> purchasing = CharacterPurchasingDataManager::Instance()->Config();
    const size_t listed = purchasing->Data.Characters.size();
    // Without this, a list that was empty from the start would pass the comparison below as 0
    // against 0.
    ASSERT_GT(listed, 0u);
    ExpectError("CharacterPurchasingConfig lists no heroes");
    // The document is well formed and has the right key, so it is refused for its empty list and
    // not for a reading error.
    purchasing->LoadFromJsonString(R"({"Characters": []})");
    EXPECT_EQ(purchasing->Data.Characters.size(), listed);
    // The old entries are not only counted but still in use: a hero from the list before still has
    // its configuration.
    EXPECT_TRUE(PlayerCarsDataManager::Instance()->IsConfigured(eCars::ZARVO));
}

TEST_F(Economy, AnOwnedHeroWithoutAPriceKeepsItsStatsAndIsReportedOnce) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    heroes->UnlockCar(eCars::KESTROW, false);
    // Moves the blaster off its start level, so that falling back to start values would show in
    // the levels compared below.
    heroes->UpgradeStat(eCars::KESTROW, eStat::BLASTER, false);
    // Taken while the hero still has its price entry; the list is cut only afterwards, so these
    // are the values to be kept.
    const std::vector<int> levels{heroes->StatLevel(eCars::KESTROW, eStat::BLASTER),
                                  heroes->NextUpgradePrice(eCars::KESTROW, eStat::BLASTER),
                                  heroes->StatLevel(eCars::KESTROW, eStat::HEALTH)};
    std::erase_if(CharacterPurchasingDataManager::Instance()->Config()->Data.Characters,
                  [](const auto& entry) { return entry.Car() == eCars::WENNA || entry.Car() == eCars::KESTROW; });
    ExpectError("Car KESTROW is owned but missing from the purchasing config");
    ExpectError("Car WENNA was missing from config.");

    for (int ask = 0; ask < 3; ++ask) {
        // Compares addresses: the hero's own record in the config must come back, neither a copy
        // of it nor the empty record that a missing hero gets.
        EXPECT_EQ(&heroes->GetCarData(eCars::KESTROW), &heroes->Config()->Cars.at(eCars::KESTROW));
        EXPECT_EQ((std::vector<int>{heroes->StatLevel(eCars::KESTROW, eStat::BLASTER),
                                    heroes->NextUpgradePrice(eCars::KESTROW, eStat::BLASTER),
                                    heroes->StatLevel(eCars::KESTROW, eStat::HEALTH)}),
                  levels);
        EXPECT_FALSE(heroes->HasMaxedStat(eCars::KESTROW, eStat::BLASTER));
        // Asked once a turn, so three turns give the three reports counted at the end. The owned
        // hero is asked for several times a turn and still gives one.
        EXPECT_TRUE(heroes->GetCarData(eCars::WENNA).Name.empty());
    }
    const auto reports = [&](std::string_view hero) {
        return std::ranges::count_if(LoggedErrors(), [&](const std::string& line) {
            // The space after the name makes the match cover the whole name. Both messages begin
            // this way, so one counter serves for both heroes.
            return line.find(fmt::format("Car {} ", hero)) != std::string::npos;
        });
    };
    EXPECT_EQ(reports("KESTROW"), 1);
    EXPECT_EQ(reports("WENNA"), 3);
}

// A bar shows the upgrades of the present evolution: all of them once it is full, one after an evolution.
TEST_F(Economy, AStatBarFillsWithinItsEvolutionAndRefusesWhileTheCarouselMoves) {
    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    heroes->UnlockCar(eCars::ZARVO, false);
    const auto bar = Instantiate(Resources::Load<StatBarHandler>("Prefabs/CharacterSelect/StatBar"));
    Step();
    // Counts the notches of the five that show anything other than the empty slot sprite; the
    // comparison adds 1 or 0.
    const auto openNotches = [&] {
        int open = 0;
        for (int notch = 1; notch <= 5; ++notch) {
            const auto sprite =
                bar->GetTransform()->Find(fmt::format("Notches/Notch{}", notch))->GetComponent<TavixSprite>();
            open += sprite->CurrentSprite() != "Single_Slot";
        }
        return open;
    };
    const auto isMaxed = [&] { return bar->GetTransform()->Find("Maxed")->GetGameObject()->IsActiveSelf(); };

    // Level 4 is the fifth of the first evolution, so the bar shows 4 + 1 = 5 notches and is full.
    // Level 5 is the first of the next one, and the bar goes back to a single notch.
    SaveLevel(eCars::ZARVO, eStat::BLASTER, 4);
    bar->SetCharacter(eCars::ZARVO);
    EXPECT_EQ(openNotches(), 5);
    EXPECT_TRUE(isMaxed());
    SaveLevel(eCars::ZARVO, eStat::BLASTER, 5);
    // The save was written directly, so the bar is given its hero again to read the new level.
    bar->SetCharacter(eCars::ZARVO);
    EXPECT_EQ(openNotches(), 1);
    EXPECT_FALSE(isMaxed());

    int bought = 0;
    bar->OnUpgradePurchased.Add(bar, [&] { ++bought; });
    // Exactly the price of the next upgrade, so an empty balance afterwards proves that the full
    // price was taken and no more.
    PlayerFunds::SetAmount<SoftCurrency>(heroes->NextUpgradePrice(eCars::ZARVO, eStat::BLASTER));
    bar->GetComponentInChildren<UIButton>()->ButtonFiredResponse();
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(PlayerFunds::GetAmount<SoftCurrency>(), 0);
    // The second notch opens without another SetCharacter: the purchase makes the bar redraw
    // itself.
    EXPECT_EQ(openNotches(), 2);
    bar->SetIsUpgradeEnabled(false);
    // More than enough to pay, so the press that follows can be refused only because upgrades are
    // switched off.
    PlayerFunds::SetAmount<SoftCurrency>(1'000'000);
    bar->GetComponentInChildren<UIButton>()->ButtonFiredResponse();
    EXPECT_EQ(bought, 1);
}

TEST_F(Economy, TheFreeCrateDrawAvoidsRepeatsAndMissingLevels) {
    // One table for each level: the first gives both crates a weight of 100, and the second is
    // empty.
    const std::vector<CrateConfig::CrateTable> tables{{{100, VisualType::NORMAL}, {100, VisualType::LUCKY}}, {}};
    // Level 9 lies past the end, and the last table has nothing to draw, so the first one is used.
    // It comes back unchanged, although the crate before was a NORMAL one.
    EXPECT_EQ(FreeCratePromptPopupView::GetDrawTable(tables, 9, VisualType::NORMAL), tables[0]);
    // Level -1 also ends at the first table. The crate before was LUCKY, so its weight is halved
    // from 100 to 50 and it becomes less likely without being ruled out.
    const CrateConfig::CrateTable afterLucky = FreeCratePromptPopupView::GetDrawTable(tables, -1, VisualType::LUCKY);
    EXPECT_EQ(afterLucky[0].Weight, 100);
    EXPECT_EQ(afterLucky[1].Weight, 50);
    // With no tables at all the result is empty, so a caller has to be ready for a draw without
    // entries.
    EXPECT_TRUE(FreeCratePromptPopupView::GetDrawTable({}, 0, VisualType::NORMAL).empty());
}

// A hero whose car collider is of another shape must not leave the old one on the player.
TEST_F(Economy, AColliderOfAnotherShapeIsGivenBack) {
    // The pool is listed with the service locator and set up before the first load, because the
    // colliders are taken from it and given back to it.
    const auto pools = Make<RoadObjectPool>(R"(
InGameServiceLocator: {m_Services: [./Pools:RoadObjectPool]}
children:
  Pools: {extends: Prefabs/Run/Pools})");
    pools->Init();
    // Inherits everything from the common hero except the car collider, which becomes a circle.
    // The robot collider keeps its shape, so only one of the two has to be exchanged.
    AddContent("Tests/RoundHero", R"(
extends: Characters/Common
m_CarColliderData: {type: Circle, tag: Player, layer: 8, data: [[0, 0], [0, 0], [1.5, 0]]})");
    const auto player = Make<Transform>("{}");

    const auto boxy = Resources::Load<CharacterData>("Characters/Common");
    const CharacterData::Colliders first = boxy->LoadColliders(player, {});
    const Ref<Collider2D> box = first.at(CharacterData::CAR_COLLIDER_KEY);
    // Given the colliders that it already made, the same hero hands back the same ones, so loading
    // again takes nothing more from the pool.
    EXPECT_EQ(boxy->LoadColliders(player, first), first);

    const CharacterData::Colliders second =
        Resources::Load<CharacterData>("Tests/RoundHero")->LoadColliders(player, first);
    EXPECT_NE(second.at(CharacterData::CAR_COLLIDER_KEY), box);
    // A collider whose shape still fits is carried over to the next hero as the same object.
    EXPECT_EQ(second.at(CharacterData::ROBOT_COLLIDER_KEY), first.at(CharacterData::ROBOT_COLLIDER_KEY));
    // Checked before the pool is asked, since the request below takes the box out again.
    EXPECT_FALSE(box->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pools->GetBoxCollider2D(), box);  // back in the pool
}

// The shipped order is by rising price: the header first, then the rows by their cheapest offer, each row's offers
// trading places so that the cheaper is on the left.
TEST_F(Economy, TheStoreListsItsHeaderThenItsRowsCheapestFirst) {
    // The items are listed against the expected order, with the dear row first and the header in
    // the middle, and in each row the dearer pack stands on the left, at -178.
    const auto store = Make<StoreScrollData>(R"(
StoreScrollData: {m_SoftCurrencyItems: [./Dear, ./SECTION_SOFT_CURRENCY, ./Cheap]}
children:
  SECTION_SOFT_CURRENCY: {ScrollDataItem: {m_ItemId: SECTION_SOFT_CURRENCY}}
  Dear:
    StackingScrollDataItem: {m_ItemId: Dear, m_SubItems: [./CoinPack6, ./CoinPack3]}
    children:
      CoinPack6: {extends: Prefabs/Store/CoinPack, position: [-178, 0]}
      CoinPack3: {extends: Prefabs/Store/CoinPack, position: [178, 0]}
  Cheap:
    StackingScrollDataItem: {m_ItemId: Cheap, m_SubItems: [./CoinPack2, ./CoinPack1]}
    children:
      CoinPack2: {extends: Prefabs/Store/CoinPack, position: [-178, 0]}
      CoinPack1: {extends: Prefabs/Store/CoinPack, position: [178, 0]})");
    std::string order;
    for (const ScrollData::Item& item : store->ComponentList()) order += item->ItemId() + " ";
    // Each id is followed by a space, the last one too.
    EXPECT_EQ(order, "SECTION_SOFT_CURRENCY Cheap Dear ");
    // The offers trade their places and not their names, so each cheaper pack now stands where the
    // dearer one was.
    for (const char* cheaper : {"Dear/CoinPack3", "Cheap/CoinPack1"})
        EXPECT_EQ(store->GetTransform()->Find(cheaper)->LocalPosition().x, -178.0f) << cheaper;

    // The header goes with the last offer of its section, however many went before it.
    store->RemoveComponent(store->GetScrollDataItemItemByItemId("Dear"));
    EXPECT_EQ(store->Count(), 2);
    store->RemoveComponent(store->GetScrollDataItemItemByItemId("Cheap"));
    // Removing the last row takes two items away at once, the row and its header.
    EXPECT_EQ(store->Count(), 0);
}

}  // namespace

// A boss or a tier without a profile would leave its crate in the grey it is drawn in.
TEST_F(Economy, EveryBossAndEveryEventTierHasItsCrateColours) {
    // Three fixed crate looks, and the boss prefix with no boss behind it; the profiles for each
    // boss and each tier are added from the configs below.
    std::vector<std::string> profiles = {"Normal_Visual", "Small_Visual", "Lucky_Visual", "Drosk_Visual_"};
    for (const auto& [boss, info] : ConfigLoader::Instance()->GetBossConfig()->Bosses)
        profiles.push_back("Drosk_Visual_" + boss);
    const auto events = Create<TavixStudios::Velkar::WorldWideEvents::EventConfig>();
    events->Load();
    size_t tiers = 0;
    // Tiers are numbered from 1 across the events, so the event with the most tiers sets how many
    // profiles there must be.
    for (const auto& [id, event] : events->EventDatas()) tiers = std::max(tiers, event.Tiers.size());
    // If no event had a tier, the loop below would add nothing and the tier profiles would go
    // unchecked.
    ASSERT_GT(tiers, 0u);
    for (size_t tier = 1; tier <= tiers; ++tier) profiles.push_back(fmt::format("Event_Tier_{}", tier));

    for (const std::string& profile : profiles) {
        // A new crate for each profile. On a shared one, a profile that sets nothing would pass
        // with the ramp names of the profile before it.
        const auto ramps = Make<MultiColorRampInitilizer>(
            "{extends: Prefabs/Crates/CrateRamps, children: {Crate: {extends: Prefabs/Crates/VillainCrate}}}");
        ramps->SetProfile(profile, true);
        const auto find = [&](const std::string& path) {
            return ramps->GetTransform()->Find("Crate/Box/" + path)->GetComponent<MultiColorRamp>()->RampName();
        };
        // An empty name and No Color Ramp both mean that a part keeps its grey, so neither will do
        // for the body or its trim. The emblem is the opposite case and must stay without a ramp.
        EXPECT_THAT(find("Body"), testing::Not(testing::AnyOf("", "No Color Ramp"))) << profile;
        EXPECT_THAT(find("Body/BodyTrim"), testing::Not(testing::AnyOf("", "No Color Ramp"))) << profile;
        EXPECT_EQ(find("Lid/Emblem"), "No Color Ramp") << profile;
    }
}

namespace {

class Store : public EngineTest {
protected:
    // Fixes the screen at 768 by 1024 for each test of this fixture, before its body loads a
    // scene.
    Store() : EngineTest(ScreenOf(768, 1024)) {}
};

// A store shown without the flow sets itself up at once. Each offer knows its row, and a scroll to an offer of the
// last row goes to that row.
TEST_F(Store, SetsItselfUpWithoutAFlowAndScrollsToItsLastRow) {
    SceneManager::LoadSceneNow("Menus/Store");
    ASSERT_TRUE(FlowManager::IsInstanceNull());
    // One frame is all that the store gets to set itself up; its list must have its data right
    // after it.
    Step();
    const Ref<CustomStoreView> store = FindObjectOfType<CustomStoreView>();
    ASSERT_TRUE(store);
    const Ref<ScrollItemController> list = store->GetComponentInChildren<ScrollItemController>();
    ASSERT_TRUE(list->GetScrollData());
    // Kept from before the scroll, as the check below asks only that the list has moved down from
    // here, not for a certain row.
    const int top = list->CurrentDataItemIndex();

    store->ScrollToPack("CoinPack6", true);
    RunFor(2);
    EXPECT_GT(list->CurrentDataItemIndex(), top);

    // Finds the buy button of a pack by the offer's object name, looking through inactive offers
    // as well, since a row out of view may be switched off. A name that is not found gives an
    // empty Ref, which the callers below do not expect.
    const auto buyOf = [&](std::string_view pack) {
        for (const Ref<HardCurrencyStoreButton>& offer :
             store->GetComponentsInChildren<HardCurrencyStoreButton>(Search::IncludeInactive)) {
            if (offer->Name() == pack)
                return offer->GetTransform()->Find("Buy")->GetGameObject()->GetComponent<UIButton>();
        }
        return Ref<UIButton>();
    };
    PlayerFunds::SetAmount<HardCurrency>(100);
    buyOf("CoinPack5")->ButtonFiredResponse.Raise();
    // The pack costs all of the 100 gems set above.
    EXPECT_EQ(PlayerFunds::GetAmount<HardCurrency>(), 0);
    // The purchase blocks the button of CoinPack6 for a moment and leaves that of CoinPack4 alone.
    // The balance is 0 for both, so it is not a lack of gems that switches a button off, and 1.5
    // seconds later CoinPack6 can be pressed again.
    EXPECT_FALSE(buyOf("CoinPack6")->IsEnabled());
    EXPECT_TRUE(buyOf("CoinPack4")->IsEnabled());
    RunFor(1.5f);
    EXPECT_TRUE(buyOf("CoinPack6")->IsEnabled());
}

}  // namespace
