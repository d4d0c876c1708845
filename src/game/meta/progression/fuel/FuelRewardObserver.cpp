/*
 * Turns the time since a saved stamp into fuel. UpdateFuelReward measures that time in refill
 * minutes, of which a boosted minute yields more, pays the whole units that fit in the tank and
 * moves the stamp on by just the time they cost. StartFasterRefuel opens the boost window, and a
 * drop from a full tank restarts the stamp. The stamp, the boost's start and its type are saved,
 * so the constructor can carry on from the last session.
 */
#include "game/meta/progression/fuel/FuelRewardObserver.h"

#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/progression/profile/SavedDate.h"
#include "persistence/clock/ValidatedTime.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
using ValidatedTimeHelper::CurrentTime;

using Keys = FuelRewardObserver::Serialization;

FuelRewardObserver::FuelRewardObserver(Ref<TavixStudios::Velkar::Configs::FuelConfiguration> config)
    : m_FuelConfig(config), m_CurrentFuelAmount(PlayerFunds::GetAmount<Fuel>()) {
    SetLastRefuelTimeStamp(SavedDate::Load(Keys::LAST_REFUEL_TIME_STAMP).value_or(CurrentTime()));

    const std::string timerType = SaveManager::Instance()->Load(Keys::FASTER_REFUEL_TIMER_TYPE, "");
    // The type has to be known before the window is rebuilt below, because the boost's length
    // depends on it.
    m_TimerType = TryParseEnum<eTimerType>(timerType).value_or(eTimerType::NONE);
    // Without a saved boost the window stays at the beginning of time.
    if (const auto start = SavedDate::Load(Keys::FASTER_REFUEL_ACTIVE_TIME); start && m_TimerType != eTimerType::NONE) {
        m_FasterRefuelStart = *start;
        m_FasterRefuelEnd = start->AddMinutes(GetFasterRefuelDurationInMinutes());
    }

    PlayerFunds::AddValueChanged<Fuel>({this, &FuelRewardObserver::OnFuelFundsChanged});
}

void FuelRewardObserver::UpdateFuelReward() {
    if (m_CurrentFuelAmount < 0) m_CurrentFuelAmount = PlayerFunds::GetAmount<Fuel>();
    const int missing = m_FuelConfig->ActiveConfig.InventoryCapacity - m_CurrentFuelAmount;
    const int interval = m_FuelConfig->ActiveConfig.RefillIntervalInMinutes;
    if (missing < 1 || interval < 1) return;

    const double intervals = GetEffectiveMinutes(m_LastRefuelTimeStamp, CurrentTime()) / interval;
    if (intervals < 1) return;

    // The cap comes before the cast, so a very long absence cannot overflow the int. With an
    // interval of 10, room for 2 units and 35 refill minutes, 3.5 intervals become 2 units.
    const int units = static_cast<int>(std::min<double>(intervals, missing));
    // The stamp moves before the fuel is given, so a listener that asks again during the payment
    // finds this time already used.
    SetLastRefuelTimeStamp(GetMomentOfEarning(static_cast<double>(units) * interval));
    PlayerFunds::GiveCurrency<Fuel>("TimeRecharge", units);
}

float FuelRewardObserver::GetRemaingTimeToRewardInSeconds() {
    UpdateFuelReward();
    const DateTime due = m_LastRefuelTimeStamp.AddMinutes(m_FuelConfig->ActiveConfig.RefillIntervalInMinutes);
    return std::max(0.0f, static_cast<float>((due - CurrentTime()).TotalSeconds()));
}

void FuelRewardObserver::StartFasterRefuel(eTimerType type) {
    m_TimerType = type;
    m_FasterRefuelStart = CurrentTime();
    m_FasterRefuelEnd = m_FasterRefuelStart.AddMinutes(GetFasterRefuelDurationInMinutes());
    // Only the start and the type are saved; the constructor works out the end again from the
    // rules loaded then.
    SavedDate::Save(Keys::FASTER_REFUEL_ACTIVE_TIME, m_FasterRefuelStart);
    SaveManager::Instance()->Save(Keys::FASTER_REFUEL_TIMER_TYPE, EnumName(type));
}

bool FuelRewardObserver::IsFasterRefillActive() const {
    return CurrentTime() < m_FasterRefuelEnd;
}

float FuelRewardObserver::GetTimerSpeed() const {
    return IsFasterRefillActive() ? BoostSpeed() : 1.0f;
}

float FuelRewardObserver::GetElapsedTimeInSeconds(DateTime start, DateTime end) const {
    return static_cast<float>(GetEffectiveMinutes(start, end)) * SECONDS_IN_MINUTE;
}

void FuelRewardObserver::OnFuelFundsChanged(TavixStudios::VirtualCurrencies::IFunds* changed) {
    const int capacity = m_FuelConfig->ActiveConfig.InventoryCapacity;
    // The balance is read afresh and the argument ignored. A second call for the same change finds
    // both amounts equal, so it cannot restart the stamp.
    const int previous = std::exchange(m_CurrentFuelAmount, PlayerFunds::GetAmount<Fuel>());
    // A full tank earns nothing, so the refill starts with the first drop.
    if (previous >= capacity && m_CurrentFuelAmount < capacity) SetLastRefuelTimeStamp(CurrentTime());
}

float FuelRewardObserver::BoostSpeed() const {
    return 1.0f + static_cast<float>(m_FuelConfig->ActiveConfig.FasterRefillInPercentage) / 100.0f;
}

float FuelRewardObserver::GetFasterRefuelDurationInMinutes() const {
    const bool isEarned = m_TimerType == eTimerType::AD_TIMER_BOOST;
    return (isEarned ? m_FuelConfig->ActiveConfig.FasterRefillDuration : 1.0f) * MINUTE_IN_HOUR;
}

double FuelRewardObserver::GetDurationOfFasterFuelInMinutes(DateTime start, DateTime end) const {
    return std::max(0.0, (std::min(end, m_FasterRefuelEnd) - std::max(start, m_FasterRefuelStart)).TotalMinutes());
}

double FuelRewardObserver::GetEffectiveMinutes(DateTime start, DateTime end) const {
    // The plain difference already counts boosted minutes once, so only the extra is added: 10
    // minutes, 6 of them at speed 1.5, give 10 + 6 * 0.5 = 13.
    return (end - start).TotalMinutes() + GetDurationOfFasterFuelInMinutes(start, end) * (BoostSpeed() - 1.0);
}

/// When that much refill time had been earned since the stamp. What was earned later counts towards the next unit.
DateTime FuelRewardObserver::GetMomentOfEarning(double effectiveMinutes) const {
    const double beforeBoost = std::max(0.0, (m_FasterRefuelStart - m_LastRefuelTimeStamp).TotalMinutes());
    const double boostLeft = GetDurationOfFasterFuelInMinutes(m_LastRefuelTimeStamp, m_FasterRefuelEnd);
    // With a long boost starting 4 minutes after the stamp at speed 1.5, 10 refill minutes take 4
    // plain minutes and 6 / 1.5 = 4 boosted ones, so the moment is 10 - 4 * 0.5 = 8 minutes after
    // the stamp. The clamp covers time earned wholly before the window or running on past its end.
    const double boosted = std::clamp((effectiveMinutes - beforeBoost) / BoostSpeed(), 0.0, boostLeft);
    return m_LastRefuelTimeStamp.AddMinutes(effectiveMinutes - boosted * (BoostSpeed() - 1.0));
}

void FuelRewardObserver::SetLastRefuelTimeStamp(DateTime moment) {
    m_LastRefuelTimeStamp = moment;
    SavedDate::Save(Keys::LAST_REFUEL_TIME_STAMP, moment);
}
