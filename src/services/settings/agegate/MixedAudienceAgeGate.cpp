/*
 * Collects a typed age and waits for the check mark to submit it, so key presses alone never try
 * the answer. OnButtonReleased appends a digit, and OnKeyboardRelease then judges the whole input
 * and lights the check mark at once or through m_ValidAgeTimer. The two SetValidateButton methods
 * switch between the lit look and the normal one, which Awake has to record first. A success
 * stores the pass and sets m_HasSucceededGate, which OnDestroy reports.
 */
#include "services/settings/agegate/MixedAudienceAgeGate.h"

#include <charconv>

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/settings/agegate/AgeGateConfiguration.h"
#include "services/settings/agegate/AgeGateViewUI.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"

using namespace Engine;
using TavixStudios::TavixUI::ITXUIButton;

ENGINE_CLASS(MixedAudienceAgeGate, AgeGate);
ENGINE_CLASS(QZMixedAudienceAgeGate, MixedAudienceAgeGate);

// The m_Checkmark... fields are left out here because Awake fills them from the button itself;
// only the validated look is authored.
void MixedAudienceAgeGate::Describe(Fields<MixedAudienceAgeGate>& fields) {
    fields.Optional("m_ClearButton", &MixedAudienceAgeGate::m_ClearButton);
    fields.Optional("m_ValidateButton", &MixedAudienceAgeGate::m_ValidateButton);
    fields.Optional("m_ValidateButtonImage", &MixedAudienceAgeGate::m_ValidateButtonImage);
    fields.Optional("m_ValidatedCheckmarkSpriteUnpressed", &MixedAudienceAgeGate::m_ValidatedCheckmarkSpriteUnpressed);
    fields.Optional("m_ValidatedCheckmarkSpritePressed", &MixedAudienceAgeGate::m_ValidatedCheckmarkSpritePressed);
    fields.Optional("m_ValidatedCheckmarkSpritePressedColor",
                    &MixedAudienceAgeGate::m_ValidatedCheckmarkSpritePressedColor);
}

void MixedAudienceAgeGate::Awake() {
    AgeGate::Awake();
    // Keeps the look the button was authored with, so that SetValidateButtonNormal can put it
    // back. This has to happen before the first switch to the lit look, or the lit sprites would
    // be recorded as the normal ones.
    if (m_ValidateButton && m_ValidateButtonImage) {
        m_CheckmarkSpriteUnpressed = m_ValidateButtonImage->GetSprite();
        m_CheckmarkSpritePressed = m_ValidateButton->Sprites().pressedSprite;
        m_CheckmarkSpriteUnPressedColor = m_ValidateButtonImage->GetColor();
    }
    // Without a configuration the delay is zero.
    m_ValidAgeTimer.SetStartTime(Configuration() ? Configuration()->AgeEnteredDelay() : 0.0f);
    m_ValidAgeTimer.Reset();
    m_ValidAgeTimer.m_OnDone.Add(this, &MixedAudienceAgeGate::SetValidateButtonActive);
    m_HasSucceededGate = false;
}

void MixedAudienceAgeGate::OnDestroy() {
    AgeGate::OnDestroy();
    // Sent each time the gate is destroyed, so a gate closed without a success reports "False" as
    // well.
    Table parameters;
    parameters.Set("result", m_HasSucceededGate ? "True" : "False");
    TavixTelemetry::LogEvent("AgeGate.UserType", parameters);
}

void MixedAudienceAgeGate::RegisterDelegates() {
    AgeGate::RegisterDelegates();
    // Each handler is removed before it is added, so registering twice still leaves one
    // subscription and one call per press. UnregisterDelegates has to mirror this list.
    if (Keypad()) {
        Keypad()->ButtonReleased.Remove(this, &MixedAudienceAgeGate::OnKeyboardRelease);
        Keypad()->ButtonReleased.Add(this, &MixedAudienceAgeGate::OnKeyboardRelease);
    }
    if (m_ClearButton) {
        m_ClearButton->Released.Remove(this, &MixedAudienceAgeGate::OnClearReleased);
        m_ClearButton->Released.Add(this, &MixedAudienceAgeGate::OnClearReleased);
    }
    if (m_ValidateButton) {
        m_ValidateButton->Released.Remove(this, &MixedAudienceAgeGate::OnValidateReleased);
        m_ValidateButton->Released.Add(this, &MixedAudienceAgeGate::OnValidateReleased);
    }
}

void MixedAudienceAgeGate::UnregisterDelegates() {
    AgeGate::UnregisterDelegates();
    if (Keypad()) Keypad()->ButtonReleased.Remove(this, &MixedAudienceAgeGate::OnKeyboardRelease);
    if (m_ClearButton) m_ClearButton->Released.Remove(this, &MixedAudienceAgeGate::OnClearReleased);
    if (m_ValidateButton) m_ValidateButton->Released.Remove(this, &MixedAudienceAgeGate::OnValidateReleased);
}

void MixedAudienceAgeGate::OnButtonReleased(const std::string& value, const std::string&) {
    if (value.empty() || IsShowingMessage() || GetUserInput().size() >= MAX_INPUT_LENGTH) return;
    // The typed digits show as they are; a press never tries the answer, the check mark does.
    AppendInput(value, {});
    // The size is read again after the append: with "12" typed, a third digit makes it 3 and
    // closes the keypad until the input is cleared or shortened.
    if (GetUserInput().size() >= MAX_INPUT_LENGTH) SetKeypadInteractable(false);
}

void MixedAudienceAgeGate::OnKeyboardRelease(const std::string&, const std::string&) {
    // Looks at the whole typed input, not at the key passed in, so it depends on the digit having
    // been appended already.
    if (!Challenge() || !Challenge()->IsValidResponse(GetUserInput())) return;
    m_ValidAgeTimer.Reset();
    // A full input cannot grow, so the check mark lights at once. A shorter one may still get
    // another digit, so each plausible press restarts the delay and the check mark lights when it
    // runs out.
    if (GetUserInput().size() >= MAX_INPUT_LENGTH)
        SetValidateButtonActive();
    else
        m_ValidAgeTimer.Start();
}

void MixedAudienceAgeGate::OnValidateReleased(ITXUIButton&) {
    // Tries the answer whether or not the check mark is lit; m_IsValidateButtonActive only
    // describes the look.
    if (!IsShowingMessage()) AttemptChallenge(GetUserInput());
}

void MixedAudienceAgeGate::OnClearReleased(ITXUIButton&) {
    if (IsShowingMessage()) return;
    // Input, delay and look are reset together, and the keypad is opened again because a third
    // digit may have closed it.
    ClearUserInput();
    m_ValidAgeTimer.Reset();
    SetValidateButtonNormal();
    SetKeypadInteractable(true);
}

void MixedAudienceAgeGate::BackspaceInput() {
    Backspace();
    if (GetUserInput().size() < MAX_INPUT_LENGTH) SetKeypadInteractable(true);
    if (GetUserInput().empty()) SetValidateButtonNormal();
}

void MixedAudienceAgeGate::UpdateTimers(float deltaTime) {
    AgeGate::UpdateTimers(deltaTime);
    m_ValidAgeTimer.Update();
}

void MixedAudienceAgeGate::SetValidateButtonActive() {
    m_IsValidateButtonActive = true;
    // The flag above is set even when the button or its image is missing, so
    // IsValidateButtonActive works without them.
    if (!m_ValidateButton || !m_ValidateButtonImage) return;
    // Works on a copy of the sprite set and replaces only the pressed sprite, so the button's
    // other state sprites stay as they are.
    SpriteState sprites = m_ValidateButton->Sprites();
    sprites.pressedSprite = m_ValidatedCheckmarkSpritePressed;
    m_ValidateButton->SetSprites(sprites);
    m_ValidateButtonImage->SetSprite(m_ValidatedCheckmarkSpriteUnpressed);
    // Despite its name, this color goes on the image as soon as the check mark lights, not just
    // during a press.
    m_ValidateButtonImage->SetColor(m_ValidatedCheckmarkSpritePressedColor);
}

void MixedAudienceAgeGate::SetValidateButtonNormal() {
    m_IsValidateButtonActive = false;
    if (!m_ValidateButton || !m_ValidateButtonImage) return;
    SpriteState sprites = m_ValidateButton->Sprites();
    sprites.pressedSprite = m_CheckmarkSpritePressed;
    m_ValidateButton->SetSprites(sprites);
    m_ValidateButtonImage->SetSprite(m_CheckmarkSpriteUnpressed);
    m_ValidateButtonImage->SetColor(m_CheckmarkSpriteUnPressedColor);
}

void MixedAudienceAgeGate::OnChallengeSucceeded() {
    // The success message empties the typed age, so it is read first.
    const std::string typed = GetUserInput();
    AgeGate::OnChallengeSucceeded();
    // Stored for every accepted answer, whatever age was typed.
    SaveManager::Instance()->Save(PASSED_MIXED_AUDIENCE_AGE_GATE, true);
    int age = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), age);
    const bool isNumber = error == std::errc() && end == typed.data() + typed.size();
    // True means the typed age lies above the adulthood age, not merely that the gate was passed.
    // The whole text must parse: "12a" stops at the "a", so end falls short and the result is
    // false.
    m_HasSucceededGate = !typed.empty() && isNumber && Tavix::Advertisements::AdvertisementHelper::AdulthoodAge() < age;
}

void QZMixedAudienceAgeGate::Describe(Fields<QZMixedAudienceAgeGate>& fields) {
    // A reference of its own, separate from the base's m_ValidateButton, so it has to be assigned
    // as well.
    fields.Optional("m_CheckMarkButton", &QZMixedAudienceAgeGate::m_CheckMarkButton);
}

void QZMixedAudienceAgeGate::OnChallengeSucceeded() {
    MixedAudienceAgeGate::OnChallengeSucceeded();
    if (m_CheckMarkButton) m_CheckMarkButton->SetInteractable(false);
}
