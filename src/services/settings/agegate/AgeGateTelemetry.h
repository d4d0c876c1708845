#pragma once

#include <string>
#include <string_view>

/// The properties that callers and challenges gather around a gate, and the events composed from them.
/// The table lasts for the application's run until ClearAgeGateTelemetry().
class AgeGateTelemetry {
public:
    static constexpr std::string_view EntryPoint = "entry_point";
    static constexpr std::string_view EntryPointDetails = "entry_point_details";
    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view HubType = "hub_type";
    static constexpr std::string_view CreativeName = "creative_name";
    static constexpr std::string_view AppCurrentlyInstalled = "app_currently_installed";
    static constexpr std::string_view CloseReason = "close_reason";
    static constexpr std::string_view Duration = "duration";
    static constexpr std::string_view Attempts = "attempts";
    static constexpr std::string_view FirstAttemptCorrectAnswer = "attempt1_correct_answer";
    static constexpr std::string_view SecondAttemptCorrectAnswer = "attempt2_correct_answer";
    static constexpr std::string_view FirstAttemptImagesShown = "attempt1_images";
    static constexpr std::string_view SecondAttemptImagesShown = "attempt2_images";
    static constexpr std::string_view ImageAttempts = "attempt_images";
    static constexpr std::string_view CorrectImage = "attempt_correct_answer";
    static constexpr std::string_view GateType = "gate_type";
    static constexpr std::string_view AttemptResult = "attempt_result";
    static constexpr std::string_view PARENT_POSITION_NUMBER = "parent_position_number";

    static constexpr std::string_view NOT_CROSS_PROMO = "NotCrossPromo";
    static constexpr std::string_view NOT_APPLICABLE = "N/A";
    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view SETTINGS_NAME = "Settings";
    static constexpr std::string_view STORE_NAME = "Store";
    static constexpr std::string_view OPEN_EXIT_GATE_EVENT = "OpenExitGate";
    static constexpr std::string_view CLOSE_EXIT_GATE_EVENT = "CloseExitGate";
    static constexpr std::string_view ATTEMPT_GATE_EVENT = "AttemptGate";

    static void AddProperty(std::string_view key, std::string value);
    /// Empty when it was never set.
    static std::string GetProperty(std::string_view key);
    /// "true" when the maker network's profile lists exactly that app among the installed ones.
    static std::string IsAppInstalled(const std::string& app);
    static void OpenExitGate();
    static void CloseExitGate();
    /// After every tested answer.
    static void AttemptAgeGate();
    static void ClearAgeGateTelemetry();
};
