#pragma once

#include <map>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Graphic;

enum class MoveDirection { Left, Up, Right, Down, None };
ENGINE_ENUM(MoveDirection, Left, Up, Right, Down, None);

/// What a handler is told of one pointer. Positions are screen pixels from the bottom left.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    /// The world point on the canvas where the pointer was last seen over its target.
    Vector3 worldPosition{0.0f};
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<Graphic> raycastTarget;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;
    bool isDown = false;
    /// Set by a handler that took the event.
    bool used = false;
};

// The handlers that an event system calls, on the first object at or above the pointer's target that has one.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// Told on the press, before the threshold is crossed.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data, Vector2 scrollDelta) = 0;
};
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit() = 0;
};
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual void OnCancel() = 0;
};
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual void OnMove(MoveDirection direction) = 0;
};
/// Called every frame on the selected object.
class IUpdateSelectedHandler {
public:
    virtual ~IUpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

/// Calls `call` on every enabled handler of that kind on the object; returns whether there was one.
template <class Handler, class Call>
bool ExecuteEvent(const Ref<GameObject>& object, Call call);
/// The first object at or above `object` with an enabled handler of that kind.
template <class Handler>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& object);

/// Turns pointers and keys into the handlers' calls on canvas elements. Several may exist, one of them current: the
/// last enabled, until it is disabled and the one enabled before it takes over. It reads Input by itself only while
/// it is current and `usesInput` is on; what it is given through the Pointer calls works without it.
///
/// A press sends enter, down; a release up, then click when it ended on what was pressed, then exit for a finger.
/// Dragging starts once the pointer has moved `pixelDragThreshold` pixels from the press.
class EventSystem : public Component {
public:
    static void Describe(Fields<EventSystem>& fields);

    static Ref<EventSystem> Current();
    static void SetCurrent(Ref<EventSystem> system);

    int PixelDragThreshold() const { return m_PixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_PixelDragThreshold = pixels; }
    bool SendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { m_SendNavigationEvents = send; }
    bool UsesInput() const { return m_UsesInput; }
    void SetUsesInput(bool uses) { m_UsesInput = uses; }
    Ref<GameObject> FirstSelectedGameObject() const { return m_FirstSelected; }
    void SetFirstSelectedGameObject(Ref<GameObject> object) { m_FirstSelected = object; }

    Ref<GameObject> CurrentSelectedGameObject() const { return m_Selected; }
    /// Deselects the old object and selects the new one; none clears the selection.
    void SetSelectedGameObject(Ref<GameObject> object);
    bool AlreadySelecting() const { return m_IsSelecting; }

    /// The graphics under a screen position, the topmost first.
    std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPosition) const;
    /// Whether a pointer is over a canvas element that stops it.
    bool IsPointerOverGameObject(Vector2 screenPosition) const { return !RaycastAll(screenPosition).empty(); }

    // Pointer events given from outside, handled at once.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    /// A pointer that hovers without pressing, as the mouse does; it gets exit when it leaves what it is over.
    void PointerHover(int pointerId, Vector2 position);
    void PointerRemoved(int pointerId);
    void Scroll(Vector2 position, Vector2 scrollDelta);
    // Navigation given from outside. With nothing selected, a move selects the first selected object, or else the
    // first reachable widget on a canvas that takes the pointer.
    void Move(MoveDirection direction);
    void Submit();
    void Cancel();

    const PointerEventData* GetPointer(int pointerId) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// In the frame's events phase, after the updates.
    void Process();
    void ProcessInput();
    PointerEventData& Pointer(int pointerId);
    void HandleEnterExit(PointerEventData& data, const Ref<GameObject>& target);
    Ref<GameObject> TargetAt(PointerEventData& data) const;

    int m_PixelDragThreshold = 10;
    bool m_SendNavigationEvents = true;
    bool m_UsesInput = true;
    Ref<GameObject> m_FirstSelected;
    Ref<GameObject> m_Selected;
    bool m_IsSelecting = false;
    std::map<int, PointerEventData> m_Pointers;
    bool m_MouseWasDown = false;
};

}  // namespace Engine

#include "engine/canvas/EventSystem.inl"
