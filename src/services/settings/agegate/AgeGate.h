#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Value.h"
#include "engine/scene/Component.h"
#include "services/settings/agegate/AgeGateChallenge.h"

class AgeGateConfiguration;
class AgeGateViewUI;
class IAgeGateKeypad;
class IAgeGateLabels;

/// The scene component that runs one challenge inside a gate view: it makes the question of the requested kind,
/// collects the keypad's input, shows the result for a moment and then reports it or asks again.
class AgeGate : public Engine::Component {
public:
    /// The names are those of configuration documents and flow parameters.
    enum class eChallengeType {
        DEFAULT = 0,
        AGE = 1,
        BIRTH_YEAR = 2,
        MULTIPLICATION = 3,
        SEQUENCE = 4,
        SHAPE = 5,
        CUSTOM_MIXED_AUDIENCE_GATE = 6,
        SHAPE_IMAGE = 7,
        ACCESS_CODE = 8,
        EXIT_GATE = 9,
        EXIT_SHAPE_IMAGE = 10,
    };
    friend ENGINE_ENUM(eChallengeType, DEFAULT, AGE, BIRTH_YEAR, MULTIPLICATION, SEQUENCE, SHAPE,
                       CUSTOM_MIXED_AUDIENCE_GATE, SHAPE_IMAGE, ACCESS_CODE, EXIT_GATE, EXIT_SHAPE_IMAGE);

    enum class eResult { SUCCESS = 0, FAILED = 1, CANCELLED = 2 };
    friend ENGINE_ENUM(eResult, SUCCESS, FAILED, CANCELLED);

    static constexpr std::string_view UNDERAGE_SAVE_KEY = "UNDERAGE";
    static constexpr std::string_view BIRTHYEAR_SAVE_KEY = "BIRTHYEAR";
    static constexpr std::string_view KEYPAD_NUMBER_LOCALIZED_KEY = "AGEGATE_DIGIT_";
    static constexpr eChallengeType DEFAULT_CHALLENGE_TYPE = eChallengeType::SEQUENCE;
    struct LocalizationKeys {
        static constexpr std::string_view FAILURE = "AGEGATE_FAIL";
        static constexpr std::string_view RETRY = "AGEGATE_TRY";
        static constexpr std::string_view SUCCESS = "AGEGATE_VALID";
    };

    static void Describe(Engine::Fields<AgeGate>& fields);

    /// Only the eight kinds that ask a question of their own, by their exact names; anything else is DEFAULT.
    static eChallengeType GetChallengeType(std::string_view name);
    /// A new question of the kind; DEFAULT and the kinds without a question of their own ask a sequence.
    std::unique_ptr<AgeGateChallenge> CreateChallenge(eChallengeType type) const;

    eChallengeType ChallengeType() const { return m_ChallengeType; }
    void SetChallengeType(eChallengeType type);
    /// Replaces the question without asking it, and clears the input.
    void SetChallenge(std::unique_ptr<AgeGateChallenge> challenge);
    AgeGateChallenge* Challenge() const { return m_Challenge.get(); }
    eResult Result() const { return m_Result; }
    int MaxRetryCount() const { return m_Challenge ? m_Challenge->MaxRetryCount() : 0; }
    int GetMaxRetryCount() const { return MaxRetryCount(); }
    void SetMaxRetryCount(int count) {
        if (m_Challenge) m_Challenge->SetMaxRetryCount(count);
    }
    bool SaveBirthYear() const { return m_SaveBirthYear; }
    void SetSaveBirthYear(bool isSaved) { m_SaveBirthYear = isSaved; }
    bool ShowResultMessage() const { return m_ShowResultMessage; }
    void SetShowResultMessage(bool isShown) { m_ShowResultMessage = isShown; }
    const std::shared_ptr<Engine::Table>& ChallengeParameters() const { return m_ChallengeParameters; }
    void SetChallengeParameters(std::shared_ptr<Engine::Table> parameters) {
        m_ChallengeParameters = std::move(parameters);
    }
    Engine::Ref<IAgeGateLabels> Labels() const { return m_Labels; }
    void SetLabels(Engine::Ref<IAgeGateLabels> labels) { m_Labels = std::move(labels); }
    Engine::Ref<IAgeGateKeypad> Keypad() const { return m_Keypad; }
    void SetKeypad(Engine::Ref<IAgeGateKeypad> keypad);
    /// The screen that the picture questions lay out; none in a gate of plain touch buttons.
    Engine::Ref<AgeGateViewUI> ViewUI() const { return m_AgeGateViewUI; }

    /// A kind configured for the place replaces the current one.
    void CheckOverrideLocation(const std::string& location);
    void InitializeChallenge();
    void AttemptChallenge(const std::string& value);
    void ClearUserInput();
    const std::string& GetUserInput() const { return m_UserInput; }
    const std::string& GetLocalizedUserInput() const { return m_LocalizedUserInput; }
    void SetKeypadInteractable(bool isInteractable);
    void LockKeypad() { SetKeypadInteractable(false); }
    void UnlockKeypad() { SetKeypadInteractable(true); }
    /// The labels, when the gate has them.
    void SetUserInputText(const std::string& value);
    void SetChallengePromptText(const std::string& value);
    void SetTitleText(const std::string& value);
    void SetTopTitleText(const std::string& value);
    void SetMiddleTitleText(const std::string& value);
    /// Locks the keys and shows the message (unless result messages are hidden), then runs `action` once the
    /// challenge's delay, or the gate's own, has passed.
    void DisplayMessage(std::string_view messageKey, std::function<void()> action);
    /// Runs `onDone` after that many seconds of unscaled time; nothing without an action.
    void StartWaitTimer(float duration, std::function<void()> onDone);
    void SignalResult() { ResultReceived(m_Result); }
    void OnChallengeResponseReceived(AgeGateChallenge::eResponse response);
    /// A key of the keypad: its raw value (a digit) and the face it showed.
    virtual void OnButtonReleased(const std::string& value, const std::string& localizedValue);
    /// Ticks the result message; the frame loop calls it, tests may too.
    virtual void UpdateTimers(float deltaTime);
    bool IsShowingMessage() const { return m_WaitAction != nullptr; }
    Engine::Ref<AgeGateConfiguration> Configuration() const { return m_Configuration; }

    /// Raised once with SUCCESS or FAILED after the result message; never for a cancelled gate.
    Engine::Event<eResult> ResultReceived;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { RegisterDelegates(); }
    void OnDisable() override { UnregisterDelegates(); }
    void Update() override;
    void OnDestroy() override;

    virtual void RegisterDelegates();
    virtual void UnregisterDelegates();
    virtual void OnChallengeFailed();
    virtual void OnChallengeRetry();
    virtual void OnChallengeSucceeded();
    void Backspace();
    /// The typed answer on the label: its faces, or the raw values where it has none.
    void ShowInput();
    void AppendInput(const std::string& value, const std::string& localizedValue);

private:
    void OnOkReleased();
    void OnConfigurationUpdated(AgeGateConfiguration& configuration);
    std::vector<std::string> ExitGateImages() const;

    Engine::Ref<IAgeGateLabels> m_Labels;
    Engine::Ref<IAgeGateKeypad> m_Keypad;
    Engine::Ref<AgeGateViewUI> m_AgeGateViewUI;
    Engine::Ref<AgeGateConfiguration> m_Configuration;
    eChallengeType m_ChallengeType = DEFAULT_CHALLENGE_TYPE;
    float m_MessageDisplayDelayDuration = 1;
    bool m_SaveBirthYear = false;
    bool m_ShowResultMessage = true;
    eResult m_Result = eResult::CANCELLED;
    std::unique_ptr<AgeGateChallenge> m_Challenge;
    std::string m_UserInput;
    std::string m_LocalizedUserInput;
    std::shared_ptr<Engine::Table> m_ChallengeParameters;
    float m_WaitTimeLeft = 0;
    std::function<void()> m_WaitAction;
};
