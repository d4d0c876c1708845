#include "game/meta/telemetry/UserPropertyTracking.h"

#include "engine/base/Format.h"
#include "engine/device/Application.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "persistence/save/SaveManager.h"
#include "telemetry/front/TavixTelemetry.h"

using namespace Engine;

namespace {

SaveManager& Saves() {
    return *SaveManager::Instance();
}

void Set(std::string_view key, const Value& value, std::string_view format = {}) {
    TavixTelemetry::SetUserProperty(key, ToText(value, format, Culture::Current()));
}

/// Sets the last property of a change, and sends them all once more.
void Push(std::string_view key, const Value& value, std::string_view format = {}) {
    Set(key, value, format);
    TavixTelemetry::UpdateUserProperties();
}

int Count(std::string_view key, bool push = true) {
    const int count = Saves().Load(key, 0) + 1;
    Saves().Save(key, count);
    push ? Push(key, count) : Set(key, count);
    return count;
}

/// `count` includes the new sample.
void UpdateAverage(std::string_view key, float sample, int count, std::string_view format = {}) {
    const float average =
        (Saves().Load(key, 0.0f) * static_cast<float>(count - 1) + sample) / static_cast<float>(count);
    Saves().Save(key, average);
    Push(key, average, format);
}

template <class Currency>
void CountSpendings(Ref<Tracked> owner, std::string_view key) {
    PlayerFunds::AddValueChanged<Currency>({owner, [key, previous = PlayerFunds::GetAmount<Currency>()](auto*) mutable {
                                                const int amount = PlayerFunds::GetAmount<Currency>();
                                                if (amount < std::exchange(previous, amount)) Count(key);
                                            }});
}

}  // namespace

void UserPropertyTracking::Initialize() {
    m_ApplicationStartTime = DateTime::Now();
    SetLaunchProperties();
    CountSpendings<SoftCurrency>(this, Properties::COUNT_SOFT_IAP);
    CountSpendings<HardCurrency>(this, Properties::COUNT_HARD_IAP);
    Application::Quitting().Add(this, [this] {
        if (!Saves().Load(Properties::UPSELL_SEEN, false))
            Saves().Save(Properties::TIMER_UPSELL_SEEN, AddTimeToFirstUpsell());
    });
}

void UserPropertyTracking::SetLaunchProperties() {
    Set(Properties::COUNT_SOFT_CURRENCY, PlayerFunds::GetAmount<SoftCurrency>());
    Set(Properties::COUNT_HARD_CURRENCY, PlayerFunds::GetAmount<HardCurrency>());
    Set(Properties::COUNT_FUEL, PlayerFunds::GetAmount<Fuel>());
    const auto heroes = PlayerCarsDataManager::Instance();
    for (const eCars car : EnumValues<eCars>()) {
        if (!heroes->IsConfigured(car)) continue;
        Set(heroes->GetCarData(car).Name,
            heroes->HasUnlockedCharacter(car) ? heroes->CurrentEvolutionLevel(car) + 1 : 0);
    }
    // Once for the heroes' levels, and once for the launch as a whole.
    TavixTelemetry::UpdateUserProperties();
    TavixTelemetry::UpdateUserProperties();
}

float UserPropertyTracking::AddTimeToFirstUpsell() {
    const TimeSpan played = DateTime::Now() - m_ApplicationStartTime;
    return Saves().Load(Properties::TIMER_UPSELL_SEEN, 0.0f) + static_cast<float>(played.TotalSeconds());
}

void UserPropertyTracking::UpsellSeen() {
    if (Saves().Load(Properties::UPSELL_SEEN, false)) return;
    Saves().Save(Properties::UPSELL_SEEN, true);
    const TimeSpan time = TimeSpan::FromSeconds(AddTimeToFirstUpsell());
    Push(Properties::TIMER_UPSELL_SEEN, Format(TIMESTAMP_FORMAT, time.Hours(), time.Minutes(), time.Seconds()));
}

void UserPropertyTracking::CharacterEvolved(const std::string& characterName, int level) {
    Push(characterName, level);
}

void UserPropertyTracking::EventTierCompleted(const std::string& eventName, int tier) {
    Push(eventName, tier);
}

void UserPropertyTracking::AdWatcherStatusUpdated(const std::string& status) {
    const std::string current = Saves().Load(Properties::AD_CURRENT_GROUP, "");
    if (current.empty()) {
        Set(Properties::AD_INITIAL_GROUP, status);
    } else if (current != status) {
        Count(Properties::AD_TIMES_CHANGED_GROUP, false);
    }
    Saves().Save(Properties::AD_CURRENT_GROUP, std::string_view(status));
    Push(Properties::AD_CURRENT_GROUP, status);
}

void UserPropertyTracking::FuelDepleted() {
    const auto offers = TavixStudios::Velkar::UpsellController::Instance();
    offers->SetFuelEmptiedCount(offers->FuelEmptiedCount() + 1);
    // Compared as texts, so a date that another language wrote is simply another day.
    const std::string today = DateTime::Now().ToString("d", Culture::Current());
    if (Saves().Load(Properties::FUEL_EMPTY_TIMESTAMP, "") != today) {
        Saves().Save(Properties::FUEL_EMPTY_TIMESTAMP, std::string_view(today));
        Saves().Save(Properties::FUEL_EMPTY, 0);
    }
    Count(Properties::FUEL_EMPTY);
}

void UserPropertyTracking::UpgradeBoost(const std::string& boostName, int level) {
    Push(Format(Properties::BOOST_UPGRADED, boostName), level);
}

void UserPropertyTracking::RunStarted() {
    m_RunStartTime = m_FightStartTime = Time::GameTime();
}

void UserPropertyTracking::RunEnded(const std::string& bossName) {
    const int runs = Count(Format(Properties::BOSS_NUM_RUNS, bossName), false);
    UpdateAverage(Format(Properties::BOSS_RUN_AVG_LENGTH, bossName), Time::GameTime() - m_RunStartTime, runs);
}

void UserPropertyTracking::RewardGiven(const std::string& bossName, int softCurrencyCollected,
                                       int hardCurrencyCollected) {
    const int runs = std::max(Saves().Load(Format(Properties::BOSS_NUM_RUNS, bossName), 0), 1);
    UpdateAverage(Format(Properties::BOSS_AVERAGE_SOFT_CURRENCY, bossName), softCurrencyCollected, runs, "F1");
    UpdateAverage(Format(Properties::BOSS_AVERAGE_HARD_CURRENCY, bossName), hardCurrencyCollected, runs, "F1");
}

void UserPropertyTracking::BossFightStarted(const std::string& bossName, const std::string& characterName,
                                            int characterLevel) {
    m_FightStartTime = Time::GameTime();
    Push(bossName, Format(Properties::BOSS_FIGHT_CHARACTER_FORMAT, characterName, characterLevel + 1));
}

void UserPropertyTracking::BossFightEnded(const std::string& bossName) {
    const int fights = Count(Format(Properties::BOSS_NUM_FIGHTS, bossName), false);
    UpdateAverage(Format(Properties::BOSS_FIGHT_AVG_LENGTH, bossName), Time::GameTime() - m_FightStartTime, fights);
}

void UserPropertyTracking::BossDefeated(const std::string& bossName) {
    Push(Properties::BOSS_DEFEATED, bossName);
}

void UserPropertyTracking::OnPlayerDeath(const std::string& bossName) {
    Count(Format(Properties::BOSS_PLAYER_DEATHS, bossName));
}

void UserPropertyTracking::OnPlayerContinue(const std::string& bossName) {
    Count(Format(Properties::BOSS_PLAYER_CONTINUE, bossName));
}
