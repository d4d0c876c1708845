/*
 * Reads each frame's fingers, or the mouse when there are none, and routes them to registered
 * handlers. A finger that begins is hit-tested through the cameras and offered in sorted order
 * until a swallowing handler claims it. Its later events go to the handlers that hold a claim on
 * it, whatever then lies beneath. Delegates may unregister or destroy handlers while being called,
 * so the loops that call them walk copies and test each reference.
 */
#include "core/touch/TouchManager.h"

#include <algorithm>

#include "core/logging/Detavix.h"
#include "engine/device/Screen.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace {

constexpr std::string_view kLogTag = "TOUCHMANAGER";
constexpr int kDefaultMouseId = 0;  // the button, and the finger that it stands for

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (item && !Holds(list, item)) list.push_back(item);
}

}  // namespace

ENGINE_CLASS(TouchManager, SingletonComponent<TouchManager>);

void TouchManager::Initialize() {
    SingletonComponent::Initialize();
    if (m_Cameras.empty()) AddCamera(Camera::Main());
}

void TouchManager::Clear() {
    SingletonComponent::Clear();
    m_TouchHandlers.clear();
    m_ActiveTouchHandlers.clear();
    m_ActiveTouchHandlersToRemove.clear();
}

void TouchManager::SetIsHandlingTouches(bool isHandling) {
    // Cancelled at the switch from on to off, since Update delivers no ends while it is off.
    if (m_IsHandlingTouches && !isHandling) CancelAllTouches();
    m_IsHandlingTouches = isHandling;
}

void TouchManager::AddTouchHandler(Ref<TouchHandler> handler) {
    const Ref<GameObject> owner = handler->Owner();
    // The map has one entry per object, so a second handler on the same object is refused and gets
    // no touches.
    if (Holds(m_TouchHandlers, handler) || HandlerOf(owner)) {
        Detavix::LogWarningFormat(kLogTag, "The touch handler of {0} was not added, because it is already registered.",
                                  owner->Name());
        return;
    }
    m_TouchHandlers.push_back(handler);
    m_GameObjectTouchHandlerMap[owner] = handler;
}

void TouchManager::RemoveTouchHandler(Ref<TouchHandler> handler) {
    if (!handler) return;
    // The map entry goes only if this handler was registered. A refused one shares its owner with
    // the registered one, whose entry must stay.
    if (std::erase(m_TouchHandlers, handler) > 0) m_GameObjectTouchHandlerMap.erase(handler->Owner());
    // Only queued here; Update drops it and its claims at its end.
    if (Holds(m_ActiveTouchHandlers, handler)) AddOnce(m_ActiveTouchHandlersToRemove, handler);
    RemoveFromAllowableTouches(handler);
}

void TouchManager::CancelAllTouches() {
    for (const Ref<TouchHandler>& handler : Handlers(m_TouchHandlers)) {
        if (handler) handler->CancelAllTouches();
    }
}

void TouchManager::AddCamera(Ref<Camera> camera) {
    // Destroyed cameras are cleared out here; the loops over cameras skip them.
    std::erase(m_Cameras, nullptr);
    AddOnce(m_Cameras, camera);
}

bool TouchManager::HasCamera(Ref<Camera> camera) const {
    return Holds(m_Cameras, camera);
}

void TouchManager::RemoveCamera(Ref<Camera> camera) {
    std::erase(m_Cameras, camera);
}

void TouchManager::AddToAllowableTouches(Ref<TouchHandler> handler) {
    AddOnce(m_AllowedTouchHandlers, handler);
}

void TouchManager::AddToAllowableTouches(const Handlers& handlers) {
    for (const Ref<TouchHandler>& handler : handlers) AddToAllowableTouches(handler);
}

void TouchManager::RemoveFromAllowableTouches(Ref<TouchHandler> handler) {
    std::erase(m_AllowedTouchHandlers, handler);
}

void TouchManager::RemoveFromAllowableTouches(const Handlers& handlers) {
    for (const Ref<TouchHandler>& handler : handlers) RemoveFromAllowableTouches(handler);
}

void TouchManager::Update() {
    if (!m_IsHandlingTouches) return;

    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) Handle(ReadMouse());
    // Touches past the limit are not handled: with a limit of 2, the third gets neither a landing
    // nor an end.
    for (int i = 0; i < std::ssize(touches) && i < m_MaxTouchesCount; ++i) Handle(touches[i]);
    DropUnregisteredHandlers();
}

// An idle mouse reads as cancelled, which also ends a claim whose release was never seen.
TouchEvent TouchManager::ReadMouse() {
    const double now = Time::RealtimeSinceStartup();
    TouchEvent touch;
    touch.fingerId = kDefaultMouseId;
    touch.position = Input::MousePosition();
    // The exchange stores the new position and gives back the former: from (10, 10) to (13, 10)
    // the delta is (3, 0).
    touch.deltaPosition = touch.position - std::exchange(m_PreviousMousePosition, touch.position);
    touch.deltaTime = static_cast<float>(now - std::exchange(m_PreviousTouchTimestamp, now));

    // Press and release are asked before the held state, so that the frame of a change gives Began
    // or Ended.
    if (Input::GetMouseButtonDown(kDefaultMouseId)) {
        touch.phase = TouchPhase::Began;
    } else if (Input::GetMouseButtonUp(kDefaultMouseId)) {
        touch.phase = TouchPhase::Ended;
    } else if (!Input::GetMouseButton(kDefaultMouseId)) {
        touch.phase = TouchPhase::Canceled;
    } else {
        touch.phase = touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    return touch;
}

bool TouchManager::IsOnCamera(Vector2 position) const {
    return std::ranges::any_of(
        m_Cameras, [&](const Ref<Camera>& camera) { return camera && camera->GetPixelRect().Contains(position); });
}

Ref<TouchHandler> TouchManager::HandlerOf(Ref<GameObject> object) const {
    const auto found = m_GameObjectTouchHandlerMap.find(object);
    return object && found != m_GameObjectTouchHandlerMap.end() ? found->second : nullptr;
}

std::vector<sTouchHit> TouchManager::HitTest(const TouchEvent& touch) const {
    std::vector<sTouchHit> hits;
    const auto add = [&](const Component& collider, float distance) {
        // A collider whose object has no registered handler is left out, so it does not shield
        // what lies behind it.
        if (const Ref<TouchHandler> handler = HandlerOf(collider.GetGameObject())) {
            hits.push_back({collider.GetTransform(), distance, touch.fingerId, handler->GetPriority()});
        }
    };

    for (const Ref<Camera>& camera : m_Cameras) {
        if (!camera || !camera->GetGameObject()->IsActiveInHierarchy()) continue;
        // A camera that draws into a texture gets its own ray and no 2D query.
        if (camera->TargetTexture()) {
            for (const RaycastHit& hit : SimulateRenderTextureRaycastAll(*camera, touch.position)) {
                add(*hit.collider, hit.distance);
            }
            continue;
        }

        const Ray ray = camera->ScreenPointToRay(touch.position);
        for (const RaycastHit& hit : Physics::RaycastAll(ray, Mathf::Infinity, camera->CullingMask())) {
            add(*hit.collider, hit.distance);
        }
        const Vector2 point = camera->ScreenToWorldPoint(Vector3(touch.position, 0.0f));
        for (const Ref<Collider2D>& collider : Physics2D::OverlapPointAll(point, camera->CullingMask())) {
            // The overlap query gives no distance, so the difference in z stands in for it: a
            // collider at 0 and a camera at -10 give 10.
            add(*collider, collider->GetTransform()->Position().z - camera->GetTransform()->Position().z);
        }
    }
    // Stable, so hits equal in priority and distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end());
    return hits;
}

std::vector<RaycastHit> TouchManager::SimulateRenderTextureRaycastAll(const Camera& camera, Vector2 inputPosition) {
    const Vector2 screen = Screen::Size();
    const Vector2 viewSize = 2.0f * camera.OrthographicSize() * Vector2(screen.x / screen.y, 1.0f);
    // Maps the screen onto the camera's orthographic view. On a 1920x1080 screen with size 5, the
    // view is 17.78 by 10, and input (1440, 540) becomes (0.25, 0) of it, or (4.44, 0).
    const Vector2 local = (inputPosition / screen - 0.5f) * viewSize;
    const Ref<Transform> eye = camera.GetTransform();
    // The camera's culling mask is not used here, unlike for cameras that draw to the screen.
    return Physics::RaycastAll({eye->TransformPoint(Vector3(local, 0.0f)), eye->Forward()}, Mathf::Infinity,
                               ~LayerMask::Of({"Ignore Raycast"}));
}

void TouchManager::Handle(TouchEvent touch) {
    // As a cancel it is offered to no handler, but still ends a claim left over for that finger.
    if (touch.phase == TouchPhase::Began && !IsOnCamera(touch.position)) touch.phase = TouchPhase::Canceled;

    if (touch.phase == TouchPhase::Began) {
        OnTouchBegan.Raise(touch);
        OfferToHandlers(touch);
    } else if (touch.phase != TouchPhase::Stationary) {
        // These events are raised before the handlers are served, and a cancel raises none.
        if (touch.phase == TouchPhase::Moved) OnTouchMoved.Raise(touch);
        if (touch.phase == TouchPhase::Ended) OnTouchEnded.Raise(touch);
        Route(touch);
    }
}

void TouchManager::OfferToHandlers(const TouchEvent& touch) {
    const std::vector<sTouchHit> hits = HitTest(touch);
    // Saved before any delegate is called. An end or a cancel saves none, so the hits of the last
    // landing or move remain.
    m_PreviousTouchHits.Set(touch.fingerId, hits);

    for (const sTouchHit& hit : hits) {
        // Looked up again for each hit, since an earlier delegate may have unregistered or
        // destroyed it.
        const Ref<TouchHandler> handler = HandlerOf(hit.HitObject());
        // An object may be hit twice, such as through two cameras; once its handler holds the
        // finger, the second hit is skipped.
        if (!handler || handler->m_ClaimedTouches.Contains(touch.fingerId)) continue;
        // An empty list restricts nothing, so removing its last handler lets all be served again.
        if (!m_AllowedTouchHandlers.empty() && !Holds(m_AllowedTouchHandlers, handler)) continue;
        if (!handler->TouchBegan(touch)) continue;
        if (!handler) return;  // it took the finger, and its owner dropped it there and then

        // Recorded only after FingerBegin has returned, so HoldsAnyFinger there speaks of earlier
        // fingers and not of this one.
        handler->m_ClaimedTouches.Set(touch.fingerId, touch);
        AddOnce(m_ActiveTouchHandlers, handler);
        // Without swallowing, the offer goes on, so several handlers may hold the same finger.
        if (handler->m_swallowsTouches) return;
    }
}

void TouchManager::Route(const TouchEvent& touch) {
    // The handler that became active last is served first.
    for (const Ref<TouchHandler>& handler : Handlers(m_ActiveTouchHandlers.rbegin(), m_ActiveTouchHandlers.rend())) {
        if (!handler || !handler->m_ClaimedTouches.Contains(touch.fingerId)) continue;

        if (touch.phase == TouchPhase::Moved) {
            m_PreviousTouchHits.Set(touch.fingerId, HitTest(touch));
            handler->TouchMoved(touch);
        } else {
            touch.phase == TouchPhase::Ended ? handler->TouchEnded(touch) : handler->TouchCanceled(touch);
            // Released after the call, because ButtonComponent::FingerEnd must still find the
            // finger among the claims to fire.
            ReleaseFinger(handler, touch.fingerId);
        }
    }
}

void TouchManager::ReleaseFinger(Ref<TouchHandler> handler, int fingerId) {
    if (handler) handler->m_ClaimedTouches.Remove(fingerId);
    // For a handler destroyed during the call, this takes out the emptied entry.
    if (!handler || handler->m_ClaimedTouches.empty()) std::erase(m_ActiveTouchHandlers, handler);
}

// Their claims go too. Nothing would ever release them, and once registered again they would refuse those fingers.
void TouchManager::DropUnregisteredHandlers() {
    // A handler registered again within the same frame is still in this list: it loses its claims
    // but stays registered.
    for (const Ref<TouchHandler>& handler : std::exchange(m_ActiveTouchHandlersToRemove, {})) {
        if (handler) handler->m_ClaimedTouches.Clear();
        std::erase(m_ActiveTouchHandlers, handler);
    }
}
