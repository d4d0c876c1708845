#pragma once

#include "core/clock/NtpClient.h"
#include "core/time/Timer.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"

/// Notices that the player has moved the device's clock, by two witnesses: the device's uptime, and the offset from
/// network time, which should stay the same from one check to the next.
class DeviceTimeValidator final : public Engine::Component {
public:
    /// The first call starts the checks. From then on each return to the game makes another.
    void OnCharacterSelectLoaded();
    void ValidateDeviceTime();

    Engine::Event<> OnDeviceTimeModified;

private:
    static std::int64_t GetDeviceUptime();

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
