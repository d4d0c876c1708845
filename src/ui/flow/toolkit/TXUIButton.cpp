/*
 * Turns pointer, selection and submit callbacks into the four ITXUIButton events and tints the
 * background and label to match. The handlers call the Button base first, then update the pointer
 * state, raise events and apply colours. A pointer release has two routes: pointer up raises
 * Released for a tap, and the click handler raises it when pointer up has not, with
 * m_DidPointerUpHandleReleasedAction passed between them.
 */
#include "ui/flow/toolkit/TXUIButton.h"

#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Styles::TXUIStyleResource;

ENGINE_CLASS(TXUIButton, Button);

void TXUIButton::Describe(Fields<TXUIButton>& fields) {
    fields.Optional("m_DefaultStyleMask", &TXUIButton::m_DefaultStyleMask);
    fields.Optional("m_PlatformSpecificStyleMasks", &TXUIButton::m_PlatformSpecificStyleMasks);
    fields.Optional("m_Text", &TXUIButton::m_Text);
    fields.Optional("m_IsTextStyled", &TXUIButton::m_IsTextStyled);
    fields.Optional("m_TextColors", &TXUIButton::m_TextColors);
}

// Resolved on first use and then cached, so later changes to the default or platform masks have no
// effect.
TXUIStyleResource::eStyleMask TXUIButton::ActiveStyleMask() {
    if (!m_IsStyleMaskInitialized) {
        m_ActiveStyleMask = ResolveStyleMask(m_PlatformSpecificStyleMasks, m_DefaultStyleMask);
        m_IsStyleMaskInitialized = true;
    }
    return m_ActiveStyleMask;
}

void TXUIButton::SetInteractable(bool value) {
    if (value == Interactable()) return;
    Button::SetInteractable(value);
    ApplyColors(value ? SelectionState::Normal : SelectionState::Disabled);
}

void TXUIButton::SetForegroundColors(const ColorBlock& colors) {
    m_TextColors = colors;
    ApplyColors(SelectionState::Normal);
}

// The background also depends on the active style mask and the label on m_IsTextStyled, so either
// can be tinted without the other.
void TXUIButton::ApplyColors(SelectionState state) {
    const float fade = Colors().fadeDuration;
    if (TargetGraphic() && TXUIStyleResource::ShouldStyleBackground(ActiveStyleMask()) && Interactable()) {
        TargetGraphic()->CrossFadeColor(Colors().Of(state), fade, true, true);
    }
    if (m_Text && m_IsTextStyled && Interactable()) {
        m_Text->SetColor(Color::White);
        m_Text->CrossFadeColor(m_TextColors.Of(state), fade, true, true);
    }
}

void TXUIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    // The button has no selected look of its own: a selected button that is asked for its state shows the normal
    // colours, and only its selection itself lights it.
    const bool isOwnLook =
        state == SelectionState::Highlighted || state == SelectionState::Pressed || state == SelectionState::Disabled;
    ApplyColors(isOwnLook ? state : SelectionState::Normal);
}

// The distance must be strictly below the threshold: with 13, a move of (3, 4) measures 5 and is a
// tap, while (5, 12) measures 13 and is not. Under an event system of another type nothing counts
// as a tap.
bool TXUIButton::IsTap() const {
    const Ref<EventSystem> current = EventSystem::Current();
    if (!current.As<TXUIEventSystem>()) return false;
    return glm::length(m_PointerUpPosition - m_PointerDownPosition) < static_cast<float>(current->PixelDragThreshold());
}

void TXUIButton::ClearSelection() {
    TXUIEventSystem::SetSelectedGameObject(nullptr);
}

void TXUIButton::OnPointerEnter(PointerEventData& data) {
    Button::OnPointerEnter(data);
    m_IsPointerInside = true;
    ApplyColors(SelectionState::Highlighted);
    if (IsInteractable()) Selected.Raise(*this);
}

void TXUIButton::OnPointerExit(PointerEventData& data) {
    Button::OnPointerExit(data);
    m_IsPointerInside = false;
    ApplyColors(SelectionState::Normal);
    if (IsInteractable()) Deselected.Raise(*this);
    ClearSelection();
}

void TXUIButton::OnPointerDown(PointerEventData& data) {
    Button::OnPointerDown(data);
    m_PointerDownPosition = data.position;
    if (m_IsPointerInside && IsInteractable()) Pressed.Raise(*this);
    ApplyColors(SelectionState::Pressed);
}

void TXUIButton::OnPointerUp(PointerEventData& data) {
    Button::OnPointerUp(data);
    m_PointerUpPosition = data.position;
    if (m_IsPointerInside && IsTap() && IsInteractable()) {
        // Set before raising, so that the click belonging to this press does not raise Released a
        // second time.
        m_DidPointerUpHandleReleasedAction = true;
        Released.Raise(*this);
        ClearSelection();
    }
    // Has to come after IsTap, which compares the two positions.
    m_PointerDownPosition = m_PointerUpPosition = Vector2(0.0f);
    ApplyColors(SelectionState::Normal);
}

void TXUIButton::OnPointerClick(PointerEventData& data) {
    Button::OnPointerClick(data);
    if (!m_DidPointerUpHandleReleasedAction) {
        if (IsInteractable()) Released.Raise(*this);
        ClearSelection();
    } else {
        // Used up here, so the next press starts with a clear flag.
        m_DidPointerUpHandleReleasedAction = false;
    }
}

void TXUIButton::OnSelect() {
    Button::OnSelect();
    // Being selected counts as having the pointer inside, which the Pressed and tap checks
    // require.
    m_IsPointerInside = true;
    if (IsInteractable()) Selected.Raise(*this);
    ApplyColors(SelectionState::Highlighted);
}

void TXUIButton::OnDeselect() {
    Button::OnDeselect();
    m_IsPointerInside = false;
    if (IsInteractable()) Deselected.Raise(*this);
    ApplyColors(SelectionState::Normal);
}

// A submit brings no pointer positions to compare, so Released is raised without the tap test or
// the flag.
void TXUIButton::OnSubmit() {
    Button::OnSubmit();
    m_IsPointerInside = true;
    if (IsInteractable()) Released.Raise(*this);
    ApplyColors(SelectionState::Pressed);
}

}  // namespace TavixStudios::TavixUI
