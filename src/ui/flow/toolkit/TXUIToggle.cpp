/*
 * Gives the engine's toggles, toggle groups and sliders the toolkit's styles and events. A toggle
 * turns pointer, selection and submit input into button events, and forwards the engine's value
 * change to its own event before the derived toggles react: the button recolours itself, the
 * switch slides its knob. SetStyle also resolves the mask for the running platform, which the
 * derived classes consult before they colour anything, so they call the base version first. The
 * group watches the engine's value event of its members and reports when a different toggle
 * becomes the active one.
 */
#include "ui/flow/toolkit/TXUIToggle.h"

#include "core/colors/ColorExtensions.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Styles::TXUIStyleResource;

ENGINE_CLASS(TXUIToggle, Toggle);
ENGINE_CLASS(TXUIToggleButton, TXUIToggle);
ENGINE_CLASS(TXUIToggleSwitch, TXUIToggle);
ENGINE_CLASS(TXUIToggleGroup, ToggleGroup);
ENGINE_CLASS(TXUISlider, Slider);
ENGINE_CLASS(TXUISliderHandle, TXUIImage);

// ---- toggle

void TXUIToggle::Describe(Fields<TXUIToggle>& fields) {
    fields.Optional("m_Style", &TXUIToggle::m_Style);
    fields.Optional("m_DefaultStyleMask", &TXUIToggle::m_DefaultStyleMask);
    fields.Optional("m_PlatformSpecificStyleMasks", &TXUIToggle::m_PlatformSpecificStyleMasks);
}

void TXUIToggle::Awake() {
    Toggle::Awake();
    // A virtual call: a derived toggle applies its own style here, before the rest of its Awake
    // runs.
    SetStyle(m_Style);
}

void TXUIToggle::OnEnable() {
    Toggle::OnEnable();
    // Qualified to mean the engine's event; OnValueChanged passes the value on through the
    // toolkit's own. Subscribing after the base call keeps out changes raised while the base class
    // enables itself.
    Toggle::ValueChanged.Add(this, &TXUIToggle::OnValueChanged);
}

void TXUIToggle::OnDisable() {
    Toggle::OnDisable();
    Toggle::ValueChanged.RemoveAll(this);
}

void TXUIToggle::RaiseIfInteractable(Event<ITXUIButton&>& event) {
    // The one gate for the button events: a toggle that is not interactable still tracks the
    // pointer and runs the base handling, but raises none of them.
    if (IsInteractable()) event.Raise(*this);
}

void TXUIToggle::OnPointerEnter(PointerEventData& data) {
    Toggle::OnPointerEnter(data);
    m_IsPointerInside = true;
}

void TXUIToggle::OnPointerExit(PointerEventData& data) {
    Toggle::OnPointerExit(data);
    m_IsPointerInside = false;
}

void TXUIToggle::OnPointerDown(PointerEventData& data) {
    Toggle::OnPointerDown(data);
    RaiseIfInteractable(Pressed);
}

void TXUIToggle::OnPointerUp(PointerEventData& data) {
    Toggle::OnPointerUp(data);
    // A press that ends outside the toggle, or as a drag, is not a release. The flag comes from
    // the enter and exit handlers.
    if (m_IsPointerInside && !data.dragging) RaiseIfInteractable(Released);
}

void TXUIToggle::OnSelect() {
    Toggle::OnSelect();
    RaiseIfInteractable(Selected);
}

void TXUIToggle::OnDeselect() {
    Toggle::OnDeselect();
    RaiseIfInteractable(Deselected);
}

void TXUIToggle::OnSubmit() {
    Toggle::OnSubmit();
    // A submit involves no pointer, so Released is raised without the test for the pointer's
    // place, and without a Pressed before it.
    RaiseIfInteractable(Released);
}

void TXUIToggle::OnValueChanged(bool value) {
    ValueChanged.Raise(value);
}

void TXUIToggle::SetStyle(Ref<TXUIStyleResource> style) {
    m_Style = style;
    // Resolved even for a null style, so the mask is current in either case. A mask of 4 allows
    // text only: 4 & 4 is 4, but 4 & 1 is 0, which leaves the background alone.
    m_ActiveStyleMask = ResolveStyleMask(m_PlatformSpecificStyleMasks, m_DefaultStyleMask);
}

// ---- toggle button

void TXUIToggleButton::Describe(Fields<TXUIToggleButton>& fields) {
    fields.Optional("m_Text", &TXUIToggleButton::m_Text);
    fields.Optional("m_BackgroundColors", &TXUIToggleButton::m_BackgroundColors);
    fields.Optional("m_TextColors", &TXUIToggleButton::m_TextColors);
}

std::string TXUIToggleButton::Text() const {
    return m_Text ? m_Text->Value() : std::string();
}

void TXUIToggleButton::SetText(std::string_view text) {
    if (m_Text) m_Text->SetValue(text);
}

Ref<Engine::Font> TXUIToggleButton::Font() const {
    return m_Text ? m_Text->GetFont() : nullptr;
}

void TXUIToggleButton::SetFont(Ref<Engine::Font> font) {
    // A null font is ignored and the label keeps the one it has.
    if (m_Text && font) m_Text->SetFont(font);
}

Engine::FontStyle TXUIToggleButton::FontStyle() const {
    return m_Text ? m_Text->GetStyle() : Engine::FontStyle::Normal;
}

void TXUIToggleButton::SetFontStyle(Engine::FontStyle style) {
    if (m_Text) m_Text->SetStyle(style);
}

void TXUIToggleButton::Awake() {
    TXUIToggle::Awake();
    m_BackgroundColors = Colors();
}

void TXUIToggleButton::OnEnable() {
    TXUIToggle::OnEnable();
    ApplyOnStateColors(false);
}

// Background and text are gated by the mask separately, and each fades over the duration of its
// own colour block; an immediate change uses a duration of 0.
void TXUIToggleButton::ApplyColors(SelectionState state, bool immediate) {
    if (TargetGraphic() && TXUIStyleResource::ShouldStyleBackground(m_ActiveStyleMask)) {
        TargetGraphic()->CrossFadeColor(m_BackgroundColors.Of(state),
                                        immediate ? 0.0f : m_BackgroundColors.fadeDuration, true, true);
    }
    if (m_Text && TXUIStyleResource::ShouldStyleText(m_ActiveStyleMask)) {
        m_Text->SetColor(Color::White);
        m_Text->CrossFadeColor(m_TextColors.Of(state), immediate ? 0.0f : m_TextColors.fadeDuration, true, true);
    }
}

// The resting look: a toggle that is on borrows the pressed colours, so there is no separate
// colour for "on".
void TXUIToggleButton::ApplyOnStateColors(bool immediate) {
    ApplyColors(IsOn() ? SelectionState::Pressed : SelectionState::Normal, immediate);
}

// A toggle button has no selected look of its own: asked for its state while selected, it shows its on-state
// colours, and only the selection itself lights it.
void TXUIToggleButton::DoStateTransition(SelectionState state, bool instant) {
    // Being on outranks the state asked for. While off, highlighted and pressed show as they are
    // and other states fall back to normal.
    if (IsOn()) {
        ApplyColors(SelectionState::Pressed, instant);
    } else if (state == SelectionState::Highlighted || state == SelectionState::Pressed) {
        ApplyColors(state, instant);
    } else {
        ApplyColors(SelectionState::Normal, instant);
    }
}

void TXUIToggleButton::OnDeselect() {
    TXUIToggle::OnDeselect();
    // Immediate, unlike the other handlers, so no fade from the highlight lingers on the toggle
    // that loses the selection.
    ApplyOnStateColors(true);
}

void TXUIToggleButton::OnSubmit() {
    TXUIToggle::OnSubmit();
    ApplyColors(SelectionState::Pressed, false);
}

void TXUIToggleButton::OnPointerDown(PointerEventData& data) {
    TXUIToggle::OnPointerDown(data);
    ApplyColors(SelectionState::Pressed, false);
}

void TXUIToggleButton::OnPointerEnter(PointerEventData& data) {
    TXUIToggle::OnPointerEnter(data);
    // Set after the base call, so the highlight has the last word even over the on-state colours.
    // OnPointerExit brings those back.
    ApplyColors(SelectionState::Highlighted, false);
}

void TXUIToggleButton::OnPointerExit(PointerEventData& data) {
    TXUIToggle::OnPointerExit(data);
    ApplyOnStateColors(false);
}

void TXUIToggleButton::OnPointerUp(PointerEventData& data) {
    TXUIToggle::OnPointerUp(data);
    ApplyOnStateColors(false);
}

void TXUIToggleButton::OnSelect() {
    TXUIToggle::OnSelect();
    ApplyColors(SelectionState::Highlighted, false);
}

void TXUIToggleButton::OnValueChanged(bool value) {
    TXUIToggle::OnValueChanged(value);
    ApplyOnStateColors(false);
}

void TXUIToggleButton::SetStyle(Ref<TXUIStyleResource> style) {
    TXUIToggle::SetStyle(style);
    // The base class has stored the null style and the mask by now; the colours stay as they were.
    if (!style) return;
    m_BackgroundColors = TXUIStyleResource::ShouldStyleBackground(m_ActiveStyleMask) ? style->ToggleButtonColors()
                                                                                     : ColorBlock::Default();
    if (TXUIStyleResource::ShouldStyleText(m_ActiveStyleMask)) {
        m_TextColors = style->ToggleButtonTextColors();
        if (m_Text) {
            m_Text->SetColor(Color::White);
            // Jumps to the normal colour without a fade. For a toggle that is on,
            // ApplyOnStateColors below then fades from there to the pressed colour.
            m_Text->CrossFadeColor(m_TextColors.normalColor, 0.0f, true, true);
        }
    }
    ApplyOnStateColors(false);
}

// ---- switch

void TXUIToggleSwitch::Describe(Fields<TXUIToggleSwitch>& fields) {
    fields.Optional("m_Background", &TXUIToggleSwitch::m_Background);
    fields.Optional("m_Foreground", &TXUIToggleSwitch::m_Foreground);
    fields.Optional("m_OffPositionAnchor", &TXUIToggleSwitch::m_OffPositionAnchor);
    fields.Optional("m_OnPositionAnchor", &TXUIToggleSwitch::m_OnPositionAnchor);
    fields.Optional("m_StateIndicator", &TXUIToggleSwitch::m_StateIndicator);
    fields.Optional("m_EaseType", &TXUIToggleSwitch::m_EaseType);
    fields.Optional("m_AnimationDuration", &TXUIToggleSwitch::m_AnimationDuration);
}

void TXUIToggleSwitch::Awake() {
    TXUIToggle::Awake();
    // Compared in Start, to notice a value that changed in between.
    m_WasOnInAwake = IsOn();
    // A group on the switch's own object must accept that nothing is on, or the switch could not
    // be turned off.
    if (const Ref<ToggleGroup> group = GetComponent<ToggleGroup>()) group->SetAllowSwitchOff(true);
    // Comes after the base Awake, which applies the style and with it the background colours used
    // here.
    PlaceAtOnce();
}

void TXUIToggleSwitch::Start() {
    TXUIToggle::Start();
    // If the value still is what it was in Awake, the next change is animated. If it differs, the
    // next change places the knob at once and only later ones are animated.
    m_IsInitialized = IsOn() == m_WasOnInAwake;
}

void TXUIToggleSwitch::PlaceAtOnce() {
    if (!m_StateIndicator) return;
    // Only the anchor of the current state is needed; without it the knob stays where it is.
    if (const Ref<CanvasRect>& anchor = IsOn() ? m_OnPositionAnchor : m_OffPositionAnchor) {
        m_StateIndicator->SetAnchoredPosition(anchor->AnchoredPosition());
    }
    UpdateBackgroundColor();
}

void TXUIToggleSwitch::OnValueChanged(bool value) {
    TXUIToggle::OnValueChanged(value);
    if (m_IsInitialized) {
        Animate();
    } else {
        m_IsInitialized = true;
        PlaceAtOnce();
    }
}

// Expects the new value to be in place already: turned on, the ratio runs from 0 to 1; turned off,
// from 1 to 0.
void TXUIToggleSwitch::Animate() {
    if (!m_StateIndicator) return;
    // The old tween has to go first, or two of them would write the ratio in turn. The new one
    // starts from the full end position: a switch turned off at ratio 0.3 jumps to 1 and runs down
    // to 0.
    m_Tween.Kill(false);
    const float start = IsOn() ? 0.0f : 1.0f;
    ApplyRatio(start);
    m_Tween = Tweens::Value(start, 1.0f - start, m_AnimationDuration, {this, &TXUIToggleSwitch::ApplyRatio})
                  .SetEase(m_EaseType)
                  .SetId(this);
}

// 0 is off and 1 is on. With anchors at x -20 and 20, a ratio of 0.25 puts the knob at -10. The
// mix of positions is not clamped, so an ease that overshoots to 1.1 carries the knob to 24.
// Moving needs both anchors, while PlaceAtOnce needs just one.
void TXUIToggleSwitch::ApplyRatio(float ratio) {
    if (m_Background && ShouldStyleBackground())
        m_Background->SetColor(Color::Lerp(m_BackgroundColorInactive, m_BackgroundColorActive, ratio));
    // Through the rectangle, which would put a moved transform back at its next layout.
    if (m_StateIndicator && m_OffPositionAnchor && m_OnPositionAnchor) {
        m_StateIndicator->SetAnchoredPosition(
            glm::mix(m_OffPositionAnchor->AnchoredPosition(), m_OnPositionAnchor->AnchoredPosition(), ratio));
    }
}

void TXUIToggleSwitch::UpdateBackgroundColor() {
    if (m_Background && ShouldStyleBackground()) m_Background->SetColor(GetTargetBackgroundColor());
}

void TXUIToggleSwitch::SetStyle(Ref<TXUIStyleResource> style) {
    TXUIToggle::SetStyle(style);
    // With no style, or a mask without the background, the switch keeps its colours, the
    // foreground's included.
    if (!style || !ShouldStyleBackground()) return;
    // On and off take the normal and the disabled colour of the switch's colour block. A running
    // animation reads these fields at each step, so it continues in the new colours.
    m_BackgroundColorActive = style->ToggleSwitchColors().normalColor;
    m_BackgroundColorInactive = style->ToggleSwitchColors().disabledColor;
    if (m_Foreground) m_Foreground->SetColor(style->NeutralColor());
    UpdateBackgroundColor();
}

void TXUIToggleSwitch::DarkenHighlightedStates() {
    // A copy, which has to be handed back through SetColors to take effect.
    ColorBlock colors = Colors();
    colors.highlightedColor = ColorExtensions::Darken(m_BackgroundColorInactive, 0.5f);
    SetColors(colors);
}

// ---- group

void TXUIToggleGroup::Describe(Fields<TXUIToggleGroup>& fields) {
    fields.Optional("m_Toggles", &TXUIToggleGroup::m_Toggles);
}

void TXUIToggleGroup::Awake() {
    std::vector<Ref<TXUIToggle>> authored;
    // The list is emptied first, because AddToggle skips toggles already in it and would otherwise
    // register none. Nulls and repeats drop out: A, null, A, B becomes A, B.
    authored.swap(m_Toggles);
    for (const Ref<TXUIToggle>& toggle : authored) AddToggle(toggle);
}

void TXUIToggleGroup::AddToggle(const Ref<TXUIToggle>& toggle) {
    if (!toggle || std::ranges::find(m_Toggles, toggle) != m_Toggles.end()) return;
    // The group is set before the subscription, so a change that joining makes to this toggle is
    // not reported through it.
    toggle->SetGroup(Ref<ToggleGroup>(this));
    toggle->Toggle::ValueChanged.Add(this, &TXUIToggleGroup::OnToggleValueChanged);
    m_Toggles.push_back(toggle);
}

void TXUIToggleGroup::RemoveToggle(const Ref<TXUIToggle>& toggle) {
    if (!toggle || std::ranges::find(m_Toggles, toggle) == m_Toggles.end()) return;
    // Cleared only while it still points here; a toggle that has since joined another group keeps
    // that one.
    if (toggle->Group().Get() == this) toggle->SetGroup(nullptr);
    UnregisterToggle(toggle);
    toggle->Toggle::ValueChanged.RemoveAll(this);
    std::erase(m_Toggles, toggle);
}

// Searches the toggles registered with the base class, not m_Toggles, and the first one that is on
// decides. Null means that none is on.
Ref<TXUIToggle> TXUIToggleGroup::GetActiveToggle() const {
    for (const Ref<Toggle>& toggle : Toggles()) {
        if (toggle && toggle->IsOn()) return toggle.As<TXUIToggle>();
    }
    return nullptr;
}

// The value itself is not used: what counts is which toggle is on now, so changes that leave the
// same toggle active raise nothing. Listeners get null when none is on.
void TXUIToggleGroup::OnToggleValueChanged(bool value) {
    const Ref<TXUIToggle> active = GetActiveToggle();
    if (active == m_SelectedToggle) return;
    // Stored before the event is raised, so a listener that switches toggles is compared with the
    // current one.
    m_SelectedToggle = active;
    ActiveToggleChanged.Raise(active);
}

// ---- slider

void TXUISlider::Describe(Fields<TXUISlider>& fields) {
    fields.Optional("m_Background", &TXUISlider::m_Background);
    fields.Optional("m_Handle", &TXUISlider::m_Handle);
    fields.Optional("m_Fill", &TXUISlider::m_Fill);
}

void TXUISlider::OnEnable() {
    Slider::OnEnable();
    ValueChanged.Add(this, &TXUISlider::OnSliderValueChanged);
}

void TXUISlider::OnDisable() {
    Slider::OnDisable();
    ValueChanged.RemoveAll(this);
}

void TXUISlider::SetHandleImage(const Ref<Sprite>& sprite) {
    // A null sprite leaves the present picture in place; the same holds for the background and the
    // fill.
    if (m_Handle && sprite) m_Handle->SetSprite(sprite);
}

void TXUISlider::SetBackgroundImage(const Ref<Sprite>& sprite) {
    if (m_Background && sprite) m_Background->SetSprite(sprite);
}

void TXUISlider::SetFillImage(const Ref<Sprite>& sprite) {
    if (m_Fill && sprite) m_Fill->SetSprite(sprite);
}

}  // namespace TavixStudios::TavixUI
