/*
 * Keeps the look of a widget in step with pointer, selection and interactability, and finds the
 * widget that a move leads to. Pointer and selection handlers record flags, CurrentState ranks
 * them into one state, and RefreshState hands that state to DoStateTransition, which tints the
 * target graphic or swaps its sprite. Enabled widgets enter a shared list that FindSelectable
 * searches. Selection goes through the event system: Select only asks for it, and m_HasSelection
 * follows in OnSelect and OnDeselect.
 */
#include "engine/canvas/Selectable.h"

#include "engine/base/AppState.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Selectable, Component);

namespace {
// Held in AppState, which Application destroys at its start and end, so the list does not carry
// over from one run to the next.
struct SelectableState {
    std::vector<Ref<Selectable>> all;
};
}  // namespace

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Optional("normalColor", &ColorBlock::normalColor);
    fields.Optional("highlightedColor", &ColorBlock::highlightedColor);
    fields.Optional("pressedColor", &ColorBlock::pressedColor);
    fields.Optional("selectedColor", &ColorBlock::selectedColor);
    fields.Optional("disabledColor", &ColorBlock::disabledColor);
    fields.Optional("colorMultiplier", &ColorBlock::colorMultiplier);
    fields.Optional("fadeDuration", &ColorBlock::fadeDuration);
}

ColorBlock ColorBlock::Default() {
    return {};
}

// Normal leaves the switch and shares the final return with any value outside the enum.
Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return highlightedColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Selected: return selectedColor;
        case SelectionState::Disabled: return disabledColor;
        case SelectionState::Normal: break;
    }
    return normalColor;
}

void SpriteState::Describe(Fields<SpriteState>& fields) {
    fields.Optional("highlightedSprite", &SpriteState::highlightedSprite);
    fields.Optional("pressedSprite", &SpriteState::pressedSprite);
    fields.Optional("selectedSprite", &SpriteState::selectedSprite);
    fields.Optional("disabledSprite", &SpriteState::disabledSprite);
}

void Navigation::Describe(Fields<Navigation>& fields) {
    fields.Optional("mode", &Navigation::mode);
    fields.Optional("selectOnUp", &Navigation::selectOnUp);
    fields.Optional("selectOnDown", &Navigation::selectOnDown);
    fields.Optional("selectOnLeft", &Navigation::selectOnLeft);
    fields.Optional("selectOnRight", &Navigation::selectOnRight);
}

// The pointer and selection flags, m_WasInteractable and m_OwnSprite are left out, as they are
// worked out while the widget runs.
void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Optional("interactable", &Selectable::m_Interactable);
    fields.Optional("transition", &Selectable::m_Transition);
    fields.Optional("colors", &Selectable::m_Colors);
    fields.Optional("spriteState", &Selectable::m_SpriteState);
    fields.Optional("targetGraphic", &Selectable::m_TargetGraphic);
    fields.Optional("navigation", &Selectable::m_Navigation);
}

// Drops empty references before handing out the list, so callers need not test for them. The
// result is the live vector: enabling or disabling a selectable while looping over it changes it
// and can invalidate the loop.
const std::vector<Ref<Selectable>>& Selectable::AllSelectables() {
    auto& all = AppState<SelectableState>().all;
    std::erase_if(all, [](const Ref<Selectable>& selectable) { return !selectable; });
    return all;
}

void Selectable::Awake() {
    if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
    // Must be read before the first swap, which overwrites the image's sprite. It is what Normal,
    // and any state without a sprite of its own, goes back to.
    if (const auto image = m_TargetGraphic.As<CanvasImage>()) m_OwnSprite = image->GetSprite();
}

void Selectable::OnEnable() {
    AppState<SelectableState>().all.push_back(Ref<Selectable>(this));
    // Recorded before the refresh, so that the next Update does not take the starting value for a
    // change and begin a fade.
    m_WasInteractable = IsInteractable();
    RefreshState(true);
}

void Selectable::OnDisable() {
    std::erase(AppState<SelectableState>().all, Ref<Selectable>(this));
    m_IsPointerDown = m_IsPointerInside = m_HasSelection = false;
    if (const Ref<EventSystem> system = EventSystem::Current();
        system && system->CurrentSelectedGameObject() == GetGameObject()) {
        system->SetSelectedGameObject(nullptr);
    }
    // Called directly because RefreshState does nothing unless the component is active and
    // enabled, and because CurrentState would give Disabled for a widget that is not interactable.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // A canvas group above may change without telling anyone.
    const bool interactable = IsInteractable();
    if (interactable != m_WasInteractable) {
        m_WasInteractable = interactable;
        RefreshState();
    }
}

void Selectable::SetInteractable(bool interactable) {
    if (m_Interactable == interactable) return;
    m_Interactable = interactable;
    // Only the widget's own flag gives up the selection here; a change in a canvas group reaches
    // Update, which refreshes the look and leaves the selection alone.
    if (!interactable) {
        if (const Ref<EventSystem> system = EventSystem::Current();
            system && system->CurrentSelectedGameObject() == GetGameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    // Brings the remembered value up to date, so that Update does not start the same transition
    // again.
    m_WasInteractable = IsInteractable();
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    RefreshState();
}

// The order of the tests is the ranking: a selected widget under the pointer shows Selected, not
// Highlighted, and one that is not interactable shows Disabled even while held down.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_IsPointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_IsPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
    if (IsActiveAndEnabled()) DoStateTransition(CurrentState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!m_TargetGraphic) return;
    if (m_Transition == SelectionTransition::ColorTint) {
        m_TargetGraphic->CrossFadeColor(m_Colors.Of(state) * m_Colors.colorMultiplier,
                                        instant ? 0.0f : m_Colors.fadeDuration, true, true);
    } else if (m_Transition == SelectionTransition::SpriteSwap) {
        const auto image = m_TargetGraphic.As<CanvasImage>();
        if (!image) return;
        Ref<Sprite> sprite;
        switch (state) {
            case SelectionState::Highlighted: sprite = m_SpriteState.highlightedSprite; break;
            case SelectionState::Pressed: sprite = m_SpriteState.pressedSprite; break;
            case SelectionState::Selected: sprite = m_SpriteState.selectedSprite; break;
            case SelectionState::Disabled: sprite = m_SpriteState.disabledSprite; break;
            case SelectionState::Normal: break;
        }
        // A state with no sprite assigned falls back to the image's own, so the sprite of the
        // previous state never lingers.
        image->SetSprite(sprite ? sprite : m_OwnSprite);
    }
}

void Selectable::OnPointerEnter(PointerEventData& data) {
    m_IsPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& data) {
    m_IsPointerInside = false;
    RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (IsInteractable() && m_Navigation.mode != NavigationMode::None) {
        if (const Ref<EventSystem> system = EventSystem::Current()) system->SetSelectedGameObject(GetGameObject());
    }
    // Set even when the widget is not interactable. CurrentState hides it behind Disabled, and the
    // widget shows Pressed if it becomes interactable while still held.
    m_IsPointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    m_IsPointerDown = false;
    RefreshState();
}

void Selectable::OnSelect() {
    m_HasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    m_HasSelection = false;
    RefreshState();
}

void Selectable::Select() {
    // A request made while the event system is already selecting is dropped, not queued.
    if (const Ref<EventSystem> system = EventSystem::Current(); system && !system->AlreadySelecting())
        system->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnMove(MoveDirection direction) {
    const Ref<Selectable> next = FindSelectableOn(direction);
    // An explicit link may point to a disabled widget; the selection then stays where it is.
    if (next && next->IsActiveAndEnabled()) next->Select();
}

Ref<Selectable> Selectable::FindSelectableOn(MoveDirection direction) const {
    const NavigationMode mode = m_Navigation.mode;
    // Links are returned as they stand, without asking whether the target is enabled or
    // interactable.
    if (mode == NavigationMode::Explicit) {
        switch (direction) {
            case MoveDirection::Up: return m_Navigation.selectOnUp;
            case MoveDirection::Down: return m_Navigation.selectOnDown;
            case MoveDirection::Left: return m_Navigation.selectOnLeft;
            case MoveDirection::Right: return m_Navigation.selectOnRight;
            case MoveDirection::None: return nullptr;
        }
    }
    const bool horizontal = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (mode == NavigationMode::None || (mode == NavigationMode::Horizontal && !horizontal) ||
        (mode == NavigationMode::Vertical && horizontal) || direction == MoveDirection::None) {
        return nullptr;
    }
    const Vector3 local = direction == MoveDirection::Left    ? Vector3(-1, 0, 0)
                          : direction == MoveDirection::Right ? Vector3(1, 0, 0)
                          : direction == MoveDirection::Up    ? Vector3(0, 1, 0)
                                                              : Vector3(0, -1, 0);
    // Directions turn with the widget: rotated 90 degrees anticlockwise, its Up searches towards
    // world left.
    return FindSelectable(GetTransform()->Rotation() * local);
}

Ref<Selectable> Selectable::FindSelectable(Vector3 worldDirection) const {
    const Vector3 direction = glm::normalize(worldDirection);
    const Ref<CanvasRect> ownRect = GetComponent<CanvasRect>();
    // Distances run between the centres of the rectangles, with z from the transform; a widget
    // without a CanvasRect uses its position.
    const Vector3 origin =
        ownRect ? Vector3(ownRect->WorldRect().Center(), GetTransform()->Position().z) : GetTransform()->Position();
    float best = -Mathf::Infinity;
    Ref<Selectable> found;
    for (const Ref<Selectable>& other : AllSelectables()) {
        if (other.Get() == this || !other->IsInteractable() || other->m_Navigation.mode == NavigationMode::None)
            continue;
        const Ref<CanvasRect> rect = other->GetComponent<CanvasRect>();
        const Vector3 centre = rect ? Vector3(rect->WorldRect().Center(), other->GetTransform()->Position().z)
                                    : other->GetTransform()->Position();
        const Vector3 toward = centre - origin;
        const float along = glm::dot(direction, toward);
        // Skips what lies behind or exactly sideways. A widget at the same centre gives 0 and is
        // skipped too, which keeps the division below from being 0 by 0.
        if (along <= 0) continue;
        // Favour what lies straight ahead and near: the cosine over the distance.
        const float score = along / glm::dot(toward, toward);
        // Moving right, a widget at (100, 0) scores 100 / 10000 = 0.01, while one at (30, 40)
        // scores 30 / 2500 = 0.012 and wins by being nearer. On equal scores the one enabled
        // earlier stays.
        if (score > best) {
            best = score;
            found = other;
        }
    }
    return found;
}

}  // namespace Engine
