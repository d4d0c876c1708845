#pragma once

#include <map>

#include "game/meta/progression/events/EventData.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::WorldWideEvents {

/// The contents of every event. A faulty one is logged and left out.
class EventConfig final : public Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "EventConfig"; }

    const std::map<int, EventData>& EventDatas() const { return m_EventDatas; }
    const std::vector<std::string>& VarietyObjects() const { return m_VarietyObjects; }
    /// The chance, from 0 to 1, that an event's place on the road holds one of those rather than a target.
    float VarietyPercent() const { return m_VarietyPercent; }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;

    std::map<int, EventData> m_EventDatas;
    std::vector<std::string> m_VarietyObjects;
    float m_VarietyPercent = 1;
};

/// The objects in the "Events" of either document. What is amiss is logged.
std::vector<Engine::Table> ReadEventEntries(const JsonUtilities::JSONFile& document, std::string_view fileName);

}  // namespace TavixStudios::Velkar::WorldWideEvents
