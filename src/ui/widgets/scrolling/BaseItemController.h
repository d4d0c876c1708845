#pragma once

#include "ui/widgets/scrolling/ItemContainer.h"
#include "ui/widgets/scrolling/ScrollAxis.h"
#include "ui/widgets/scrolling/ScrollData.h"

class ScrollTouchController;
class UIButton;

/// What every list has: a pool of containers, the entries that they show, and the strip between two clipping points.
/// Observers get an eNotifyState, or a Ref to the ScrollTouchController, ItemContainer or UIButton that was touched.
class BaseItemController : public SubjectObserver {
public:
    enum class eNotifyState { ITEM_SELECTED, ITEM_SNAPPED, SCROLL_FINISHED, SCROLL_STARTED };

    using Entry = Engine::Ref<ScrollDataItem>;

    static void Describe(Engine::Fields<BaseItemController>& fields);

    Engine::Ref<ScrollData> GetScrollData() const { return m_ScrollData; }
    /// Rebuilds the list. With none, the data stays as it was.
    virtual void SetScrollData(Engine::Ref<ScrollData> data);
    int EntryCount() const { return m_ScrollData ? m_ScrollData->Count() : 0; }
    /// These two give 0 for an entry that is not listed.
    int GetItemIndexByItemId(std::string_view itemId) const { return std::max(m_ScrollData->GetIndex(itemId), 0); }
    int GetItemIndexByScrollDataItem(Entry entry) const;

    /// By slot.
    const std::vector<Engine::Ref<ItemContainer>>& ItemContainers() const { return m_ItemContainers; }
    int ContainerCount() const { return static_cast<int>(m_ItemContainers.size()); }
    Engine::Ref<Engine::GameObject> ItemContainersParent();
    /// The slot of the selected container, or -1.
    int SelectedIndex() const { return m_SelectedIndex; }
    virtual Entry GetSelectedComponent();
    virtual void FindSelectedComponent() { m_SelectedIndex = 0; }

    Engine::Ref<Engine::Transform> BeginClippingPoint() const { return m_BeginClippingPoint; }
    Engine::Ref<Engine::Transform> EndClippingPoint() const { return m_EndClippingPoint; }
    /// Midway between those two, unless it is authored.
    Engine::Ref<Engine::Transform> CenterPoint();
    bool IsVertical() const { return m_IsVertical; }
    ScrollAxis Axis() const { return {m_IsVertical}; }
    bool FirstItemAtBegin() const { return m_FirstItemAtBegin; }
    void SetFirstItemAtBegin(bool isAtBegin) { m_FirstItemAtBegin = isAtBegin; }
    virtual float FixedPadding() const { return m_FixedPadding; }
    virtual void SetFixedPadding(float padding) { m_FixedPadding = padding; }
    /// An axis above 0 replaces the measured size of the entries on that axis.
    Engine::Vector2 FixedColliderSize() const { return m_FixedColliderSize; }
    void SetFixedColliderSize(Engine::Vector2 size) { m_FixedColliderSize = size; }
    bool DetectButtonsInItemContainer() const { return m_DetectsButtonsInItemContainer; }
    void SetDetectButtonsInItemContainer(bool detects) { m_DetectsButtonsInItemContainer = detects; }
    TouchHandler::Priority TouchPriority() const { return m_TouchPriority; }
    /// The engine layer of the containers; a new name is applied to them at once.
    const std::string& LayerMask() const { return m_LayerMask; }
    void SetLayerMask(std::string layerName);

    virtual bool IsScrollingMomentum() const { return false; }
    virtual bool IsItemControllerMoved() const { return false; }
    virtual bool IsItemContainerDragged() const { return false; }
    virtual bool AllowInputOnControllerMove() const { return m_AllowInputOnControllerMove; }

    virtual void Initialize(bool force);
    virtual void InitContainers(int startItemIndex, bool isSnapping);
    /// Gives every display object back to its entry.
    virtual void ClearScrollController();
    virtual void EnableItemContainers(bool isEnabled);
    /// Never more containers than entries; a negative count keeps the authored one.
    virtual void AdjustNbItemContainer(int newNbItemContainerAmount);
    virtual void UpdateAllContainerImages(int startIndex);
    virtual void UpdateContainerImage(int index);

    virtual void Scroll360Momentum() {}
    virtual void SnapToItem(int index) {}
    virtual void SnapToItem(std::string_view name) {}

    /// True when the list takes the touch.
    virtual bool OnTouchStart(ScrollTouchController& touch) { return false; }
    virtual void OnTouchMoved(ScrollTouchController& touch) {}
    virtual void OnTouchEnd(ScrollTouchController& touch) {}

protected:
    void Awake() override { SetScrollData(m_InitialScrollData); }

    /// Makes the authored number of containers anew.
    virtual void CreateItemContainers();
    virtual void CreateItemContainer(const std::string& itemContainerName);
    virtual void AdjustContainerSize(int newNbItemContainerAmount);
    /// Removes containers from the last slot down, giving their display objects back.
    virtual void ReduceContainerSize(int newNbItemContainerAmount);
    virtual void IncreaseContainerSize(int newNbItemContainerAmount);
    virtual void RemoveScrollDataItem(ItemContainer& container);
    virtual void UpdateItemContainerData(ItemContainer& container, Entry entry);
    virtual void SetLayerMask();
    virtual void AdjustItemContainerPosition() {}
    virtual void PlayRandomSelectionSFX();
    /// Hides the entry that the container showed and puts the new one's display object in it.
    virtual void SwapItemContainerData(ItemContainer& container, Entry entry);
    /// Leaves what it cannot measure as it came.
    virtual void GetScrollDataItemColliderInfo(const ScrollDataItem& entry, Engine::Vector3& size,
                                               Engine::Vector3& center) const;
    virtual void AdjustItemObjectsColliderSize(ItemContainer& container, const ScrollDataItem& entry);

    virtual void HandleItemContainerTouchEvents(ItemContainer& container, const Engine::Value& args);
    virtual void OnItemContainerTouchStart(ItemContainer& container) {}
    virtual void OnItemContainerTouchMoved(ItemContainer& container) {}
    virtual void OnItemContainerTouchEnd(ItemContainer& container) {}
    virtual void OnItemContainerButtonClick(Engine::Ref<UIButton> button);

    int m_SelectedIndex = -1;
    Engine::Ref<ScrollData> m_ScrollData;
    std::vector<Engine::Ref<ItemContainer>> m_ItemContainers;
    bool m_IsInitialized = false;

    std::vector<Engine::Ref<Engine::AudioClip>> m_SFXSelectionItems;
    Engine::Ref<ScrollData> m_InitialScrollData;
    Engine::Ref<Engine::GameObject> m_ItemContainersParent;
    int m_NbItemContainer = 10;
    bool m_FirstItemAtBegin = true;
    Engine::Vector2 m_FixedColliderSize;  // an axis above 0 replaces the entries' own size
    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Interface6;
    bool m_HandleMultipleTouch = true;
    bool m_AllowInputOnControllerMove = false;
    float m_MoveThreshold = 0.0f;
    Engine::Ref<Engine::Transform> m_BeginClippingPoint;
    Engine::Ref<Engine::Transform> m_EndClippingPoint;
    Engine::Ref<Engine::Transform> m_CenterPoint;
    bool m_IsVertical = false;
    std::string m_LayerMask = "GUI";
    bool m_DetectsButtonsInItemContainer = false;
    bool m_LogButtonEvents = false;
    float m_FixedPadding = 50.0f;
};
