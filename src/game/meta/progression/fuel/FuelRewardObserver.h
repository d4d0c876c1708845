#pragma once

#include "engine/base/DateTime.h"
#include "game/meta/progression/fuel/FuelConfiguration.h"

/// Refills the tank by the trusted clock. It pays only when asked, so a long absence is paid at the next ask.
class FuelRewardObserver final : public Engine::Tracked {
public:
    enum class eTimerType { NONE, AD_TIMER_BOOST };
    friend ENGINE_ENUM(eTimerType, NONE, AD_TIMER_BOOST);

    explicit FuelRewardObserver(Engine::Ref<TavixStudios::Velkar::Configs::FuelConfiguration> config);

    void UpdateFuelReward();
    /// Pays what is due first. The answer is in real time, whatever the boost.
    float GetRemaingTimeToRewardInSeconds();
    void StartFasterRefuel(eTimerType type);
    bool IsFasterRefillActive() const;
    float GetTimerSpeed() const;
    /// The refill time earned between two moments of the trusted clock, in which a boost's minutes weigh more.
    float GetElapsedTimeInSeconds(Engine::DateTime start, Engine::DateTime end) const;

private:
    void OnFuelFundsChanged();
    float BoostSpeed() const;
    float GetFasterRefuelDurationInMinutes() const;
    double GetDurationOfFasterFuelInMinutes(Engine::DateTime start, Engine::DateTime end) const;
    double GetEffectiveMinutes(Engine::DateTime start, Engine::DateTime end) const;
    Engine::DateTime GetMomentOfEarning(double effectiveMinutes) const;
    void SetLastRefuelTimeStamp(Engine::DateTime moment);

    Engine::Ref<TavixStudios::Velkar::Configs::FuelConfiguration> m_FuelConfig;
    Engine::DateTime m_LastRefuelTimeStamp;  // the next unit is earned from here on
    Engine::DateTime m_FasterRefuelStart;
    Engine::DateTime m_FasterRefuelEnd;
    eTimerType m_TimerType = eTimerType::NONE;
    int m_CurrentFuelAmount = 0;
};
