#pragma once

#include <map>
#include <vector>

#include "core/patterns/SingletonComponent.h"
#include "core/touch/TouchHit.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

/// Reads the fingers, or the mouse while there are none, once a frame. A new finger is offered to the handlers under it
/// by priority and then depth; what it does afterwards goes to those that claimed it.
class TouchManager final : public SingletonComponent<TouchManager> {
public:
    using Handlers = std::vector<Engine::Ref<TouchHandler>>;

    /// Every finger, claimed or not, before any handler hears of it.
    Engine::Event<const TouchEvent&> OnTouchBegan;
    Engine::Event<const TouchEvent&> OnTouchMoved;
    Engine::Event<const TouchEvent&> OnTouchEnded;

    bool IsHandlingTouches() const { return m_IsHandlingTouches; }
    /// Switching off cancels every claim.
    void SetIsHandlingTouches(bool isHandling);
    int MaxTouchesCount() const { return m_MaxTouchesCount; }
    void SetMaxTouchesCount(int count) { m_MaxTouchesCount = count; }

    /// An object can have one handler; a second is refused with a warning.
    void AddTouchHandler(Engine::Ref<TouchHandler> handler);
    /// It still hears of the fingers that it holds until this frame's pass ends, and gets no cancel for them.
    void RemoveTouchHandler(Engine::Ref<TouchHandler> handler);
    void CancelAllTouches();

    /// A finger that lands outside every registered camera is dropped.
    void AddCamera(Engine::Ref<Engine::Camera> camera);
    bool HasCamera(Engine::Ref<Engine::Camera> camera) const;
    void RemoveCamera(Engine::Ref<Engine::Camera> camera);

    /// While this filter holds any handler, only those in it may claim.
    void AddToAllowableTouches(Engine::Ref<TouchHandler> handler);
    void AddToAllowableTouches(const Handlers& handlers);
    void RemoveFromAllowableTouches(Engine::Ref<TouchHandler> handler);
    void RemoveFromAllowableTouches(const Handlers& handlers);
    void ClearAllowableTouches() { m_AllowedTouchHandlers.clear(); }

    /// What lay under the finger when it landed or last moved. Throws for a finger that never landed.
    const std::vector<sTouchHit>& GetRaycastHitsList(int fingerId) const { return m_PreviousTouchHits.At(fingerId); }
    /// The touchable objects at the touch's position, in the order in which they would be offered it.
    std::vector<sTouchHit> HitTest(const TouchEvent& touch) const;
    Engine::Ref<TouchHandler> HandlerOf(Engine::Ref<Engine::GameObject> object) const;
    /// For a camera whose texture covers the whole screen.
    static std::vector<Engine::RaycastHit> SimulateRenderTextureRaycastAll(const Engine::Camera& camera,
                                                                           Engine::Vector2 inputPosition);

    void Clear() override;

private:
    void Initialize() override;
    void Update() override;

    TouchEvent ReadMouse();
    bool IsOnCamera(Engine::Vector2 position) const;

    void Handle(TouchEvent touch);
    void OfferToHandlers(const TouchEvent& touch);
    void Route(const TouchEvent& touch);
    void ReleaseFinger(Engine::Ref<TouchHandler> handler, int fingerId);
    void DropUnregisteredHandlers();

    Handlers m_TouchHandlers;
    std::map<Engine::Ref<Engine::GameObject>, Engine::Ref<TouchHandler>> m_GameObjectTouchHandlerMap;
    Handlers m_ActiveTouchHandlers;  // those that claimed a finger, in the order of joining
    Handlers m_ActiveTouchHandlersToRemove;
    Handlers m_AllowedTouchHandlers;
    Engine::OrderedMap<int, std::vector<sTouchHit>> m_PreviousTouchHits;
    std::vector<Engine::Ref<Engine::Camera>> m_Cameras;
    Engine::Vector2 m_PreviousMousePosition{0.0f};
    double m_PreviousTouchTimestamp = 0.0;
    bool m_IsHandlingTouches = true;
    int m_MaxTouchesCount = 5;
};
