#pragma once

#include "core/clock/NtpClient.h"
#include "core/time/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

/// Notices that the player has moved the device's clock, by two witnesses: the device's uptime, and the offset from
/// network time, which should stay the same from one check to the next.
class DeviceTimeValidator final : public Engine::Component {
public:
    /// What an empty reply reads as: the protocol's epoch.
    static inline const Engine::DateTime INVALID_SERVER_TIME{1900, 1, 1};
    static constexpr Engine::TimeSpan SERVER_TIME_MARGIN_OF_ERROR{2 * Engine::TimeSpan::TicksPerHour};
    /// No offset is known yet.
    static constexpr Engine::TimeSpan DEFAULT_UNSET_TIMESPAN{
        99 * Engine::TimeSpan::TicksPerDay + 9 * Engine::TimeSpan::TicksPerHour + 9 * Engine::TimeSpan::TicksPerMinute +
        9 * Engine::TimeSpan::TicksPerSecond};
    /// The time client's own time-out, in seconds.
    static constexpr float INTERNET_TIME_TIMEOUT = 2.0f;
    /// Requests in each series.
    static constexpr int NUM_INTERNET_TIME_REQUEST_FAILS = 3;

    /// Seconds since the device started.
    static std::int64_t GetDeviceUptime();

    /// The first call starts the checks. From then on each return to the game makes another.
    void OnCharacterSelectLoaded();
    void ValidateDeviceTime();

    Engine::Event<> OnDeviceTimeModified;

private:
    void Awake() override;
    void Update() override { m_InternetTimeoutTimer.Update(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void RequestInternetTime();
    void OnInternetTime(Engine::DateTime time);
    void OnInternetTimeout();
    void OnNoAnswerInTime();
    void OnReachabilityChanged(bool isReachable) { RequestInternetTime(); }
    void CheckWithUptime();
    void CheckWithServerOffset(Engine::TimeSpan offset);
    void SaveReferencePoint();

    NtpClient m_NTPClient;
    Timer m_InternetTimeoutTimer{2.1f};
    int m_NumInternetTimeRequests = 0;
    bool m_RequestPending = false;
    bool m_HasCharacterSelectLoaded = false;
    bool m_IsDeviceTimeModified = false;
    Engine::DateTime m_LastKnownDeviceTime;
    std::int64_t m_LastKnownDeviceUptime = 0;  // seconds
    Engine::TimeSpan m_LastKnownServerTimeOffset;
};
