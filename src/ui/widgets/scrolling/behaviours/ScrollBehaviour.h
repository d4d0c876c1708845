#pragma once

#include "engine/base/Ref.h"
#include "ui/widgets/scrolling/ScrollAxis.h"

class ItemContainer;
class ScrollItemController;
class ScrollTouchController;

/// Moves a list's containers. Each sits at a reference position plus its own offset; the reference is the finger
/// during a drag, and runs by itself during an automatic scroll. "Upwards" brings later entries into view.
class ScrollBehaviour : public Engine::Tracked {
public:
    explicit ScrollBehaviour(ScrollItemController& controller);

    bool IsScrolling() const { return m_IsScrolling; }
    virtual bool IsScrollingMomentum() const { return false; }
    bool IsScrollControllerMoved() const { return m_IsScrollControllerMoved; }
    bool IsItemContainerTouched() const { return m_ItemContainerTouched; }
    bool IsItemContainerDragged() const { return m_IsItemContainerDragged; }
    bool IsScrollLooping() const { return m_IsScrollLooping; }
    bool IsScrollable() const { return m_IsScrollable; }
    void SetIsScrollable(bool isScrollable) { m_IsScrollable = isScrollable; }
    /// While set, an automatic scroll halts for as long as the game is paused.
    bool IsHandlingPauseManager() const { return m_IsHandlingPauseManager; }
    void SetIsHandlingPauseManager(bool isHandling) { m_IsHandlingPauseManager = isHandling; }
    /// Whether the last drag sample moved the list.
    bool IsWinthinDragAngle() const { return m_IsWithinDragAngle; }
    bool IsInitialized() const { return m_IsInitialized; }
    /// The first call only: takes the list's ends from where its containers are.
    virtual void Initialize(ScrollItemController& controller);
    /// The speed of commanded scrolls, from the list's own.
    float ScrollVelocity() const { return m_ScrollVelocity; }
    void SetScrollVelocity(float velocity) { m_ScrollVelocity = velocity; }
    /// The speed of the alignment after a drag; 0 aligns at once.
    float SnapSpeed() const { return m_SnapSpeed; }
    void SetSnapSpeed(float speed) { m_SnapSpeed = std::max(speed, 0.0f); }
    float CurrentVelocity() const { return m_CurrentVelocity; }
    void SetCurrentVelocity(float velocity) { m_CurrentVelocity = velocity; }
    int ScrollToIndex() const { return m_ScrollingToIndex; }
    /// +1 while the reference's coordinate grows.
    int ScrollDirection() const { return static_cast<int>(m_ScrollDirectionModifier); }
    /// The slots nearest the begin and the end.
    int TopIndex() const { return m_TopIndex; }
    int BottomIndex() const { return m_BottomIndex; }

    virtual bool OnScrollTouchStart(ScrollTouchController& touch);
    virtual void OnScrollTouchMoved(ScrollTouchController& touch);
    virtual void OnScrollTouchEnd(ScrollTouchController& touch);
    virtual void OnItemContainerTouchStart(ItemContainer& container);
    virtual void OnItemContainerTouchMoved(ItemContainer& container);
    virtual void OnItemContainerTouchEnd(ItemContainer& container);

    virtual void Update();
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex);
    virtual void ScrollLoop(float velocity, bool upward);
    virtual void StopScroll() { OnScrollFinished(); }
    /// Back to idle, telling nobody.
    virtual void ResetScrollState();
    void ResetScrollPreviousPosition(Engine::Vector2 position) { m_PreviousPosition = {position, 0.0f}; }
    void ResetBounds();

    /// One step to a new reference position, recycling on the way. False when an end of the list stopped it.
    bool Move(Engine::Vector3 position, bool upwards);
    bool MoveUpwards(Engine::Vector3 position) { return Move(position, true); }
    bool MoveDownwards(Engine::Vector3 position) { return Move(position, false); }

protected:
    virtual float Displacement() const;
    virtual void CheckScrollEnd();
    virtual void OnScrollFinished();
    /// Tells that the selected entry has been aligned.
    virtual void OnSnapped();
    /// Moves every container back by `offset` along the axis, and rebases them on `position`.
    virtual void OffsetContainers(float offset, Engine::Vector3 position);
    /// How far forward of its limit the first container's place is, or the last one's.
    virtual float DistancePastLimit(const ItemContainer& container, bool isLast) const;

    /// Aligns the selected entry at the snap speed. False when the list has none, or does not snap.
    bool TrySnapAtSpeed(bool scrollToClosest);
    void ReleaseItemContainer() { m_ItemContainerTouched = m_IsItemContainerDragged = false; }
    /// Along the axis, between the drag's last sample but one and now; 0 when no time has passed since that sample.
    float ReleaseSpeed(const ScrollTouchController& touch) const;
    /// The distance and the time that the speed divides.
    float ReleaseDistance(const ScrollTouchController& touch) const;
    float ReleaseSeconds() const;

    Engine::Ref<ScrollItemController> m_ScrollItemController;
    bool m_IsScrolling = false;
    bool m_IsScrollControllerMoved = false;
    bool m_IsWithinDragAngle = false;
    float m_CurrentVelocity = 0.0f;
    float m_ScrollDirectionModifier = -1.0f;

private:
    ScrollAxis Axis() const;
    void SetDirection(bool upwards);
    float SelectedOffCenter() const;
    void Scroll();
    void CheckScrollDirection(bool scrollToClosest);
    void SnapToSelectedComponent();
    bool CanMove(Engine::Vector3 position, bool upwards);
    void MoveItemContainersByPositionOffset(Engine::Vector3 position);
    void SwitchItemContainers(Engine::Vector3 position, bool upwards);

    Engine::Vector3 m_PreviousPosition;  // the reference
    float m_PreviousTime = 0.0f;
    Engine::Vector3 m_ScrollStartPosition;  // the drag sample before that
    float m_ScrollStartTime = 0.0f;
    float m_ScrollVelocity = 1136.0f;
    float m_SnapSpeed = 0.0f;
    int m_TopIndex = 0;
    int m_BottomIndex = 0;
    int m_ScrollingToIndex = 0;
    bool m_IgnoreScrollOnIndex = false;  // the target must be passed once first
    bool m_IsScrollLooping = false;
    bool m_ItemContainerTouched = false;
    bool m_IsItemContainerDragged = false;
    bool m_IsScrollable = true;
    bool m_IsHandlingPauseManager = false;
    bool m_IsInitialized = false;
};
