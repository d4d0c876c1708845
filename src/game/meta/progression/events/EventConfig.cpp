/*
 * Turns the events document into event records keyed by data id, and reads the variety names with
 * their rate. ParseConfig drops the former records, has ReadEventEntries pick the tables out of
 * the document's list and has ParseEventEntry check each of them. An entry gathers its faults
 * while it is read and is refused as a whole at the end, so that one log message names them
 * together. The calendar of event dates gets its entries from ReadEventEntries too, which is why
 * the caller supplies the text for a missing list.
 */
#include "game/meta/progression/events/EventConfig.h"

#include "core/tables/SerializationUtilities.h"
#include "engine/base/Strings.h"
#include "game/player/boosts/BoostDataManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::WorldWideEvents {
namespace {

using Keys = EventConfig::SerializationKeys;

// None for a missing key as well as for a value that is not a number. The cast drops the fraction,
// so 2.9 reads as 2.
std::optional<int> ReadInt(const Table& entry, std::string_view key) {
    const Value& number = entry.Get(key);
    return number.IsNumber() ? std::optional(static_cast<int>(number.ToDouble())) : std::nullopt;
}

std::vector<std::string> ReadNames(const List& list) {
    std::vector<std::string> names;
    for (const Value& value : list) {
        if (const auto* name = value.TryAs<std::string>(); name && !name->empty()) names.push_back(*name);
    }
    return names;
}

// A tier needs all four numbers, even where one is zero. Without them it is left out, and the
// event stands as long as another tier remains.
std::optional<EventData::TierInfo> ParseTier(const Table& entry) {
    const auto requirement = ReadInt(entry, Keys::SCORE_REQUIREMENT);
    const auto coins = ReadInt(entry, Keys::SOFT_CURRENCY);
    const auto gems = ReadInt(entry, Keys::HARD_CURRENCY);
    const auto fuel = ReadInt(entry, Keys::FUEL);
    if (!requirement || !coins || !gems || !fuel) return std::nullopt;

    EventData::TierInfo tier{entry.Get(Keys::CRATE_NAME, ""), *requirement, *coins, *gems, *fuel};
    if (entry.Contains(Keys::POSSIBLE_UPGRADE)) {
        // Picked at the reading. EventManager only looks whether this is NONE, and picks again
        // when it builds the reward.
        tier.PickupUpgrade = BoostDataManager::Instance()->PickUpgrade(
            Serialization::SerializationUtilities::ParseEnumList<ePickup>(entry, Keys::POSSIBLE_UPGRADE));
    }
    return tier;
}

// Notes a fault and still returns an empty list, so that the caller's loops run on and the entry's
// other faults are found too.
List RequireList(const Table& entry, std::string_view key, std::vector<std::string>& faults) {
    if (!entry.Get(key).Is<List>()) {
        faults.push_back(entry.Contains(key) ? fmt::format("Invalid {} Data", key)
                                             : fmt::format("Missing {} Key", key));
    }
    return entry.Get(key, List());
}

}  // namespace

std::optional<EventData> EventConfig::ParseEventEntry(const Table& entry) {
    std::vector<std::string> faults;
    EventData event;
    event.EventName = entry.Get(Keys::NAME, "");
    event.EventDescription1 = entry.Get(Keys::DESCRIPTION_1, "");
    event.EventDescription2 = entry.Get(Keys::DESCRIPTION_2, "");
    event.RequirementDescription = entry.Get(Keys::REQUIREMENT_DESCRIPTION, "");
    event.IconBackground = entry.Get(Keys::ICON_BACKGROUND, "");
    event.IconForeground = entry.Get(Keys::ICON_FOREGROUND, "");

    const auto id = ReadInt(entry, Keys::DATA_ID);
    if (!id) faults.push_back("Invalid Data ID key");
    const auto type = TryParseEnum<eEventType>(entry.Get(Keys::TYPE, ""));
    if (!type || !IsEnumDefined(*type)) {
        faults.push_back(entry.Contains(Keys::TYPE) ? "Invalid Event Type Data" : "Missing Event Type Key");
    }
    event.EventTargets = ReadNames(RequireList(entry, Keys::TARGETS, faults));
    for (const Value& value : RequireList(entry, Keys::TIERS, faults)) {
        if (const auto tier = ParseTier(value.AsOr<Table>())) event.Tiers.push_back(*tier);
    }

    // A missing list also leaves its field empty but has been reported already, so emptiness
    // counts only when nothing else is amiss. This catches lists without a usable item, such as
    // targets that are all empty names.
    if (faults.empty() && (event.EventTargets.empty() || event.Tiers.empty())) {
        faults.push_back("Invalid Targets or Tiers Data");
    }
    if (!faults.empty()) {
        Log::Error("{}", Strings::Join(faults, "\n"));
        return std::nullopt;
    }
    // Both hold a value here: a missing id or type has added a fault and returned above.
    event.DataID = *id;
    event.EventType = *type;
    return event;
}

std::vector<Table> ReadEventEntries(const Table& document, std::string_view missingKeyError) {
    const List* list = document.Get(Keys::EVENTS).TryAs<List>();
    if (!list) {
        // Both documents report a list that is not one in the same words.
        Log::Error("{}", document.Contains(Keys::EVENTS) ? "Invalid EventsConfig.json root format!" : missingKeyError);
        return {};
    }
    std::vector<Table> entries;
    for (const Value& value : *list) {
        if (const Table* entry = value.TryAs<Table>()) {
            entries.push_back(*entry);
        } else {
            Log::Error("Invalid event entry - not a hashtable");
        }
    }
    return entries;
}

void EventConfig::LoadFromJsonFile(const JsonUtilities::JSONFile& document) {
    ParseConfig(document.Values());
}

// The records are cleared first, so a document without a usable list leaves none. EventManager
// then goes on with the contents it took before.
void EventConfig::ParseConfig(Table document) {
    m_EventDatas.clear();
    // Each reading adds its variety names to those already read.
    const Table variety = document.Get(Keys::EVENT_VARIETY, Table());
    if (const Value& rate = variety.Get(Keys::SPAWN_RATE); rate.IsNumber()) m_VarietyPercent = rate.ToFloat();
    std::ranges::copy(ReadNames(variety.Get(Keys::OBJECT_LIST, List())), std::back_inserter(m_VarietyObjects));

    for (const Table& entry : ReadEventEntries(document, "Invalid EventsConfig.json root key!")) {
        // Of two entries with the same DataID, emplace keeps the first.
        if (const auto event = ParseEventEntry(entry)) m_EventDatas.emplace(event->DataID, *event);
    }
}

}  // namespace TavixStudios::Velkar::WorldWideEvents
