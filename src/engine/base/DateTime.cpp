#include "engine/base/DateTime.h"

#include <chrono>
#include <ctime>

#include "engine/base/Exceptions.h"
#include "engine/device/Platform.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch).Days()));
}

TimeSpan ZoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - DateTime::UnixEpoch.Ticks()) / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxValue.Ticks()), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_Kind(kind) {
    const bool isTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!isTime || day < 1 || day > DaysInMonth(year, month)) ThrowOutOfRange();
    const auto days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    m_Ticks = UnixEpoch.m_Ticks + TimeSpan(static_cast<int>(days), hour, minute, second).Ticks();
}

DateTime DateTime::UtcNow() {
    return UnixEpoch + TimeSpan(Platform::Current().clock->UnixMicroseconds() * 10);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) ThrowOutOfRange();
    return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

int DateTime::Year() const {
    return int{CalendarDate(*this).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarDate(*this).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarDate(*this).day()});
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    return Clamped(m_Ticks + ZoneOffsetAt(m_Ticks).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    return Clamped(m_Ticks - LocalUtcOffset().Ticks(), DateTimeKind::Utc);
}

TimeSpan DateTime::LocalUtcOffset() const {
    // For a local reading the first answer only finds the moment, which may lie across a change of the clocks.
    const TimeSpan offset = ZoneOffsetAt(m_Ticks);
    return m_Kind == DateTimeKind::Utc ? offset : ZoneOffsetAt(m_Ticks - offset.Ticks());
}

DateTime DateTime::AddMonths(int months) const {
    const std::int64_t total = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(m_Kind) + TimeOfDay();
}

void DateTime::ThrowOutOfRange() {
    throw ArgumentOutOfRange("", "There is no such date and time.");
}

}  // namespace Engine
