#pragma once

#include <string_view>

#include "engine/base/DateTime.h"
#include "game/meta/progression/fuel/FuelConfiguration.h"

namespace TavixStudios::VirtualCurrencies {
class IFunds;
}

/// Refills the tank by the trusted clock. It pays only when asked, so a long absence is paid at the next ask.
class FuelRewardObserver final : public Engine::Tracked {
public:
    enum class eTimerType { NONE, AD_TIMER_BOOST };
    friend ENGINE_ENUM(eTimerType, NONE, AD_TIMER_BOOST);

    /// The save keys.
    struct Serialization {
        static constexpr std::string_view LAST_REFUEL_TIME_STAMP = "LastRefuelTimeStamp";
        static constexpr std::string_view FASTER_REFUEL_ACTIVE_TIME = "FasterRefuelStart";
        static constexpr std::string_view FASTER_REFUEL_TIMER_TYPE = "TimerType";
    };
    static constexpr float SECONDS_IN_MINUTE = 60;
    static constexpr float MINUTE_IN_HOUR = 60;

    explicit FuelRewardObserver(Engine::Ref<TavixStudios::Velkar::Configs::FuelConfiguration> config);

    void UpdateFuelReward();
    /// Pays what is due first. The answer is in real time, whatever the boost.
    float GetRemaingTimeToRewardInSeconds();
    void StartFasterRefuel(eTimerType type);
    bool IsFasterRefillActive() const;
    float GetTimerSpeed() const;
    /// The refill time earned between two moments of the trusted clock, in which a boost's minutes weigh more.
    float GetElapsedTimeInSeconds(Engine::DateTime start, Engine::DateTime end) const;
    /// A drop from a full tank starts the refill. The observer also listens to the balance itself, so a drop while
    /// no display is up counts too.
    void OnFuelFundsChanged(TavixStudios::VirtualCurrencies::IFunds* changed = nullptr);

private:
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
    int m_CurrentFuelAmount = -1;  // the balance last seen
};
