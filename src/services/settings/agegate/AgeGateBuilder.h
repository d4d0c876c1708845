#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "services/settings/agegate/AgeGate.h"

/// The keys of the table that opens a gate view, shared by everyone who opens one.
struct AgeGateFlowParameterKeys {
    static constexpr std::string_view AGE_GATE_FIRING_LOCATION = "AGE_GATE_FIRING_LOCATION";
    static constexpr std::string_view CHALLENGE_PARAMETERS = "CHALLENGE_PARAMETERS";
    static constexpr std::string_view CHALLENGE_TYPE = "CHALLENGE_TYPE";
    /// Declared for callers; the gate reads the place from the firing location.
    static constexpr std::string_view LOCATION = "LOCATION";
    static constexpr std::string_view MAX_ATTEMPTS = "MAX_ATTEMPTS";
    static constexpr std::string_view PARAMETER = "PARAMETER";
    static constexpr std::string_view RESULT = "RESULT";
    static constexpr std::string_view SAVE_BIRTHYEAR = "SAVE_BIRTHYEAR";
    static constexpr std::string_view SHOW_CHALLENGE_MESSAGE = "SHOW_CHALLENGE_MESSAGE";
    static constexpr std::string_view SHOW_TITLE = "SHOW_TITLE";
    static constexpr std::string_view SHOW_CLOSE_BUTTON = "SHOW_CLOSE_MESSAGE";
    static constexpr std::string_view SHOW_RESULT_MESSAGE = "SHOW_RESULT_MESSAGE";
    static constexpr std::string_view SHOW_LEAVING_NOTE = "SHOW_NOTE_MESSAGE";
    static constexpr std::string_view FULL_SCREEN_CLOSE_BUTTON = "FULL_SCREEN_CLOSE_BUTTON";
    static constexpr std::string_view STYLE = "STYLE";
    static constexpr std::string_view NOTE_MESSAGE = "NOTE_MESSAGE";
    static constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
    static constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
    struct Actions {
        static constexpr std::string_view OPENED = OPENED_ACTION;
        static constexpr std::string_view CLOSED = CLOSED_ACTION;
    };
    struct Text {
        static constexpr std::string_view TITLE = "TITLE";
    };
};

/// One request for a parental gate. Fill it, listen, and show it:
///
///     auto gate = AgeGateBuilder::Create();
///     gate->Succeeded.Add(this, &Link::Open);
///     gate->ShowAgeGate();
///
/// The callbacks in the flow parameters keep the request alive until the gate has closed. The gate reports
/// Succeeded, Failed or Cancelled first, then Closed.
class AgeGateBuilder : public std::enable_shared_from_this<AgeGateBuilder> {
public:
    static std::shared_ptr<AgeGateBuilder> Create() { return std::make_shared<AgeGateBuilder>(); }

    AgeGate::eChallengeType ChallengeType() const { return m_ChallengeType; }
    void SetChallengeType(AgeGate::eChallengeType type) { m_ChallengeType = type; }
    /// A style of the interface toolkit, or a resource path of one; null for none.
    const Engine::Value& Style() const { return m_Style; }
    void SetStyle(Engine::Value style) { m_Style = std::move(style); }
    bool SaveBirthYear() const { return m_SaveBirthYear; }
    void SetSaveBirthYear(bool isSaved) { m_SaveBirthYear = isSaved; }
    bool ShowCloseButton() const { return m_ShowCloseButton; }
    void SetShowCloseButton(bool isShown) { m_ShowCloseButton = isShown; }
    bool ShowChallengeMessage() const { return m_ShowChallengeMessage; }
    void SetShowChallengeMessage(bool isShown) { m_ShowChallengeMessage = isShown; }
    bool ShowTitle() const { return m_ShowTitle; }
    void SetShowTitle(bool isShown) { m_ShowTitle = isShown; }
    bool ShowResultMessage() const { return m_ShowResultMessage; }
    void SetShowResultMessage(bool isShown) { m_ShowResultMessage = isShown; }
    /// The note that the player is about to leave the game.
    bool ShowLeavingAgeGate() const { return m_ShowNoteMessage; }
    void SetShowLeavingAgeGate(bool isShown) { m_ShowNoteMessage = isShown; }
    bool FullScreenCloseButtonEnabled() const { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) { m_FullScreenCloseButtonEnabled = isEnabled; }
    int MaxAttempts() const { return m_MaxAttempts; }
    void SetMaxAttempts(int attempts) { m_MaxAttempts = attempts; }
    const std::string& FlowAction() const { return m_FlowAction; }
    void SetFlowAction(std::string action) { m_FlowAction = std::move(action); }
    const std::string& NoteMessage() const { return m_NoteMessage; }
    void SetNoteMessage(std::string key) { m_NoteMessage = std::move(key); }
    /// Given to the gate as they are, not copied: fill them before showing.
    Engine::Table& ChallengeParameters() { return *m_ChallengeParameters; }
    /// Set over the built table last.
    Engine::Table& FlowParameters() { return m_FlowParameters; }

    Engine::Table CreateFlowParameters();
    void ShowAgeGate();
    /// For callers that add keys such as the firing location to the built table first.
    void ShowAgeGate(const Engine::Table& parameters);

    /// An empty action opens nothing.
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);
    static void SafeInvoke(const Engine::Action<>& action) { action(); }

    Engine::Event<> Opened;
    Engine::Event<AgeGate::eResult> Closed;
    Engine::Event<> Cancelled;
    Engine::Event<> Succeeded;
    Engine::Event<> Failed;

private:
    void OnOpened();
    void OnClosed(AgeGate::eResult result);

    AgeGate::eChallengeType m_ChallengeType = AgeGate::eChallengeType::DEFAULT;
    Engine::Value m_Style;
    bool m_SaveBirthYear = false;
    bool m_ShowCloseButton = true;
    bool m_ShowChallengeMessage = true;
    bool m_ShowTitle = true;
    bool m_ShowResultMessage = true;
    bool m_ShowNoteMessage = true;
    bool m_FullScreenCloseButtonEnabled = true;
    int m_MaxAttempts = 2;
    std::string m_FlowAction = "GO_TO_AGE_GATE";
    std::string m_NoteMessage = "AGEGATE_LEAVING_APP";
    std::shared_ptr<Engine::Table> m_ChallengeParameters = std::make_shared<Engine::Table>();
    Engine::Table m_FlowParameters;
};
