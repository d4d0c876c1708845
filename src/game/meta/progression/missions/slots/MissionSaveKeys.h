/*
 * Builds the save keys from a slot number, a timer number or a mission key. These strings are the
 * link to stored progress: after a change to one, values saved under the old text are no longer
 * found.
 */
#pragma once

#include <fmt/core.h>

#include <string>

/// Where the slots and their cooldown timers are saved.
namespace TavixStudios::Velkar::MissionSaveKeys {

inline std::string Mission(int slot) {
    return fmt::format("CURRENT_MISSION{}_KEY", slot);
}
inline std::string Tier(int slot) {
    return fmt::format("CURRENT_MISSION{}_DIFFICULTY_INDEX", slot);
}
inline std::string BossIndex(int slot) {
    return fmt::format("CURRENT_MISSION{}_BOSS_INDEX", slot);
}
inline std::string PreviousMission(int slot) {
    return fmt::format("PREVIOUS_MISSION_SLOT_{}", slot);
}
inline std::string BannerShown(int slot) {
    return fmt::format("INGAME_NOTIFICATION_SHOWN_{}", slot);
}
// Numbered by timer, not by slot: timer 0 gives "TIMER0_COMPLETEDTIMESTAMP".
inline std::string TimerStart(int timer) {
    return fmt::format("TIMER{}_COMPLETEDTIMESTAMP", timer);
}
inline std::string TimerSlot(int timer) {
    return fmt::format("TIMER{}_MISSIONINDEX", timer);
}
// Kept per mission key, so it does not depend on the slot.
inline std::string UnlockedTier(std::string_view missionKey) {
    return fmt::format("MISSION{}_DIFFICULTY_UNLOCKED", missionKey);
}

}  // namespace TavixStudios::Velkar::MissionSaveKeys
