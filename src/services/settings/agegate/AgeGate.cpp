/*
 * Runs an age gate: it builds a challenge, gathers key presses for it and signals the outcome
 * after a timed wait. Key presses pass through OnButtonReleased or OnOkReleased to
 * AttemptChallenge, and the challenge answers by callback to OnChallengeResponseReceived. That
 * answer starts a wait, which Update counts down before it signals the result or, on a retry, sets
 * the same challenge up again. Awake has to run before Start, since it fetches the configuration
 * that CreateChallenge reads for ages and images.
 */
#include "services/settings/agegate/AgeGate.h"

#include <array>
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/AgeGateConfiguration.h"
#include "services/settings/agegate/AgeGatePictureChallenges.h"
#include "services/settings/agegate/AgeGateViewUI.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;

ENGINE_CLASS(AgeGate, Component);

AgeGate::eChallengeType AgeGate::GetChallengeType(std::string_view name) {
    using enum eChallengeType;
    // Names match exactly, case included: "SHAPE" is found, while "shape" or an empty name falls
    // through to DEFAULT.
    static constexpr std::array<std::pair<std::string_view, eChallengeType>, 8> kNamed{{
        {"BIRTH_YEAR", BIRTH_YEAR},
        {"SHAPE", SHAPE},
        {"EXIT_SHAPE_IMAGE", EXIT_SHAPE_IMAGE},
        {"SEQUENCE", SEQUENCE},
        {"SHAPE_IMAGE", SHAPE_IMAGE},
        {"EXIT_GATE", EXIT_GATE},
        {"ACCESS_CODE", ACCESS_CODE},
        {"MULTIPLICATION", MULTIPLICATION},
    }};
    for (const auto& [named, type] : kNamed) {
        if (named == name) return type;
    }
    return DEFAULT;
}

// A challenge type read here lasts only while there is no configuration, as Awake overwrites it
// with the configured one.
void AgeGate::Describe(Fields<AgeGate>& fields) {
    fields.Optional("m_ChallengeType", &AgeGate::m_ChallengeType);
    fields.Optional("m_MessageDisplayDelayDuration", &AgeGate::m_MessageDisplayDelayDuration);
    fields.Optional("m_AgeGateViewUI", &AgeGate::m_AgeGateViewUI);
}

// Builds the challenge without storing or resetting it, which SetChallengeType does. Without a
// configuration a challenge is still made, on its own default ages or the default images.
std::unique_ptr<AgeGateChallenge> AgeGate::CreateChallenge(eChallengeType type) const {
    switch (type) {
        case eChallengeType::AGE:
            return m_Configuration ? std::make_unique<MixedAudienceChallenge>(m_Configuration->MinimumAge(),
                                                                              m_Configuration->MaximumAge())
                                   : std::make_unique<MixedAudienceChallenge>();
        case eChallengeType::BIRTH_YEAR: {
            auto challenge = std::make_unique<BirthYearChallenge>(m_AgeGateViewUI);
            // Set with or without a configuration, unlike the ages below, which otherwise stay as
            // the challenge's constructor left them.
            challenge->m_MixedAudienceChallenge = m_SaveBirthYear;
            if (m_Configuration) {
                challenge->m_AdultAge = Tavix::Advertisements::AdvertisementHelper::AdulthoodAge();
                challenge->m_MaxAge = m_Configuration->MaximumAge();
                challenge->m_MinAge = m_Configuration->MinimumAge();
            }
            return challenge;
        }
        case eChallengeType::MULTIPLICATION: return std::make_unique<MultiplicationChallenge>();
        case eChallengeType::SHAPE: return std::make_unique<ShapeChallenge>(m_AgeGateViewUI);
        case eChallengeType::SHAPE_IMAGE:
            return std::make_unique<ShapeImageChallenge>(m_AgeGateViewUI, m_ChallengeParameters);
        case eChallengeType::ACCESS_CODE: return std::make_unique<AccessCodeChallenge>(5);
        case eChallengeType::EXIT_GATE: return std::make_unique<ExitGateChallenge>(m_AgeGateViewUI, ExitGateImages());
        case eChallengeType::EXIT_SHAPE_IMAGE: {
            auto challenge =
                std::make_unique<ExitGateImageChallenge>(m_AgeGateViewUI, ExitGateImages(), m_ChallengeParameters);
            // The logo shows unless a configuration turns it off, so a missing configuration means
            // shown.
            if (m_AgeGateViewUI)
                m_AgeGateViewUI->SetShowExitGateESRBLogo(!m_Configuration || m_Configuration->ShowESRBLogoInExitGate());
            return challenge;
        }
        // SEQUENCE has no case of its own and lands here, along with any other type not listed
        // above.
        default: return std::make_unique<SequenceChallenge>(4);
    }
}

std::vector<std::string> AgeGate::ExitGateImages() const {
    return m_Configuration ? m_Configuration->ExitGateImages() : AgeGateConfiguration::Defaults::EXIT_GATE_IMAGES();
}

void AgeGate::Awake() {
    m_Keypad = GetComponentInChildren<IAgeGateKeypad>(Search::IncludeInactive);
    m_Labels = GetComponentInChildren<IAgeGateLabels>(Search::IncludeInactive);
    // Removed before it is added, so that a repeated call does not leave the handler subscribed
    // twice.
    AgeGateInitializer::ConfigurationUpdated().Remove(this, &AgeGate::OnConfigurationUpdated);
    AgeGateInitializer::ConfigurationUpdated().Add(this, &AgeGate::OnConfigurationUpdated);
    // The configured kind is the gate's own until a request or its place names another.
    if ((m_Configuration = AgeGateInitializer::Configuration()))
        m_ChallengeType = m_Configuration->AgeGateChallengeType();
}

// The handlers must come off while m_Keypad still points to the old keypad; after the move it
// could no longer be reached. The new one is hooked up only if the gate is enabled and active.
void AgeGate::SetKeypad(Ref<IAgeGateKeypad> keypad) {
    UnregisterDelegates();
    m_Keypad = std::move(keypad);
    if (IsEnabled() && GetGameObject()->IsActiveInHierarchy()) RegisterDelegates();
}

void AgeGate::OnDestroy() {
    AgeGateInitializer::ConfigurationUpdated().Remove(this, &AgeGate::OnConfigurationUpdated);
}

// Keeps only the address, so the configuration has to outlive its use here. The current challenge
// and its type stay as they are; new values count from the next challenge built.
void AgeGate::OnConfigurationUpdated(AgeGateConfiguration& configuration) {
    m_Configuration = &configuration;
}

// A location that asks for the type already set changes nothing, so typed input survives. Another
// type starts a new challenge at once.
void AgeGate::CheckOverrideLocation(const std::string& location) {
    if (!m_Configuration) return;
    const eChallengeType type = m_Configuration->GetLocationOverride(location);
    if (type != m_ChallengeType) SetChallengeType(type);
}

void AgeGate::Start() {
    // The view may have chosen a kind before the first frame.
    if (!m_Challenge) SetChallengeType(m_ChallengeType);
}

void AgeGate::RegisterDelegates() {
    if (!m_Keypad) return;
    m_Keypad->ButtonReleased.Remove(this, &AgeGate::OnButtonReleased);
    m_Keypad->OKButtonReleased.Remove(this, &AgeGate::OnOkReleased);
    m_Keypad->ResetInputButtonReleased.Remove(this, &AgeGate::ClearUserInput);
    m_Keypad->ButtonReleased.Add(this, &AgeGate::OnButtonReleased);
    m_Keypad->OKButtonReleased.Add(this, &AgeGate::OnOkReleased);
    m_Keypad->ResetInputButtonReleased.Add(this, &AgeGate::ClearUserInput);
}

void AgeGate::UnregisterDelegates() {
    if (!m_Keypad) return;
    m_Keypad->ButtonReleased.Remove(this, &AgeGate::OnButtonReleased);
    m_Keypad->OKButtonReleased.Remove(this, &AgeGate::OnOkReleased);
    m_Keypad->ResetInputButtonReleased.Remove(this, &AgeGate::ClearUserInput);
}

void AgeGate::Update() {
    // Unscaled time lets the message wait run out even when the game's time scale is zero.
    UpdateTimers(Time::UnscaledDeltaTime());
}

void AgeGate::SetChallengeType(eChallengeType type) {
    m_ChallengeType = type;
    // CANCELLED stands until a failure or success replaces it.
    m_Result = eResult::CANCELLED;
    m_Challenge = CreateChallenge(type);
    InitializeChallenge();
}

// Takes ownership and clears the input only. Unlike SetChallengeType, it leaves the result,
// prompt, titles and keypad buttons as they were.
void AgeGate::SetChallenge(std::unique_ptr<AgeGateChallenge> challenge) {
    m_Challenge = std::move(challenge);
    ClearUserInput();
}

void AgeGate::InitializeChallenge() {
    if (m_Challenge) {
        // Reset comes before the button states and texts are read, so that they are taken from the
        // new round.
        m_Challenge->Reset();
        if (m_Keypad) {
            m_Keypad->SetEnableOkButton(m_Challenge->EnableOkButton());
            m_Keypad->SetEnableResetInputButton(m_Challenge->EnableResetInputButton());
        }
        if (m_AgeGateViewUI && m_AgeGateViewUI->Keypad()) {
            const auto& texts = m_AgeGateViewUI->Keypad()->ButtonDigitTexts();
            // The index is the key's suffix: the text at index 3 gets the suffix "3". Empty slots
            // are skipped without shifting the others.
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (texts[i])
                    texts[i]->SetLocalizationKey(std::string(KEYPAD_NUMBER_LOCALIZED_KEY) + std::to_string(i));
            }
        }
        SetChallengePromptText(m_Challenge->Prompt());
        SetTitleText(m_Challenge->Title());
        SetTopTitleText(m_Challenge->TopTitle());
        SetMiddleTitleText(m_Challenge->MiddleTitle());
    }
    ClearUserInput();
    // Undoes the lock from DisplayMessage; without it a retry would leave the keypad locked.
    UnlockKeypad();
}

void AgeGate::SetKeypadInteractable(bool isInteractable) {
    if (m_Keypad) m_Keypad->SetInteractable(isInteractable);
}

void AgeGate::ClearUserInput() {
    m_UserInput.clear();
    m_LocalizedUserInput.clear();
    SetUserInputText({});
}

void AgeGate::ShowInput() {
    if (m_Labels) m_Labels->SetUserInput(m_LocalizedUserInput.empty() ? m_UserInput : m_LocalizedUserInput);
}

void AgeGate::AppendInput(const std::string& value, const std::string& localizedValue) {
    m_UserInput += value;
    m_LocalizedUserInput += localizedValue;
    ShowInput();
}

void AgeGate::OnButtonReleased(const std::string& value, const std::string& localizedValue) {
    if (value.empty() || IsShowingMessage()) return;
    // A negative maximum means no limit. With a maximum of 4, the fifth press is dropped.
    if (m_Challenge && m_Challenge->MaxInputLength() >= 0 &&
        static_cast<int>(m_UserInput.size()) >= m_Challenge->MaxInputLength())
        return;
    AppendInput(value, localizedValue);
    // Such a challenge is handed the whole input so far after each press, not just the new key.
    if (m_Challenge && m_Challenge->ChallengeOnButtonPress()) AttemptChallenge(m_UserInput);
}

void AgeGate::OnOkReleased() {
    if (!IsShowingMessage()) AttemptChallenge(m_UserInput);
}

void AgeGate::AttemptChallenge(const std::string& value) {
    if (!m_Challenge || value.empty()) return;
    m_Challenge->Attempt(value,
                         [this](AgeGateChallenge::eResponse response) { OnChallengeResponseReceived(response); });
}

void AgeGate::OnChallengeResponseReceived(AgeGateChallenge::eResponse response) {
    switch (response) {
        case AgeGateChallenge::eResponse::FAIL: OnChallengeFailed(); break;
        case AgeGateChallenge::eResponse::SUCCESS: OnChallengeSucceeded(); break;
        case AgeGateChallenge::eResponse::RETRY: OnChallengeRetry(); break;
        // No verdict yet: input and keypad stay as they are, so typing can go on.
        case AgeGateChallenge::eResponse::NONE: break;
    }
}

void AgeGate::OnChallengeFailed() {
    m_Result = eResult::FAILED;
    DisplayMessage(LocalizationKeys::FAILURE, [this] { SignalResult(); });
}

void AgeGate::OnChallengeSucceeded() {
    m_Result = eResult::SUCCESS;
    DisplayMessage(LocalizationKeys::SUCCESS, [this] { SignalResult(); });
}

// Leaves m_Result alone and reuses the same challenge object, which InitializeChallenge resets
// once the wait ends.
void AgeGate::OnChallengeRetry() {
    DisplayMessage(LocalizationKeys::RETRY, [this] { InitializeChallenge(); });
}

void AgeGate::DisplayMessage(std::string_view messageKey, std::function<void()> action) {
    LockKeypad();
    // The message takes the place of the typed input in the same label. With messages off the
    // input stays visible, but the wait still runs.
    if (m_ShowResultMessage) {
        m_UserInput.clear();
        m_LocalizedUserInput.clear();
        SetUserInputText(AgeGateUtilities::GetLocalizedText(messageKey, messageKey));
    }
    float duration = m_Challenge ? m_Challenge->MessageDisplayDelayDuration() : -1;
    // -1 means the challenge has no duration of its own. A duration of 0 is kept, and the wait
    // ends at the next Update.
    if (duration == -1) duration = m_MessageDisplayDelayDuration;
    StartWaitTimer(duration, std::move(action));
}

// There is one slot: a new wait replaces a pending one, whose action then never runs. An empty
// action leaves the pending wait untouched.
void AgeGate::StartWaitTimer(float duration, std::function<void()> onDone) {
    if (!onDone) return;
    m_WaitTimeLeft = duration;
    m_WaitAction = std::move(onDone);
}

void AgeGate::SetUserInputText(const std::string& value) {
    if (m_Labels) m_Labels->SetUserInput(value);
}

void AgeGate::SetChallengePromptText(const std::string& value) {
    if (m_Labels) m_Labels->SetChallengePrompt(value);
}

void AgeGate::SetTitleText(const std::string& value) {
    if (m_Labels) m_Labels->SetTitle(value);
}

void AgeGate::SetTopTitleText(const std::string& value) {
    if (m_Labels) m_Labels->SetTopTitle(value);
}

void AgeGate::SetMiddleTitleText(const std::string& value) {
    if (m_Labels) m_Labels->SetMiddleTitle(value);
}

void AgeGate::UpdateTimers(float deltaTime) {
    // The stored action doubles as the sign that a wait is running. With 1.0 left and steps of
    // 0.4, the time goes 0.6, 0.2, -0.2, and the action runs on the third step.
    if (!m_WaitAction) return;
    m_WaitTimeLeft -= deltaTime;
    if (m_WaitTimeLeft > 0) return;
    const std::function<void()> action = std::move(m_WaitAction);
    // Cleared before the call, because the action may start another wait that clearing afterwards
    // would wipe out. A moved-from std::function is not guaranteed to be empty, hence the explicit
    // null.
    m_WaitAction = nullptr;
    action();
}

void AgeGate::Backspace() {
    bool isRemoved = false;
    if (!m_UserInput.empty()) m_UserInput.pop_back(), isRemoved = true;
    if (!m_LocalizedUserInput.empty()) m_LocalizedUserInput.pop_back(), isRemoved = true;
    // With nothing removed the label is not redrawn, so a result message shown there is not
    // blanked.
    if (isRemoved) ShowInput();
}
