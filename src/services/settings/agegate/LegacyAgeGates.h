#pragma once

#include <string>
#include <vector>

#include "core/observer/Observer.h"
#include "core/observer/SubjectObserver.h"
#include "services/settings/agegate/AgeGateView.h"
#include "services/settings/agegate/AgeGateViewUI.h"

namespace Engine {
class TextMesh;
}
class UIButton;

/// The keys of a gate screen made of the game's own touch buttons: each reports its button id. It has no OK or clear
/// key, so those two switches are only kept.
class LegacyAgeGateKeypad final : public SubjectObserver, public IAgeGateKeypad {
public:
    static void Describe(Engine::Fields<LegacyAgeGateKeypad>& fields);

    const std::vector<Engine::Ref<UIButton>>& Buttons() const { return m_Buttons; }
    void SetButtons(std::vector<Engine::Ref<UIButton>> buttons);

    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable) override;
    bool EnableResetInputButton() const override { return m_EnableResetInputButton; }
    void SetEnableResetInputButton(bool isEnabled) override { m_EnableResetInputButton = isEnabled; }
    bool EnableOkButton() const override { return m_EnableOkButton; }
    void SetEnableOkButton(bool isEnabled) override { m_EnableOkButton = isEnabled; }

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Observe(bool isObserving);

    std::vector<Engine::Ref<UIButton>> m_Buttons;
    bool m_IsInteractable = true;
    bool m_EnableResetInputButton = false;
    bool m_EnableOkButton = false;
};

/// The gate's prompt, title and typed answer on plain text meshes; the other labels stay empty.
class LegacyAgeGateLabels final : public Engine::Component, public IAgeGateLabels {
public:
    LegacyAgeGateLabels() : Component(Passive{}) {}
    static void Describe(Engine::Fields<LegacyAgeGateLabels>& fields);

    std::string ChallengePrompt() const override { return Read(m_ChallengePromptText); }
    void SetChallengePrompt(const std::string& text) override { Show(m_ChallengePromptText, text); }
    std::string Title() const override { return Read(m_TitleText); }
    void SetTitle(const std::string& text) override { Show(m_TitleText, text); }
    std::string TopTitle() const override { return {}; }
    void SetTopTitle(const std::string&) override {}
    std::string MiddleTitle() const override { return {}; }
    void SetMiddleTitle(const std::string&) override {}
    std::string BottomTitle() const override { return {}; }
    void SetBottomTitle(const std::string&) override {}
    std::string UserInput() const override { return Read(m_UserInputText); }
    void SetUserInput(const std::string& text) override { Show(m_UserInputText, text); }

    void SetChallengePromptText(Engine::Ref<Engine::TextMesh> text) { m_ChallengePromptText = std::move(text); }
    void SetTitleText(Engine::Ref<Engine::TextMesh> text) { m_TitleText = std::move(text); }
    void SetUserInputText(Engine::Ref<Engine::TextMesh> text) { m_UserInputText = std::move(text); }

private:
    static std::string Read(const Engine::Ref<Engine::TextMesh>& text);
    static void Show(const Engine::Ref<Engine::TextMesh>& text, const std::string& value);

    Engine::Ref<Engine::TextMesh> m_ChallengePromptText;
    Engine::Ref<Engine::TextMesh> m_TitleText;
    Engine::Ref<Engine::TextMesh> m_UserInputText;
};

/// The close buttons and the leaving note of a gate screen made of touch buttons.
class LegacyAgeGateViewUI final : public Observer, public IAgeGateViewUI {
public:
    static void Describe(Engine::Fields<LegacyAgeGateViewUI>& fields);

    void SetButtons(Engine::Ref<UIButton> closeButton, Engine::Ref<UIButton> fullScreenCloseButton);
    Engine::Ref<UIButton> CloseButton() const { return m_CloseButton; }
    Engine::Ref<UIButton> FullScreenCloseButton() const { return m_FullScreenCloseButton; }
    Engine::Ref<Engine::GameObject> LeavingAppDisclaimerText() const { return m_LeavingAppDisclaimerText; }
    void SetLeavingAppDisclaimerText(Engine::Ref<Engine::GameObject> text) {
        m_LeavingAppDisclaimerText = std::move(text);
    }

    bool ShowChallengeMessage() const override { return m_ShowChallengeMessage; }
    void SetShowChallengeMessage(bool isShown) override;
    bool ShowCloseButton() const override { return m_ShowCloseButton; }
    void SetShowCloseButton(bool isShown) override;
    bool ShowLeavingAppDisclaimer() const override { return m_ShowLeavingAppDisclaimer; }
    void SetShowLeavingAppDisclaimer(bool isShown) override;
    bool FullScreenCloseButtonEnabled() const override { return m_FullScreenCloseButtonEnabled; }
    void SetFullScreenCloseButtonEnabled(bool isEnabled) override;
    bool ShowTitle() const override { return m_ShowTitle; }
    void SetShowTitle(bool isShown) override;

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;
    void OnCloseButtonReleased() { CloseButtonAction(); }

private:
    void OnEnable() override { Observe(true); }
    void OnDisable() override { Observe(false); }
    void Observe(bool isObserving);

    Engine::Ref<UIButton> m_CloseButton;
    Engine::Ref<UIButton> m_FullScreenCloseButton;
    Engine::Ref<Engine::GameObject> m_LeavingAppDisclaimerText;
    Engine::Ref<Engine::GameObject> m_TitleText;
    Engine::Ref<Engine::GameObject> m_ChallengeMessage;
    bool m_ShowLeavingAppDisclaimer = true;
    bool m_ShowCloseButton = true;
    bool m_ShowChallengeMessage = true;
    bool m_ShowTitle = true;
    bool m_FullScreenCloseButtonEnabled = true;
};

/// Gate screens of touch buttons and text meshes. Each makes its gate, keys and labels when it is created and fixes
/// its question in code; a request may still name another kind.
namespace TavixStudios::AgeGates::Legacy::Views {

class AgeGateView : public ::AgeGateView {
public:
    static void Describe(Engine::Fields<AgeGateView>& fields);

    virtual AgeGate::eChallengeType GetChallengeType() const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Changes the question just made; it shows from the next question on.
    virtual void ConfigureChallenge() {}
    virtual void OnCancelled() {}
    virtual void OnFailed() {}
    virtual void OnSuccess() {}

private:
    void OnGateResult(AgeGate::eResult result);

    Engine::Ref<UIButton> m_CloseButton;
    Engine::Ref<UIButton> m_FullScreenCloseButton;
    Engine::Ref<Engine::GameObject> m_LeavingNote;
    int m_NbFailsAllowed = 1;
};

/// A legacy gate answered on a number pad of touch buttons, each reporting its id as the digit.
class NumberAgeGateView : public AgeGateView {
public:
    static void Describe(Engine::Fields<NumberAgeGateView>& fields);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::TextMesh> m_CodeText;
    Engine::Ref<Engine::TextMesh> m_InputText;
    std::vector<Engine::Ref<UIButton>> m_NumberPadButtons;
    /// Authored on older screens; the typed answer is shown as it is.
    bool m_AddSpaceAfterInput = false;
};

class BirthYearAgeGateView : public NumberAgeGateView {
public:
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::BIRTH_YEAR; }
};

class MultiplicationAgeGateView final : public NumberAgeGateView {
public:
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::MULTIPLICATION; }
};

class SequenceAgeGateView final : public NumberAgeGateView {
public:
    static void Describe(Engine::Fields<SequenceAgeGateView>& fields);
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::SEQUENCE; }

protected:
    void ConfigureChallenge() override;

private:
    int m_InputLength = 4;
};

/// Asks the age; younger players than the minimum do not pass.
class YearsAgeOldGateView final : public NumberAgeGateView {
public:
    static void Describe(Engine::Fields<YearsAgeOldGateView>& fields);
    AgeGate::eChallengeType GetChallengeType() const override { return AgeGate::eChallengeType::AGE; }

protected:
    void ConfigureChallenge() override;

private:
    int m_MinimumAge = 13;
};

}  // namespace TavixStudios::AgeGates::Legacy::Views
