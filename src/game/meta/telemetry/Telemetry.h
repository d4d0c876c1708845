/*
 * Declares static calls, one for each analytics event, so callers need no instance and no set
 * order between calls. Values are passed as text, which leaves the formatting of numbers to the
 * caller. Neighbouring parameters share one type, so the compiler does not catch a wrong order.
 */
#pragma once

#include <string>

/// The game's analytics events. Their names and parameters are fixed here and nowhere else.
class Telemetry {
public:
    /// Marks the catalogue's present form; nothing reads it.
    static inline bool GeneratorVersion3 = true;

    static void FTUX_Steps(const std::string& step);
    static void FTUX_Started();
    static void FTUX_Completed();
    static void Character_Selected(const std::string& name);
    static void Run_Started(const std::string& name, const std::string& boss);
    static void Run_Canceled(const std::string& boss);
    // The last two arguments describe where the run ended, as a segment name and a percentage
    // already turned into text.
    static void Run_Failed(const std::string& name, const std::string& boss, const std::string& segmentName,
                           const std::string& percentComplete);
    // Here the place is one combined string, which the caller must join beforehand.
    static void Run_Failed_BackUp(const std::string& name, const std::string& boss, const std::string& backUp,
                                  const std::string& segmentName_Position);
    // The count is text too, so convert it before the call.
    static void Run_Completed(const std::string& name, const std::string& boss, const std::string& backUpCount);
    static void Run_Completed_RewardEarned();
    static void Run_Completed_RewardEarned_Tapped();
    static void UpsellSeen(const std::string& type);
    static void Mission_Completed(const std::string& name);
    static void Mission_Completed_Redeemed(const std::string& name);
    static void Event_Started(const std::string& name);
    static void Event_CrateEarned(const std::string& name);
    static void Character_Evolved(const std::string& name);
    static void MainMenu_StoreTapped();
    static void MainMenu_EventTapped();
    static void MainMenu_PlayTapped();
    static void MainMenu_MissionTapped();
    static void MainMenu_BossTapped();
    static void Character_Blaster_Upgraded(const std::string& name);
    static void Character_Armour_Upgraded(const std::string& name);
    static void Conversion_Show();
    static void Conversion_Converted();
    static void Time_Cheat();
};
