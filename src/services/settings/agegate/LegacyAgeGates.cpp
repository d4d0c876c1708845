/*
 * Lets older views, built on observer buttons and text meshes, run on the shared age gate. When a
 * view wakes, it adds the keypad, labels, gate and view parts to its own object and hands them its
 * buttons and texts. Taps arrive as notifications and leave as the keypad's or view's events, and
 * the gate's result returns through ResultReceived to OnSuccess, OnFailed or OnCancelled. The
 * order inside Awake matters, since each step relies on what the earlier ones put in place.
 */
#include "services/settings/agegate/LegacyAgeGates.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextMesh.h"
#include "services/settings/agegate/AgeGateChallenge.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(LegacyAgeGateKeypad, SubjectObserver);
ENGINE_CLASS(LegacyAgeGateLabels, Component);
ENGINE_CLASS(LegacyAgeGateViewUI, Observer);

namespace {
// The keypad and the view below each have a member called Observe that hides this function, which
// is why they call it as ::Observe.
template <class T>
void Observe(const Ref<UIButton>& button, T* observer, bool isObserving) {
    if (!button) return;
    if (isObserving)
        button->RegisterObserver(observer);
    else
        button->UnregisterObserver(observer);
}

void SetActive(const Ref<GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}
}  // namespace

// ---- keypad

void LegacyAgeGateKeypad::Describe(Fields<LegacyAgeGateKeypad>& fields) {
    fields.Optional("m_Buttons", &LegacyAgeGateKeypad::m_Buttons);
}

void LegacyAgeGateKeypad::SetButtons(std::vector<Ref<UIButton>> buttons) {
    // The old buttons must be released while the list still holds them; after the assignment they
    // could no longer be reached and would keep notifying this keypad.
    Observe(false);
    m_Buttons = std::move(buttons);
    // Registers at once only if the keypad is already running. Otherwise OnEnable does it later,
    // and registering in both places would add the observer twice.
    if (IsEnabled() && GetGameObject()->IsActiveInHierarchy()) Observe(true);
}

void LegacyAgeGateKeypad::OnEnable() {
    Observe(true);
}

void LegacyAgeGateKeypad::OnDisable() {
    Observe(false);
}

void LegacyAgeGateKeypad::Observe(bool isObserving) {
    for (const Ref<UIButton>& button : m_Buttons) ::Observe(button, this, isObserving);
}

void LegacyAgeGateKeypad::OnNotify(Ref<ISubject> subject, const Value& args) {
    for (const Ref<UIButton>& button : m_Buttons) {
        // The button's ID serves as the digit, so a key with ID 5 reports "5". The face is left
        // empty, and the first button that fired ends the search.
        if (button && button->IsFired(subject, args)) return ButtonReleased(std::to_string(button->m_UIButtonID), {});
    }
}

void LegacyAgeGateKeypad::SetInteractable(bool isInteractable) {
    m_IsInteractable = isInteractable;
    for (const Ref<UIButton>& button : m_Buttons) {
        if (button) button->SetEnabled(isInteractable);
    }
}

// ---- labels

void LegacyAgeGateLabels::Describe(Fields<LegacyAgeGateLabels>& fields) {
    fields.Optional("m_ChallengePromptText", &LegacyAgeGateLabels::m_ChallengePromptText);
    fields.Optional("m_TitleText", &LegacyAgeGateLabels::m_TitleText);
    fields.Optional("m_UserInputText", &LegacyAgeGateLabels::m_UserInputText);
}

std::string LegacyAgeGateLabels::Read(const Ref<TextMesh>& text) {
    return text ? text->Text() : std::string();
}

void LegacyAgeGateLabels::Show(const Ref<TextMesh>& text, const std::string& value) {
    // The value is both the key and the fallback: typed digits such as "12" have no translation
    // and are shown unchanged. An empty value hides the object and skips the lookup.
    if (!text) return;
    text->GetGameObject()->SetActive(!value.empty());
    text->SetText(value.empty() ? value : AgeGateUtilities::GetLocalizedText(value, value));
}

// ---- view parts

void LegacyAgeGateViewUI::Describe(Fields<LegacyAgeGateViewUI>& fields) {
    fields.Optional("m_CloseButton", &LegacyAgeGateViewUI::m_CloseButton);
    fields.Optional("m_FullScreenCloseButton", &LegacyAgeGateViewUI::m_FullScreenCloseButton);
    fields.Optional("m_LeavingAppDisclaimerText", &LegacyAgeGateViewUI::m_LeavingAppDisclaimerText);
    fields.Optional("m_TitleText", &LegacyAgeGateViewUI::m_TitleText);
    fields.Optional("m_ChallengeMessage", &LegacyAgeGateViewUI::m_ChallengeMessage);
}

void LegacyAgeGateViewUI::SetButtons(Ref<UIButton> closeButton, Ref<UIButton> fullScreenCloseButton) {
    // Same order as in the keypad: let go of the old buttons, replace them, then observe the new
    // ones if the component is running.
    Observe(false);
    m_CloseButton = std::move(closeButton);
    m_FullScreenCloseButton = std::move(fullScreenCloseButton);
    if (IsEnabled() && GetGameObject()->IsActiveInHierarchy()) Observe(true);
}

void LegacyAgeGateViewUI::Observe(bool isObserving) {
    ::Observe(m_CloseButton, this, isObserving);
    ::Observe(m_FullScreenCloseButton, this, isObserving);
}

void LegacyAgeGateViewUI::OnNotify(Ref<ISubject> subject, const Value& args) {
    const auto isFired = [&](const Ref<UIButton>& button) { return button && button->IsFired(subject, args); };
    // The two tests are joined so that one notification raises at most one close event, whichever
    // button it came from.
    if (isFired(m_CloseButton) || isFired(m_FullScreenCloseButton)) OnCloseButtonReleased();
}

void LegacyAgeGateViewUI::SetShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    SetActive(m_ChallengeMessage, isShown);
}

void LegacyAgeGateViewUI::SetShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    if (m_CloseButton) m_CloseButton->GetGameObject()->SetActive(isShown);
}

void LegacyAgeGateViewUI::SetShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    // Switches the given object itself, whereas AgeGateViewUI switches the parent of its
    // disclaimer text.
    SetActive(m_LeavingAppDisclaimerText, isShown);
}

void LegacyAgeGateViewUI::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    if (m_FullScreenCloseButton) m_FullScreenCloseButton->SetEnabled(isEnabled);
}

void LegacyAgeGateViewUI::SetShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    SetActive(m_TitleText, isShown);
}

// ---- views

namespace TavixStudios::AgeGates::Legacy::Views {

// Two classes share this name: the one in this namespace derives from the global one. The leading
// colons are needed wherever the base is meant, as in the calls to its Awake and OnEnable.
ENGINE_CLASS(AgeGateView, ::AgeGateView);
ENGINE_CLASS(NumberAgeGateView, AgeGateView);
ENGINE_CLASS(BirthYearAgeGateView, NumberAgeGateView);
ENGINE_CLASS(MultiplicationAgeGateView, NumberAgeGateView);
ENGINE_CLASS(SequenceAgeGateView, NumberAgeGateView);
ENGINE_CLASS(YearsAgeOldGateView, NumberAgeGateView);

void AgeGateView::Describe(Fields<AgeGateView>& fields) {
    fields.Optional("m_CloseButton", &AgeGateView::m_CloseButton);
    fields.Optional("m_FullScreenCloseButton", &AgeGateView::m_FullScreenCloseButton);
    fields.Optional("m_LeavingNote", &AgeGateView::m_LeavingNote);
    fields.Optional("m_NbFailsAllowed", &AgeGateView::m_NbFailsAllowed);
}

void AgeGateView::Awake() {
    // The keypad and labels of a derived view are on the object by now; the gate finds them when it wakes.
    const Ref<AgeGate> gate = GetGameObject()->AddComponent<AgeGate>();
    // Has to come before ConfigureChallenge and OnEnable, which both fetch the gate through
    // Gate().
    SetGate(gate);
    gate->SetChallengeType(GetChallengeType());
    // The type is set first because the retry count is only passed on once the gate has a
    // challenge.
    if (gate->Challenge()) gate->SetMaxRetryCount(m_NbFailsAllowed);
    const Ref<LegacyAgeGateViewUI> ui = GetGameObject()->AddComponent<LegacyAgeGateViewUI>();
    ui->SetButtons(m_CloseButton, m_FullScreenCloseButton);
    ui->SetLeavingAppDisclaimerText(m_LeavingNote);
    // Runs after the type and the retry count are set: the overrides inspect the challenge that
    // was created, and the sequence view carries its retry count over to a new one.
    ConfigureChallenge();
    ::AgeGateView::Awake();
}

void AgeGateView::OnEnable() {
    ::AgeGateView::OnEnable();
    if (const Ref<AgeGate> gate = Gate()) {
        // Removing first keeps a single subscription even if the view is enabled twice in a row;
        // otherwise one result would be handled twice.
        gate->ResultReceived.Remove(this, &AgeGateView::OnGateResult);
        gate->ResultReceived.Add(this, &AgeGateView::OnGateResult);
    }
}

void AgeGateView::OnDisable() {
    if (const Ref<AgeGate> gate = Gate()) gate->ResultReceived.Remove(this, &AgeGateView::OnGateResult);
    ::AgeGateView::OnDisable();
}

void AgeGateView::OnGateResult(AgeGate::eResult result) {
    switch (result) {
        case AgeGate::eResult::SUCCESS: OnSuccess(); break;
        case AgeGate::eResult::FAILED: OnFailed(); break;
        case AgeGate::eResult::CANCELLED: OnCancelled(); break;
    }
}

void NumberAgeGateView::Describe(Fields<NumberAgeGateView>& fields) {
    fields.Optional("m_CodeText", &NumberAgeGateView::m_CodeText);
    fields.Optional("m_InputText", &NumberAgeGateView::m_InputText);
    fields.Optional("m_NumberPadButtons", &NumberAgeGateView::m_NumberPadButtons);
    fields.Optional("m_AddSpaceAfterInput", &NumberAgeGateView::m_AddSpaceAfterInput);
}

void NumberAgeGateView::Awake() {
    // The base Awake comes last here because it adds the gate, which looks for the keypad and
    // labels on this object.
    GetGameObject()->AddComponent<LegacyAgeGateKeypad>()->SetButtons(m_NumberPadButtons);
    const Ref<LegacyAgeGateLabels> labels = GetGameObject()->AddComponent<LegacyAgeGateLabels>();
    // Only the prompt and the input are connected. The title label is not set here, and Show
    // ignores a label that is null.
    labels->SetChallengePromptText(m_CodeText);
    labels->SetUserInputText(m_InputText);
    AgeGateView::Awake();
}

void SequenceAgeGateView::Describe(Fields<SequenceAgeGateView>& fields) {
    fields.Optional("m_InputLength", &SequenceAgeGateView::m_InputLength);
}

void SequenceAgeGateView::ConfigureChallenge() {
    const Ref<AgeGate> gate = Gate();
    // A gate that asks another kind of question, or has no challenge, is left as it is.
    if (!gate || !dynamic_cast<SequenceChallenge*>(gate->Challenge())) return;
    // Saved before the challenge is replaced and set again afterwards, so that the limit from
    // m_NbFailsAllowed also holds for the new challenge.
    const int retries = gate->MaxRetryCount();
    gate->SetChallenge(std::make_unique<SequenceChallenge>(m_InputLength));
    gate->SetMaxRetryCount(retries);
    // Asked at once, so that the question on screen is the one of the new length.
    gate->InitializeChallenge();
}

void YearsAgeOldGateView::Describe(Fields<YearsAgeOldGateView>& fields) {
    fields.Optional("m_MinimumAge", &YearsAgeOldGateView::m_MinimumAge);
}

void YearsAgeOldGateView::ConfigureChallenge() {
    const Ref<AgeGate> gate = Gate();
    if (!gate) return;
    // The view asks the age, so the minimum applies to the age question as well as to a year of birth.
    if (auto* age = dynamic_cast<MixedAudienceChallenge*>(gate->Challenge())) age->m_MinAge = m_MinimumAge;
    // A cast to the wrong type gives null, as does a cast of a missing challenge, so a gate that
    // asks neither question keeps its settings.
    if (auto* year = dynamic_cast<BirthYearChallenge*>(gate->Challenge())) year->m_MinAge = m_MinimumAge;
}

}  // namespace TavixStudios::AgeGates::Legacy::Views
