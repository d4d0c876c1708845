/*
 * Decides whether the current time lies within an entry's time window. A bound that is missing or
 * unreadable is replaced by the current time, which makes that side of the window open.
 */
#include "persistence/config/filters/DateTimeFilter.h"

#include "core/logging/Detavix.h"
#include "engine/base/DateTime.h"

namespace TavixStudios::Configurations::Filtering {
namespace {

constexpr std::string_view kPattern = "MM/dd/yyyy HH:mm:ss";

Engine::DateTime ReadTime(const Engine::Table& entry, std::string_view key, Engine::DateTime now) {
    if (!entry.Contains(key)) return now;
    const std::string text = entry.Get(key).ToString();
    if (const auto time = Engine::DateTime::TryParseExact(text, kPattern)) return *time;
    Detavix::LogWarningFormat("DateTimeFilter",
                              "Unable to parse a date time to the format '{0}'. The parse was attempted on '{1}'. "
                              "Returning UTC Time instead of config filter value.",
                              kPattern, text);
    return now;
}

}  // namespace

bool DateTimeFilter::AreRequirementsMet(const Engine::Table& entry) {
    // The clock is read once and shared. If each bound read its own, a missing start could come
    // out later than the time it is compared with, and the entry would fail.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    const Engine::DateTime start = ReadTime(entry, "StartTime", now);
    const Engine::DateTime end = ReadTime(entry, "EndTime", now);
    return start <= now && now <= end;
}

}  // namespace TavixStudios::Configurations::Filtering
