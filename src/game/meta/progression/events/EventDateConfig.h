#pragma once

#include <optional>

#include "game/meta/progression/events/EventData.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

namespace TavixStudios::Velkar::WorldWideEvents {

/// The calendar. Only months and days are read, so it is the same every year, and no entry can span New Year.
class EventDateConfig final : public Configurations::SwrveDynamicConfiguration {
public:
    std::string Key() const override { return "EventDates"; }

    const std::vector<EventDate>& EventDates() const { return m_EventDates; }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
    void ParseConfig(const Engine::Table& document);
    /// None for an entry that lacks an id or a readable day; that is logged.
    static std::optional<EventDate> ParseEventEntry(const Engine::Table& entry);

    std::vector<EventDate> m_EventDates;
};

}  // namespace TavixStudios::Velkar::WorldWideEvents
