/*
 * Turns screen positions, touches and keys into handler calls on canvas objects. Each frame the
 * current system reads Input in Process and passes it to the same PointerDown, PointerMove,
 * PointerUp, Move and Submit calls that outside code can use. Those raycast through the sorted
 * canvases, take the topmost graphic as the target, update that pointer's record in m_Pointers and
 * call the nearest handler at or above the target. Handlers run at once, in the middle of these
 * methods, and one that disables the system empties m_Pointers, which destroys the records. A
 * pointer's press, moves and release share one record, so they must come with the same id and in
 * that order.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Selectable.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {

ENGINE_CLASS(EventSystem, Component);

namespace {
struct EventSystemState {
    std::vector<Ref<EventSystem>> enabled;  // in the order of their enabling
    // Normally the last entry of `enabled`, but SetCurrent can put any system here, or none.
    Ref<EventSystem> current;
};
EventSystemState& Systems() {
    return AppState<EventSystemState>();
}

// The mouse's key in m_Pointers, where touches are keyed by their finger id.
constexpr int MOUSE_POINTER = -1;
constexpr float DOUBLE_CLICK_TIME = 0.3f;

/// Collects the graphics that the pointer meets, in drawing order, into `hits`.
void Gather(const Ref<Transform>& transform, const Canvas& canvas, Vector3 point, std::optional<Rect> clip,
            std::vector<Ref<Graphic>>& hits) {
    // A parent's graphics are added before its children's, so a later hit lies over an earlier
    // one; RaycastAll relies on this when it reverses the list.
    const Ref<GameObject> object = transform->GetGameObject();
    if (!object->IsActiveInHierarchy()) return;
    for (const Ref<CanvasGroup>& group : object->GetComponents<CanvasGroup>()) {
        // This ends the whole branch, so a group further down that does block raycasts cannot
        // bring its objects back.
        if (group->IsEnabled() && !group->BlocksRaycasts()) return;
    }
    // RaycastAll walks each active canvas by itself; without this, a nested canvas's graphics
    // would be gathered for the outer canvas too. The canvas being walked has to pass its own
    // test.
    if (const Ref<Canvas> nested = object->GetComponent<Canvas>(); nested && nested.Get() != &canvas) return;
    if (const Ref<CanvasMask> mask = object->GetComponent<CanvasMask>(); mask && mask->IsEnabled()) {
        const Rect area = mask->ClipRect();
        // The edges count as inside. A point outside drops the object's own graphics and its
        // children, so with nested masks only a point inside all of them gets through.
        if (!(point.x >= area.x && point.x <= area.XMax() && point.y >= area.y && point.y <= area.YMax())) return;
    }
    for (const Ref<Graphic>& graphic : object->GetComponents<Graphic>()) {
        // A graphic that fails here is left out alone; its children are still visited below.
        if (graphic->IsEnabled() && graphic->RaycastTarget() && graphic->Raycast(point)) hits.push_back(graphic);
    }
    for (const Ref<Transform>& child : transform->Children()) Gather(child, canvas, point, clip, hits);
}
}  // namespace

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Optional("pixelDragThreshold", &EventSystem::m_PixelDragThreshold);
    fields.Optional("sendNavigationEvents", &EventSystem::m_SendNavigationEvents);
    fields.Optional("usesInput", &EventSystem::m_UsesInput);
    fields.Optional("firstSelected", &EventSystem::m_FirstSelected);
}

Ref<EventSystem> EventSystem::Current() {
    return Systems().current;
}

// Changes neither the enabled list nor the old system's pointers and selection. The next system to
// be enabled takes the place again.
void EventSystem::SetCurrent(Ref<EventSystem> system) {
    Systems().current = system;
}

void EventSystem::OnEnable() {
    auto& systems = Systems();
    systems.enabled.push_back(Ref<EventSystem>(this));
    systems.current = Ref<EventSystem>(this);
    // Systems that are not current stay registered too; Process returns early in them, so
    // switching needs no new registration.
    FrameLoop::At(FramePhase::Events).Add(this, &EventSystem::Process);
}

void EventSystem::OnDisable() {
    FrameLoop::At(FramePhase::Events).RemoveAll(this);
    auto& systems = Systems();
    std::erase(systems.enabled, Ref<EventSystem>(this));
    // Empty references go too, so that the hand-over below cannot pick one of them.
    std::erase_if(systems.enabled, [](const Ref<EventSystem>& system) { return !system; });
    // Pointers that were over something leave it.
    for (auto& [id, data] : m_Pointers) {
        // The exits must come before the map is cleared, as the handlers are given the record
        // itself. A press or drag under way is dropped without an up or end-drag call.
        if (data.pointerEnter) HandleEnterExit(data, nullptr);
    }
    m_Pointers.clear();
    // With A, B and C enabled in that order, disabling C makes B current, while disabling A leaves
    // C in place.
    if (systems.current.Get() == this) systems.current = systems.enabled.empty() ? nullptr : systems.enabled.back();
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> object) {
    // A handler that selects something from within OnSelect or OnDeselect is ignored, not queued,
    // which keeps the two calls below from nesting.
    if (m_IsSelecting) return;
    if (object == m_Selected) return;
    m_IsSelecting = true;
    const Ref<GameObject> previous = m_Selected;
    // Set before the calls, so OnDeselect already sees the new selection.
    m_Selected = object;
    ExecuteEvent<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
    m_IsSelecting = false;
}

std::vector<Ref<Graphic>> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<Ref<Graphic>> result;
    std::vector<Ref<Canvas>> canvases = Canvas::ActiveCanvases();
    // The last drawn is on top: by falling sorting order, overlays over the rest, then by the order of drawing.
    // A canvas inside another is drawn the way of the outermost one.
    std::ranges::stable_sort(canvases, [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
        const bool aOverlay = a->RootCanvas().RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
        const bool bOverlay = b->RootCanvas().RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
        // An overlay of order 0 thus comes before a camera or world canvas of order 5; the orders
        // are compared only within the same group.
        if (aOverlay != bOverlay) return aOverlay;
        // The order is the canvas's own, while the overlay test above asks its root.
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() > b->SortingOrder();
        // A canvas inside another lies over it.
        return a->GetTransform()->IsChildOf(b->GetTransform()) && a != b;
    });
    for (const Ref<Canvas>& canvas : canvases) {
        const std::optional<Vector3> point = canvas->ScreenToWorld(screenPosition);
        if (!point) continue;
        std::vector<Ref<Graphic>> hits;
        Gather(canvas->GetTransform(), *canvas, *point, std::nullopt, hits);
        // Drawing order is turned round here: background, button, label becomes label, button,
        // background.
        result.insert(result.end(), hits.rbegin(), hits.rend());
    }
    return result;
}

// Makes the record on first use. A std::map keeps the reference valid while other pointers come
// and go, until this id is erased or the map is cleared.
PointerEventData& EventSystem::Pointer(int pointerId) {
    PointerEventData& data = m_Pointers[pointerId];
    data.pointerId = pointerId;
    return data;
}

// Unlike Pointer, this never makes a record, so ProcessInput can use it to tell whether the mouse
// has been seen yet.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    const auto found = m_Pointers.find(pointerId);
    return found == m_Pointers.end() ? nullptr : &found->second;
}

Ref<GameObject> EventSystem::TargetAt(PointerEventData& data) const {
    const std::vector<Ref<Graphic>> hits = RaycastAll(data.position);
    // Only the topmost graphic counts: what lies beneath it gets nothing, even if the top one has
    // no handler. Events can still reach the ancestors of the top one.
    data.raycastTarget = hits.empty() ? nullptr : hits.front();
    if (hits.empty()) return nullptr;
    if (const Ref<Canvas> canvas = hits.front()->GetCanvas()) {
        // On a miss the record keeps its last world position.
        if (const auto point = canvas->ScreenToWorld(data.position)) data.worldPosition = *point;
    }
    return hits.front()->GetGameObject();
}

void EventSystem::HandleEnterExit(PointerEventData& data, const Ref<GameObject>& target) {
    if (data.pointerEnter == target) return;
    // The nearest common ancestor keeps the pointer; those below it on the old side are left, on the new side entered.
    Ref<Transform> common;
    if (data.pointerEnter && target) {
        // Climbs from the new target to the first transform that is also the old one or above it.
        // Going from Panel/A/Icon to Panel/B stops at Panel, so Icon and A are left and B is
        // entered. With no common ancestor, both sides run up to their roots.
        for (Ref<Transform> at = target->GetTransform(); at && !common; at = at->Parent()) {
            if (data.pointerEnter->GetTransform() == at || data.pointerEnter->GetTransform()->IsChildOf(at))
                common = at;
        }
    }
    if (data.pointerEnter) {
        // Exits go from the innermost object outwards.
        for (Ref<Transform> at = data.pointerEnter->GetTransform(); at && at != common; at = at->Parent()) {
            ExecuteEvent<IPointerExitHandler>(at->GetGameObject(),
                                              [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
        }
    }
    // Changed between the two halves, so exit handlers still see the old object in the record and
    // enter handlers the new one.
    data.pointerEnter = target;
    if (target) {
        // Collected before any enter call, so a handler that moves objects about does not change
        // who is entered.
        std::vector<Ref<GameObject>> entered;
        for (Ref<Transform> at = target->GetTransform(); at && at != common; at = at->Parent())
            entered.push_back(at->GetGameObject());
        // Enters go from the outermost object inwards, the reverse of the exits.
        for (auto it = entered.rbegin(); it != entered.rend(); ++it) {
            ExecuteEvent<IPointerEnterHandler>(*it,
                                               [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
        }
    }
}

void EventSystem::PointerHover(int pointerId, Vector2 position) {
    PointerEventData& data = Pointer(pointerId);
    // Has to be worked out before the position is overwritten, or it would be zero.
    data.delta = position - data.position;
    data.position = position;
    HandleEnterExit(data, TargetAt(data));
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
    PointerEventData& data = Pointer(pointerId);
    data.delta = {};
    data.position = position;
    data.pressPosition = position;
    data.isDown = true;
    data.used = false;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set again on each press, so a handler that turns it off in OnInitializePotentialDrag does so
    // for that press only.
    data.useDragThreshold = true;
    const Ref<GameObject> target = TargetAt(data);
    HandleEnterExit(data, target);

    // A press elsewhere than on the selection clears it.
    if (m_Selected && GetEventHandler<ISelectHandler>(target) != m_Selected) SetSelectedGameObject(nullptr);

    // The old selection is cleared before this, so a down handler that selects its own object is
    // not undone.
    Ref<GameObject> press = GetEventHandler<IPointerDownHandler>(target);
    if (press) {
        ExecuteEvent<IPointerDownHandler>(press, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    } else {
        // An object that only handles clicks is remembered as pressed too, or PointerUp would have
        // nothing to match the click against.
        press = GetEventHandler<IPointerClickHandler>(target);
    }
    const float now = Time::UnscaledTime();
    if (press && press == data.pointerPress && now - data.clickTime < DOUBLE_CLICK_TIME) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = press;
    // The object actually hit, where pointerPress may be one of its ancestors.
    data.rawPointerPress = target;
    // Looked up apart from the press, so a button in a scrolling list can be pressed while the
    // list is what drags. Begin and end of the drag go to this same object, so it needs an
    // IDragHandler to get them.
    data.pointerDrag = GetEventHandler<IDragHandler>(target);
    if (data.pointerDrag) {
        ExecuteEvent<IInitializePotentialDragHandler>(data.pointerDrag, [&](IInitializePotentialDragHandler& handler) {
            handler.OnInitializePotentialDrag(data);
        });
    }
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerEventData& data = Pointer(pointerId);
    data.delta = position - data.position;
    data.position = position;
    const Ref<GameObject> target = TargetAt(data);
    HandleEnterExit(data, target);
    // Without a press a move does no more than a hover.
    if (!data.isDown || !data.pointerDrag) return;
    if (!data.dragging) {
        // The straight distance from the press, not the path travelled. With a threshold of 10, a
        // press at (100, 100) starts dragging at (106, 108), which is exactly 10 away, but not at
        // (106, 107).
        const float moved = glm::length(data.position - data.pressPosition);
        if (data.useDragThreshold && moved < static_cast<float>(m_PixelDragThreshold)) return;
        data.dragging = true;
        ExecuteEvent<IBeginDragHandler>(data.pointerDrag,
                                        [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // A drag of something else than what was pressed ends the press.
        if (data.pointerPress && data.pointerPress != data.pointerDrag) {
            // In the list example the button gets its up as soon as the list starts to move, and
            // no click later. When the same object is pressed and dragged, the press stays and a
            // release over it still clicks.
            ExecuteEvent<IPointerUpHandler>(data.pointerPress,
                                            [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    // Tested again because the handlers above may have cleared it through the record. The move
    // that begins a drag also sends the first OnDrag.
    if (data.pointerDrag) {
        ExecuteEvent<IDragHandler>(data.pointerDrag, [&](IDragHandler& handler) { handler.OnDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerEventData& data = Pointer(pointerId);
    // The last stretch is handled as a move first, so enter, exit and drag are up to date before
    // the release.
    if (position != data.position) PointerMove(pointerId, position);
    data.isDown = false;
    const Ref<GameObject> target = TargetAt(data);
    const Ref<GameObject> press = data.pointerPress;
    ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // A handler that closes the screen switches this system off, which forgets its pointers.
    if (!m_Pointers.contains(pointerId)) return;
    // The release must find the very object that was pressed. If a child took the press with its
    // down handler and only its parent handles clicks, the two differ and no click is sent.
    const Ref<GameObject> clickHandler = GetEventHandler<IPointerClickHandler>(target);
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvent<IPointerClickHandler>(press, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        if (!m_Pointers.contains(pointerId)) return;
    }
    if (data.pointerDrag && data.dragging) {
        ExecuteEvent<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    // The record itself stays, with what the pointer is over, so the mouse goes on hovering from
    // here; a finger's record is erased by PointerRemoved.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

// Sends exits only, with no up, click or end of drag. For an unknown id it makes an empty record,
// sends nothing and erases it again.
void EventSystem::PointerRemoved(int pointerId) {
    PointerEventData& data = Pointer(pointerId);
    HandleEnterExit(data, nullptr);
    // Erasing by id does nothing if an exit handler has already emptied the map.
    m_Pointers.erase(pointerId);
}

void EventSystem::Scroll(Vector2 position, Vector2 scrollDelta) {
    PointerEventData& data = Pointer(MOUSE_POINTER);
    data.position = position;
    // A wheel turn over an item in a list reaches the list, if the item handles no scrolling
    // itself.
    const Ref<GameObject> handler = GetEventHandler<IScrollHandler>(TargetAt(data));
    ExecuteEvent<IScrollHandler>(handler, [&](IScrollHandler& h) { h.OnScroll(data, scrollDelta); });
}

void EventSystem::Move(MoveDirection direction) {
    if (!m_Selected) {
        // The first arrow selects: the authored first selection, or else the first widget that can be reached.
        Ref<GameObject> first = m_FirstSelected;
        for (const Ref<Selectable>& selectable : Selectable::AllSelectables()) {
            // An authored first selection ends the search at once and is not tested for being
            // interactable.
            if (first) break;
            if (selectable->IsInteractable() && selectable->GetNavigation().mode != NavigationMode::None &&
                CanvasGroup::AllowsRaycasts(selectable->GetGameObject()))
                first = selectable->GetGameObject();
        }
        // If nothing was found this is null, the same as the present selection, and nothing
        // happens. The key that selects does not also move.
        SetSelectedGameObject(first);
        return;
    }
    ExecuteEvent<IMoveHandler>(m_Selected, [&](IMoveHandler& handler) { handler.OnMove(direction); });
}

void EventSystem::Submit() {
    ExecuteEvent<ISubmitHandler>(m_Selected, [](ISubmitHandler& handler) { handler.OnSubmit(); });
}

void EventSystem::Cancel() {
    ExecuteEvent<ICancelHandler>(m_Selected, [](ICancelHandler& handler) { handler.OnCancel(); });
}

void EventSystem::Process() {
    if (Current().Get() != this) return;
    if (m_UsesInput) ProcessInput();
    // Comes after the input, so an object selected in this frame is updated in it too, and it runs
    // even when `usesInput` is off.
    if (m_Selected) {
        ExecuteEvent<IUpdateSelectedHandler>(m_Selected,
                                             [](IUpdateSelectedHandler& handler) { handler.OnUpdateSelected(); });
    }
}

void EventSystem::ProcessInput() {
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: PointerDown(touch.fingerId, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                // Pointer makes a record for a finger whose start this system did not see, for
                // instance because another was current then; its moves only hover, as it is not
                // down.
                if (touch.position != Pointer(touch.fingerId).position) PointerMove(touch.fingerId, touch.position);
                break;
            case TouchPhase::Ended:
                // The release needs the press kept in the record, so the removal comes second.
                PointerUp(touch.fingerId, touch.position);
                PointerRemoved(touch.fingerId);
                break;
            case TouchPhase::Canceled: PointerRemoved(touch.fingerId); break;
        }
    }
    const Vector2 mouse = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerDown(MOUSE_POINTER, mouse);
    } else if (Input::GetMouseButtonUp(0)) {
        PointerUp(MOUSE_POINTER, mouse);
    } else if (const PointerEventData* data = GetPointer(MOUSE_POINTER); data && data->isDown) {
        if (mouse != data->position) PointerMove(MOUSE_POINTER, mouse);
    } else if (!GetPointer(MOUSE_POINTER) || mouse != GetPointer(MOUSE_POINTER)->position) {
        // Hovering waits while there are touches, so a mouse position that follows a finger adds
        // no second enter. A still mouse is not tested again: an element that appears under it is
        // entered at the next move or press.
        if (Input::TouchCount() == 0) PointerHover(MOUSE_POINTER, mouse);
    }
    if (!m_SendNavigationEvents) return;
    // Each key is tested by itself, so two arrows in one frame give two moves; with nothing
    // selected, the first selects and the second moves on from there.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Move(MoveDirection::Left);
    if (Input::GetKeyDown(KeyCode::RightArrow)) Move(MoveDirection::Right);
    if (Input::GetKeyDown(KeyCode::UpArrow)) Move(MoveDirection::Up);
    if (Input::GetKeyDown(KeyCode::DownArrow)) Move(MoveDirection::Down);
    if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

}  // namespace Engine
