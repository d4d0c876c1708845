#pragma once

#include <string>
#include <vector>

#include "services/settings/agegate/AgeGate.h"
#include "ui/flow/toolkit/TXUIView.h"

class ITXUIButton;
class TXUIButton;
class TXUIText;

/// The gate's digit keys (key i shows the digit i in the player's script), and its OK and clear keys.
class AgeGateKeypad final : public Engine::Component {
public:
    AgeGateKeypad() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateKeypad>& fields);

    /// The labels of the digit keys, in digit order.
    std::vector<Engine::Ref<TXUIText>> DigitTexts() const;
    void SetEnableOkButton(bool isEnabled);
    void SetEnableResetInputButton(bool isEnabled);
    void SetInteractable(bool isInteractable);
    bool IsInteractable() const { return m_IsInteractable; }

    /// The digit, and the face the key shows.
    Engine::Event<const std::string&, const std::string&> ButtonReleased;
    Engine::Event<> OkReleased;
    Engine::Event<> ResetInputReleased;

    /// What a tap on the key does; public for tests that press keys without a screen.
    void Press(int digit);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnKeyReleased(ITXUIButton& button);
    void OnOkButtonReleased(ITXUIButton&) { OkReleased(); }
    void OnResetButtonReleased(ITXUIButton&) { ResetInputReleased(); }

    std::vector<Engine::Ref<TXUIButton>> m_NumberButtons;
    Engine::Ref<TXUIButton> m_OkButton;
    Engine::Ref<TXUIButton> m_ResetInputButton;
    bool m_IsInteractable = true;
};

/// The gate's texts: the title (what to do), the prompt (the question), what the player typed and the note at the
/// bottom. An empty text hides its label.
class AgeGateLabels final : public Engine::Component {
public:
    AgeGateLabels() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateLabels>& fields);

    /// Keys or plain texts: a text with a translation shows the translation.
    void SetTitleText(const std::string& text) { Show(m_Title, text); }
    void SetChallengePromptText(const std::string& text) { Show(m_ChallengePrompt, text); }
    void SetTopTitleText(const std::string& text) { Show(m_TopTitle, text); }
    void SetMiddleTitleText(const std::string& text) { Show(m_MiddleTitle, text); }
    void SetUserInputText(const std::string& text);
    /// The note keeps whether it shows: the request decides that.
    void SetBottomTitleText(const std::string& text);
    void SetBottomTitleActive(bool isActive);
    std::string UserInputText() const;

private:
    static void Show(const Engine::Ref<TXUIText>& label, const std::string& text);

    Engine::Ref<TXUIText> m_Title;
    Engine::Ref<TXUIText> m_ChallengePrompt;
    Engine::Ref<TXUIText> m_TopTitle;
    Engine::Ref<TXUIText> m_MiddleTitle;
    Engine::Ref<TXUIText> m_UserInput;
    Engine::Ref<TXUIText> m_BottomTitle;
};

/// The parts of the gate's screen that the request switches: close buttons, title, question and note.
class AgeGateViewUI final : public Engine::Component {
public:
    AgeGateViewUI() : Component(Passive{}) {}
    static void Describe(Engine::Fields<AgeGateViewUI>& fields);

    void ShowChallengeMessage(bool isShown);
    void ShowCloseButton(bool isShown);
    void FullScreenCloseButtonEnabled(bool isEnabled);
    void ShowLeavingAppDisclaimer(bool isShown);
    void ShowTitle(bool isShown);

    /// The close button or the dimmed background was tapped.
    Engine::Event<> CloseReleased;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCloseButtonReleased(ITXUIButton&) { CloseReleased(); }

    Engine::Ref<TXUIButton> m_CloseButton;
    Engine::Ref<TXUIButton> m_FullScreenCloseButton;
    Engine::Ref<Engine::GameObject> m_ChallengePrompt;
    Engine::Ref<Engine::GameObject> m_Title;
    Engine::Ref<Engine::GameObject> m_LeavingAppDisclaimer;
};

/// The gate popup: it applies the request's parameters to its gate, turns the gate's result into the flow actions
/// "SUCCESS" or "CLOSE", and reports the result back to the request once the flow has closed it.
class AgeGateView : public TXUIView {
public:
    static void Describe(Engine::Fields<AgeGateView>& fields);
    static constexpr std::string_view DEBUG_TAG = "AgeGate";
    static constexpr std::string_view AGE_GATE_SUCCESSES_SAVE_KEY = "AGE_GATE_SUCCESSES";
    struct FlowActionKeys {
        static constexpr std::string_view CLOSE = "CLOSE";
        static constexpr std::string_view SUCCESS = "SUCCESS";
    };
    struct Messages {
        static constexpr std::string_view CLOSED = "OnAgeGateClosed";
    };

    void SetChallengeType(AgeGate::eChallengeType type);
    void SetChallengeMessageActive(bool isActive);
    void SetCloseButtonActive(bool isActive);
    void SetFullScreenCloseButtonEnabled(bool isEnabled);
    void SetNoteMessageActive(bool isActive);
    void SetShowTitle(bool isShown);
    static AgeGate::eChallengeType ParseChallengeType(const Engine::Value& value);
    /// Does nothing while no flow manager exists.
    static void TriggerFlowAction(std::string_view action, const Engine::Table& parameters);

    Engine::Ref<AgeGate> Gate() const { return m_AgeGate; }
    AgeGate::eResult Result() const { return m_Result; }

    void OnViewLoaded(const Engine::Table& parameters) override;
    void OpenView(const Engine::Table& parameters) override;
    void CloseView(const Engine::Table& parameters) override;

protected:
    void Awake() override;
    void OnViewClosed() override;

private:
    void OnAgeGateResultReceived(AgeGate::eResult result);
    void OnCloseReleased();
    void Unsubscribe();
    void CountSuccess(const std::string& location);
    void LogClosed();

    Engine::Ref<AgeGate> m_AgeGate;
    Engine::Ref<AgeGateViewUI> m_UI;
    Engine::Action<> m_Opened;
    Engine::Action<AgeGate::eResult> m_Closed;
    AgeGate::eResult m_Result = AgeGate::eResult::CANCELLED;
    Engine::Value m_ViewLoadedParameters;
    std::string m_Location;
    std::string m_FiringLocation;
    std::array<std::uint32_t, 4> m_RandomState{};
    bool m_IsSubscribed = false;
};
