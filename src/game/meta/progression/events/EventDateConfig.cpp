/*
 * Reads the calendar of event dates and moves each date into the current year. The entries come
 * through the same ReadEventEntries that serves the event contents, and a refused one leaves the
 * others in place. The list keeps the document's order; EventManager sorts its own copy by start.
 */
#include "game/meta/progression/events/EventDateConfig.h"

#include "game/meta/progression/events/EventConfig.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

std::optional<int> ReadID(const Table& entry, std::string_view key, std::string_view what) {
    if (entry.Get(key).IsNumber()) return static_cast<int>(entry.Get(key).ToDouble());
    Log::Error("Invalid {} ID in EventDate entry", what);
    return std::nullopt;
}

/// Midnight of that day in this year. A leap day that this year lacks becomes the 28th.
std::optional<DateTime> ReadDay(const Table& entry, std::string_view key, std::string_view what) {
    const std::optional<DateTime> date = DateTime::TryParse(entry.Get(key, ""));
    if (!date) {
        Log::Error("Invalid {} date in EventDate entry {}", what, entry.Get(key));
        return std::nullopt;
    }
    // The year is that of the reading: 2019-12-24 read in 2025 moves by 6 years to 2025-12-24.
    // Date() drops the time of day, so an end date means the very start of its day.
    return date->Date().AddYears(DateTime::Now().Year() - date->Year()).WithKind(DateTimeKind::Local);
}

}  // namespace

void EventDateConfig::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    ParseConfig(document.Values());
}

void EventDateConfig::ParseConfig(const Table& document) {
    m_EventDates.clear();
    for (const Table& entry : ReadEventEntries(document, "Invalid EventDates.json root key!")) {
        if (const auto date = ParseEventEntry(entry)) m_EventDates.push_back(*date);
    }
}

// Each value is read only if the one before it was good, so a bad entry logs one message, for its
// first fault.
std::optional<EventDate> EventDateConfig::ParseEventEntry(const Table& entry) {
    const auto data = ReadID(entry, "DataID", "data");
    const auto instance = data ? ReadID(entry, "InstanceID", "instance") : std::nullopt;
    const auto start = instance ? ReadDay(entry, "StartDate", "start") : std::nullopt;
    const auto end = start ? ReadDay(entry, "EndDate", "end") : std::nullopt;
    return end ? std::optional(EventDate{*data, *instance, *start, *end}) : std::nullopt;
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
