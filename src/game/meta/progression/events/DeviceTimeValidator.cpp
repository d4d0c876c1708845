/*
 * Detects changes to the device's clock by two measures: its offset from network time and, when
 * that cannot be had, its progress against the device's uptime. Validation begins when the
 * character select first loads and runs again whenever the app regains focus or resumes. Requests
 * go out one at a time, and failed ones are repeated up to a limit before the uptime check takes
 * over. The last clock, uptime and offset are saved, so a comparison can span sessions.
 */
#include "game/meta/progression/events/DeviceTimeValidator.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/base/Format.h"
#include "engine/device/Platform.h"
#include "game/meta/progression/profile/SavedDate.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace {

constexpr std::string_view kDeviceTimeKey = "LastKnownDeviceTime";
constexpr std::string_view kUptimeKey = "LastKnownDeviceUptime";
constexpr std::string_view kOffsetKey = "LastKnownServerTimeOffset";

bool IsValidServerTime(DateTime time) {
    return time != DeviceTimeValidator::INVALID_SERVER_TIME && time != DateTime::MinValue;
}

}  // namespace

std::int64_t DeviceTimeValidator::GetDeviceUptime() {
    return static_cast<std::int64_t>(Platform::Current().clock->Uptime());
}

void DeviceTimeValidator::Awake() {
    const auto saves = SaveManager::Instance();
    m_LastKnownDeviceTime = SavedDate::Load(kDeviceTimeKey).value_or(DateTime::MinValue);
    m_LastKnownDeviceUptime = TryParse<std::int64_t>(saves->Load(kUptimeKey, "0")).value_or(0);
    const std::string savedOffset = saves->Load(kOffsetKey, DEFAULT_UNSET_TIMESPAN.ToString());
    if (const auto offset = TimeSpan::TryParse(savedOffset)) {
        m_LastKnownServerTimeOffset = *offset;
    } else {
        Log::Error("The saved offset from network time, \"{}\", cannot be read; it counts as an offset of zero.",
                   savedOffset);
    }
    m_InternetTimeoutTimer.m_OnDone.Add(this, &DeviceTimeValidator::OnNoAnswerInTime);

    const bool hasReference = m_LastKnownDeviceUptime != 0 && m_LastKnownDeviceTime != DateTime::MinValue;
    // Uptime counts from boot, so a smaller value than the saved one, say 40 after 5000, means a
    // restart. The old pair can then no longer be compared and is replaced.
    const bool hasDeviceRestarted = GetDeviceUptime() < m_LastKnownDeviceUptime;
    if (!hasReference || hasDeviceRestarted) SaveReferencePoint();
}

void DeviceTimeValidator::OnCharacterSelectLoaded() {
    if (!std::exchange(m_HasCharacterSelectLoaded, true)) ValidateDeviceTime();
}

void DeviceTimeValidator::ValidateDeviceTime() {
    if (!m_HasCharacterSelectLoaded) return;
    // Each validation gets the full number of attempts. If a request is still pending, no second
    // one is sent, and the pending one carries on with the fresh count.
    m_NumInternetTimeRequests = 0;
    RequestInternetTime();
}

void DeviceTimeValidator::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ValidateDeviceTime();
}

void DeviceTimeValidator::OnApplicationPause(bool isPaused) {
    if (!isPaused) ValidateDeviceTime();
}

void DeviceTimeValidator::RequestInternetTime() {
    if (m_RequestPending) return;

    const auto internet = TavixInternetReachability::Instance();
    if (++m_NumInternetTimeRequests <= NUM_INTERNET_TIME_REQUEST_FAILS && internet->IsInternetReachable()) {
        // The flag and the timer are set before the request goes out, so that even an immediate
        // answer finds them set and can clear them.
        m_RequestPending = true;
        m_InternetTimeoutTimer.Start();
        m_NTPClient.RequestInternetTime({this, &DeviceTimeValidator::OnInternetTime},
                                        {this, &DeviceTimeValidator::OnInternetTimeout}, INTERNET_TIME_TIMEOUT);
        return;
    }
    if (!internet->IsInternetReachable())
        internet->RegisterCallback({this, &DeviceTimeValidator::OnReachabilityChanged});
    CheckWithUptime();
}

void DeviceTimeValidator::OnInternetTime(DateTime time) {
    m_InternetTimeoutTimer.Stop();
    m_RequestPending = false;
    if (IsValidServerTime(time)) {
        // The offset is network time minus device time: 12:05 against a device at 12:00 gives plus
        // five minutes.
        CheckWithServerOffset(time.ToLocalTime() - DateTime::Now());
    } else {
        RequestInternetTime();
    }
}

void DeviceTimeValidator::OnInternetTimeout() {
    // MinValue fails IsValidServerTime, so a timeout takes the same path as an unusable answer and
    // leads to another request.
    OnInternetTime(DateTime::MinValue);
}

/// The client is still trying, so this attempt does not count.
void DeviceTimeValidator::OnNoAnswerInTime() {
    m_RequestPending = false;
    --m_NumInternetTimeRequests;
    RequestInternetTime();
}

void DeviceTimeValidator::CheckWithUptime() {
    if (m_IsDeviceTimeModified) return;
    // Both clocks should have advanced equally since the reference point. If uptime grew by 600
    // seconds and the clock by 4200, the difference of 3600 marks a change. One second is allowed,
    // since both values are cut to whole seconds.
    const std::int64_t uptimeChange = GetDeviceUptime() - m_LastKnownDeviceUptime;
    const auto clockChange = static_cast<std::int64_t>((DateTime::Now() - m_LastKnownDeviceTime).TotalSeconds());
    if (std::abs(uptimeChange - clockChange) <= 1) return;

    m_IsDeviceTimeModified = true;
    SaveReferencePoint();
    OnDeviceTimeModified();
}

void DeviceTimeValidator::CheckWithServerOffset(TimeSpan offset) {
    // The first network answer has no earlier offset to be compared with, so uptime decides. That
    // check must come before SaveReferencePoint below, which would reset both differences to about
    // zero. Later answers compare offsets, and Duration drops the sign, so moving the clock
    // forward or back counts alike.
    if (m_LastKnownServerTimeOffset == DEFAULT_UNSET_TIMESPAN) {
        CheckWithUptime();
    } else if ((offset - m_LastKnownServerTimeOffset).Duration() > SERVER_TIME_MARGIN_OF_ERROR) {
        m_IsDeviceTimeModified = true;
        OnDeviceTimeModified();
    }
    SaveReferencePoint();
    m_LastKnownServerTimeOffset = offset;
    SaveManager::Instance()->Save(kOffsetKey, offset.ToString());
}

void DeviceTimeValidator::SaveReferencePoint() {
    // Clock and uptime are read together because CheckWithUptime measures both changes from this
    // one moment.
    m_LastKnownDeviceTime = DateTime::Now();
    m_LastKnownDeviceUptime = GetDeviceUptime();
    SavedDate::Save(kDeviceTimeKey, m_LastKnownDeviceTime);
    SaveManager::Instance()->Save(kUptimeKey, std::to_string(m_LastKnownDeviceUptime));
}
