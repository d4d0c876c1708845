// Balances, their counters, and crates to open.
#include "engine/text/TextRenderer.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/counters/ManualCurrencyUpdater.h"
#include "game/meta/economy/crates/CrateConfig.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/CurrencyPickup.h"
#include "game/player/pickups/ObjectClusterPickup.h"
#include "play/driver/Driver.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;
using namespace Play;

PLAY_STEP("set-funds") {
    PlayerFunds::SetAmount(ParseEnum<eCurrencies>(line.Text(0)), static_cast<int>(line.Number(1)));
}

PLAY_STEP("expect-funds") {
    const auto currency = ParseEnum<eCurrencies>(line.Text(0));
    const auto shown = [&] {
        const Ref<CurrencyCounter> counter =
            PersistentObjectManager::Instance()->PersistentNavBarUI()->GetCounter(currency);
        return counter->GetTransform()->Find("Amount")->GetComponent<TextRenderer>()->Text();
    };
    const auto balance = [&] { return std::to_string(PlayerFunds::GetAmount(currency)); };
    if (driver.RunUntil([&] { return balance() == line.Text(1) && shown() == line.Text(1); }, 3.0f)) return;
    throw StepFailed(fmt::format("the balance is {}, and its counter shows {}", balance(), shown()));
}

// Each holds 2 fuel, 100 coins and 5 gems. A boss's also has a bonus of 30 coins and 1 gem, and a laser upgrade.
// A look may name an event tier, counted from 1: EVENT:3.
PLAY_STEP("give-crates") {
    std::vector<CrateConfig::sRewardInfo> rewards;
    std::vector<CrateConfig::VisualType> looks;
    std::vector<int> tiers;
    for (size_t i = 0; i < line.Count(); ++i) {
        const std::string& text = line.Text(i);
        const size_t colon = text.find(':');
        looks.push_back(ParseEnum<CrateConfig::VisualType>(text.substr(0, colon)));
        tiers.push_back(colon == std::string::npos ? 0 : std::stoi(text.substr(colon + 1)) - 1);
        rewards.push_back(
            looks.back() == CrateConfig::VisualType::DROSK
                ? CrateConfig::sRewardInfo{5, 100, 2, ePickup::LASER_PICKUP, CrateConfig::eCrateType::BOSS, 1, 30}
                : CrateConfig::sRewardInfo{5, 100, 2});
    }
    if (!FlowManager::Instance()->TriggerAction(
            "FREE_CRATE", {{"RewardInfo", rewards}, {"CrateVisual", looks}, {"CrateTier", tiers}})) {
        throw StepFailed("the flow refused the crates");
    }
}

PLAY_STEP("expect-run-stats") {
    const Ref<PlayerCar> hero = InGameServiceLocator::Find<PlayerCar>();
    const float health = hero->Health()->MaxHealth();
    const float damage = hero->CurrentCarStats().WeaponData.BlasterDPS;
    if (std::round(health) == line.Number(0) && std::round(damage) == line.Number(1)) return;
    throw StepFailed(fmt::format("the hero has {} health and does {} damage a second", health, damage));
}

namespace {

// What the run has counted so far, which the game-over screen pays out.
int RunFunds(eCurrencies currency) {
    const auto counted = FindObjectOfType<ManualCurrencyUpdater>();
    if (!counted) throw StepFailed("there is no run");
    return counted->GetAmount(currency);
}

std::map<eCurrencies, int> g_NotedRunFunds;

}  // namespace

// Right after a cluster has scattered its pickups: waits until the run has counted exactly what the scattered
// pickups show, in the seconds given (3 unless told), and no more; with "at-least", more may come in, as while a
// magnet also draws the road's coins.
PLAY_STEP("expect-scattered-paid") {
    const bool isAtLeast = line.Count() > 0 && line.Text(0) == "at-least";
    std::map<eCurrencies, int> shown;
    int scattered = 0;
    for (const Ref<FountainEffect>& fountain : FindObjectsOfType<FountainEffect>()) {
        if (const auto pickup = fountain->GetGameObject()->GetComponent<CurrencyPickup>()) {
            shown[pickup->Currency()] += pickup->GivenAmount();
            ++scattered;
        }
    }
    if (scattered == 0) throw StepFailed("no currency is being scattered");
    const auto isPaid = [&] {
        return std::ranges::all_of(
            shown, [](const auto& each) { return RunFunds(each.first) - g_NotedRunFunds[each.first] >= each.second; });
    };
    driver.RunUntil(isPaid, line.NumberOr(isAtLeast ? 1 : 0, 3.0f));
    for (const auto& [currency, amount] : shown) {
        const int gain = RunFunds(currency) - g_NotedRunFunds[currency];
        if (gain < amount || (!isAtLeast && gain != amount))
            throw StepFailed(fmt::format("{} pickups showed {} {}, and the run counted {}", scattered, amount,
                                         EnumName(currency), gain));
    }
}

PLAY_STEP("note-run-funds") {
    for (const eCurrencies currency : EnumValues<eCurrencies>()) g_NotedRunFunds[currency] = RunFunds(currency);
}

// Waits up to the seconds given (1 unless told) for the run to have counted at least so much more since the note;
// with "exactly", also that no more has come in by then.
PLAY_STEP("expect-run-funds-gain") {
    const auto currency = ParseEnum<eCurrencies>(line.Text(0));
    const int wanted = static_cast<int>(line.Number(1));
    const bool isExact = line.Count() > 2 && line.Text(2) == "exactly";
    const auto gain = [&] { return RunFunds(currency) - g_NotedRunFunds[currency]; };
    driver.RunUntil([&] { return gain() >= wanted; }, line.NumberOr(isExact ? 3 : 2, 1.0f));
    if (gain() < wanted || (isExact && gain() != wanted)) {
        throw StepFailed(fmt::format("the run counted {} more", gain()));
    }
}
