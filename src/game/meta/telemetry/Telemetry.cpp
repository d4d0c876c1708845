/*
 * Turns each typed call into one named analytics event with text parameters. Every method goes
 * through Report, which adds a common marker and passes the event to TavixTelemetry. No method
 * keeps state or checks its arguments, so an event is logged on each call and any once-only rule
 * belongs to the caller.
 */
#include "game/meta/telemetry/Telemetry.h"

#include "telemetry/front/TavixTelemetry.h"

namespace {

// The parameters are taken by value, so the marker is added to this call's own copy; an event
// without parameters still carries it.
void Report(const std::string& eventName, TelemetryParameters parameters = {}) {
    parameters.Set("custom", "True");
    TavixTelemetry::LogEvent(eventName, parameters);
}

}  // namespace

void Telemetry::FTUX_Steps(const std::string& step) {
    Report("FTUX.Steps", {{"step", step}});
}

void Telemetry::FTUX_Started() {
    Report("FTUX.Started");
}

void Telemetry::FTUX_Completed() {
    Report("FTUX.Completed");
}

void Telemetry::Character_Selected(const std::string& name) {
    Report("Character.Selected", {{"name", name}});
}

// Both arguments are strings, so swapping them compiles and files each value under the other's
// key.
void Telemetry::Run_Started(const std::string& name, const std::string& boss) {
    Report("Run.Started", {{"name", name}, {"boss", boss}});
}

void Telemetry::Run_Canceled(const std::string& boss) {
    Report("Run.Canceled", {{"boss", boss}});
}

// The percentage arrives as finished text; no rounding or unit is applied here.
void Telemetry::Run_Failed(const std::string& name, const std::string& boss, const std::string& segmentName,
                           const std::string& percentComplete) {
    Report("Run.Failed",
           {{"name", name}, {"boss", boss}, {"segmentName", segmentName}, {"percentComplete", percentComplete}});
}

// Position goes out under the single key segmentName_Position, whereas Run_Failed uses the two
// keys segmentName and percentComplete.
void Telemetry::Run_Failed_BackUp(const std::string& name, const std::string& boss, const std::string& backUp,
                                  const std::string& segmentName_Position) {
    Report("Run.Failed.BackUp",
           {{"name", name}, {"boss", boss}, {"backUp", backUp}, {"segmentName_Position", segmentName_Position}});
}

void Telemetry::Run_Completed(const std::string& name, const std::string& boss, const std::string& backUpCount) {
    Report("Run.Completed", {{"name", name}, {"boss", boss}, {"backUpCount", backUpCount}});
}

void Telemetry::Run_Completed_RewardEarned() {
    Report("Run.Completed.RewardEarned");
}

void Telemetry::Run_Completed_RewardEarned_Tapped() {
    Report("Run.Completed.RewardEarned.Tapped");
}

// Logged on every call, unlike UserPropertyTracking::UpsellSeen, which acts only on the first.
void Telemetry::UpsellSeen(const std::string& type) {
    Report("UpsellSeen", {{"type", type}});
}

void Telemetry::Mission_Completed(const std::string& name) {
    Report("Mission.Completed", {{"name", name}});
}

void Telemetry::Mission_Completed_Redeemed(const std::string& name) {
    Report("Mission.Completed.Redeemed", {{"name", name}});
}

void Telemetry::Event_Started(const std::string& name) {
    Report("Event.Started", {{"name", name}});
}

void Telemetry::Event_CrateEarned(const std::string& name) {
    Report("Event.CrateEarned", {{"name", name}});
}

// Only the name is sent; the level is published separately by
// UserPropertyTracking::CharacterEvolved.
void Telemetry::Character_Evolved(const std::string& name) {
    Report("Character.Evolved", {{"name", name}});
}

void Telemetry::MainMenu_StoreTapped() {
    Report("MainMenu.StoreTapped");
}

void Telemetry::MainMenu_EventTapped() {
    Report("MainMenu.EventTapped");
}

void Telemetry::MainMenu_PlayTapped() {
    Report("MainMenu.PlayTapped");
}

void Telemetry::MainMenu_MissionTapped() {
    Report("MainMenu.MissionTapped");
}

void Telemetry::MainMenu_BossTapped() {
    Report("MainMenu.BossTapped");
}

// No level goes with this event or the armour one, so they show that an upgrade happened but not
// how far it went.
void Telemetry::Character_Blaster_Upgraded(const std::string& name) {
    Report("Character.Blaster.Upgraded", {{"name", name}});
}

void Telemetry::Character_Armour_Upgraded(const std::string& name) {
    Report("Character.Armour.Upgraded", {{"name", name}});
}

void Telemetry::Conversion_Show() {
    Report("Conversion.Show");
}

void Telemetry::Conversion_Converted() {
    Report("Conversion.Converted");
}

void Telemetry::Time_Cheat() {
    Report("Time.Cheat");
}
