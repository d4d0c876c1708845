#pragma once

#include <map>
#include <optional>

#include "game/meta/progression/events/EventData.h"
#include "persistence/config/FilterableConfiguration.h"

namespace TavixStudios::Velkar::WorldWideEvents {

/// The contents of every event. A faulty one is logged and left out.
class EventConfig final : public Configurations::Filtering::FilterableConfiguration {
public:
    /// The names in the document.
    struct SerializationKeys {
        static constexpr const char* EVENT_VARIETY = "EventVariety";
        static constexpr const char* SPAWN_RATE = "SpawnRate";
        static constexpr const char* OBJECT_LIST = "ObjectList";
        static constexpr const char* EVENTS = "Events";
        static constexpr const char* NAME = "Name";
        static constexpr const char* DESCRIPTION_1 = "Description1";
        static constexpr const char* DESCRIPTION_2 = "Description2";
        static constexpr const char* DATA_ID = "DataID";
        static constexpr const char* ICON_BACKGROUND = "IconBackground";
        static constexpr const char* ICON_FOREGROUND = "IconForeground";
        static constexpr const char* TYPE = "Type";
        static constexpr const char* TARGETS = "Targets";
        static constexpr const char* TIERS = "Tiers";
        static constexpr const char* REQUIREMENT_DESCRIPTION = "RequirementDescription";
        static constexpr const char* SCORE_REQUIREMENT = "ScoreRequirement";
        static constexpr const char* HARD_CURRENCY = "HardCurrency";
        static constexpr const char* SOFT_CURRENCY = "SoftCurrency";
        static constexpr const char* FUEL = "Fuel";
        static constexpr const char* CRATE_NAME = "CrateName";
        static constexpr const char* POSSIBLE_UPGRADE = "PossibleUpgrade";
    };

    std::string Key() const override { return "EventConfig"; }

    const std::map<int, EventData>& EventDatas() const { return m_EventDatas; }
    const std::vector<std::string>& VarietyObjects() const { return m_VarietyObjects; }
    /// The chance, from 0 to 1, that an event's place on the road holds one of those rather than a target.
    float VarietyPercent() const { return m_VarietyPercent; }

private:
    void LoadFromJsonFile(const JsonUtilities::JSONFile& document) override;
    void ParseConfig(Engine::Table document);
    /// None for a faulty entry, whose faults are logged together.
    static std::optional<EventData> ParseEventEntry(const Engine::Table& entry);

    std::map<int, EventData> m_EventDatas;
    std::vector<std::string> m_VarietyObjects;
    float m_VarietyPercent = 1;
};

/// The objects in the "Events" of either document. What is amiss is logged; a missing list with the given text.
std::vector<Engine::Table> ReadEventEntries(const Engine::Table& document, std::string_view missingKeyError);

}  // namespace TavixStudios::Velkar::WorldWideEvents
