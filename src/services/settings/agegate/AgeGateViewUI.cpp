/*
 * Ties the age gate's screen parts to the interfaces that the gate talks to. A tap on an answer
 * key enters through the button's Released event, is matched to its key and leaves as
 * ButtonReleased with a value and a face. In the other direction, setters turn flags into active
 * or inactive objects and text keys into localized labels. Button events are connected in OnEnable
 * and dropped in OnDisable, so both lists of handlers must stay in step. Scene parts are tested
 * for null before use, so a layout may leave some of them out.
 */
#include "services/settings/agegate/AgeGateViewUI.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/scene/GameObject.h"
#include "media/audio/AudioManager.h"
#include "services/settings/agegate/AgeGateChallenge.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using TavixStudios::TavixUI::ITXUIButton;
using TavixStudios::TavixUI::TXUIButton;
using TavixStudios::TavixUI::TXUIText;

ENGINE_CLASS(AgeGateKeypadButton, TXUIButton);
ENGINE_CLASS(AgeGateKeypad, Component);
ENGINE_CLASS(AgeGateLabels, Component);
ENGINE_CLASS(ExitGateTitleText, Component);
ENGINE_CLASS(ExitGateShirtGraphic, Component);
ENGINE_CLASS(AgeGateViewUI, Component);

namespace {
// This form takes a component and switches the object it sits on; the overload below takes the
// object itself. For a Ref<GameObject> both would match, and the compiler then prefers the
// non-template one. A null reference is ignored by both.
template <class T>
void SetObjectActive(const Ref<T>& part, bool isActive) {
    if (part) part->GetGameObject()->SetActive(isActive);
}
void SetObjectActive(const Ref<GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}
}  // namespace

// ---- keypad

void AgeGateKeypadButton::Describe(Fields<AgeGateKeypadButton>& fields) {
    fields.Optional("m_ButtonNumber", &AgeGateKeypadButton::m_ButtonNumber);
}

void AgeGateKeypad::Describe(Fields<AgeGateKeypad>& fields) {
    fields.Optional("m_Buttons", &AgeGateKeypad::m_Buttons);
    fields.Optional("m_ButtonDigitTexts", &AgeGateKeypad::m_ButtonDigitTexts);
    fields.Optional("m_ResetInputButton", &AgeGateKeypad::m_ResetInputButton);
    fields.Optional("m_OKButton", &AgeGateKeypad::m_OKButton);
}

// Each connection made here has its counterpart in OnDisable with the same receiver and handler. A
// key connected in one and forgotten in the other would go on reporting while the keypad is
// disabled, or be connected again at the next enable.
void AgeGateKeypad::OnEnable() {
    for (const Ref<TXUIButton>& button : m_Buttons) {
        if (button) button->Released.Add(this, &AgeGateKeypad::OnAnswerReleased);
    }
    if (m_OKButton) m_OKButton->Released.Add(this, &AgeGateKeypad::OnOkButtonReleased);
    if (m_ResetInputButton) m_ResetInputButton->Released.Add(this, &AgeGateKeypad::OnResetButtonReleased);
}

void AgeGateKeypad::OnDisable() {
    for (const Ref<TXUIButton>& button : m_Buttons) {
        if (button) button->Released.Remove(this, &AgeGateKeypad::OnAnswerReleased);
    }
    if (m_OKButton) m_OKButton->Released.Remove(this, &AgeGateKeypad::OnOkButtonReleased);
    if (m_ResetInputButton) m_ResetInputButton->Released.Remove(this, &AgeGateKeypad::OnResetButtonReleased);
}

// One handler serves all answer keys, so the sender has to be looked up in the list. The first
// match is reported and ends the search; a button that is not in the list reports nothing.
void AgeGateKeypad::OnAnswerReleased(ITXUIButton& released) {
    for (const Ref<TXUIButton>& button : m_Buttons) {
        // The event hands over the interface, so the listed button is converted to the same
        // interface before the addresses are compared. Both sides then point at the same base part
        // of the object.
        if (button && static_cast<ITXUIButton*>(button.Get()) == &released) return Report(*button);
    }
}

void AgeGateKeypad::PressButton(int index) {
    // The range is proved before the entry is read, because indexing the vector outside it is
    // undefined. With ten keys, 0 to 9 pass while -1 and 10 return; the cast keeps the comparison
    // with size() signed.
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()) || !m_Buttons[index]) return;
    // This call does not go through the button's own release event, so the lock set by
    // SetInteractable has to be tested here.
    if (m_IsInteractable) Report(*m_Buttons[index]);
}

// The key's runtime type decides the form of the report. A digit key numbered 7 whose label shows
// "VII" sends ("7", "VII"), and a plain button labelled "circle" sends ("circle", ""). An empty
// second value does not prove a picture key, because a digit key without a label sends one too.
void AgeGateKeypad::Report(const TXUIButton& button) {
    const std::string label = button.Text() ? button.Text()->Value() : std::string();
    // A digit key reports its number with the face it shows; a picture key reports the name its question wrote
    // into its label.
    if (const auto* digit = dynamic_cast<const AgeGateKeypadButton*>(&button))
        ButtonReleased(std::to_string(digit->ButtonNumber()), label);
    else
        ButtonReleased(label, std::string());
}

// The flag is stored even if the keypad has no OK key, so EnableOkButton repeats the last request
// and does not tell whether a key is on screen.
void AgeGateKeypad::SetEnableOkButton(bool isEnabled) {
    m_EnableOkButton = isEnabled;
    SetObjectActive(m_OKButton, isEnabled);
}

void AgeGateKeypad::SetEnableResetInputButton(bool isEnabled) {
    m_EnableResetInputButton = isEnabled;
    SetObjectActive(m_ResetInputButton, isEnabled);
}

// The flag guards PressButton, while the buttons are told separately so that real taps follow the
// same state. The OK and clear keys are locked together with the answer keys.
void AgeGateKeypad::SetInteractable(bool isInteractable) {
    m_IsInteractable = isInteractable;
    for (const Ref<TXUIButton>& button : m_Buttons) {
        if (button) button->SetInteractable(isInteractable);
    }
    if (m_OKButton) m_OKButton->SetInteractable(isInteractable);
    if (m_ResetInputButton) m_ResetInputButton->SetInteractable(isInteractable);
}

// ---- labels

void AgeGateLabels::Describe(Fields<AgeGateLabels>& fields) {
    fields.Optional("m_ChallengePromptText", &AgeGateLabels::m_ChallengePromptText);
    fields.Optional("m_TitleText", &AgeGateLabels::m_TitleText);
    fields.Optional("m_TopTitleText", &AgeGateLabels::m_TopTitleText);
    fields.Optional("m_MiddleTitleText", &AgeGateLabels::m_MiddleTitleText);
    fields.Optional("m_BottomTitleText", &AgeGateLabels::m_BottomTitleText);
    fields.Optional("m_UserInputText", &AgeGateLabels::m_UserInputText);
}

// An empty result can mean an empty label or no label at all; callers can't tell the two apart.
std::string AgeGateLabels::Read(const Ref<TXUIText>& label) {
    return label ? label->Value() : std::string();
}

void AgeGateLabels::Show(const Ref<TXUIText>& label, const std::string& text) {
    if (!label) return;
    // Works in both directions: an empty text switches the label's object off, and the next
    // non-empty one switches it on again, so a label hidden for one question comes back for
    // another.
    label->GetGameObject()->SetActive(!text.empty());
    // The challenges hand over keys; what has no translation shows as it is (typed digits, a fixed text).
    label->SetValue(text.empty() ? text : AgeGateUtilities::GetLocalizedText(text, text));
}

// ---- exit gate parts

void ExitGateTitleText::Describe(Fields<ExitGateTitleText>& fields) {
    fields.Optional("m_FirstPartText", &ExitGateTitleText::m_FirstPartText);
    fields.Optional("m_AppName", &ExitGateTitleText::m_AppName);
    fields.Optional("m_MiddlePart", &ExitGateTitleText::m_MiddlePart);
    fields.Optional("m_EndPart", &ExitGateTitleText::m_EndPart);
}

void ExitGateTitleText::SetText(const std::string& firstPart, const std::string& appName, const std::string& middlePart,
                                const std::string& endPart) {
    // The app's name can appear twice, inside the first part and on its own label. With "Open
    // [APP_NAME]" and "Blocks" the first label reads "Open Blocks" and the second "Blocks". The
    // middle and end parts are shown as given, without replacement.
    if (m_FirstPartText) m_FirstPartText->SetValue(Strings::Replace(firstPart, APP_NAME_PLACEHOLDER, appName));
    if (m_AppName) m_AppName->SetValue(appName);
    if (m_MiddlePart) m_MiddlePart->SetValue(middlePart);
    if (m_EndPart) m_EndPart->SetValue(endPart);
}

void ExitGateShirtGraphic::Describe(Fields<ExitGateShirtGraphic>& fields) {
    fields.Optional("m_TargetImage", &ExitGateShirtGraphic::m_TargetImage);
}

void ExitGateShirtGraphic::SetSprite(const Ref<Texture>& texture) {
    if (!m_TargetImage) return;
    m_TargetImage->SetTexture(texture);
    // Opacity belongs to the image and not to the texture, so a shirt that was faded to 0.4 would
    // pass that value on to the next one if it were not reset here.
    SetAlpha(DEFAULT_ALPHA);
}

void ExitGateShirtGraphic::SetAlpha(float alpha) {
    if (!m_TargetImage) return;
    // The whole color is read and written back with only its alpha changed, which keeps the tint
    // of the image.
    Color color = m_TargetImage->GetColor();
    color.a = alpha;
    m_TargetImage->SetColor(color);
}

// ---- view parts

void AgeGateViewUI::Describe(Fields<AgeGateViewUI>& fields) {
    fields.Optional("m_CloseButton", &AgeGateViewUI::m_CloseButton);
    fields.Optional("m_CloseButtonGraphic", &AgeGateViewUI::m_CloseButtonGraphic);
    fields.Optional("m_FullScreenCloseButton", &AgeGateViewUI::m_FullScreenCloseButton);
    fields.Optional("m_ExitGateBackButton", &AgeGateViewUI::m_ExitGateBackButton);
    fields.Optional("m_LeavingAppDisclaimerText", &AgeGateViewUI::m_LeavingAppDisclaimerText);
    fields.Optional("m_ChallengeMessage", &AgeGateViewUI::m_ChallengeMessage);
    fields.Optional("m_TitleText", &AgeGateViewUI::m_TitleText);
    fields.Optional("m_ChallengePromptText", &AgeGateViewUI::m_ChallengePromptText);
    fields.Optional("m_UserInputField", &AgeGateViewUI::m_UserInputField);
    fields.Optional("m_KeypadNumbers", &AgeGateViewUI::m_KeypadNumbers);
    fields.Optional("m_InputLayout", &AgeGateViewUI::m_InputLayout);
    fields.Optional("m_KeypadShapes", &AgeGateViewUI::m_KeypadShapes);
    fields.Optional("m_KeypadTShirt", &AgeGateViewUI::m_KeypadTShirt);
    fields.Optional("m_ExitGateContent", &AgeGateViewUI::m_ExitGateContent);
    fields.Optional("m_ExitGateESRBLogo", &AgeGateViewUI::m_ExitGateESRBLogo);
    fields.Optional("m_TopSectionBackground", &AgeGateViewUI::m_TopSectionBackground);
    fields.Optional("m_AppImage", &AgeGateViewUI::m_AppImage);
    fields.Optional("m_TitleBackground", &AgeGateViewUI::m_TitleBackground);
    fields.Optional("m_ExitGateAppImage", &AgeGateViewUI::m_ExitGateAppImage);
    fields.Optional("m_ExitGateAppImageOutline", &AgeGateViewUI::m_ExitGateAppImageOutline);
    fields.Optional("m_Background", &AgeGateViewUI::m_Background);
    fields.Optional("m_BackgroundGrayscaleImage", &AgeGateViewUI::m_BackgroundGrayscaleImage);
    fields.Optional("m_KeypadBackground", &AgeGateViewUI::m_KeypadBackground);
    fields.Optional("m_VerticalLayout", &AgeGateViewUI::m_VerticalLayout);
    fields.Optional("m_RightTextVerticalLayout", &AgeGateViewUI::m_RightTextVerticalLayout);
    fields.Optional("m_Keypad", &AgeGateViewUI::m_Keypad);
    fields.Optional("m_Labels", &AgeGateViewUI::m_Labels);
    fields.Optional("m_ExitGateTitleText", &AgeGateViewUI::m_ExitGateTitleText);
    fields.Optional("m_ExitGateFailSFX", &AgeGateViewUI::m_ExitGateFailSFX);
}

void AgeGateViewUI::OnEnable() {
    // All three buttons share one handler, so listeners of CloseButtonAction can't tell which was
    // tapped. The braced list copies the references, null ones included, hence the test inside the
    // loop.
    for (const Ref<TXUIButton>& button : {m_CloseButton, m_ExitGateBackButton, m_FullScreenCloseButton}) {
        if (button) button->Released.Add(this, &AgeGateViewUI::OnCloseButtonReleased);
    }
}

void AgeGateViewUI::OnDisable() {
    for (const Ref<TXUIButton>& button : {m_CloseButton, m_ExitGateBackButton, m_FullScreenCloseButton}) {
        if (button) button->Released.Remove(this, &AgeGateViewUI::OnCloseButtonReleased);
    }
}

void AgeGateViewUI::SetShowChallengeMessage(bool isShown) {
    m_ShowChallengeMessage = isShown;
    SetObjectActive(m_ChallengeMessage, isShown);
}

void AgeGateViewUI::SetShowCloseButton(bool isShown) {
    m_ShowCloseButton = isShown;
    // Only this button is hidden. The back button and the full-screen button stay as they are and
    // still raise the close event.
    SetObjectActive(m_CloseButton, isShown);
}

void AgeGateViewUI::SetFullScreenCloseButtonEnabled(bool isEnabled) {
    m_FullScreenCloseButtonEnabled = isEnabled;
    // The dimmer stays on screen; disabled, it takes taps and does nothing with them.
    if (m_FullScreenCloseButton) m_FullScreenCloseButton->SetEnabled(isEnabled);
}

void AgeGateViewUI::SetShowLeavingAppDisclaimer(bool isShown) {
    m_ShowLeavingAppDisclaimer = isShown;
    if (!m_LeavingAppDisclaimerText) return;
    // The parent is switched instead of the text, so anything else under that parent appears and
    // disappears with it. The text's own active state is not touched, and a text without a parent
    // is left alone.
    if (const Ref<Transform> parent = m_LeavingAppDisclaimerText->GetTransform()->Parent())
        parent->GetGameObject()->SetActive(isShown);
}

void AgeGateViewUI::SetShowTitle(bool isShown) {
    m_ShowTitle = isShown;
    SetObjectActive(m_TitleText, isShown);
}

void AgeGateViewUI::SetShowExitGateESRBLogo(bool isShown) {
    SetObjectActive(m_ExitGateESRBLogo, isShown);
}

// The shake and the sound are independent: without a clip or an audio manager the screen still
// shakes. The offset has only an x part, so the movement is sideways, and it is applied to the
// view's own transform, which carries its children along.
void AgeGateViewUI::DoFailFeedback() {
    Tweens::PunchPosition(GetTransform(), {30, 0, 0}, 0.7f, 10, 0.3f);
    // An interface sound, not a pooled effect: the pool is paused while a promotion shows, and the gate in front of
    // a promoted app must still answer a wrong tap.
    if (m_ExitGateFailSFX && !AudioManager::IsInstanceNull())
        AudioManager::Instance()->PlayUISFX(m_ExitGateFailSFX, true);
}

void AgeGateViewUI::HideExitGateAppImage() {
    // The image and its outline are treated as a pair: if either is missing, neither is switched
    // off. Only the components are disabled, so their objects stay active.
    if (!m_ExitGateAppImage || !m_ExitGateAppImageOutline) return;
    m_ExitGateAppImage->SetEnabled(false);
    m_ExitGateAppImageOutline->SetEnabled(false);
}
