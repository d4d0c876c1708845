#pragma once

#include "core/events/GameEventDispatcher.h"
#include "engine/base/Value.h"

namespace TavixStudios::Velkar {

/// Something happened that a mission may count. It is the only way in which progress reaches one.
///
///     MissionEvent::ForMission(MissionsUtilities::SUNDAY_DRIVER).Dispatch();
///     MissionEvent::ForObject(id).With(MissionsUtilities::PLAYER_STATE, state).Dispatch();
class MissionEvent final : public GameEvents::BaseGameEvent {
public:
    static constexpr const char* MISSION_KEY = "MISSION_KEY";          // a text
    static constexpr const char* OBJECT_ID_KEY = "OBJECT_ID_KEY";      // a text
    static constexpr const char* ADDED_VALUE_KEY = "ADDED_VALUE_KEY";  // an int
    static constexpr const char* NEW_VALUE_KEY = "NEW_VALUE_KEY";      // an int, taken if it beats the progress

    explicit MissionEvent(Engine::Table values = {}) : Values(std::move(values)) {}

    /// One more, for the mission of that key or for those that list that object.
    static MissionEvent ForMission(std::string_view key) {
        return MissionEvent({{MISSION_KEY, key}, {ADDED_VALUE_KEY, 1}});
    }
    static MissionEvent ForObject(std::string_view objectID) {
        return MissionEvent({{OBJECT_ID_KEY, objectID}, {ADDED_VALUE_KEY, 1}});
    }

    MissionEvent& With(std::string key, Engine::Value value) {
        Values.Set(std::move(key), std::move(value));
        return *this;
    }
    void Dispatch() const { GameEvents::GameEventDispatcher::DispatchEvent(*this); }

    Engine::Table Values;
};

}  // namespace TavixStudios::Velkar
