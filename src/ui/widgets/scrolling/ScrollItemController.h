#pragma once

#include <optional>

#include "ui/widgets/scrolling/BaseItemController.h"
#include "ui/widgets/scrolling/behaviours/ScrollBehaviour.h"

/// The list that screens place. A few containers show any number of entries; a behaviour moves and recycles them, and
/// the one nearest the centre point is the selected one. Speeds are world units a second.
class ScrollItemController : public BaseItemController {
public:
    enum class eScrollBehaviour { STANDARD, MOMENTUM, ONESLIDE, CUSTOM };
    friend ENGINE_ENUM(eScrollBehaviour, STANDARD, MOMENTUM, ONESLIDE, CUSTOM);

    static void Describe(Engine::Fields<ScrollItemController>& fields);

    /// `scrollToClosest` lets a looping list go the shorter way; `ignoreCurrentIndex` makes a full turn to the entry
    /// that is selected already.
    virtual void ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex);
    virtual void ScrollTo(float velocity, std::string_view name, bool scrollToClosest, bool ignoreCurrentIndex);
    virtual void ScrollToNext() { ScrollBy(1); }
    virtual void ScrollToPrevious() { ScrollBy(-1); }
    virtual void ScrollToNearest() { ScrollBy(0); }
    virtual bool CanScrollToIndex(int index) const;
    /// Endlessly; upward is toward later entries.
    virtual void ScrollLoop(float velocity, bool upward);
    virtual void StopScroll();
    void Scroll360Momentum() override;
    /// Lays the list out anew on that entry, without animation.
    void SnapToItem(int index) override;
    void SnapToItem(std::string_view name) override;
    virtual void ResetScrollController();

    Entry GetSelectedComponent() override;
    virtual int GetSelectedComponentIndex();
    int CurrentDataItemIndex() const { return m_CurrentDataItemIndex; }
    int PreviousDataItemIndex() const { return m_PreviousDataItemIndex; }
    void FindSelectedComponent() override;

    /// Which behaviour InitBehaviour makes.
    eScrollBehaviour ScrollBehaviourType() const { return m_ScrollBehaviourType; }
    void SetScrollBehaviourType(eScrollBehaviour type) { m_ScrollBehaviourType = type; }
    /// Each container's place along the axis, from the behaviour's reference position.
    const std::vector<float>& ScrollItemContainersOffset() const { return m_ScrollItemContainersOffset; }
    void SetScrollItemContainersOffset(std::vector<float> offsets) {
        m_ScrollItemContainersOffset = std::move(offsets);
    }
    /// Gaps of FixedPadding rather than worked out from the space.
    bool UseFixedSpacing() const { return m_UseFixedSpacing; }
    void SetUseFixedSpacing(bool isFixed) { m_UseFixedSpacing = isFixed; }
    /// A list too short to scroll spreads its containers evenly.
    bool EvenlySpaceNonScrollable() const { return m_EvenlySpaceNonScrollable; }
    void SetEvenlySpaceNonScrollable(bool isEven) { m_EvenlySpaceNonScrollable = isEven; }

    bool IsScrolling() const { return m_ScrollBehaviour && m_ScrollBehaviour->IsScrolling(); }
    bool IsScrollable() const { return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollable(); }
    bool IsScrollingMomentum() const override { return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollingMomentum(); }
    bool IsItemControllerMoved() const override {
        return m_ScrollBehaviour && m_ScrollBehaviour->IsScrollControllerMoved();
    }
    bool IsItemContainerDragged() const override {
        return m_ScrollBehaviour && m_ScrollBehaviour->IsItemContainerDragged();
    }

    Engine::Ref<ScrollBehaviour> GetScrollBehaviour() const { return m_ScrollBehaviour.get(); }
    void SetScrollBehaviour(std::shared_ptr<ScrollBehaviour> behaviour);

    // The behaviours read these as they need them.
    bool IsLoopable() const { return m_IsLoopable; }
    void SetIsLoopable(bool isLoopable) { m_IsLoopable = isLoopable; }
    bool SnapItems() const { return m_SnapItems; }
    void SetSnapItems(bool snaps) { m_SnapItems = snaps; }
    float ScrollVelocity() const { return m_ScrollVelocity; }
    void SetScrollVelocity(float velocity);
    /// 0 aligns at once.
    float SnapSpeed() const { return m_SnapSpeed; }
    void SetSnapSpeed(float speed);
    float Decceleration() const { return m_Decceleration; }
    void SetDecceleration(float decceleration);
    float VelocityThreshold() const { return m_VelocityThreshold; }
    void SetVelocityThreshold(float velocity);
    float ScrollThreshold() const { return m_ScrollThreshold; }
    void SetScrollThreshold(float fraction);
    bool IgnoreTapOnScrollingMomentum() const { return m_IgnoreTapOnScrollingMomentum; }
    void SetIgnoreTapOnScrollingMomentum(bool ignores);
    /// Kept for the screens that set it; the list itself does not consult it.
    bool ForceAlignToCenter() const { return m_ForceAlignToCenter; }
    void SetForceAlignToCenter(bool aligns) { m_ForceAlignToCenter = aligns; }
    bool AreLimitItemsCentered() const { return m_AreLimitItemsCentered; }
    float MaxScrollableAngleRatio() const { return std::tan(m_MaxScrollableAngleInDegrees * Engine::Mathf::Deg2Rad); }
    float PaddingPerItem() const { return m_PaddingPerItem; }

    /// By slot: the index of the entry that it shows.
    const std::vector<int>& ScrollItemReferenceIndex() const { return m_ScrollItemReferenceIndex; }
    /// Slots and entries wrap around.
    int GetPreviousIndex(int slot) const { return slot > 0 ? slot - 1 : ContainerCount() - 1; }
    int GetNextIndex(int slot) const { return slot + 1 < ContainerCount() ? slot + 1 : 0; }
    int GetPreviousDataIndex(int index) const { return index > 0 ? index - 1 : EntryCount() - 1; }
    int GetNextDataIndex(int index) const { return index + 1 < EntryCount() ? index + 1 : 0; }
    /// The slot that shows the entry, or 0.
    int GetItemContainerIndex(int dataIndex) const;
    /// The nearest container on the begin side of a place, or on the end side.
    Engine::Ref<ItemContainer> GetItemContainerBefore(Engine::Vector3 position, std::string_view excludedId) const;
    Engine::Ref<ItemContainer> GetItemContainerAfter(Engine::Vector3 position, std::string_view excludedId) const;

    /// The slot nearest the begin clipping point, and the one nearest the end; ties keep the earlier slot.
    int GetTopIndex() const;
    int GetBottomIndex() const;
    /// In slot order, the containers before a place (above it in a vertical list, left of it otherwise), or after it.
    std::vector<Engine::Ref<ItemContainer>> GetItemContainersBefore(Engine::Vector3 position) const;
    std::vector<Engine::Ref<ItemContainer>> GetItemContainersAfter(Engine::Vector3 position) const;
    /// Puts the new container in every slot that holds the old one.
    virtual void UpdateItemContainersList(Engine::Ref<ItemContainer> newContainer,
                                          Engine::Ref<ItemContainer> oldContainer);

    int GetVisibleCount() const;
    float GetTotalColliderSpace() const;
    float GetSelectedItemSpace() const;
    /// The length of the whole list.
    virtual float CalculateScrollerDistance() const;
    /// The behaviour scrolls only a list longer than the strip between the clipping points.
    virtual void DetectIsScrollable();

    void Initialize(bool force) override;
    void InitContainers(int startItemIndex, bool isSnapping) override;
    void ClearScrollController() override;
    void UpdateAllContainerImages(int startIndex) override;
    void UpdateContainerImage(int index) override;

    bool OnTouchStart(ScrollTouchController& touch) override;
    void OnTouchMoved(ScrollTouchController& touch) override;
    void OnTouchEnd(ScrollTouchController& touch) override;
    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

protected:
    void Awake() override;
    void Update() override;
    virtual void InitBehaviour();
    void AdjustContainerSize(int newNbItemContainerAmount) override;
    void ReduceContainerSize(int newNbItemContainerAmount) override;
    void IncreaseContainerSize(int newNbItemContainerAmount) override;
    void AdjustItemContainerPosition() override;
    void OnItemContainerTouchStart(ItemContainer& container) override;
    void OnItemContainerTouchMoved(ItemContainer& container) override;
    void OnItemContainerTouchEnd(ItemContainer& container) override;

    // Shared, so that a behaviour outlasts its own call when an observer has the list make a new one.
    std::shared_ptr<ScrollBehaviour> m_ScrollBehaviour;

private:
    friend class ScrollBehaviour;

    void ScrollBy(int entries);
    /// After the view has changed size, as a resized window does: the containers move along the axis with the begin
    /// clipping point, which the screen's layout has moved, so that the list keeps its place under it.
    void FollowBeginClippingPoint();
    /// One element of each per-slot array for every container.
    void FitSlotArrays();
    void AssignPadding();
    void CenterItemContainers(int startingIndex);
    /// Puts the slot's container one gap past `edge`, a forward coordinate: after it, or before it for a `side` of -1.
    void PlaceBeside(int slot, float edge, float side);
    float GetScrollItemContainerAdjustment(const ItemContainer& container) const;
    /// From here on each container sits at that coordinate plus its offset.
    void ResetScrollItemContainerOffset(float reference);
    Engine::Ref<ItemContainer> NearestOnSide(Engine::Vector3 position, std::string_view excludedId, float side) const;
    float StripLength() const;

    std::vector<int> m_ScrollItemReferenceIndex;
    std::vector<float> m_ScrollItemContainersOffset;
    int m_PreviousDataItemIndex = 0;
    int m_CurrentDataItemIndex = 0;
    float m_PaddingPerItem = 0.0f;
    std::optional<Engine::Vector3> m_LaidOutBegin;  // where the begin clipping point was as the containers were placed
    bool m_IsFollowDue = false;

    eScrollBehaviour m_ScrollBehaviourType = eScrollBehaviour::STANDARD;
    float m_MaxScrollableAngleInDegrees = 30.0f;
    bool m_IsLoopable = false;
    bool m_SnapItems = false;
    float m_ScrollVelocity = 1136.0f;
    float m_SnapSpeed = 0.0f;
    float m_Decceleration = 5000.0f;
    bool m_IgnoreTapOnScrollingMomentum = false;
    bool m_AreLimitItemsCentered = false;
    float m_VelocityThreshold = 1136.0f;
    float m_ScrollThreshold = 0.25f;
    bool m_UseFixedSpacing = true;
    bool m_EvenlySpaceNonScrollable = true;
    bool m_ForceAlignToCenter = false;
};
