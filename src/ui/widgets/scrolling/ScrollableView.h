#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/observer/Subject.h"
#include "core/touch/ITouchable.h"
#include "core/touch/TouchHandler.h"
#include "core/touch/TouchableComponent.h"

class UIButton;
namespace Engine {
class BoxCollider;
class Shader;
}  // namespace Engine

/// A window, its own box collider, onto one tall (or wide) object that the finger drags along one axis. A flick
/// carries on and slows down, the object never leaves the window's edges, and whatever it holds is cut at them.
/// Observers get the Engine::TouchPhase of each touch's start, of every move and of its end.
class ScrollableView : public Subject, public ITouchable {
public:
    static constexpr float kMaxSpeed = 300.0f;             // world units per second
    static constexpr float kAutoMoveSpeedTrigger = 50.0f;  // a release faster than this carries on
    static constexpr float kMouvementTrigger = 10.0f;      // screen units before a drag starts
    static constexpr float kDeceleration = 400.0f;         // world units per second, each second

    static void Describe(Engine::Fields<ScrollableView>& fields);

    /// Put the object's top (or left) edge on the window's, or its bottom (or right) edge on the window's, and stop
    /// any carrying on. Nothing without a box collider.
    void SnapTopOrLeft();
    void SnapBottomOrRight();
    float GetScrollViewTopOrLeft() const;
    float GetScrollViewBottomOrRight() const;
    float GetScrollingObjectTopOrLeft() const;
    float GetScrollingObjectBottomOrRight() const;
    /// Moves the object along the axis, keeps it within the window, and tells the observers.
    void MoveWithDelta(float delta);
    bool IsDragging() const { return m_IsDragging; }
    bool IsAutoMoving() const { return m_IsAutoMoving; }
    float DragSpeed() const { return m_DragSpeed; }

    static bool IsRunning4xResolution();

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    virtual void Refresh();
    virtual void UpdateBoundingBox();
    virtual void ClipBoxToScreen();
    virtual void UpdateClipingShader(Engine::Ref<Engine::Transform> transform, float topOrLeft, float bottomOrRight,
                                     Engine::Ref<Engine::Shader> clipShader,
                                     Engine::Ref<Engine::Shader> textClipShader);

private:
    void RefreshClipping();
    /// Moves the scrolling object along the axis until its side (1 the top or right, -1 the bottom or left) meets
    /// the edge; the other axis follows the view.
    void SnapTo(float edge, float side);
    /// Half size and bound-centre offset of the scrolling object's collider.
    void MeasureScrollingObject();
    float WindowExtent() const;
    float ScrollingExtent() const;

    Engine::Ref<Engine::GameObject> m_ScrollingObject;
    std::vector<Engine::Ref<UIButton>> m_ButtonsToCancelOnMove;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_IsVertical = true;
    bool m_IsClipBoxToScreen = false;
    Engine::Ref<Engine::Transform> m_ParentRoot;
    bool m_HandleMultiTouches = true;
    std::string m_VerticalClipShader = "Tavix Studios/Clip Height Alpha";
    std::string m_HorizontalClipShader = "Tavix Studios/Clip Width Alpha";
    std::string m_VerticalTextClipShader = "Tavix Studios/Clipped Height 3D Text Shader";
    std::string m_HoriontalTextClipShader = "Tavix Studios/Clipped Width 3D Text Shader";

    std::optional<TouchableComponent> m_TouchableComponent;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    Engine::Vector3 m_ScrollingObjectHalfSize{0.0f};
    Engine::Vector3 m_ScrollingObjectBoundCenter{0.0f};
    Engine::Vector2 m_LastTouchPosition{0.0f};  // on the screen
    double m_LastTouchTime = 0.0;
    bool m_IsDragging = false;
    float m_DragSpeed = 0.0f;
    bool m_IsAutoMoving = false;
    Engine::Vector3 m_LastPosition{0.0f};
};
