/*
 * Works out which selectable a directional move should reach, and looks after scrolling, selection
 * and canvas cameras around it. The neighbour search turns a selectable into the edge that faces a
 * direction, filters candidates by their angle from that edge and takes the nearest.
 * NavigationGroup runs it four times per child and writes the results as explicit links, while
 * NavigationLayout lets a derived screen redo its links when its canvas element's events fire. The
 * auto scroller listens to button selections and tweens its scroll area. The event system turns a
 * physical distance into the drag threshold that TXUIButton tests taps against.
 */
#include "ui/flow/toolkit/Navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIEventSystem.h"
#include "ui/flow/toolkit/TXUIImage.h"

using namespace Engine;

namespace TavixStudios::TavixUI {

using Utilities::CanvasElementEvents;
using Utilities::PlatformUtility;
using Utilities::ScreenUtility;

ENGINE_CLASS(NavigationGroup, Component);
ENGINE_CLASS(NavigationLayout, Component);
ENGINE_CLASS(TXUIAutoScroller, Component);
ENGINE_CLASS(TXUIEventSystem, EventSystem);
ENGINE_CLASS(InitializeFirstSelected, Component);
ENGINE_CLASS(TavixUICanvasSetup, Component);
ENGINE_CLASS(AppleTVHighlightedColor, Component);
ENGINE_CLASS(AppleTVScrollBar, Scrollbar);
ENGINE_CLASS(AutoSelectCloseButton, Component);
ENGINE_CLASS(AutoSelectScrollBar, Component);
ENGINE_CLASS(ScrollInputModifier, Component);

namespace SelectableExtensions {

// Works in the xy plane and drops z. The dot product gives the size of the turn and the cross
// product its side: from (0, 1) to (1, 0) the cross is -1, so the result is 90, while (0, 1) to
// (-1, 0) gives -90. Exactly opposite vectors have a cross of 0 and come out as -180.
float GetSignedAngle(Vector3 from, Vector3 to) {
    const Vector2 a(from), b(to);
    const float lengths = glm::length(a) * glm::length(b);
    // A vector without length has no direction, so the angle counts as 0 and the division below is
    // avoided.
    if (lengths <= 0) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN; the clamp
    // prevents that.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
    const float cross = a.x * b.y - a.y * b.x;
    return cross < 0 ? angle : -angle;
}

namespace {
Vector3 PositionOf(const Ref<Selectable>& selectable) {
    return selectable->GetTransform()->Position();
}

// Null entries, the source itself, inactive objects and selectables with navigation mode None are
// passed over, so callers may hand in an unfiltered list that contains the source.
bool IsCandidate(const Ref<Selectable>& candidate, const Ref<Selectable>& source) {
    return candidate && candidate != source && candidate->GetGameObject()->IsActiveInHierarchy() &&
           candidate->GetNavigation().mode != NavigationMode::None;
}

// Corner 0 is the bottom left and the numbering runs clockwise. Left and right are taken facing
// the direction, which is why DOWN starts at corner 3: looking down, the bottom right corner is on
// the left.
sQuadrantInfo QuadrantOf(const Ref<Selectable>& selectable, eDirection direction) {
    std::array<Vector3, 4> corners;
    if (const Ref<CanvasRect> rect = selectable->GetComponent<CanvasRect>()) {
        corners = rect->GetWorldCorners();
    } else {
        // Without a rectangle the edge shrinks to the position itself, and the search area becomes
        // a wedge of 45 degrees to either side.
        corners.fill(PositionOf(selectable));
    }
    switch (direction) {
        case eDirection::UP: return {corners[1], corners[2], {0, 1, 0}};
        case eDirection::DOWN: return {corners[3], corners[0], {0, -1, 0}};
        case eDirection::LEFT: return {corners[0], corners[1], {-1, 0, 0}};
        case eDirection::RIGHT: return {corners[2], corners[3], {1, 0, 0}};
    }
    return {};
}
}  // namespace

// The search area starts at the facing edge and widens by 45 degrees beyond both corners. With an
// upward edge from (0, 10) to (20, 10), a candidate at (-5, 20) lies about 27 degrees left of the
// left corner and is kept, while one at (-15, 20) lies about 56 degrees left and is dropped.
Ref<Selectable> FindNearestSelectableInQuadrant(const Ref<Selectable>& selectable, const Candidates& others,
                                                const sQuadrantInfo& quadrant) {
    if (!selectable) return nullptr;
    const Vector3 origin = PositionOf(selectable);
    float best = std::numeric_limits<float>::max();
    Ref<Selectable> found;
    for (const Ref<Selectable>& candidate : others) {
        if (!IsCandidate(candidate, selectable)) continue;
        const Vector3 position = PositionOf(candidate);
        // Drops what lies behind the source. The corner tests cannot do this: a point below an
        // upward edge, between its corners, is clockwise of the left one and anticlockwise of the
        // right one, and passes both.
        if (std::abs(GetSignedAngle(quadrant.Direction, position - origin)) > 90) continue;
        const float left = GetSignedAngle(quadrant.Direction, position - quadrant.LeftCorner);
        const float right = GetSignedAngle(quadrant.Direction, position - quadrant.RightCorner);
        if (left < -45 || right > 45) continue;
        const float distance = glm::distance(Vector2(origin), Vector2(position));
        // The strict comparison keeps the earlier list entry when two are equally far away.
        if (distance < best) {
            best = distance;
            found = candidate;
        }
    }
    return found;
}

Ref<Selectable> FindNearestSelectable(const Ref<Selectable>& selectable, const Candidates& others) {
    if (!selectable) return nullptr;
    const Vector3 origin = PositionOf(selectable);
    float best = std::numeric_limits<float>::max();
    Ref<Selectable> found;
    for (const Ref<Selectable>& candidate : others) {
        if (!IsCandidate(candidate, selectable)) continue;
        const float distance = glm::distance(Vector2(origin), Vector2(PositionOf(candidate)));
        if (distance < best) {
            best = distance;
            found = candidate;
        }
    }
    return found;
}

Ref<Selectable> FindNearestSelectable(const Ref<Selectable>& selectable, const Candidates& others,
                                      eDirection direction) {
    switch (direction) {
        case eDirection::UP: return FindSelectableOnUp(selectable, others);
        case eDirection::DOWN: return FindSelectableOnDown(selectable, others);
        case eDirection::LEFT: return FindSelectableOnLeft(selectable, others);
        case eDirection::RIGHT: return FindSelectableOnRight(selectable, others);
    }
    return nullptr;
}

// Stamps out the four named searches, which differ in direction alone. The null check has to stay
// ahead of QuadrantOf, which dereferences the selectable.
#define FIND_ON(Name, direction)                                                                          \
    Ref<Selectable> FindSelectableOn##Name(const Ref<Selectable>& selectable, const Candidates& others) { \
        if (!selectable) return nullptr;                                                                  \
        return FindNearestSelectableInQuadrant(selectable, others, QuadrantOf(selectable, direction));    \
    }
FIND_ON(Up, eDirection::UP)
FIND_ON(Down, eDirection::DOWN)
FIND_ON(Left, eDirection::LEFT)
FIND_ON(Right, eDirection::RIGHT)
#undef FIND_ON

}  // namespace SelectableExtensions

Navigation NavigationExtensions::Clone(const Navigation& navigation) {
    return navigation;
}

void NavigationGroup::UpdateChildSelectables() {
    m_Selectables = GetComponentsInChildren<Selectable>(Search::IncludeInactive);
}

// Collects the children afresh, then replaces their navigation; a direction without a neighbour
// gets a null link. Inactive children receive links but are not chosen as targets, so the links
// need another update after children are switched on or off.
void NavigationGroup::UpdateNavigationLinks() {
    using namespace SelectableExtensions;
    UpdateChildSelectables();
    for (const Ref<Selectable>& selectable : m_Selectables) {
        // Mode None is an opt-out that works both ways: such a selectable gets no links here, and
        // IsCandidate keeps it from becoming a target.
        if (!selectable || selectable->GetNavigation().mode == NavigationMode::None) continue;
        Navigation navigation;
        navigation.mode = NavigationMode::Explicit;
        navigation.selectOnUp = FindSelectableOnUp(selectable, m_Selectables);
        navigation.selectOnDown = FindSelectableOnDown(selectable, m_Selectables);
        navigation.selectOnLeft = FindSelectableOnLeft(selectable, m_Selectables);
        navigation.selectOnRight = FindSelectableOnRight(selectable, m_Selectables);
        selectable->SetNavigation(navigation);
    }
}

void NavigationLayout::Describe(Fields<NavigationLayout>& fields) {
    fields.Optional("m_CanvasElementEvents", &NavigationLayout::m_CanvasElementEvents);
}

// Serves layouts whose events are authored. If Initialize has already run, its subscriptions are
// left alone.
void NavigationLayout::Start() {
    if (m_CanvasElementEvents && !m_IsInitialized) Initialize(m_CanvasElementEvents);
}

void NavigationLayout::Initialize(const Ref<CanvasElementEvents>& canvasElementEvents) {
    // Has to precede the assignment below, since it unsubscribes from the events object still
    // held. It also keeps a repeated call with the same object from subscribing twice.
    ClearCanvasElementEvents();
    m_IsInitialized = true;
    m_CanvasElementEvents = canvasElementEvents;
    // Links are built once right away, so they exist before the first event arrives, and even when
    // the events object is null.
    UpdateNavigationLinks();
    SetupCanvasElementEvents();
}

void NavigationLayout::SetupCanvasElementEvents() {
    if (!m_CanvasElementEvents) return;
    m_CanvasElementEvents->LayoutCompleted.Add(this, &NavigationLayout::UpdateNavigationLinks);
    m_CanvasElementEvents->Rebuilt.Add(this, &NavigationLayout::UpdateNavigationLinks);
}

void NavigationLayout::ClearCanvasElementEvents() {
    if (!m_CanvasElementEvents) return;
    m_CanvasElementEvents->LayoutCompleted.RemoveAll(this);
    m_CanvasElementEvents->Rebuilt.RemoveAll(this);
}

void TXUIAutoScroller::Describe(Fields<TXUIAutoScroller>& fields) {
    fields.Optional("m_EaseType", &TXUIAutoScroller::m_EaseType);
    fields.Optional("m_AnimationDuration", &TXUIAutoScroller::m_AnimationDuration);
    fields.Optional("m_EdgePadding", &TXUIAutoScroller::m_EdgePadding);
}

// The two lists run in parallel: one index holds a button's raw interface pointer and a reference
// to its component, so they must grow together. Buttons are gathered once, and those added to the
// hierarchy later are not listened to.
void TXUIAutoScroller::Awake() {
    m_Scroller = GetComponentInChildren<TXUIScrollRect>();
    if (m_Scroller) m_ScrollerRect = m_Scroller->GetComponent<CanvasRect>();
    for (const Ref<ITXUIButton>& button : GetComponentsInChildren<ITXUIButton>(Search::IncludeInactive)) {
        m_SelectableElements.push_back(button.Get());
        m_SelectableComponents.push_back(button.As<Component>());
        button->Selected.Add(this, &TXUIAutoScroller::OnElementSelected);
    }
}

void TXUIAutoScroller::OnDestroy() {
    for (std::size_t i = 0; i < m_SelectableElements.size(); ++i) {
        // The raw pointer cannot tell whether its button still exists, so the component reference
        // at the same index is tested before the pointer is used.
        if (m_SelectableComponents[i]) m_SelectableElements[i]->Selected.RemoveAll(this);
    }
}

bool TXUIAutoScroller::IsPositionOnScreen(Vector3 position, float edgeBuffer) {
    return ScreenUtility::IsPointOnScreen(position, edgeBuffer);
}

void TXUIAutoScroller::OnElementSelected(ITXUIButton& button) {
    // ITXUIButton is not itself a component, so this casts across to the component side of the
    // same object to reach its transform.
    const auto* component = dynamic_cast<Component*>(&button);
    if (!component) return;
    const Vector3 position = component->GetTransform()->Position();
    if (!IsPositionOnScreen(position, -m_EdgePadding)) ScrollToPosition(position);
}

// Maps a height to 0 at the content's bottom and to 1 at three quarters of its height or above.
// With content 1000 high the divisor is 750: a target 300 above the bottom gives 0.4, and one 900
// above gives 1.2, clamped to 1.
float TXUIAutoScroller::GetVerticalNormalizedPosition(Vector3 target) const {
    if (!m_Scroller || !m_Scroller->Content()) return 0;
    const Ref<CanvasRect> content = m_Scroller->Content();
    const float height = content->Size().y * SCROLLER_HEIGHT_SCALER;
    if (height <= 0) return 0;
    return Mathf::Clamp01((target.y - content->GetWorldCorners()[BOTTOM_LEFT_CORNER_INDEX].y) / height);
}

void TXUIAutoScroller::ScrollToPosition(Vector3 target) {
    if (!m_Scroller || !m_ScrollerRect) return;
    const float end = GetVerticalNormalizedPosition(target);
    // A new selection can arrive while an earlier scroll still runs. Killing the tween tagged by
    // SetId below keeps two of them from writing the scroll position at once.
    Tweens::Kill(this, false);
    Tweens::Value(m_Scroller->VerticalNormalizedPosition(), end, m_AnimationDuration,
                  {this, &TXUIAutoScroller::OnScrollUpdate})
        .SetEase(m_EaseType)
        .SetId(this);
}

void TXUIAutoScroller::OnScrollUpdate(float ratio) {
    if (m_Scroller) m_Scroller->SetVerticalNormalizedPosition(ratio);
}

void TXUIEventSystem::Describe(Fields<TXUIEventSystem>& fields) {
    fields.Optional("m_Canvas", &TXUIEventSystem::m_Canvas);
    fields.Optional("m_ThresholdInches", &TXUIEventSystem::m_ThresholdInches);
}

// Forwards to whichever event system is current, so callers such as TXUIButton need no instance.
void TXUIEventSystem::SetSelectedGameObject(Ref<GameObject> selected) {
    if (const Ref<EventSystem> current = EventSystem::Current()) current->SetSelectedGameObject(selected);
}

// Height over dpi is the screen's height in inches. 1080 pixels at 270 dpi make 4 inches, so a
// size of 540 and 0.1 inches give 13.5, cut to 13. Without a usable dpi or height the result is 0,
// a threshold at which TXUIButton::IsTap accepts nothing.
int TXUIEventSystem::InchesToPixels(float orthographicSize, float inches) {
    const float dpi = Screen::Dpi();
    const float height = static_cast<float>(Screen::Height());
    if (dpi <= 0 || height <= 0) return 0;
    return static_cast<int>(orthographicSize * inches / (height / dpi));
}

// Leaves the present threshold in place when the canvas or its camera is missing. The orthographic
// size is read at this moment, so a later change to it needs another call.
void TXUIEventSystem::SetPhysicalDragThreshold(const Ref<Canvas>& canvas, float thresholdInches) {
    if (!canvas) return;
    const Ref<Camera> camera = canvas->WorldCamera();
    if (!camera) return;
    SetPixelDragThreshold(InchesToPixels(camera->OrthographicSize(), thresholdInches));
}

void TXUIEventSystem::Start() {
    SetPhysicalDragThreshold(m_Canvas, m_ThresholdInches);
}

void InitializeFirstSelected::Describe(Fields<InitializeFirstSelected>& fields) {
    fields.Optional("m_EventSystem", &InitializeFirstSelected::m_EventSystem);
}

void InitializeFirstSelected::Awake() {
    m_EventSystem = GetComponent<EventSystem>();
    constexpr int TV_OS = 31;
    if (!m_EventSystem || PlatformUtility::GetTargetPlatform() == TV_OS) return;
    // The selection to start with and the present one are set separately, so both are cleared.
    m_EventSystem->SetFirstSelectedGameObject(nullptr);
    m_EventSystem->SetSelectedGameObject(nullptr);
}

void TavixUICanvasSetup::Describe(Fields<TavixUICanvasSetup>& fields) {
    fields.Optional("m_CameraToAttachTo", &TavixUICanvasSetup::m_CameraToAttachTo);
}

void TavixUICanvasSetup::OnEnable() {
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    // The render mode is already set by now, so without a camera manager the canvas stays in
    // camera mode with the world camera it had.
    if (CameraManager::IsInstanceNull()) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    canvas->SetWorldCamera(m_CameraToAttachTo == eCameraTypes::GUI ? cameras->GUICamera() : cameras->MainCamera());
}

void ScrollInputModifier::Describe(Fields<ScrollInputModifier>& fields) {
    fields.Optional("m_ScrollActionsPerSecond", &ScrollInputModifier::m_ScrollActionsPerSecond);
    fields.Optional("m_ScrollRepeatDelay", &ScrollInputModifier::m_ScrollRepeatDelay);
    fields.Optional("m_InitialActionsPerSecond", &ScrollInputModifier::m_InitialActionsPerSecond);
    fields.Optional("m_InitialRepeatDelay", &ScrollInputModifier::m_InitialRepeatDelay);
    fields.Optional("m_EventSystem", &ScrollInputModifier::m_EventSystem);
    fields.Optional("m_LastSelected", &ScrollInputModifier::m_LastSelected);
}

}  // namespace TavixStudios::TavixUI
