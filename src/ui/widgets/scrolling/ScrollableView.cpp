/*
 * Scrolls one object behind a window along a single axis, keeps it within the window's edges and
 * has shaders clip what lies beyond them. Touches move the object and measure its speed, and after
 * a quick release Update lets it coast to a stop. Dragging and coasting both go through
 * MoveWithDelta, which applies the limits and tells the observers. The limits rest on the object's
 * stored half size and bounds centre, so it must be measured before it is snapped. Update watches
 * for a moved window or a resized object and renews the edges.
 */
#include "ui/widgets/scrolling/ScrollableView.h"

#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "platform/device/HardwareManager.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(ScrollableView, Subject);

void ScrollableView::Describe(Fields<ScrollableView>& fields) {
    fields.Required("m_ScrollingObject", &ScrollableView::m_ScrollingObject);
    fields.Optional("m_ButtonsToCancelOnMove", &ScrollableView::m_ButtonsToCancelOnMove);
    fields.Optional("m_TouchPriority", &ScrollableView::m_TouchPriority);
    fields.Optional("m_IsVertical", &ScrollableView::m_IsVertical);
    fields.Optional("m_IsClipBoxToScreen", &ScrollableView::m_IsClipBoxToScreen);
    fields.Optional("m_ParentRoot", &ScrollableView::m_ParentRoot);
    fields.Optional("m_HandleMultiTouches", &ScrollableView::m_HandleMultiTouches);
    fields.Optional("m_VerticalClipShader", &ScrollableView::m_VerticalClipShader);
    fields.Optional("m_HorizontalClipShader", &ScrollableView::m_HorizontalClipShader);
    fields.Optional("m_VerticalTextClipShader", &ScrollableView::m_VerticalTextClipShader);
    fields.Optional("m_HoriontalTextClipShader", &ScrollableView::m_HoriontalTextClipShader);
}

bool ScrollableView::IsRunning4xResolution() {
    return HardwareManager::Instance()->IsRunning4xResolution();
}

void ScrollableView::Start() {
    // The order matters from here on: the box collider is fetched before it is trimmed to the
    // screen, the object is measured before it is snapped, and the shaders get the edges of the
    // trimmed box.
    m_TouchableComponent.emplace(*this, false);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler()->m_HandleMultipleTouch = m_HandleMultiTouches;
    m_BoxCollider = GetComponent<BoxCollider>();
    UpdateBoundingBox();
    SnapTopOrLeft();
    RefreshClipping();
}

void ScrollableView::OnDestroy() {
    // The component was made with a reference to this object, so it goes before the base class is
    // torn down.
    m_TouchableComponent.reset();
    Subject::OnDestroy();
}

// Edges: a window's are its collider's world bounds; the object's are its measured bounds at its present place.

float ScrollableView::GetScrollViewTopOrLeft() const {
    if (!m_BoxCollider) return 0.0f;
    const Vector3 middle = GetTransform()->Position() + m_BoxCollider->Center();
    const Vector3 extents = m_BoxCollider->GetBounds().extents;
    // World y grows upwards and x to the right, so the first edge is the larger y or the smaller
    // x. Around a middle of 0 with a half size of 200, the top is 200 and the left is -200.
    return m_IsVertical ? middle.y + extents.y : middle.x - extents.x;
}

float ScrollableView::GetScrollViewBottomOrRight() const {
    if (!m_BoxCollider) return 0.0f;
    const Vector3 middle = GetTransform()->Position() + m_BoxCollider->Center();
    const Vector3 extents = m_BoxCollider->GetBounds().extents;
    return m_IsVertical ? middle.y - extents.y : middle.x + extents.x;
}

// The stored centre is relative to the object's position, so the edge stays right after a move
// without measuring again.
float ScrollableView::GetScrollingObjectTopOrLeft() const {
    const Vector3 position = m_ScrollingObject->GetTransform()->Position();
    return m_IsVertical ? position.y + m_ScrollingObjectBoundCenter.y + m_ScrollingObjectHalfSize.y
                        : position.x + m_ScrollingObjectBoundCenter.x - m_ScrollingObjectHalfSize.x;
}

float ScrollableView::GetScrollingObjectBottomOrRight() const {
    const Vector3 position = m_ScrollingObject->GetTransform()->Position();
    return m_IsVertical ? position.y + m_ScrollingObjectBoundCenter.y - m_ScrollingObjectHalfSize.y
                        : position.x + m_ScrollingObjectBoundCenter.x + m_ScrollingObjectHalfSize.x;
}

void ScrollableView::SnapTopOrLeft() {
    SnapTo(GetScrollViewTopOrLeft(), m_IsVertical ? 1.0f : -1.0f);
}

void ScrollableView::SnapBottomOrRight() {
    SnapTo(GetScrollViewBottomOrRight(), m_IsVertical ? -1.0f : 1.0f);
}

// The side tells which end of the object meets the edge: 1 for the end with the larger coordinate,
// -1 for the other. With a half size of 500 and a centred collider, a top edge of 200 puts the
// object at -300, and a bottom edge of -200 puts it at 300. Without a box collider there is no
// edge to meet, and nothing moves.
void ScrollableView::SnapTo(float edge, float side) {
    if (!m_BoxCollider) return;
    // Reaching a limit ends the coasting, since MoveWithDelta comes here when the object has gone
    // too far.
    m_IsAutoMoving = false;
    const Ref<Transform> moved = m_ScrollingObject->GetTransform();
    const Vector3 own = GetTransform()->Position();
    const int axis = m_IsVertical ? 1 : 0;
    // Across the axis the object takes the window's own place, and it keeps its depth.
    Vector3 position(own.x, own.y, moved->Position().z);
    position[axis] = edge - m_ScrollingObjectBoundCenter[axis] - side * m_ScrollingObjectHalfSize[axis];
    moved->SetPosition(position);
}

void ScrollableView::MoveWithDelta(float delta) {
    const Ref<Transform> moved = m_ScrollingObject->GetTransform();
    Vector3 position = moved->Position();
    position[m_IsVertical ? 1 : 0] += delta;
    moved->SetPosition(position);
    if (m_IsVertical) {
        // The object's top has dropped below the window's top, which would leave a gap there. At a
        // window top of 200, an object whose top is at 200 and that moves by -20 has its top at
        // 180, and is put back.
        if (GetScrollingObjectTopOrLeft() < GetScrollViewTopOrLeft()) {
            SnapTopOrLeft();
        } else if (GetScrollingObjectBottomOrRight() > GetScrollViewBottomOrRight()) {
            SnapBottomOrRight();
        }
    } else {
        if (GetScrollingObjectTopOrLeft() > GetScrollViewTopOrLeft()) {
            SnapTopOrLeft();
        } else if (GetScrollingObjectBottomOrRight() < GetScrollViewBottomOrRight()) {
            SnapBottomOrRight();
        }
    }
    // Observers hear of each call, even when the limit has undone the move or the delta was zero.
    NotifyObservers(Value(TouchPhase::Moved));
}

void ScrollableView::UpdateBoundingBox() {
    if (m_IsClipBoxToScreen) ClipBoxToScreen();
    MeasureScrollingObject();
}

void ScrollableView::MeasureScrollingObject() {
    const Ref<Collider> collider = m_ScrollingObject->GetComponent<Collider>();
    // Without a collider the last measurements stay in force.
    if (!collider) return;
    const Bounds bounds = collider->GetBounds();
    m_ScrollingObjectHalfSize = bounds.extents;
    // Stored relative to the object, so that plain movement does not look like a change of content
    // to Update.
    m_ScrollingObjectBoundCenter = bounds.center - m_ScrollingObject->GetTransform()->Position();
}

void ScrollableView::ClipBoxToScreen() {
    const Ref<Camera> camera = CameraManager::Instance()->GUICamera();
    if (!m_BoxCollider || !camera) return;
    const float halfHeight = camera->OrthographicSize();
    const float halfWidth = halfHeight * camera->Aspect();
    Vector3 origin = GetTransform()->Position();
    // The camera's view is taken as centred on the origin, so a root that sits elsewhere is
    // subtracted first.
    if (m_ParentRoot) origin -= m_ParentRoot->Position();
    const Vector3 middle = origin + m_BoxCollider->Center();
    const Vector3 size = m_BoxCollider->Size();

    // The part beyond the screen's edge on either side: negative below or left, positive above or right.
    const auto overflow = [](float centre, float extent, float half) {
        if (centre - extent / 2 < -half) return centre - extent / 2 + half;
        if (centre + extent / 2 > half) return centre + extent / 2 - half;
        return 0.0f;
    };
    const float vertical = overflow(middle.y, size.y, halfHeight);
    const float horizontal = overflow(middle.x, size.x, halfWidth);
    // A box that already fits is left alone, so repeated refreshes do not keep changing the
    // collider.
    if (vertical == 0.0f && horizontal == 0.0f) return;
    // The edge on the screen must stay put, so the middle moves by half of what is cut off. With a
    // half height of 320, a box centred at 200 and 400 high reaches 400, which is 80 too far. The
    // centre goes to 160 and the height to 320, and the box then spans 0 to 320.
    m_BoxCollider->SetCenter(m_BoxCollider->Center() - Vector3(horizontal, vertical, 0.0f) / 2.0f);
    m_BoxCollider->SetSize(size - Vector3(std::abs(horizontal), std::abs(vertical), 0.0f));
}

// Walks the whole tree below the transform, and an object without a renderer still has its
// children visited. Text falls back to the ordinary clip shader when there is none for text. With
// neither shader the material keeps its own, but the edges are written all the same.
void ScrollableView::UpdateClipingShader(Ref<Transform> transform, float topOrLeft, float bottomOrRight,
                                         Ref<Shader> clipShader, Ref<Shader> textClipShader) {
    if (const Ref<Renderer> renderer = transform->GetGameObject()->GetComponent<Renderer>()) {
        const Ref<Material> material = renderer->GetMaterial();
        const bool isText = static_cast<bool>(transform->GetGameObject()->GetComponent<TextMesh>());
        if (isText && textClipShader) {
            material->SetShader(textClipShader);
        } else if (clipShader) {
            material->SetShader(clipShader);
        }
        // The same two properties serve both directions: in a horizontal view they carry the left
        // and right edges.
        material->SetFloat("_PositionTop", topOrLeft);
        material->SetFloat("_PositionBottom", bottomOrRight);
    }
    for (int child = 0; child < transform->ChildCount(); ++child) {
        UpdateClipingShader(transform->Child(child), topOrLeft, bottomOrRight, clipShader, textClipShader);
    }
}

// Reaches just the objects that are in the tree at this moment, so children added later need
// another call to be clipped.
void ScrollableView::RefreshClipping() {
    const Ref<Shader> clip = Shader::Find(m_IsVertical ? m_VerticalClipShader : m_HorizontalClipShader);
    const Ref<Shader> textClip = Shader::Find(m_IsVertical ? m_VerticalTextClipShader : m_HoriontalTextClipShader);
    UpdateClipingShader(m_ScrollingObject->GetTransform(), GetScrollViewTopOrLeft(), GetScrollViewBottomOrRight(), clip,
                        textClip);
    // Update compares the window with this place to see whether the edges have gone stale.
    m_LastPosition = GetTransform()->Position();
}

void ScrollableView::Refresh() {
    if (!m_BoxCollider) return;
    // The box may be trimmed here, and the clipping edges are read from it, so this comes first.
    UpdateBoundingBox();
    RefreshClipping();
}

void ScrollableView::Update() {
    if (m_IsAutoMoving) {
        const float step = kDeceleration * Time::DeltaTime();
        const float speed = m_DragSpeed >= 0.0f ? m_DragSpeed - step : m_DragSpeed + step;
        // The speed loses one step a frame, whichever way it points. A change of sign means that
        // the step was larger than what was left: 10 less a step of 30 gives -20, so the object
        // stops instead of turning back.
        if ((speed < 0.0f) != (m_DragSpeed < 0.0f)) {
            m_IsAutoMoving = false;
            m_DragSpeed = 0.0f;
        } else {
            m_DragSpeed = speed;
            MoveWithDelta(Time::DeltaTime() * speed);
        }
    }
    if (GetTransform()->Position() != m_LastPosition) Refresh();

    // New content changes the object's size: the edges and limits follow it.
    const Vector3 halfSize = m_ScrollingObjectHalfSize;
    const Vector3 boundCenter = m_ScrollingObjectBoundCenter;
    MeasureScrollingObject();
    if (halfSize != m_ScrollingObjectHalfSize || boundCenter != m_ScrollingObjectBoundCenter) {
        Refresh();
        // A delta of zero moves nothing by itself but applies the limits to the new size, for
        // instance when the content has become shorter than the place it was scrolled to.
        MoveWithDelta(0.0f);
    }
}

// Half the window's length along the axis, to compare with ScrollingExtent, which is a half length
// too. Without a collider it is 0, so an object of any measured length counts as scrollable.
float ScrollableView::WindowExtent() const {
    const Ref<Collider> own = GetComponent<Collider>();
    if (!own) return 0.0f;
    return m_IsVertical ? own->GetBounds().extents.y : own->GetBounds().extents.x;
}

float ScrollableView::ScrollingExtent() const {
    return m_IsVertical ? m_ScrollingObjectHalfSize.y : m_ScrollingObjectHalfSize.x;
}

bool ScrollableView::OnTouchBegan(const TouchEvent& touch) {
    m_IsDragging = false;
    // A finger put down during coasting catches the object. The speed is cleared as well, so a tap
    // that does not drag cannot set it going again on release.
    m_IsAutoMoving = false;
    m_DragSpeed = 0.0f;
    m_LastTouchPosition = touch.position;
    // Sent before the decision below, so observers hear of touches that the view then declines.
    NotifyObservers(Value(TouchPhase::Began));
    // Content that fits the window has nothing to scroll, and leaves the finger to what lies beneath.
    return ScrollingExtent() > WindowExtent();
}

void ScrollableView::OnTouchMoved(const TouchEvent& touch) {
    const int axis = m_IsVertical ? 1 : 0;
    float delta = touch.position[axis] - m_LastTouchPosition[axis];
    // At that resolution the finger's travel is halved before use, both for the trigger and for
    // the movement. The null check comes first because the query goes through the instance.
    if (!HardwareManager::IsInstanceNull() && IsRunning4xResolution()) delta *= 0.5f;
    if (!m_IsDragging) {
        // The last position is not updated here, so small moves add up from touch-down until they
        // pass the trigger.
        if (std::abs(delta) <= kMouvementTrigger) return;
        m_IsDragging = true;
        // The drag starts from this point, so the distance spent on reaching the trigger is not
        // applied and the object does not jump.
        m_LastTouchPosition = touch.position;
        m_LastTouchTime = Time::RealtimeSinceStartup();
        m_DragSpeed = 0.0f;
        // Runs once per drag, as m_IsDragging is now set and later moves go past this block.
        for (const Ref<UIButton>& button : m_ButtonsToCancelOnMove) {
            if (button && button->IsEnabled()) button->CancelButton();
        }
        return;
    }
    const double now = Time::RealtimeSinceStartup();
    const double elapsed = now - m_LastTouchTime;
    // Two events with the same time would divide by zero, so the earlier speed is kept then, while
    // the movement below still counts. A delta of 30 in 0.05 seconds gives 600 units a second,
    // subject to the limit.
    if (elapsed > 0.0) m_DragSpeed = std::clamp(static_cast<float>(delta / elapsed), -kMaxSpeed, kMaxSpeed);
    m_LastTouchPosition = touch.position;
    m_LastTouchTime = now;
    MoveWithDelta(delta);
}

void ScrollableView::OnTouchEnded(const TouchEvent& touch) {
    // Only a quick release coasts. The speed is the one measured at the last move, and Update
    // takes it from there.
    if (std::abs(m_DragSpeed) > kAutoMoveSpeedTrigger) m_IsAutoMoving = true;
    m_IsDragging = false;
    NotifyObservers(Value(TouchPhase::Ended));
}
