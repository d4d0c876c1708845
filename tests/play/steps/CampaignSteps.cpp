// The whole game, run after run, as a player goes through it: play, collect, spend, and play again.
#include <cstdio>

#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/powerups/BoostTab.h"
#include "game/meta/progression/fuel/FuelConfiguration.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/run/score/ScoreController.h"
#include "persistence/save/SaveManager.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace Play;

namespace {

constexpr float kLongestRun = 1800.0f;     // seconds of play
constexpr float kLongestBetween = 120.0f;  // seconds from a run's end back to hero select
constexpr double kFirstUptime = 1000.0;    // where the virtual clock starts
constexpr std::string_view kPromotionClose = "TavixNetworkHubMoreTavix(Clone)/Canvas/Close";

/// One run of the campaign, as the summary lists it.
struct Outcome {
    std::string boss;
    bool isMet = false;
    bool isDefeated = false;
    int score = 0;
    int coins = 0;
    int gems = 0;
    int fuel = 0;
    double seconds = 0.0;
};

struct Campaign {
    std::vector<Outcome> runs;
    double waited = 0.0;  // seconds the game lay aside for fuel
};

Campaign& TheCampaign() {
    static Campaign campaign;
    return campaign;
}

std::string TopView() {
    return FlowManager::IsInstanceNull() ? "" : FlowManager::Instance()->CurrentViewKey();
}

bool IsAt(std::string_view view) {
    return TopView() == view && !FlowManager::Instance()->IsBusy();
}

/// Another step, as if the script had it on this line.
void Perform(Driver& driver, const Line& line, std::string step, std::vector<std::string> arguments = {}) {
    driver.Perform(Line{line.place, std::move(step), std::move(arguments)});
}

void Tap(Driver& driver, const Line& line, const std::string& name) {
    Perform(driver, line, "tap", {name});
}

bool IsThere(std::string_view name) {
    return !FindObjects(name).empty();
}

void AwaitHeroSelect(Driver& driver, const Line& line) {
    Perform(driver, line, "wait-view", {"CHARACTER_SELECT", "30"});
}

/// Lays the game aside until the tank holds enough for a run.
void Refuel(Driver& driver, const Line& line) {
    const auto& fuel = TavixStudios::Velkar::Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig;
    const int missing = fuel.CostPerRun - PlayerFunds::GetAmount(eCurrencies::FUEL);
    if (missing <= 0) return;
    const double seconds = static_cast<double>(missing) * fuel.RefillIntervalInMinutes * 60.0 + 1.0;
    Perform(driver, line, "background", {std::to_string(seconds)});
    TheCampaign().waited += seconds;
    if (!driver.RunUntil([&] { return PlayerFunds::GetAmount(eCurrencies::FUEL) >= fuel.CostPerRun; }, 5.0f))
        throw StepFailed("the tank did not refill while the game lay aside");
}

/// The evolution that a hero has, or would start at once bought.
int Evolution(eCars car) {
    const auto heroes = PlayerCarsDataManager::Instance();
    return heroes->HasUnlockedCharacter(car) ? heroes->CurrentEvolutionLevel(car)
                                             : heroes->GetCarData(car).StartLevel - 1;
}

/// The hero of one's own with the highest evolution, and of those the most upgraded.
eCars StrongestHero() {
    const auto heroes = PlayerCarsDataManager::Instance();
    std::vector<eCars> owned = heroes->GetAllUnlockedCars();
    return *std::ranges::max_element(owned, {}, [&](eCars car) {
        return std::pair{heroes->CurrentEvolutionLevel(car), heroes->StatLevelSum(car)};
    });
}

/// Turns the carousel until that hero is in view.
void TurnTo(Driver& driver, const Line& line, eCars car) {
    const auto heroes = PlayerCarsDataManager::Instance();
    const int count = static_cast<int>(EnumValues<eCars>().size());
    for (int turn = 0; heroes->PreviouslySelectedCharacter() != car; ++turn) {
        if (turn == 2 * count) throw StepFailed(fmt::format("the carousel never showed {}", EnumName(car)));
        // Those after the one in view lie ahead; past the last it turns the other way.
        const bool isAhead = turn < count && car > heroes->PreviouslySelectedCharacter();
        Tap(driver, line, isAhead ? "Content/Next" : "Content/Previous");
        driver.RunFor(0.6f);
    }
}

/// Buys the hero in view; the balance has been checked.
void BuyHeroInView(Driver& driver, const Line& line) {
    const auto heroes = PlayerCarsDataManager::Instance();
    const eCars car = heroes->PreviouslySelectedCharacter();
    Tap(driver, line, "Locked//Buy");
    if (!driver.RunUntil([&] { return heroes->HasUnlockedCharacter(car); }, 5.0f))
        throw StepFailed(fmt::format("{} was not bought", EnumName(car)));
    driver.RunFor(5.0f);
    AwaitHeroSelect(driver, line);
}

bool CanPay(eCars car) {
    const CharacterPrice price = CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(car);
    return !price.Currency || PlayerFunds::GetAmount(*price.Currency) >= price.Amount;
}

/// A hero on offer is shown, and bought when it starts above the strongest of one's own and the balance pays for it;
/// else the carousel goes back to that one.
void AnswerHeroOffer(Driver& driver, const Line& line) {
    const auto heroes = PlayerCarsDataManager::Instance();
    const eCars strongest = StrongestHero();
    Tap(driver, line, "Frame/Accept");
    AwaitHeroSelect(driver, line);
    driver.RunFor(2.0f);
    const eCars car = heroes->PreviouslySelectedCharacter();
    if (heroes->HasUnlockedCharacter(car)) return;
    // The tutorial's second hero is bought whatever it brings.
    const bool isTutorial = heroes->NumberOfCharactersUnlocked() == 1;
    if (CanPay(car) && (isTutorial || Evolution(car) > Evolution(strongest))) return BuyHeroInView(driver, line);
    TurnTo(driver, line, strongest);
}

/// From a run's end back to hero select, tapping through what comes on the way as a player would.
void ReturnToHeroSelect(Driver& driver, const Line& line) {
    const double start = driver.Clock().Uptime();
    while (driver.Clock().Uptime() - start < kLongestBetween) {
        if (!driver.RunUntil([] { return !TopView().empty() && !FlowManager::Instance()->IsBusy(); }, 30.0f))
            throw StepFailed(fmt::format("the flow stays busy on '{}'", TopView()));
        const std::string view = TopView();
        if (IsThere(kPromotionClose)) {
            // Its close button waits a few seconds.
            driver.RunFor(3.5f);
            Tap(driver, line, std::string(kPromotionClose));
            driver.RunFor(1.0f);
        } else if (view == "CHARACTER_SELECT") {
            // A popup may still be on its way.
            driver.RunFor(3.0f);
            if (IsAt("CHARACTER_SELECT")) return;
        } else if (view == "GAME_OVER_CONTINUE") {
            Tap(driver, line, "Timer/Skip");
            driver.RunUntil([&] { return TopView() != view; }, 5.0f);
        } else if (view == "FREE_CRATE") {
            if (IsThere("CrateReward/Tap")) Tap(driver, line, "CrateReward/Tap");
            driver.RunFor(0.5f);
        } else if (view == "BOSS_LEADERBOARD") {
            // Gravok may have a word to say first.
            constexpr std::string_view kSkip = "GravokDialoguePanel(Clone)/Skip";
            if (driver.RunUntil([&] { return IsThere(kSkip); }, 8.0f)) {
                driver.RunFor(3.0f);
                Tap(driver, line, std::string(kSkip));
                driver.RunFor(1.0f);
            }
            Tap(driver, line, "HeroesTab");
        } else if (view == "NARRATIVE_POPUP") {
            Tap(driver, line, "StoryPopup/Continue");
            driver.RunUntil([&] { return TopView() != view; }, 5.0f);
        } else if (view == "FREE_HARD_CURRENCY_POPUP") {
            Tap(driver, line, "Frame/Collect");
            driver.RunUntil([&] { return TopView() != view; }, 5.0f);
        } else if (view == "UPSELL_CHARACTER_POPUP") {
            AnswerHeroOffer(driver, line);
        } else if (view == "EVENT_END_POPUP") {
            Perform(driver, line, "back");
        } else if (view == "GAME_OVER" || view == "GAME_SCENE") {
            driver.RunFor(0.5f);
        } else {
            throw StepFailed(fmt::format("a run ended on '{}', which the campaign does not know", view));
        }
    }
    throw StepFailed(fmt::format("the way back from the run ended on '{}'", TopView()));
}

/// The locked hero that starts at the highest evolution above the strongest of one's own, when it can be paid.
std::optional<eCars> StrongerHero() {
    const int evolution = Evolution(StrongestHero());
    std::optional<eCars> best;
    for (const eCars car : EnumValues<eCars>()) {
        if (PlayerCarsDataManager::Instance()->HasUnlockedCharacter(car) || !CanPay(car)) continue;
        if (Evolution(car) > evolution && (!best || Evolution(car) > Evolution(*best))) best = car;
    }
    return best;
}

/// Turns the carousel to that hero and buys it.
void BuyStrongerHero(Driver& driver, const Line& line) {
    const std::optional<eCars> car = StrongerHero();
    if (!car) return;
    TurnTo(driver, line, *car);
    BuyHeroInView(driver, line);
}

/// On the power-up screen, the least upgraded of those that coins can pay for, one after another.
void BuyPowerUps(Driver& driver, const Line& line) {
    Tap(driver, line, "BoostsTab");
    Perform(driver, line, "wait-view", {"BOOSTS"});
    driver.RunFor(0.6f);
    const auto boosts = BoostDataManager::Instance();
    for (int purchase = 0; purchase < 20; ++purchase) {
        Ref<BoostTab> cheapest;
        for (const Ref<BoostTab>& tab : FindObjectsOfType<BoostTab>()) {
            const auto cost = boosts->GetPickupUpgradeCost(tab->Type());
            if (cost.CurencyType != eCurrencies::SOFT_CURRENCY || cost.Cost < 0 ||
                cost.Cost > PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY))
                continue;
            if (!cheapest || boosts->PickupLevel(tab->Type()) < boosts->PickupLevel(cheapest->Type())) cheapest = tab;
        }
        if (!cheapest) break;
        const ePickup type = cheapest->Type();
        const int level = boosts->PickupLevel(type);
        Tap(driver, line, cheapest->GetGameObject()->Name() + "/BuyWithCoins");
        if (!driver.RunUntil([&] { return boosts->PickupLevel(type) > level; }, 5.0f))
            throw StepFailed(fmt::format("{} was not upgraded", EnumName(type)));
        driver.RunFor(1.5f);
    }
    Tap(driver, line, "HeroesTab");
    AwaitHeroSelect(driver, line);
}

}  // namespace

// repeat MAX STEP ARGUMENTS...: plays the lines up to `end` until that step holds, asked before each pass; fails when
// it still does not after MAX passes.
PLAY_STEP("repeat") {
    const int most = static_cast<int>(line.Number(0));
    const Line until{line.place, line.Text(1), {line.arguments.begin() + 2, line.arguments.end()}};
    for (int pass = 0;; ++pass) {
        try {
            driver.Perform(until);
            return;
        } catch (const StepFailed& failure) {
            if (pass == most) throw StepFailed(fmt::format("after {} passes, {}", most, failure.what()));
        }
        for (const Line& each : line.block) {
            try {
                driver.Perform(each);
            } catch (const StepFailed& failure) {
                throw StepFailed(
                    fmt::format("in pass {}, {}: {}: {}", pass + 1, each.place, each.step, failure.what()));
            }
        }
    }
}

// campaign-run [MOST]: from hero select, one run played by the autopilot to its end, and back to hero select through
// what follows; a tank too empty for the run is left to refill first. Prints a line of what the run brought. Fails when
// the boss ahead has already had MOST runs.
PLAY_STEP("campaign-run") {
    AwaitHeroSelect(driver, line);
    Refuel(driver, line);
    const auto boss = BossDataManager::Instance()->GetActiveBoss();
    const std::vector<Outcome>& runs = TheCampaign().runs;
    const auto tries =
        std::ranges::count_if(runs, [&](const Outcome& run) { return boss && run.boss == boss->BossName(); });
    if (line.Count() > 0 && tries >= line.Number(0)) {
        throw StepFailed(fmt::format("{} has not been beaten in {} runs", boss->BossName(), tries));
    }
    const int defeatedBefore = SaveManager::Instance()->Load(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, -1);
    const int coins = PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY);
    const int gems = PlayerFunds::GetAmount(eCurrencies::HARD_CURRENCY);
    const int fuel = PlayerFunds::GetAmount(eCurrencies::FUEL);
    const double start = driver.Clock().Uptime();

    Tap(driver, line, "PlayGroup/Play");
    Outcome outcome;
    outcome.boss = boss ? boss->BossName() : "-";
    Perform(driver, line, "wait-view", {"GAME_SCENE", "30"});
    for (;;) {
        Perform(driver, line, "autopilot-until", {"run-over", std::to_string(kLongestRun)});
        if (const auto score = InGameServiceLocator::Find<ScoreController>()) outcome.score = score->Score();
        // The one free call for backup is taken; those that cost gems are not.
        if (!IsAt("GAME_OVER_CONTINUE") || SaveManager::Instance()->FTUXHasUsedFreeContinue()) break;
        driver.RunFor(1.5f);
        Tap(driver, line, "First/Select");
        if (!driver.RunUntil([] { return IsAt("GAME_SCENE"); }, 10.0f)) break;
    }
    outcome.isMet = boss && outcome.score >= boss->Points();
    ReturnToHeroSelect(driver, line);

    outcome.isDefeated =
        SaveManager::Instance()->Load(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, -1) > defeatedBefore;
    outcome.coins = PlayerFunds::GetAmount(eCurrencies::SOFT_CURRENCY) - coins;
    outcome.gems = PlayerFunds::GetAmount(eCurrencies::HARD_CURRENCY) - gems;
    outcome.fuel = PlayerFunds::GetAmount(eCurrencies::FUEL) - fuel;
    outcome.seconds = driver.Clock().Uptime() - start;
    TheCampaign().runs.push_back(outcome);
    const auto heroes = PlayerCarsDataManager::Instance();
    const eCars hero = heroes->PreviouslySelectedCharacter();
    std::printf("run %3zu  %-8s %-8s  score %6d  coins %+6d  gems %+4d  fuel %+2d  %4.0f s  by %s %d/%d\n",
                TheCampaign().runs.size(), outcome.boss.c_str(),
                outcome.isDefeated ? "defeated" : (outcome.isMet ? "met" : "not met"), outcome.score, outcome.coins,
                outcome.gems, outcome.fuel, outcome.seconds, std::string(EnumName(hero)).c_str(),
                heroes->StatLevel(hero, eStat::BLASTER), heroes->StatLevel(hero, eStat::HEALTH));
    std::fflush(stdout);
}

// spend: on hero select, as a player spends: evolves the hero in view when it can, else upgrades its cheaper stat,
// while the balance allows; buys the next hero when it starts above this one's evolution and can be paid; and puts
// the coins that are left, once the hero waits for gems, into the power-ups.
PLAY_STEP("spend") {
    AwaitHeroSelect(driver, line);
    const auto heroes = PlayerCarsDataManager::Instance();
    BuyStrongerHero(driver, line);
    TurnTo(driver, line, StrongestHero());
    for (int purchase = 0; purchase < 100; ++purchase) {
        const eCars hero = heroes->PreviouslySelectedCharacter();
        const int gems = PlayerFunds::GetAmount(eCurrencies::HARD_CURRENCY);
        if (heroes->CanEvolve(hero)) {
            if (heroes->NextEvolvePrice(hero) > gems) break;
            const int level = heroes->CurrentEvolutionLevel(hero);
            Tap(driver, line, "OpenEvolve");
            Tap(driver, line, "Frame/Evolve");
            if (!driver.RunUntil([&] { return heroes->CurrentEvolutionLevel(hero) > level; }, 10.0f))
                throw StepFailed("the hero did not evolve");
            driver.RunFor(6.0f);
            AwaitHeroSelect(driver, line);
            continue;
        }
        std::optional<eStat> cheaper;
        for (const eStat stat : {eStat::BLASTER, eStat::HEALTH}) {
            if (heroes->CanUpgradeStat(hero, stat) &&
                (!cheaper || heroes->NextUpgradePrice(hero, stat) < heroes->NextUpgradePrice(hero, *cheaper)))
                cheaper = stat;
        }
        if (!cheaper) break;
        const int level = heroes->StatLevel(hero, *cheaper);
        Tap(driver, line, *cheaper == eStat::BLASTER ? "Blaster/Upgrade" : "Armour/Upgrade");
        if (!driver.RunUntil([&] { return heroes->StatLevel(hero, *cheaper) > level; }, 5.0f))
            throw StepFailed(fmt::format("{} was not upgraded", EnumName(*cheaper)));
    }
    const eCars hero = heroes->PreviouslySelectedCharacter();
    if (heroes->HasMaxedCharacter(hero) || heroes->CanEvolve(hero)) BuyPowerUps(driver, line);
}

// campaign-summary: the runs it took for each boss, and the time played.
PLAY_STEP("campaign-summary") {
    const Campaign& campaign = TheCampaign();
    std::printf("\nboss      runs  of them met  game time\n");
    double played = 0.0;
    size_t first = 0;
    for (size_t i = 0; i < campaign.runs.size(); ++i) {
        played += campaign.runs[i].seconds;
        if (!campaign.runs[i].isDefeated && i + 1 < campaign.runs.size()) continue;
        double seconds = 0.0;
        int met = 0;
        for (size_t j = first; j <= i; ++j) {
            seconds += campaign.runs[j].seconds;
            met += campaign.runs[j].isMet;
        }
        std::printf("%-8s  %4zu  %11d  %6.1f min%s\n", campaign.runs[i].boss.c_str(), i + 1 - first, met,
                    seconds / 60.0, campaign.runs[i].isDefeated ? "" : "  (not defeated)");
        first = i + 1;
    }
    const double total = driver.Clock().Uptime() - kFirstUptime - campaign.waited;
    std::printf("%zu runs: %.2f h in runs, %.2f h of play in all, %.1f h laid aside for fuel\n", campaign.runs.size(),
                played / 3600.0, total / 3600.0, campaign.waited / 3600.0);
    std::fflush(stdout);
}
