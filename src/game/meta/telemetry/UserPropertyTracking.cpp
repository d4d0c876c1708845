/*
 * Follows the player's spending, runs, fights, fuel and offers, and publishes the results as user
 * properties. Initialize restores the saved counters, publishes the launch values and then
 * subscribes to balance changes and quitting. After that, game code reports events; most handlers
 * update a saved figure and finish with Push, which sets the property and sends the whole set. Run
 * and fight averages are kept as a saved mean and a saved count, so no history of single runs is
 * needed.
 */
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

// Only sets the property; a caller that changes several can set them all and send once at the end.
// The text follows the player's culture, so the decimal separator can differ between players.
void Set(std::string_view key, const Value& value, std::string_view format = {}) {
    TavixTelemetry::SetUserProperty(key, ToText(value, format, Culture::Current()));
}

/// Sets the last property of a change, and sends them all once more.
void Push(std::string_view key, const Value& value, std::string_view format = {}) {
    Set(key, value, format);
    TavixTelemetry::UpdateUserProperties();
}

/// Adds one to a saved count, and gives the new count.
int Count(std::string_view key) {
    // A missing key loads as 0, so the first call saves and returns 1.
    const int count = Saves().Load(key, 0) + 1;
    Saves().Save(key, count);
    return count;
}

}  // namespace

// Saved counters must be loaded before the handlers are attached, or the first change would count
// up from 0 and overwrite the saved total.
void UserPropertyTracking::Initialize() {
    LoadUserProperties();
    SetLaunchProperties();
    // The balance is read before subscribing, so the first change is compared with the real amount
    // and not with 0.
    m_PreviousSoftCurrencyFunds = static_cast<float>(PlayerFunds::GetAmount<SoftCurrency>());
    PlayerFunds::AddValueChanged<SoftCurrency>({this, &UserPropertyTracking::OnSoftCurrencyChanged});
    m_PreviousHardCurrencyFunds = static_cast<float>(PlayerFunds::GetAmount<HardCurrency>());
    PlayerFunds::AddValueChanged<HardCurrency>({this, &UserPropertyTracking::OnHardCurrencyChanged});
    Application::Quitting().Add(this, &UserPropertyTracking::OnApplicationQuit);
}

// Each member is its own default, so a key that was never saved leaves the initial value from the
// header in place.
void UserPropertyTracking::LoadUserProperties() {
    m_SoftPurchaseCount = Saves().Load(Properties::COUNT_SOFT_IAP, m_SoftPurchaseCount);
    m_HardPurchaseCount = Saves().Load(Properties::COUNT_HARD_IAP, m_HardPurchaseCount);
    m_HasSeenUpsell = Saves().Load(Properties::UPSELL_SEEN, m_HasSeenUpsell);
    m_TimeToFirstUpsell = Saves().Load(Properties::TIMER_UPSELL_SEEN, m_TimeToFirstUpsell);
    m_CurrentAdWatchStatus = Saves().Load(Properties::AD_CURRENT_GROUP, m_CurrentAdWatchStatus);
    m_NumberOfAdWatchStatusSwitches = Saves().Load(Properties::AD_TIMES_CHANGED_GROUP, m_NumberOfAdWatchStatusSwitches);
    m_NumberFuelDepleted = Saves().Load(Properties::FUEL_EMPTY, m_NumberFuelDepleted);
    // A date that does not read in the player's language (another language wrote it, or it is damaged) is left at
    // the earliest date, so the next run-out starts a new day's count.
    const std::string saved =
        Saves().Load(Properties::FUEL_EMPTY_TIMESTAMP, m_LastFuelDepletionTimestamp.ToString("d", Culture::Current()));
    if (const auto timestamp = DateTime::TryParse(saved, Culture::Current())) m_LastFuelDepletionTimestamp = *timestamp;
}

void UserPropertyTracking::SetLaunchProperties() {
    m_ApplicationStartTime = DateTime::Now();
    Set(Properties::COUNT_SOFT_CURRENCY, PlayerFunds::GetAmount<SoftCurrency>());
    Set(Properties::COUNT_HARD_CURRENCY, PlayerFunds::GetAmount<HardCurrency>());
    Set(Properties::COUNT_FUEL, PlayerFunds::GetAmount<Fuel>());
    SetCharacterLevelProperties();
    TavixTelemetry::UpdateUserProperties();
}

void UserPropertyTracking::SetCharacterLevelProperties() {
    const auto heroes = PlayerCarsDataManager::Instance();
    for (const eCars car : EnumValues<eCars>()) {
        // Cars without a configuration are skipped before their data is read.
        if (!heroes->IsConfigured(car)) continue;
        // Levels count from 0 but are published from 1, which leaves 0 to mean locked: a locked
        // hero gives 0, an unlocked one at level 0 gives 1, and one at level 2 gives 3.
        Set(heroes->GetCarData(car).Name,
            heroes->HasUnlockedCharacter(car) ? heroes->CurrentEvolutionLevel(car) + 1 : 0);
    }
    TavixTelemetry::UpdateUserProperties();
}

// Until the first upsell is seen, each session adds its length to the saved total: 300 saved
// seconds and a session of 120 give 420. Once it has been seen, the total is left alone.
void UserPropertyTracking::SetQuitProperties() {
    if (m_HasSeenUpsell) return;
    m_TimeToFirstUpsell += static_cast<float>((DateTime::Now() - m_ApplicationStartTime).TotalSeconds());
    Saves().Save(Properties::TIMER_UPSELL_SEEN, m_TimeToFirstUpsell);
}

void UserPropertyTracking::OnApplicationQuit() {
    SetQuitProperties();
}

// Any fall in the balance counts as one purchase, whatever its size. Going from 100 to 70 adds
// one; going from 70 to 120 adds none and only moves the baseline.
void UserPropertyTracking::OnSoftCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* funds) {
    const float amount = funds->GetAmount();
    if (amount < m_PreviousSoftCurrencyFunds) {
        SetSoftPurchaseCount(m_SoftPurchaseCount + 1);
        Push(Properties::COUNT_SOFT_IAP, m_SoftPurchaseCount);
    }
    // Updated after rises as well, or a later spend could be compared with an outdated, lower
    // balance and be missed.
    m_PreviousSoftCurrencyFunds = amount;
}

void UserPropertyTracking::OnHardCurrencyChanged(TavixStudios::VirtualCurrencies::IFunds* funds) {
    const float amount = funds->GetAmount();
    if (amount < m_PreviousHardCurrencyFunds) {
        SetHardPurchaseCount(m_HardPurchaseCount + 1);
        Push(Properties::COUNT_HARD_IAP, m_HardPurchaseCount);
    }
    m_PreviousHardCurrencyFunds = amount;
}

void UserPropertyTracking::SetSoftPurchaseCount(int count) {
    m_SoftPurchaseCount = count;
    Saves().Save(Properties::COUNT_SOFT_IAP, count);
}

void UserPropertyTracking::SetHardPurchaseCount(int count) {
    m_HardPurchaseCount = count;
    Saves().Save(Properties::COUNT_HARD_IAP, count);
}

void UserPropertyTracking::SetHasSeenUpsell(bool hasSeen) {
    m_HasSeenUpsell = hasSeen;
    Saves().Save(Properties::UPSELL_SEEN, hasSeen);
}

void UserPropertyTracking::SetCurrentAdWatchStatus(std::string status) {
    m_CurrentAdWatchStatus = std::move(status);
    // The text is read from the member because status has been moved from.
    Saves().Save(Properties::AD_CURRENT_GROUP, std::string_view(m_CurrentAdWatchStatus));
}

void UserPropertyTracking::SetNumberOfAdWatchStatusSwitches(int count) {
    m_NumberOfAdWatchStatusSwitches = count;
    Saves().Save(Properties::AD_TIMES_CHANGED_GROUP, count);
}

void UserPropertyTracking::SetNumberFuelDepleted(int count) {
    m_NumberFuelDepleted = count;
    Saves().Save(Properties::FUEL_EMPTY, count);
}

// The member keeps the full time, but only the date is saved, so the time of day is lost at the
// next load.
void UserPropertyTracking::SetLastFuelDepletionTimestamp(DateTime timestamp) {
    m_LastFuelDepletionTimestamp = timestamp;
    Saves().Save(Properties::FUEL_EMPTY_TIMESTAMP, std::string_view(timestamp.ToString("d", Culture::Current())));
}

std::string UserPropertyTracking::GetTimeStamp(float seconds) {
    // Rounding to whole milliseconds comes first, so 59.9996 seconds gives 00:01:00 and 3725
    // seconds gives 01:02:05.
    const TimeSpan time = TimeSpan::FromMilliseconds(std::round(static_cast<double>(seconds) * 1000.0));
    return Format(TIMESTAMP_FORMAT, time.Hours(), time.Minutes(), time.Seconds());
}

void UserPropertyTracking::UpsellSeen() {
    if (m_HasSeenUpsell) return;
    SetHasSeenUpsell(true);
    // Adds the current session to the time carried over from earlier ones, so the published value
    // spans all play up to this moment.
    m_TimeToFirstUpsell += static_cast<float>((DateTime::Now() - m_ApplicationStartTime).TotalSeconds());
    Push(Properties::TIMER_UPSELL_SEEN, GetTimeStamp(m_TimeToFirstUpsell));
}

void UserPropertyTracking::CharacterEvolved(const std::string& characterName, int level) {
    Push(characterName, level);
}

void UserPropertyTracking::EventTierCompleted(const std::string& eventName, int tier) {
    Push(eventName, tier);
}

// The first status is published as the initial group and is not a switch. After that only a
// different status counts: A, B, B gives one switch. The stored status is replaced last, since the
// comparison needs the old one.
void UserPropertyTracking::AdWatcherStatusUpdated(const std::string& status) {
    if (m_CurrentAdWatchStatus.empty()) {
        Set(Properties::AD_INITIAL_GROUP, status);
    } else if (m_CurrentAdWatchStatus != status) {
        SetNumberOfAdWatchStatusSwitches(m_NumberOfAdWatchStatusSwitches + 1);
        Set(Properties::AD_TIMES_CHANGED_GROUP, m_NumberOfAdWatchStatusSwitches);
    }
    SetCurrentAdWatchStatus(status);
    Push(Properties::AD_CURRENT_GROUP, status);
}

void UserPropertyTracking::FuelDepleted() {
    const auto offers = TavixStudios::Velkar::UpsellController::Instance();
    // This count belongs to the offers and is not reset by the change of day below.
    offers->SetFuelEmptiedCount(offers->FuelEmptiedCount() + 1);
    const DateTime now = DateTime::Now();
    // Days are compared as short dates, the same form that is saved, so the time of day plays no
    // part. Three run-outs in one day give 3, and the first on another day gives 1.
    if (m_LastFuelDepletionTimestamp.ToString("d", Culture::Current()) != now.ToString("d", Culture::Current())) {
        SetLastFuelDepletionTimestamp(now);
        SetNumberFuelDepleted(1);
    } else {
        SetNumberFuelDepleted(m_NumberFuelDepleted + 1);
    }
    Push(Properties::FUEL_EMPTY, m_NumberFuelDepleted);
}

void UserPropertyTracking::UpgradeBoost(const std::string& boostName, int level) {
    Push(Format(Properties::BOOST_UPGRADED, boostName), level);
}

// Both clocks start here, so a fight that ends without BossFightStarted is measured from the start
// of the run.
void UserPropertyTracking::RunStarted() {
    m_RunStartTime = m_FightStartTime = Time::GameTime();
}

void UserPropertyTracking::RunEnded(const std::string& bossName) {
    UpdateAverageRunTime(Time::GameTime() - m_RunStartTime, Format(Properties::BOSS_NUM_RUNS, bossName),
                         Format(Properties::BOSS_RUN_AVG_LENGTH, bossName));
}

void UserPropertyTracking::RewardGiven(const std::string& bossName, int softCurrencyCollected,
                                       int hardCurrencyCollected) {
    // Both currency averages divide by the run count that RunEnded saved; this method does not
    // change it.
    const std::string runs = Format(Properties::BOSS_NUM_RUNS, bossName);
    UpdateAverageCurrencyValue(softCurrencyCollected, runs, Format(Properties::BOSS_AVERAGE_SOFT_CURRENCY, bossName));
    UpdateAverageCurrencyValue(hardCurrencyCollected, runs, Format(Properties::BOSS_AVERAGE_HARD_CURRENCY, bossName));
}

void UserPropertyTracking::BossFightStarted(const std::string& bossName, const std::string& characterName,
                                            int characterLevel) {
    m_FightStartTime = Time::GameTime();
    // The boss's name alone is the key, and the value joins the hero's name and the level counted
    // from 1, so level 0 is published as 1.
    Push(bossName, Format(Properties::BOSS_FIGHT_CHARACTER_FORMAT, characterName, characterLevel + 1));
}

void UserPropertyTracking::BossFightEnded(const std::string& bossName) {
    UpdateAverageRunTime(Time::GameTime() - m_FightStartTime, Format(Properties::BOSS_NUM_FIGHTS, bossName),
                         Format(Properties::BOSS_FIGHT_AVG_LENGTH, bossName));
}

void UserPropertyTracking::UpdateAverageRunTime(float newRunTime, const std::string& numRunsKey,
                                                const std::string& avgRunTimeKey) {
    const int count = Saves().Load(numRunsKey, 0);
    const float average = Saves().Load(avgRunTimeKey, 0.0f);
    // Rebuilds the old sum from the mean and adds the new time: a mean of 100 over 2 runs and a
    // new run of 130 give 330 / 3 = 110.
    const float newAverage = (average * static_cast<float>(count) + newRunTime) / static_cast<float>(count + 1);
    Saves().Save(numRunsKey, count + 1);
    Saves().Save(avgRunTimeKey, newAverage);
    Set(numRunsKey, count + 1);
    Push(avgRunTimeKey, newAverage);
}

void UserPropertyTracking::UpdateAverageCurrencyValue(int amountCollected, const std::string& numRunsKey,
                                                      const std::string& avgAmountCollectedKey) {
    const float average = Saves().Load(avgAmountCollectedKey, 0.0f);
    // A reward for a run that was never counted is an average over that one run.
    const int count = std::max(Saves().Load(numRunsKey, 0), 1);
    // The count already includes this run, so the old mean weighs one less: a mean of 50, a count
    // of 3 and 80 collected give (100 + 80) / 3 = 60. With a count of 1 the old mean drops out.
    const float newAverage =
        (average * static_cast<float>(count - 1) + static_cast<float>(amountCollected)) / static_cast<float>(count);
    Saves().Save(avgAmountCollectedKey, newAverage);
    Push(avgAmountCollectedKey, newAverage, "F1");
}

void UserPropertyTracking::BossDefeated(const std::string& bossName) {
    // One key serves all bosses, so each defeat replaces the name before it.
    Push(Properties::BOSS_DEFEATED, bossName);
}

void UserPropertyTracking::OnPlayerDeath(const std::string& bossName) {
    // Count runs while the arguments are built, so the new total is saved before it is sent.
    Push(Format(Properties::BOSS_PLAYER_DEATHS, bossName), Count(Format(Properties::BOSS_PLAYER_DEATHS, bossName)));
}

void UserPropertyTracking::OnPlayerContinue(const std::string& bossName) {
    Push(Format(Properties::BOSS_PLAYER_CONTINUE, bossName), Count(Format(Properties::BOSS_PLAYER_CONTINUE, bossName)));
}
