/*
 * Turns pointer, keyboard and navigation events into values for the canvas controls, and shows
 * those values by moving anchors, fading graphics or setting labels. In most controls input ends
 * in one setter that limits the value, stores it, updates the visuals and then raises the event,
 * so handlers see a finished state. Variants without notification serve code that mirrors a state,
 * as when a scroll area updates its scroll bars or a dropdown marks its current item. Controls
 * that listen to others add their handlers on enabling or opening and remove them on disabling or
 * closing.
 */
#include "engine/canvas/Controls.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(Button, Selectable);
ENGINE_CLASS(Toggle, Selectable);
ENGINE_CLASS(ToggleGroup, Component);
ENGINE_CLASS(Slider, Selectable);
ENGINE_CLASS(Scrollbar, Selectable);
ENGINE_CLASS(ScrollArea, Component);
ENGINE_CLASS(Dropdown, Selectable);
ENGINE_CLASS(InputField, Selectable);

namespace {
/// The pointer in a rectangle's local space, on the plane of its canvas.
std::optional<Vector2> LocalPoint(const Ref<CanvasRect>& rect, Vector2 screenPosition) {
    if (!rect) return std::nullopt;
    const Ref<Canvas> canvas = rect->GetComponentInParent<Canvas>();
    if (!canvas) return std::nullopt;
    const std::optional<Vector3> world = canvas->ScreenToWorld(screenPosition);
    if (!world) return std::nullopt;
    // The result is measured from the rectangle's pivot, so callers subtract the rectangle's
    // minimum to get a distance from its edge.
    return Vector2(rect->GetTransform()->InverseTransformPoint(*world));
}
}  // namespace

// ---- button

void Button::Describe(Fields<Button>& fields) {}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) Click.Raise();
}

void Button::OnPointerClick(PointerEventData& data) {
    Press();
}

Routine Button::ShowPressed(Ref<Button> button) {
    co_await WaitForRealSeconds(button->Colors().fadeDuration);
    // The button may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (button) button->RefreshState();
}

void Button::OnSubmit() {
    Press();
    // A Click handler may have disabled the button, in which case it must not be shown as pressed.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // Shows the pressed look for the length of a fade.
    DoStateTransition(SelectionState::Pressed, false);
    StartRoutine(ShowPressed(Ref<Button>(this)));
}

// ---- toggle

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Optional("isOn", &Toggle::m_IsOn);
    fields.Optional("toggleTransition", &Toggle::m_ToggleTransition);
    fields.Optional("graphic", &Toggle::m_Graphic);
    fields.Optional("group", &Toggle::m_Group);
}

void Toggle::Awake() {
    Selectable::Awake();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_Group) m_Group->RegisterToggle(Ref<Toggle>(this));
    // Enabling shows the present state at once, without a fade.
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (m_Group) m_Group->UnregisterToggle(Ref<Toggle>(this));
}

void Toggle::Start() {
    // A toggle that begins on turns the others of its group off, without raising their events.
    if (m_Group && m_IsOn) m_Group->NotifyToggleOn(Ref<Toggle>(this), false);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // The old group has to be left before m_Group is replaced. An inactive toggle is not
    // registered here; OnEnable does that later.
    if (m_Group && IsActiveAndEnabled()) m_Group->UnregisterToggle(Ref<Toggle>(this));
    m_Group = group;
    if (m_Group && IsActiveAndEnabled()) {
        m_Group->RegisterToggle(Ref<Toggle>(this));
        if (m_IsOn) m_Group->NotifyToggleOn(Ref<Toggle>(this));
    }
}

void Toggle::Set(bool isOn, bool notify) {
    if (m_IsOn == isOn) return;
    // Stored before the group is asked, so that AnyTogglesOn already counts the new state. When B
    // goes on, the group turns A off; A finds B on and may stay off.
    m_IsOn = isOn;
    if (m_Group && IsActiveAndEnabled()) {
        // Also entered when the last toggle that is on is being switched off in a group that
        // forbids it: the toggle is then put back on.
        if (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->AllowSwitchOff())) {
            m_IsOn = true;
            m_Group->NotifyToggleOn(Ref<Toggle>(this), notify);
        }
    }
    ShowGraphic(m_ToggleTransition == ToggleTransition::None);
    // If the group put the toggle back on, m_IsOn differs from what was asked and no event is
    // raised. Otherwise the toggles that the group turned off have raised theirs before this one.
    if (notify && m_IsOn == isOn) ValueChanged.Raise(m_IsOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (m_Graphic) m_Graphic->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    InternalToggle();
}
void Toggle::OnSubmit() {
    InternalToggle();
}

void ToggleGroup::Describe(Fields<ToggleGroup>& fields) {
    fields.Optional("allowSwitchOff", &ToggleGroup::m_AllowSwitchOff);
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    // Registering twice has no effect, so each toggle is notified once per change.
    if (toggle && std::ranges::find(m_Toggles, toggle) == m_Toggles.end()) m_Toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    std::erase(m_Toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool notify) {
    // Goes through a copy, because event handlers may add or remove toggles of this group on the
    // way.
    for (const Ref<Toggle>& other : std::vector(m_Toggles)) {
        if (!other || other == toggle) continue;
        notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::ranges::any_of(m_Toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : m_Toggles) {
        if (toggle && toggle->IsOn()) on.push_back(toggle);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = m_AllowSwitchOff;
    // Switching off is allowed for the length of the loop; otherwise the last toggle would turn
    // itself on again in Toggle::Set.
    m_AllowSwitchOff = true;
    for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
        if (toggle) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = allowed;
}

// Repairs a group that must have a toggle on: with none on the first registered goes on, and with
// several on the first of them stays and turns the others off.
void ToggleGroup::EnsureValidState() {
    if (m_AllowSwitchOff || m_Toggles.empty()) return;
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    if (on.empty()) {
        m_Toggles.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(on.front());
    }
}

// ---- slider

void Slider::Describe(Fields<Slider>& fields) {
    fields.Optional("fillRect", &Slider::m_FillRect);
    fields.Optional("handleRect", &Slider::m_HandleRect);
    fields.Optional("direction", &Slider::m_Direction);
    fields.Optional("minValue", &Slider::m_MinValue);
    fields.Optional("maxValue", &Slider::m_MaxValue);
    fields.Optional("wholeNumbers", &Slider::m_WholeNumbers);
    fields.Optional("value", &Slider::m_Value);
}

void Slider::Awake() {
    Selectable::Awake();
    // The limits are sorted first because a range may run from high to low, and std::clamp needs
    // its lower bound first. No event is raised for this correction.
    m_Value = std::clamp(m_Value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    UpdateVisuals();
}

int Slider::Axis() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
}

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    // Puts the old value through the new limits, and raises the event if it had to move.
    Set(m_Value, true);
}

float Slider::NormalizedValue() const {
    if (m_MaxValue == m_MinValue) return 0;
    // Works for a falling range too, as the signs cancel: from 10 to 0, a value of 4 gives -6 /
    // -10 = 0.6.
    return Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * Mathf::Clamp01(value));
}

void Slider::Set(float value, bool notify) {
    float clamped = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers) clamped = std::round(clamped);
    if (clamped == m_Value) {
        // The same value may lie elsewhere after a change of range: 5 is halfway from 0 to 10 but
        // a quarter of the way from 0 to 20.
        UpdateVisuals();
        return;
    }
    m_Value = clamped;
    UpdateVisuals();
    if (notify) ValueChanged.Raise(m_Value);
}

// Works through anchors, so fill and handle keep their place when the parent is resized. At 0.3 in
// a reversed direction the fill spans 0.7 to 1 and the handle sits at 0.7.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float t = NormalizedValue();
    if (m_FillRect) {
        Vector2 anchorMin(0.0f), anchorMax(1.0f);
        if (Reversed()) {
            anchorMin[axis] = 1.0f - t;
        } else {
            anchorMax[axis] = t;
        }
        m_FillRect->SetAnchorMin(anchorMin);
        m_FillRect->SetAnchorMax(anchorMax);
    }
    if (m_HandleRect) {
        Vector2 anchorMin(0.0f), anchorMax(1.0f);
        // Both anchors meet along the axis, so the handle keeps the length given by its size delta
        // there, and stretches across the other axis.
        anchorMin[axis] = anchorMax[axis] = Reversed() ? 1.0f - t : t;
        m_HandleRect->SetAnchorMin(anchorMin);
        m_HandleRect->SetAnchorMax(anchorMax);
    }
}

void Slider::UpdateDrag(PointerEventData& data) {
    // Along the rectangle that the handle moves in, or the slider's own.
    Ref<CanvasRect> area = m_HandleRect ? m_HandleRect->ParentRect() : GetComponent<CanvasRect>();
    // The handle's parent may have no rectangle; the slider's own is used then.
    if (!area) area = GetComponent<CanvasRect>();
    const std::optional<Vector2> local = LocalPoint(area, data.position);
    if (!local) return;
    const Rect rect = area->GetRect();
    const int axis = Axis();
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    // On a rectangle 200 long starting at -100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    float t = Mathf::Clamp01(((*local)[axis] - rect.Min()[axis]) / length);
    if (Reversed()) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // A press already moves the value to the pointer, before any drag.
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(data);
}

void Slider::OnMove(MoveDirection direction) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(direction);
        return;
    }
    const bool horizontal = Axis() == 0;
    // A tenth of the range, so 5 on a slider from 0 to 50, or one whole number.
    const float step = m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f;
    const float sign = Reversed() ? -1.0f : 1.0f;
    if (horizontal && (direction == MoveDirection::Left || direction == MoveDirection::Right)) {
        // The sign makes the handle follow the key: in a right to left slider the left key gives
        // -step * -1 and raises the value.
        SetValue(m_Value + (direction == MoveDirection::Right ? step : -step) * sign);
    } else if (!horizontal && (direction == MoveDirection::Up || direction == MoveDirection::Down)) {
        SetValue(m_Value + (direction == MoveDirection::Up ? step : -step) * sign);
    } else {
        // Moves across the slider's axis go to the base class, as do all moves while the slider
        // cannot be used.
        Selectable::OnMove(direction);
    }
}

// ---- scroll bar

void Scrollbar::Describe(Fields<Scrollbar>& fields) {
    fields.Optional("handleRect", &Scrollbar::m_HandleRect);
    fields.Optional("direction", &Scrollbar::m_Direction);
    fields.Optional("value", &Scrollbar::m_Value);
    fields.Optional("size", &Scrollbar::m_Size);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return m_Direction == SliderDirection::LeftToRight || m_Direction == SliderDirection::RightToLeft ? 0 : 1;
}

void Scrollbar::SetSize(float size) {
    m_Size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    const float clamped = Mathf::Clamp01(value);
    if (clamped == m_Value) return;
    m_Value = clamped;
    UpdateVisuals();
    if (notify) ValueChanged.Raise(m_Value);
}

void Scrollbar::UpdateVisuals() {
    if (!m_HandleRect) return;
    const int axis = Axis();
    const bool reversed = m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom;
    // The handle travels only the part of the track that it does not cover. With size 0.25 a value
    // of 1 starts it at 0.75, and a value of 0.5 at 0.375.
    const float start = (1.0f - m_Size) * (reversed ? 1.0f - m_Value : m_Value);
    Vector2 anchorMin(0.0f), anchorMax(1.0f);
    anchorMin[axis] = start;
    anchorMax[axis] = start + m_Size;
    m_HandleRect->SetAnchorMin(anchorMin);
    m_HandleRect->SetAnchorMax(anchorMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // Remembers where on the handle it was taken hold of, so that it does not jump. A grab outside
    // the handle leaves zero, and its centre then goes to the pointer.
    m_GrabOffset = {};
    if (!m_HandleRect) return;
    if (const auto local = LocalPoint(m_HandleRect, data.position); local && m_HandleRect->GetRect().Contains(*local))
        m_GrabOffset = *local - m_HandleRect->GetRect().Center();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable() || !m_HandleRect) return;
    const Ref<CanvasRect> area = m_HandleRect->ParentRect();
    const auto local = LocalPoint(area, data.position);
    // LocalPoint gives nothing for a null area, so the area may be read after this check.
    if (!local) return;
    const int axis = Axis();
    const Rect rect = area->GetRect();
    const float handle = rect.Size()[axis] * m_Size;
    const float travel = rect.Size()[axis] - handle;
    // A handle as long as its track cannot move, and the division below needs some travel.
    if (travel <= 0) return;
    // On a track of 200 starting at -100 with size 0.25 the handle is 50 long and travels 150. A
    // pointer at 0 with no grab offset gives 0 - 25 + 100 = 75, so a value of 0.5.
    const float corner = ((*local) - m_GrabOffset)[axis] - handle / 2 - rect.Min()[axis];
    float t = Mathf::Clamp01(corner / travel);
    if (m_Direction == SliderDirection::RightToLeft || m_Direction == SliderDirection::TopToBottom) t = 1 - t;
    SetValue(t);
}

void Scrollbar::OnMove(MoveDirection direction) {
    const bool horizontal = Axis() == 0;
    if (horizontal && (direction == MoveDirection::Left || direction == MoveDirection::Right)) {
        SetValue(m_Value + (direction == MoveDirection::Right ? 0.1f : -0.1f));
    } else if (!horizontal && (direction == MoveDirection::Up || direction == MoveDirection::Down)) {
        SetValue(m_Value + (direction == MoveDirection::Up ? 0.1f : -0.1f));
    } else {
        Selectable::OnMove(direction);
    }
}

// ---- scroll area

void ScrollArea::Describe(Fields<ScrollArea>& fields) {
    fields.Optional("content", &ScrollArea::m_Content);
    fields.Optional("viewport", &ScrollArea::m_Viewport);
    fields.Optional("horizontal", &ScrollArea::m_Horizontal);
    fields.Optional("vertical", &ScrollArea::m_Vertical);
    fields.Optional("movementType", &ScrollArea::m_MovementType);
    fields.Optional("elasticity", &ScrollArea::m_Elasticity);
    fields.Optional("inertia", &ScrollArea::m_Inertia);
    fields.Optional("decelerationRate", &ScrollArea::m_DecelerationRate);
    fields.Optional("scrollSensitivity", &ScrollArea::m_ScrollSensitivity);
    fields.Optional("horizontalScrollbar", &ScrollArea::m_HorizontalScrollbar);
    fields.Optional("verticalScrollbar", &ScrollArea::m_VerticalScrollbar);
}

void ScrollArea::Awake() {}

void ScrollArea::OnEnable() {
    // Paired with RemoveAll in OnDisable. A scroll bar assigned while the area is enabled would
    // not be listened to until the next enabling.
    if (m_HorizontalScrollbar) m_HorizontalScrollbar->ValueChanged.Add(this, &ScrollArea::OnHorizontalScrollbar);
    if (m_VerticalScrollbar) m_VerticalScrollbar->ValueChanged.Add(this, &ScrollArea::OnVerticalScrollbar);
}

void ScrollArea::OnDisable() {
    if (m_HorizontalScrollbar) m_HorizontalScrollbar->ValueChanged.RemoveAll(this);
    if (m_VerticalScrollbar) m_VerticalScrollbar->ValueChanged.RemoveAll(this);
    // Drag and speed are dropped, so the area does not go on moving when it is enabled again.
    m_Dragging = false;
    m_Velocity = {};
}

Ref<CanvasRect> ScrollArea::Viewport() const {
    return m_Viewport ? m_Viewport : GetComponent<CanvasRect>();
}

// The upright box around the content's corners in the viewport's local space, so a scaled or
// rotated content is measured as it appears there.
Rect ScrollArea::ContentBoundsInViewport() const {
    const Ref<CanvasRect> viewport = Viewport();
    if (!m_Content || !viewport) return {};
    const Matrix4 toViewport = viewport->GetTransform()->WorldToLocal();
    Vector2 lower(Mathf::Infinity), upper(-Mathf::Infinity);
    for (const Vector3& corner : m_Content->GetWorldCorners()) {
        const Vector2 local = toViewport * Vector4(corner, 1.0f);
        lower = glm::min(lower, local);
        upper = glm::max(upper, local);
    }
    return Rect::MinMax(lower.x, lower.y, upper.x, upper.y);
}

// Gives the correction that brings the content back to the view's edges if it were first moved by
// `delta`. For a view from -50 to 50 and content from -130 to 70, moving by 90 puts its left edge
// at -40, so the correction is -10. An axis that does not scroll gets none.
Vector2 ScrollArea::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (m_MovementType == MovementType::Unrestricted) return offset;
    const Ref<CanvasRect> viewport = Viewport();
    if (!viewport || !m_Content) return offset;
    const Rect view = viewport->GetRect();
    Rect bounds = ContentBoundsInViewport();
    bounds.x += delta.x;
    bounds.y += delta.y;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !m_Horizontal : !m_Vertical) continue;
        const float viewMin = view.Min()[axis], viewMax = view.Max()[axis];
        const float min = bounds.Min()[axis], max = bounds.Max()[axis];
        if (max - min <= viewMax - viewMin) {
            // Shorter than the view: it keeps to the top, or the left.
            offset[axis] = axis == 0 ? viewMin - min : viewMax - max;
        } else if (min > viewMin) {
            offset[axis] = viewMin - min;
        } else if (max < viewMax) {
            offset[axis] = viewMax - max;
        }
    }
    return offset;
}

// Dragging, the wheel, the spring and the scroll bars all move the content through here. An axis
// that does not scroll keeps its position, and the event is raised only on a real move, after the
// scroll bars are up to date.
void ScrollArea::SetContentAnchoredPosition(Vector2 position) {
    if (!m_Content) return;
    const Vector2 current = m_Content->AnchoredPosition();
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position == current) return;
    m_Content->SetAnchoredPosition(position);
    UpdateScrollbars();
    ValueChanged.Raise(NormalizedPosition());
}

Vector2 ScrollArea::LocalPointer(const PointerEventData& data) const {
    return LocalPoint(Viewport(), data.position).value_or(Vector2(0.0f));
}

void ScrollArea::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !m_Content) return;
    m_Dragging = true;
    // From where the finger landed, so that the content stays under it across the threshold.
    m_PointerStart = LocalPoint(Viewport(), data.pressPosition).value_or(Vector2(0.0f));
    // Each drag step is worked out from this start rather than from the step before, so errors do
    // not add up and the limits can be applied afresh.
    m_ContentStart = m_Content->AnchoredPosition();
}

void ScrollArea::OnDrag(PointerEventData& data) {
    if (!m_Dragging || !IsActiveAndEnabled() || !m_Content) return;
    const Vector2 delta = LocalPointer(data) - m_PointerStart;
    Vector2 position = m_ContentStart + delta;
    // The bounds are measured where the content is now, so the wanted position is passed as a
    // difference from the current one.
    const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        // Beyond the ends it moves less the further it goes.
        const Vector2 viewSize = Viewport()->Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0 && viewSize[axis] > 0) {
                const float over = offset[axis];
                // The overshoot approaches the view's size without reaching it: pulled 100 past
                // the end of a view of 200, 1 - 1 / 1.275 is about 0.216, so the content goes
                // about 43 past.
                const float rubber = (1 - 1 / (std::abs(over) * 0.55f / viewSize[axis] + 1)) * viewSize[axis];
                position[axis] -= over > 0 ? rubber : -rubber;
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollArea::OnEndDrag(PointerEventData& data) {
    // The speed is kept, and LateUpdate goes on from it to coast or spring back.
    m_Dragging = false;
}

void ScrollArea::OnScroll(PointerEventData& data, Vector2 scrollDelta) {
    if (!m_Content) return;
    Vector2 delta = scrollDelta * m_ScrollSensitivity;
    delta.y = -delta.y;
    // An area that scrolls one way takes the stronger of the two wheel directions, so a sideways
    // wheel scrolls it too: (3, -1) moves a vertical area by 3.
    if (m_Vertical && !m_Horizontal) delta = {0.0f, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    if (m_Horizontal && !m_Vertical) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0.0f};
    Vector2 position = m_Content->AnchoredPosition() + delta;
    // A clamped area is stopped at its ends here; an elastic one may pass them and is drawn back
    // in LateUpdate.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

// While the content is not held this moves it by spring or inertia; while it is held this measures
// its speed for the release. The previous position is stored last, after both have used it.
void ScrollArea::LateUpdate() {
    if (!m_Content) return;
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (!m_Dragging && (offset != Vector2(0.0f) || m_Velocity != Vector2(0.0f))) {
        Vector2 position = m_Content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                // A critically damped spring back inside, over about `elasticity` seconds.
                float speed = m_Velocity[axis];
                const float target = position[axis] + offset[axis];
                // The floor keeps an elasticity of zero from dividing by zero; an elasticity of
                // 0.1 gives 20.
                const float omega = 2.0f / std::max(m_Elasticity, 0.0001f);
                const float x = omega * dt;
                const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
                const float change = position[axis] - target;
                const float temp = (speed + omega * change) * dt;
                speed = (speed - omega * temp) * exp;
                position[axis] = target + (change + temp) * exp;
                // Close enough counts as arrived; otherwise the spring would creep on for many
                // frames and keep raising events.
                if (std::abs(position[axis] - target) < 0.01f) {
                    position[axis] = target;
                    speed = 0;
                }
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // The rate is what remains of the speed after one second, whatever the frame rate:
                // at 0.25, half a second leaves half of it.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
                // Under one unit a second it stops outright, so that the outer test can find the
                // content at rest.
                if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                position[axis] += m_Velocity[axis] * dt;
            } else {
                m_Velocity[axis] = 0;
            }
        }
        // Coasting must not carry a clamped content past its ends.
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - m_Content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        const Vector2 velocity = (m_Content->AnchoredPosition() - m_PreviousPosition) / dt;
        // Blends in the newest speed by ten times the frame time, so 20% at 0.02 seconds. One
        // uneven frame before the release then has less effect on the throw.
        m_Velocity = glm::mix(m_Velocity, velocity, std::min(dt * 10, 1.0f));
    }
    // Stored on frames without a drag too, so the first frame of a drag does not measure a jump
    // from an old place.
    m_PreviousPosition = m_Content->AnchoredPosition();
    // Done even when nothing scrolled, since the content or the view may have changed size.
    UpdateScrollbars();
}

// Zero means that the left or bottom edges meet, one the right or top edges. For a view of 100
// from -50 and content of 300 from -150, 200 is hidden and (-50 + 150) / 200 gives 0.5.
Vector2 ScrollArea::NormalizedPosition() const {
    const Ref<CanvasRect> viewport = Viewport();
    if (!viewport || !m_Content) return {};
    const Rect bounds = ContentBoundsInViewport();
    const Rect view = viewport->GetRect();
    Vector2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0) {
            // With nothing hidden there is no fraction to give and the division must be avoided,
            // so the answer is one end or the other.
            result[axis] = view.Min()[axis] > bounds.Min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        result[axis] = (view.Min()[axis] - bounds.Min()[axis]) / hidden;
    }
    return result;
}

void ScrollArea::SetNormalizedPosition(Vector2 position) {
    const Ref<CanvasRect> viewport = Viewport();
    if (!viewport || !m_Content) return;
    const Rect bounds = ContentBoundsInViewport();
    const Rect view = viewport->GetRect();
    Vector2 anchored = m_Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.Size()[axis] - view.Size()[axis];
        // The inverse of NormalizedPosition: with 200 hidden and a view from -50, position 1 wants
        // the content to start at -250.
        const float wantedMin = view.Min()[axis] - position[axis] * hidden;
        anchored[axis] += wantedMin - bounds.Min()[axis];
    }
    // Old momentum would otherwise carry the content away from the place just set.
    m_Velocity = {};
    SetContentAnchoredPosition(anchored);
}

void ScrollArea::SetVerticalNormalizedPosition(float position) {
    SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollArea::UpdateScrollbars() {
    // While the bars are being set, the two handlers below see this flag and do not scroll the
    // content in answer.
    if (m_UpdatingScrollbars) return;
    m_UpdatingScrollbars = true;
    const Ref<CanvasRect> viewport = Viewport();
    if (viewport && m_Content) {
        const Rect bounds = ContentBoundsInViewport();
        const Vector2 view = viewport->Size();
        const Vector2 position = NormalizedPosition();
        if (m_HorizontalScrollbar) {
            // The handle covers the share of the content that is in view: 100 of 300 gives a
            // third. Content with no width fills the bar.
            m_HorizontalScrollbar->SetSize(bounds.width > 0 ? Mathf::Clamp01(view.x / bounds.width) : 1.0f);
            m_HorizontalScrollbar->SetValueWithoutNotify(position.x);
        }
        if (m_VerticalScrollbar) {
            m_VerticalScrollbar->SetSize(bounds.height > 0 ? Mathf::Clamp01(view.y / bounds.height) : 1.0f);
            m_VerticalScrollbar->SetValueWithoutNotify(position.y);
        }
    }
    m_UpdatingScrollbars = false;
}

void ScrollArea::OnHorizontalScrollbar(float value) {
    if (!m_UpdatingScrollbars) SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollArea::OnVerticalScrollbar(float value) {
    if (!m_UpdatingScrollbars) SetNormalizedPosition({NormalizedPosition().x, value});
}

// ---- dropdown

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Optional("options", &Dropdown::m_Options);
    fields.Optional("value", &Dropdown::m_Value);
    fields.Optional("captionText", &Dropdown::m_CaptionText);
    fields.Optional("template", &Dropdown::m_Template);
    fields.Optional("item", &Dropdown::m_Item);
    fields.Optional("itemText", &Dropdown::m_ItemText);
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The template serves only as a pattern to copy, so it is hidden from the start.
    if (m_Template) m_Template->GetGameObject()->SetActive(false);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    // Fits the old index to the new list without an event.
    Set(m_Value, false);
    // Needed even after Set, which returns early when the index is unchanged although the text
    // behind it may be new.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = m_Options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(m_Options.size()) - 1);
    if (clamped == m_Value) return;
    m_Value = clamped;
    RefreshShownValue();
    if (notify) ValueChanged.Raise(m_Value);
}

void Dropdown::RefreshShownValue() {
    if (!m_CaptionText) return;
    // With no options the index is 0 and fails this test, so the caption is emptied.
    m_CaptionText->SetText(m_Value < static_cast<int>(m_Options.size()) ? m_Options[m_Value] : std::string());
}

std::vector<Ref<Toggle>> Dropdown::Items() const {
    return m_Items;
}

void Dropdown::Show() {
    // An open list blocks a second one until Hide clears m_List.
    if (!IsActiveAndEnabled() || !IsInteractable() || m_List || !m_Template || !m_Item) return;
    // The list is a copy of the template beside it, with a copy of the item for each option.
    const Ref<GameObject> list = Instantiate(m_Template->GetGameObject(), m_Template->GetTransform()->Parent());
    list->SetName("Dropdown List");
    // A canvas of its own draws the list over what follows the dropdown, and gives it the pointer first.
    const Ref<Canvas> canvas = list->GetOrAddComponent<Canvas>();
    if (const Ref<Canvas> outer = GetComponentInParent<Canvas>()) canvas->SetSortingOrder(outer->SortingOrder() + 1);
    list->SetActive(true);
    m_List = list;
    // m_Item points into the template, not into the copy. Its path of names below the template,
    // such as "Content/Item", finds the matching object in the copy.
    const std::string itemPath = [&] {
        std::string path;
        for (Ref<Transform> at = m_Item->GetTransform(); at && at != m_Template->GetTransform(); at = at->Parent())
            path = path.empty() ? at->Name() : at->Name() + "/" + path;
        return path;
    }();
    const Ref<Transform> original = list->GetTransform()->Find(itemPath);
    if (!original) return;
    const Ref<Transform> container = original->Parent();
    // The copy's own item becomes the hidden pattern for the others, which is why each of them is
    // switched on after copying.
    original->GetGameObject()->SetActive(false);
    m_Items.clear();
    for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
        const Ref<GameObject> copy = Instantiate(original->GetGameObject(), container);
        copy->SetName("Item " + std::to_string(i));
        copy->SetActive(true);
        const Ref<Toggle> toggle = copy->GetComponent<Toggle>();
        if (const Ref<CanvasLabel> label = copy->GetComponentInChildren<CanvasLabel>()) label->SetText(m_Options[i]);
        // The copies come from one pattern, so either all of them have a toggle and m_Items
        // matches the options index by index, or it stays empty.
        if (!toggle) continue;
        // Set silently and before the handler is added, so marking the current option does not
        // count as choosing it.
        toggle->SetIsOnWithoutNotify(i == m_Value);
        toggle->ValueChanged.Add(this, [this, i](bool isOn) { OnItemChanged(i, isOn); });
        m_Items.push_back(toggle);
    }
    LayoutRebuilder::MarkLayoutForRebuild(container->GetComponent<CanvasRect>());
    // Selecting the current item lets keyboard moves start from it.
    if (!m_Items.empty() && m_Value < static_cast<int>(m_Items.size())) m_Items[m_Value]->Select();
}

void Dropdown::OnItemChanged(int index, bool isOn) {
    SetValue(index);
    Hide();
    // Hide destroys the item that held the selection, so the dropdown takes it back.
    Select();
}

void Dropdown::Hide() {
    if (!m_List) return;
    for (const Ref<Toggle>& item : m_Items) {
        // The handlers go first, so a change in an item of a list being closed no longer reaches
        // the dropdown.
        if (item) item->ValueChanged.RemoveAll(this);
    }
    m_Items.clear();
    Destroy(m_List);
    // Lets Show open a new list, and makes a further Hide return at once.
    m_List = nullptr;
}

// ---- input field

void InputField::Describe(Fields<InputField>& fields) {
    fields.Optional("text", &InputField::m_Text);
    fields.Optional("textComponent", &InputField::m_TextComponent);
    fields.Optional("placeholder", &InputField::m_Placeholder);
    fields.Optional("characterLimit", &InputField::m_CharacterLimit);
    fields.Optional("contentType", &InputField::m_ContentType);
}

void InputField::Awake() {
    Selectable::Awake();
    ShowText();
}

void InputField::ShowText() {
    if (m_TextComponent) m_TextComponent->SetText(m_Text);
    if (m_Placeholder) m_Placeholder->SetEnabled(m_Text.empty());
}

void InputField::Set(std::string_view text, bool notify) {
    // What is set goes through the same rules as what is typed.
    std::u32string accepted;
    // Works on code points, not bytes, so the limit counts an accented letter as one. With whole
    // numbers and a limit of 3, "12a45" becomes "124": the letter is refused and the 5 comes too
    // late.
    for (const char32_t character : Strings::ToUtf32(text)) {
        if (m_CharacterLimit > 0 && static_cast<int>(accepted.size()) >= m_CharacterLimit) break;
        if (const char32_t valid = Validate(accepted, static_cast<int>(accepted.size()), character))
            accepted.push_back(valid);
    }
    std::string result = Strings::FromUtf32(accepted);
    // Compares the filtered text, so a value that differs only in refused characters raises no
    // event.
    if (result == m_Text) return;
    m_Text = std::move(result);
    ShowText();
    if (notify) ValueChanged.Raise(m_Text);
}

// Returns the character to add, which may differ from the one given, or 0 to refuse it. Line
// breaks are refused for every content type, and a custom validator is asked only for the standard
// one.
char32_t InputField::Validate(const std::u32string& text, int position, char32_t c) const {
    if (c == 0 || c == U'\n' || c == U'\r') return 0;
    switch (m_ContentType) {
        case ContentType::IntegerNumber:
            if (c >= U'0' && c <= U'9') return c;
            if (c == U'-' && position == 0 && text.find(U'-') == std::u32string::npos) return c;
            return 0;
        case ContentType::DecimalNumber:
            if (c >= U'0' && c <= U'9') return c;
            if (c == U'-' && position == 0 && text.find(U'-') == std::u32string::npos) return c;
            // One point is accepted anywhere, even right after a minus or at the start, because
            // text being typed need not be a complete number yet.
            if (c == U'.' && text.find(U'.') == std::u32string::npos) return c;
            return 0;
        case ContentType::Alphanumeric:
            return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ? c : 0;
        case ContentType::Name:
            if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z')) {
                const bool startsWord = position == 0 || text[position - 1] == U' ';
                // A small letter at the start of a word is made a capital, so "red fox" becomes
                // "Red Fox"; capitals inside a word stay.
                return startsWord && c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
            }
            // A space is refused at the start and after another space.
            return c == U' ' && position > 0 && text[position - 1] != U' ' ? c : 0;
        case ContentType::Standard: break;
    }
    return m_Validator ? m_Validator(text, position, c) : c;
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    m_IsFocused = true;
    Select();
}

void InputField::DeactivateInputField() {
    if (!m_IsFocused) return;
    // Cleared before the event, so a handler that causes a deselection does not end the edit a
    // second time.
    m_IsFocused = false;
    EndEdit.Raise(m_Text);
}

void InputField::Type(std::string_view typed) {
    if (!m_IsFocused) return;
    // Characters are added at the end and checked against the text so far, including those
    // accepted earlier in the same call. However many are added, one event follows.
    std::u32string text = Strings::ToUtf32(m_Text);
    bool changed = false;
    for (const char32_t character : Strings::ToUtf32(typed)) {
        if (m_CharacterLimit > 0 && static_cast<int>(text.size()) >= m_CharacterLimit) break;
        if (const char32_t valid = Validate(text, static_cast<int>(text.size()), character)) {
            text.push_back(valid);
            changed = true;
        }
    }
    if (!changed) return;
    m_Text = Strings::FromUtf32(text);
    ShowText();
    ValueChanged.Raise(m_Text);
}

void InputField::Backspace() {
    if (!m_IsFocused || m_Text.empty()) return;
    std::u32string text = Strings::ToUtf32(m_Text);
    // Takes off a whole code point; cutting a byte from the stored string could split a character.
    text.pop_back();
    m_Text = Strings::FromUtf32(text);
    ShowText();
    ValueChanged.Raise(m_Text);
}

void InputField::OnSubmit() {
    if (m_IsFocused) {
        DeactivateInputField();
    } else {
        ActivateInputField();
    }
}

void InputField::OnDeselect() {
    // Losing the selection ends the edit, and EndEdit is raised before the base class handles the
    // deselection.
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnUpdateSelected() {
    if (!m_IsFocused) return;
    // Typed text goes in before the backspace, so when both come in one frame the backspace
    // removes the last character just typed.
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
}

}  // namespace Engine
