/*
 * Keeps a UTC clock that runs from a reference time, and judges its trust against the last saved
 * server time. Refresh sets the clock from the device until a server has answered in this run, and
 * asks for the time over NTP; OnServerTime saves a newer answer and moves the clock to it. Update
 * adds up the seconds since that answer and refreshes while trust is missing. The state lives
 * outside the component, so the static methods share it.
 */
#include "persistence/clock/ValidatedTime.h"

#include "core/clock/NtpClient.h"
#include "core/logging/Detavix.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/scene/Time.h"
#include "persistence/clock/ValidatedTimeConfiguration.h"
#include "persistence/save/SaveManager.h"

using Engine::DateTime;

namespace {

constexpr std::string_view SECONDS_SINCE_SERVER_RESPONSE =
    ValidatedTime::SaveManagerKeys::SECONDS_SINCE_SERVER_RESPONSE;
constexpr std::string_view UTC_SERVER_TIME = ValidatedTime::SaveManagerKeys::UTC_SERVER_TIME;
constexpr float kAttemptSeconds = 1.0f;

struct ClockState {
    NtpClient client;
    Engine::Event<bool> trustChanged;
    Engine::Owned<ValidatedTimeConfiguration> configuration;
    bool hasReceivedServerResponse = false;
    DateTime referenceTime;
    double referenceTimestamp = 0.0;
};

ClockState& TheClock() {
    return Engine::AppState<ClockState>();
}

std::string Load(std::string_view key) {
    return SaveManager::IsInstanceNull() ? "" : SaveManager::Instance()->Load(key, "");
}

// Not through the save manager's queue: the trust is read back from these values at once.
void Save(std::string_view key, std::string_view text) {
    if (!SaveManager::IsInstanceNull()) SaveManager::Instance()->Save(key, text);
}

DateTime StoredServerTime() {
    // Text that does not parse gives MinValue, so any later server time is accepted as newer.
    return DateTime::TryParse(Load(UTC_SERVER_TIME)).value_or(DateTime::MinValue);
}

int StoredSecondsSinceServerResponse() {
    return Engine::TryParse<int>(Load(SECONDS_SINCE_SERVER_RESPONSE)).value_or(0);
}

void OnServerTime(DateTime time) {
    Detavix::LogFormat(ValidatedTime::DEBUG_TAG, "NTP Time Received: {0}", time.ToString());
    if (time <= StoredServerTime()) return;

    // Read before the saves below, which change the values that IsTrusted compares.
    const bool wasTrusted = ValidatedTime::IsTrusted();
    TheClock().hasReceivedServerResponse = true;
    Save(SECONDS_SINCE_SERVER_RESPONSE, "0");
    Save(UTC_SERVER_TIME, time.ToString());
    ValidatedTime::SetUtcTime(time);
    // Raised only when the answer flips the trust; the negated old value is then the new one.
    if (ValidatedTime::IsTrusted() != wasTrusted) ValidatedTime::TrustChanged().Raise(!wasTrusted);
}

}  // namespace

ENGINE_CLASS(ValidatedTime, SingletonComponent<ValidatedTime>);

DateTime ValidatedTime::UtcTime() {
    // Advances with the time since startup, not with the device's clock: a reference of 12:00:00
    // taken at 40 s reads 12:00:25 at 65 s.
    return TheClock().referenceTime.AddSeconds(Engine::Time::RealtimeSinceStartup() - TheClock().referenceTimestamp);
}

void ValidatedTime::SetUtcTime(DateTime time) {
    TheClock().referenceTime = time;
    TheClock().referenceTimestamp = Engine::Time::RealtimeSinceStartup();
}

bool ValidatedTime::IsTrusted() {
    return IsClientTimeTrusted(UtcTime(), StoredServerTime(), static_cast<float>(StoredSecondsSinceServerResponse()),
                               TheClock().configuration.Get());
}

Engine::Event<bool>& ValidatedTime::TrustChanged() {
    return TheClock().trustChanged;
}

void ValidatedTime::Refresh() {
    // Once a server has answered, the device's clock no longer replaces the reference.
    if (!TheClock().hasReceivedServerResponse) SetUtcTime(DateTime::UtcNow());
    if (TavixInternetReachability::Instance()->IsInternetReachable()) {
        TheClock().client.RequestInternetTime(&OnServerTime, nullptr, kAttemptSeconds);
    }
}

bool ValidatedTime::IsClientTimeTrusted(DateTime clientTime, DateTime serverTime, float drift,
                                        const ValidatedTimeConfiguration* configuration) {
    if (!configuration) return false;
    const Engine::TimeSpan margin = configuration->ErrorMargin();
    // The drift must stay below the margin, while the difference may equal it. With a margin of
    // 300 s, a drift of 240 passes and one of 300 fails, even if both times agree.
    return margin.TotalSeconds() > drift && ApproximatelyEquals(clientTime, serverTime, margin);
}

bool ValidatedTime::ApproximatelyEquals(DateTime a, DateTime b, Engine::TimeSpan margin) {
    // Duration drops the sign, so a clock that is behind is treated like one that is ahead.
    return a == b || (a - b).Duration() <= margin;
}

std::string ValidatedTime::ToString() const {
    return Engine::Format(Engine::Culture::Current(), "IsTrusted=\"{0}\", LocalTime=\"{1}\", UtcTime=\"{2}\"",
                          IsTrusted(), LocalTime(), UtcTime());
}

void ValidatedTime::Initialize() {
    SingletonComponent::Initialize();
    TheClock().configuration = Engine::Create<ValidatedTimeConfiguration>();
    TheClock().configuration->Load();
    if (!SaveManager::IsInstanceNull()) {
        // Both keys are registered before the first Refresh, whose answer saves them.
        SaveManager::Instance()->AddEncryptedKey(SECONDS_SINCE_SERVER_RESPONSE);
        SaveManager::Instance()->AddEncryptedKey(UTC_SERVER_TIME);
    }
    Refresh();
}

void ValidatedTime::OnEnable() {
    TavixInternetReachability::Instance()->RegisterCallback({this, &ValidatedTime::OnReachabilityChanged});
}

void ValidatedTime::OnDisable() {
    // The reachability component may be gone already, and then there is nothing to unregister
    // from.
    if (TavixInternetReachability::IsInstanceNull()) return;
    TavixInternetReachability::Instance()->UnRegisterCallback({this, &ValidatedTime::OnReachabilityChanged});
}

void ValidatedTime::Update() {
    if (!TheClock().configuration) return;

    const int interval = TheClock().configuration->RefreshInterval();
    if (interval != 0) {
        const auto second = static_cast<std::int64_t>(Engine::Time::RealtimeSinceStartup());
        // Counts an interval once, although several frames fall into one second: with an interval
        // of 10, frames at 20.1 and 20.6 both give 20, and the later one returns here.
        if (second % interval != 0 || std::exchange(m_LastCheckedSecond, second) == second) return;
        Save(SECONDS_SINCE_SERVER_RESPONSE,
             std::to_string(std::int64_t{StoredSecondsSinceServerResponse()} + interval));
    }
    // Comes after the addition, so the new drift counts at once. With an interval of zero no drift
    // is added and this runs at each update.
    if (!IsTrusted()) Refresh();
}

void ValidatedTime::OnApplicationPause(bool isPaused) {
    if (!isPaused) Refresh();
}

void ValidatedTime::OnReachabilityChanged(bool isReachable) {
    if (isReachable) Refresh();
}

DateTime ValidatedTimeHelper::CurrentTime() {
    const DateTime time = ValidatedTime::UtcTime();
    // A year below the default is taken as a clock that has not been set, and the device's time is
    // used.
    return time.Year() >= DEFAULT_YEAR ? time : DateTime::Now();
}
