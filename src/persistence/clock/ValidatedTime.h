#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

class ValidatedTimeConfiguration;

/// The clock for what must not follow the device's when the player changes it. It runs on real time from a reference,
/// which is the time server's last answer, or the device's clock until one has come.
class ValidatedTime final : public SingletonComponent<ValidatedTime> {
public:
    static constexpr std::string_view DEBUG_TAG = "ValidatedTime";

    /// Both are kept as texts, in the signed save file once the save manager knows them as secure.
    struct SaveManagerKeys {
        static constexpr std::string_view SECONDS_SINCE_SERVER_RESPONSE = "SecondsSinceServerResponse";
        static constexpr std::string_view UTC_SERVER_TIME = "UtcServerTime";
    };

    /// In the year 1 until the component exists.
    static Engine::DateTime UtcTime();
    static void SetUtcTime(Engine::DateTime time);
    static Engine::DateTime LocalTime() { return UtcTime().ToLocalTime(); }

    /// Whether the clock is near the last server time, and that was heard recently enough in running time.
    static bool IsTrusted();
    /// Raised when a server time changes the trust, but not when it wears off.
    static Engine::Event<bool>& TrustChanged();
    /// Asks the server, if the internet is reachable. It never waits.
    static void Refresh();

    static bool IsClientTimeTrusted(Engine::DateTime clientTime, Engine::DateTime serverTime, float drift,
                                    const ValidatedTimeConfiguration* configuration);
    static bool ApproximatelyEquals(Engine::DateTime a, Engine::DateTime b, Engine::TimeSpan margin);

    std::string ToString() const;

private:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnReachabilityChanged(bool isReachable);

    std::int64_t m_LastCheckedSecond = -1;
};

namespace ValidatedTimeHelper {

inline constexpr int DEFAULT_YEAR = 2018;

/// The clock's UTC time, or the device's local time while the clock has no reference.
Engine::DateTime CurrentTime();

}  // namespace ValidatedTimeHelper
