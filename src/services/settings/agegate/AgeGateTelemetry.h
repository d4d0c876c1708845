#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/EventSystem.h"
#include "engine/scene/Component.h"
#include "services/settings/agegate/AgeGate.h"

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
    static constexpr std::string_view REWARD_GATE_TYPE = "type";
    static constexpr std::string_view REWARD_GATE_LAYOUT = "layout";
    static constexpr std::string_view IS_REWARDED = "is_rewarded";

    static constexpr std::string_view NOT_CROSS_PROMO = "NotCrossPromo";
    static constexpr std::string_view NOT_APPLICABLE = "N/A";
    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view SETTINGS_NAME = "Settings";
    static constexpr std::string_view STORE_NAME = "Store";
    static constexpr std::string_view OPEN_EXIT_GATE_EVENT = "OpenExitGate";
    static constexpr std::string_view CLOSE_EXIT_GATE_EVENT = "CloseExitGate";
    static constexpr std::string_view ATTEMPT_GATE_EVENT = "AttemptGate";
    static constexpr std::string_view OPEN_GATE_EVENT = "OpenGate";
    static constexpr std::string_view CLOSE_GATE_EVENT = "CloseGate";

    static void AddProperty(std::string_view key, std::string value);
    /// Empty when it was never set.
    static std::string GetProperty(std::string_view key);
    /// "true" when the maker network's profile lists exactly that app among the installed ones.
    static std::string IsAppInstalled(const std::string& app);
    static void OpenExitGate();
    static void CloseExitGate();
    /// After every tested answer.
    static void AttemptAgeGate();
    /// A gate before a reward opens, and closes: the second also reports how long it was up.
    static void OpenGate();
    static void CloseGate();
    static void ClearAgeGateTelemetry();
};

/// Result events in an older form: "AgeGate" with the place, the result and the wrong answers, each also under a
/// name that says them, and once per install whether the mixed-audience gate found a child.
class TelemetryEvents {
public:
    static constexpr std::string_view MIXED_GATE_TELEMETRY_SENT = "MixedGateTelemetrySent";
    static constexpr std::string_view CONTEXT_NAME = "AgeGate";
    struct ResultNames {
        static constexpr std::string_view CANCELED = "Closed";
        static constexpr std::string_view FAILED = "Failed";
        static constexpr std::string_view SUCCESS = "Success";
        static constexpr std::string_view UNDERAGE = "UnderAge";
        static constexpr std::string_view OVERAGE = "OverAge";
    };
    struct EventParameterKeys {
        static constexpr std::string_view LOCATION = "Location";
        static constexpr std::string_view RESULT = "Age Gate Result";
        static constexpr std::string_view CHALLENGE = "Challenge Type";
        static constexpr std::string_view FAILED_ATTEMPTS = "Failed Attempts";
        static constexpr std::string_view MIXED_GATE = "MixedGate";
        static constexpr std::string_view IS_UNDERAGE = "IsUnderage";
    };

    static void LogResult(const std::string& contextName, const std::string& location,
                          AgeGate::eChallengeType challengeType, AgeGate::eResult result, int failedAttempts,
                          const std::string& telemetryLocation);
    static void LogResultEvent(const std::string& contextName, const std::string& location,
                               AgeGate::eChallengeType challengeType, std::string_view result, int failedAttempts,
                               const std::string& telemetryLocation);
    static void LogMixedGateEvents();
};

/// Where a controller's focus starts on a gate: the shape tiles have their own first key.
class AgeGateEventSystemInitializer final : public Engine::Component {
public:
    AgeGateEventSystemInitializer() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateEventSystemInitializer>& fields);
    void Initialize(AgeGate::eChallengeType challengeType);

private:
    Engine::Ref<Engine::EventSystem> m_EventSystem;
    Engine::Ref<Engine::GameObject> m_DefaultFirstSelected;
    Engine::Ref<Engine::GameObject> m_ShapeGateFirstSelected;
};
