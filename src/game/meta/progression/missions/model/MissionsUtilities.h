#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace Engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace Engine
class InGameRenderTexture;
class TavixSpriteAtlasData;
namespace TavixStudios::Velkar::Timeline {
class TimelineFade;
}

/// The vocabulary of mission events, and what the screens that show missions share.
namespace TavixStudios::Velkar::MissionsUtilities {

// Mission keys.
inline constexpr const char* WATCHED_AD = "WatchedAdEvent";
inline constexpr const char* LOOP_STARTED = "LoopStartedEvent";
inline constexpr const char* ROADIE_MISISON_KEY = "MissionRoadie";
inline constexpr const char* TRAVEL_ROADTRIP_KEY = "MissionRoadTrip";
inline constexpr const char* PICK_A_LANE_KEY = "MissionPickALane";
inline constexpr const char* SECOND_CHANCES = "MissionSecondChances";
inline constexpr const char* SUNDAY_DRIVER = "MissionSundayDriver";
inline constexpr const char* TRUCK_LUCK = "MissionTruckLuck";
inline constexpr const char* ADRENALINE_JUNKIE = "MissionAdrenalineJunkie";
inline constexpr const char* UNTOUCHABLE_DRONE_MISSILES = "MissionUntouchableDroneMissiles";
inline constexpr const char* UNTOUCHABLE_DRONE_LASER = "MissionUntouchableDroneLaser";
inline constexpr const char* MISSION_RAM_KEY = "MissionRamDown";
inline constexpr const char* MISSION_DOUBLE_DOUBLE_KEY = "MissionDoubleDouble";
inline constexpr const char* CRATE_WRECKER = "MissionCrateWrecker";

// Object identifiers. Those of road entities come from their attributes.
inline constexpr const char* GAME_LOOP_COMPLETED = "GAME_LOOP_COMPLETED";
inline constexpr const char* BLASTER_UPGRADED = "BLASTER_UPGRADED";
inline constexpr const char* HEALTH_UPGRADED = "HEALTH_UPGRADED";
inline constexpr const char* CHARACTER_EVOLVED = "CHARACTER_EVOLVED";
inline constexpr const char* CURRENT_SCORE_MULTIPLIER = "CURRENT_SCORE_MULTIPLIER";
inline constexpr const char* MISSION_COLLECTED_KEY = "MISSION_COLLECTED";
inline constexpr const char* CRATE_OBJECT_ID = "Crate";
inline constexpr const char* LORRY_BY = "Lorry";

/// The payload key of the hero's CarContext::eCarStates.
inline constexpr const char* PLAYER_STATE = "PLAYER_STATE";

/// Stacks the sprites below `parent`, the first at the bottom, reusing the children that are there.
void BuildIcon(const std::vector<std::string>& sprites, Engine::Ref<Engine::Transform> parent,
               Engine::Ref<TavixSpriteAtlasData> atlasData, Engine::Ref<Timeline::TimelineFade> fade = nullptr,
               Engine::Ref<Engine::Material> replaceMaterial = nullptr);
/// Shows the icon of the slot's mission, as the run's icon sheet holds it, on a quad.
void ShowSlotIcon(int slot, Engine::Ref<Engine::MeshRenderer> quad, Engine::Ref<InGameRenderTexture> icons);
/// For every rewarded advertisement that was watched to its end.
void WatchedRewardedAd();

}  // namespace TavixStudios::Velkar::MissionsUtilities
