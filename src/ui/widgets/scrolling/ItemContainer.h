#pragma once

#include "core/observer/SubjectObserver.h"
#include "core/touch/ITouchable.h"
#include "core/touch/TouchableComponent.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"

class BaseItemController;
namespace Engine {
class Camera;
}

/// One reused cell of a list. It tells its observers of its touches (with no argument) and of the buttons in its entry
/// (with a Ref<UIButton>), which work only while the list stands still.
class ItemContainer : public SubjectObserver, public ITouchable {
public:
    enum class TouchStates { TouchStart, TouchMove, TouchEnd, TouchFail };
    enum class TouchSubStates { TouchFail, TouchTap, TouchDrag };

    Engine::Ref<ScrollDataItem> GetScrollDataItem() const { return m_ScrollDataItem; }
    void SetScrollDataItem(Engine::Ref<ScrollDataItem> dataItem);
    /// The display object of that entry.
    Engine::Ref<Engine::GameObject> Item() const { return m_Item; }
    void SetItem(Engine::Ref<Engine::GameObject> item) { m_Item = item; }
    /// Gives the display object back to its entry.
    void AssignItemAsScrollDataItemChild();
    /// In the world, of the touch area, which is also the room that the entry takes.
    Engine::Bounds GetBounds() const;

    Engine::Ref<BaseItemController> GetScrollController() const { return m_ScrollController; }
    void SetScrollController(Engine::Ref<BaseItemController> controller);
    void SetTouchPriority(TouchHandler::Priority priority);
    void SetHandleMultipleTouch(bool handles) { m_HandleMultipleTouch = handles; }
    bool DetectButtons() const { return m_DetectButtons; }
    void SetDetectButtons(bool detects);
    /// As a fraction of the screen. With 0 no move counts, and below 0 every one does.
    float MoveThreshold() const { return m_MoveThreshold; }
    void SetMoveThreshold(float threshold) { m_MoveThreshold = threshold; }
    bool IsAnimating() const { return m_IsAnimating; }
    void SetIsAnimating(bool isAnimating) { m_IsAnimating = isAnimating; }
    /// The axis of its list, given when the list makes it.
    bool IsVertical() const { return m_IsVertical; }
    void SetIsVertical(bool isVertical) { m_IsVertical = isVertical; }

    TouchStates TouchState() const { return m_TouchState; }
    TouchSubStates TouchSubState() const { return m_TouchSubState; }
    Engine::Vector3 CurrentTouchedPosition() const { return m_CurrentTouchedPosition; }
    bool IsTapping() const;
    virtual bool CanTouchStart() const;
    virtual bool CanTouchMove() const;
    virtual bool CanTouchEnd() const;
    virtual void ResetTouchStates();

    void RegisterTouchComponent();
    void UnregisterTouchComponent() { m_TouchableComponent.reset(); }
    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

    std::string m_ItemId;
    Engine::Ref<Engine::AudioClip> m_SFXTouchBegin;  // carried from the entry; not played
    Engine::Ref<Engine::AudioClip> m_SFXTouchEnded;  // carried from the entry; not played
    Engine::Ref<Engine::AudioClip> m_SFXTap;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void CheckEndTapAction(const TouchEvent& touch);
    virtual void PlayTapSFX();
    virtual void OnItemChanged(Engine::Ref<ScrollDataItem> oldItem, Engine::Ref<ScrollDataItem> newItem) {}
    virtual void OnScrollDataItemChanged(Engine::Ref<ScrollDataItem> newItem) {}

private:
    bool DoesListAllowInput() const;
    void TrackFinger(const TouchEvent& touch);

    Engine::Ref<BaseItemController> m_ScrollController;
    Engine::Ref<ScrollDataItem> m_ScrollDataItem;
    Engine::Ref<Engine::GameObject> m_Item;
    Engine::Ref<Engine::Camera> m_AssignedCamera;
    std::optional<TouchableComponent> m_TouchableComponent;
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    TouchStates m_TouchState = TouchStates::TouchEnd;
    TouchSubStates m_TouchSubState = TouchSubStates::TouchFail;
    Engine::Vector2 m_TouchBeginPosition;
    Engine::Vector3 m_CurrentTouchedPosition;
    float m_MoveThreshold = 0.0f;
    bool m_HandleMultipleTouch = true;
    bool m_DetectButtons = false;
    bool m_IsAnimating = false;
    bool m_IsVertical = false;
};
