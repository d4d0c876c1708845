#pragma once

#include "engine/base/DateTime.h"

namespace Tavix::Core::Extensions {

namespace DateTimeExtensions {

inline constexpr Engine::DateTime EPOCH = Engine::DateTime::UnixEpoch;

inline Engine::DateTime FromUnixTime(std::int64_t seconds) {
    return EPOCH.AddSeconds(static_cast<double>(seconds));
}

inline Engine::DateTime FromUnixTimeMilli(std::int64_t milliseconds) {
    return EPOCH.AddMilliseconds(static_cast<double>(milliseconds));
}

/// Truncates toward zero. A local time is not converted first.
inline std::int64_t ToUnixTime(Engine::DateTime dateTime) {
    return (dateTime - EPOCH).Ticks() / Engine::TimeSpan::TicksPerSecond;
}

}  // namespace DateTimeExtensions

/// Whole months and years of the mean Gregorian length.
namespace TimeSpanExtensions {

inline int GetTotalMonths(Engine::TimeSpan timeSpan) {
    return static_cast<int>(timeSpan.TotalDays() / 30.436875f);
}

inline int GetTotalYears(Engine::TimeSpan timeSpan) {
    return static_cast<int>(timeSpan.TotalDays() / 365.2425f);
}

}  // namespace TimeSpanExtensions
}  // namespace Tavix::Core::Extensions
