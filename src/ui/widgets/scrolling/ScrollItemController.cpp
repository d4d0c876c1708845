/*
 * Shows a list through a row of containers, the slots, which can be fewer than the entries.
 * m_ScrollItemReferenceIndex tells which entry each slot shows, while m_SelectedIndex is a slot
 * and not an entry, so the two must not be mixed. Touches and scroll requests go to a replaceable
 * behaviour, which Initialize sets up; without one they are dropped or passed to the observers.
 * Whatever changes the number of containers must end in FitSlotArrays, to keep the arrays for the
 * slots in step.
 */
#include "ui/widgets/scrolling/ScrollItemController.h"

#include <utility>

#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"
#include "ui/widgets/scrolling/behaviours/MomentumScrollBehaviour.h"
#include "ui/widgets/scrolling/behaviours/OneSlideScrollBehaviour.h"

using namespace Engine;

ENGINE_CLASS(ScrollItemController, BaseItemController);

void ScrollItemController::Describe(Fields<ScrollItemController>& fields) {
    fields.Optional("m_ScrollBehaviourType", &ScrollItemController::m_ScrollBehaviourType);
    fields.Optional("m_MaxScrollableAngleInDegrees", &ScrollItemController::m_MaxScrollableAngleInDegrees);
    fields.Optional("m_IsLoopable", &ScrollItemController::m_IsLoopable);
    fields.Optional("m_SnapItems", &ScrollItemController::m_SnapItems);
    fields.Optional("m_ScrollVelocity", &ScrollItemController::m_ScrollVelocity);
    fields.Optional("m_SnapSpeed", &ScrollItemController::m_SnapSpeed);
    fields.Optional("m_Decceleration", &ScrollItemController::m_Decceleration);
    fields.Optional("m_IgnoreTapOnScrollingMomentum", &ScrollItemController::m_IgnoreTapOnScrollingMomentum);
    fields.Optional("m_AreLimitItemsCentered", &ScrollItemController::m_AreLimitItemsCentered);
    fields.Optional("m_VelocityThreshold", &ScrollItemController::m_VelocityThreshold);
    fields.Optional("m_UseFixedSpacing", &ScrollItemController::m_UseFixedSpacing);
    fields.Optional("m_EvenlySpaceNonScrollable", &ScrollItemController::m_EvenlySpaceNonScrollable);
    fields.Optional("m_ForceAlignToCenter", &ScrollItemController::m_ForceAlignToCenter);
    // Goes through the setter, so a loaded value is clamped like one set from code.
    fields.Property("m_ScrollThreshold", &ScrollItemController::ScrollThreshold,
                    &ScrollItemController::SetScrollThreshold);
}

void ScrollItemController::Initialize(bool force) {
    // Running on without force would replace a built-in behaviour and lose the scroll that it is
    // carrying out.
    if (m_IsInitialized && !force) return;
    BaseItemController::Initialize(force);
    InitBehaviour();
}

// The built-in kinds are created anew on each call, with their state starting over. A custom
// behaviour is kept and just attached to this list again; if there is none, the list has no
// behaviour.
void ScrollItemController::InitBehaviour() {
    switch (m_ScrollBehaviourType) {
        case eScrollBehaviour::STANDARD: m_ScrollBehaviour = std::make_shared<ScrollBehaviour>(*this); break;
        case eScrollBehaviour::MOMENTUM: m_ScrollBehaviour = std::make_shared<MomentumScrollBehaviour>(*this); break;
        case eScrollBehaviour::ONESLIDE: m_ScrollBehaviour = std::make_shared<OneSlideScrollBehaviour>(*this); break;
        case eScrollBehaviour::CUSTOM:
            if (m_ScrollBehaviour) m_ScrollBehaviour->Initialize(*this);
            break;
    }
    if (m_ScrollBehaviour) m_ScrollBehaviour->ResetBounds();
}

void ScrollItemController::SetScrollBehaviour(std::shared_ptr<ScrollBehaviour> behaviour) {
    m_ScrollBehaviour = std::move(behaviour);
    // The type must change before InitBehaviour runs, or that would replace the given behaviour
    // with a built-in one. Ahead of initialization the behaviour is merely stored, and Initialize
    // attaches it later.
    m_ScrollBehaviourType = eScrollBehaviour::CUSTOM;
    if (m_IsInitialized) InitBehaviour();
}

// The behaviour gets the new value too; for the settings below, only a behaviour of the kind that has them.
void ScrollItemController::SetScrollVelocity(float velocity) {
    // The sign is dropped, so -5 is stored as 5; a negative snap speed, in contrast, becomes 0.
    m_ScrollVelocity = std::abs(velocity);
    if (m_ScrollBehaviour) m_ScrollBehaviour->SetScrollVelocity(m_ScrollVelocity);
}

void ScrollItemController::SetSnapSpeed(float speed) {
    m_SnapSpeed = std::max(speed, 0.0f);
    if (m_ScrollBehaviour) m_ScrollBehaviour->SetSnapSpeed(m_SnapSpeed);
}

void ScrollItemController::SetDecceleration(float decceleration) {
    m_Decceleration = std::abs(decceleration);
    if (const auto momentum = GetScrollBehaviour().As<MomentumScrollBehaviour>())
        momentum->SetDecceleration(m_Decceleration);
}

void ScrollItemController::SetIgnoreTapOnScrollingMomentum(bool ignores) {
    m_IgnoreTapOnScrollingMomentum = ignores;
    if (const auto momentum = GetScrollBehaviour().As<MomentumScrollBehaviour>())
        momentum->SetIgnoreTapOnScrollingMomentum(ignores);
}

void ScrollItemController::SetVelocityThreshold(float velocity) {
    m_VelocityThreshold = std::abs(velocity);
    if (const auto slide = GetScrollBehaviour().As<OneSlideScrollBehaviour>())
        slide->SetVelocityThreshold(m_VelocityThreshold);
}

void ScrollItemController::SetScrollThreshold(float fraction) {
    // A fraction of 0.8 becomes 0.5, and 0 becomes 0.01.
    m_ScrollThreshold = std::clamp(fraction, 0.01f, 0.5f);
    if (const auto slide = GetScrollBehaviour().As<OneSlideScrollBehaviour>())
        slide->SetScrollThreshold(m_ScrollThreshold);
}

void ScrollItemController::Awake() {
    BaseItemController::Awake();
    // On the next frame, once the layouts that follow the view have moved the clipping points.
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { m_IsFollowDue = true; });
}

void ScrollItemController::Update() {
    // The flag is cleared before the work, so several size changes within a frame cause one move,
    // and a change that arrives during it waits for the next frame.
    if (std::exchange(m_IsFollowDue, false)) FollowBeginClippingPoint();
    // The local copy keeps the behaviour alive until the call returns, even if something it
    // triggers installs another. The other calls to the behaviour that copy it first do so for the
    // same reason.
    if (const auto behaviour = m_ScrollBehaviour) behaviour->Update();
}

// Shifts the containers by as much as the begin point has moved since the last layout. If the
// point goes from 100 to 130 along the axis, each container moves by 30 and keeps its other
// coordinates.
void ScrollItemController::FollowBeginClippingPoint() {
    if (!m_BeginClippingPoint || m_ItemContainers.empty() || !m_LaidOutBegin) return;
    const float moved = Axis().Of(m_BeginClippingPoint->Position() - *m_LaidOutBegin);
    // Stored before the early return, so the next comparison starts from the latest position.
    m_LaidOutBegin = m_BeginClippingPoint->Position();
    if (moved == 0.0f) return;
    // Comes before the shift, so that no scroll is under way while the containers change places.
    StopScroll();
    for (const Ref<ItemContainer>& container : m_ItemContainers) {
        Transform& transform = *container->GetTransform();
        transform.SetPosition(Axis().With(transform.Position(), Axis().Of(transform.Position()) + moved));
    }
    ResetScrollItemContainerOffset(0.0f);
}

void ScrollItemController::AdjustContainerSize(int newNbItemContainerAmount) {
    BaseItemController::AdjustContainerSize(newNbItemContainerAmount);
    FitSlotArrays();
}

void ScrollItemController::ReduceContainerSize(int newNbItemContainerAmount) {
    BaseItemController::ReduceContainerSize(newNbItemContainerAmount);
    FitSlotArrays();
}

void ScrollItemController::IncreaseContainerSize(int newNbItemContainerAmount) {
    BaseItemController::IncreaseContainerSize(newNbItemContainerAmount);
    FitSlotArrays();
}

// Gives the arrays one element for each container, as they are indexed by the same slot. Slots
// that remain keep their values; an added slot refers to entry 0 until it is assigned one.
void ScrollItemController::FitSlotArrays() {
    m_ScrollItemReferenceIndex.resize(m_ItemContainers.size());
    m_ScrollItemContainersOffset.resize(m_ItemContainers.size());
    // A selection whose slot is gone becomes -1, meaning none, and is looked for again when next
    // needed. With slot 4 selected and 3 containers left, it is reset.
    if (m_SelectedIndex >= ContainerCount()) m_SelectedIndex = -1;
    if (m_ScrollBehaviour) m_ScrollBehaviour->ResetBounds();
}

void ScrollItemController::ClearScrollController() {
    // The behaviour lets go of its scroll first, while the containers are still in place.
    if (m_ScrollBehaviour) m_ScrollBehaviour->ResetScrollState();
    BaseItemController::ClearScrollController();
}

// Rebuilds the list from its first entry. The order matters: the old contents are cleared, the
// number of containers is adjusted, and then they are filled. Without data the list stays as it
// is.
void ScrollItemController::ResetScrollController() {
    Initialize(false);
    if (!m_ScrollData) return;
    ClearScrollController();
    AdjustNbItemContainer(-1);
    InitContainers(0, false);
}

void ScrollItemController::UpdateAllContainerImages(int startIndex) {
    // Without looping, the start is pulled back so that the last slot shows the last entry at
    // most: with 10 entries and 4 slots, a start of 8 becomes 6. The lower limit of 0 covers lists
    // with fewer entries than slots.
    if (!m_IsLoopable) startIndex = std::max(std::min(startIndex, EntryCount() - ContainerCount()), 0);
    for (int slot = 0; slot < ContainerCount() && EntryCount() > 0; ++slot) {
        // In a looping list the entries wrap round: 10 entries, 4 slots and a start of 8 show 8,
        // 9, 0 and 1. The loop's check for entries also keeps this from dividing by zero.
        m_ScrollItemReferenceIndex[slot] = (startIndex + slot) % EntryCount();
        UpdateContainerImage(slot);
    }
}

void ScrollItemController::UpdateContainerImage(int index) {
    // The index of a slot can be out of date once the data has shrunk, so it is checked against
    // the current count.
    if (index < 0 || index >= ContainerCount() || m_ScrollItemReferenceIndex[index] >= EntryCount()) return;
    const Entry entry = m_ScrollData->ComponentList()[m_ScrollItemReferenceIndex[index]];
    // Must precede the swap, while the container still knows the entry whose display object it has
    // borrowed.
    m_ItemContainers[index]->AssignItemAsScrollDataItemChild();
    SwapItemContainerData(*m_ItemContainers[index], entry);
    UpdateItemContainerData(*m_ItemContainers[index], entry);
    // The place in the data may be empty, so the entry is tested before it is dereferenced.
    if (entry && m_UseFixedSpacing) AdjustItemObjectsColliderSize(*m_ItemContainers[index], *entry);
}

// Selects the slot nearest to the centre along the axis. The search starts from the current
// selection and needs a strictly smaller distance to change it, so a tie keeps what was selected:
// with the centre at 0 and slots at -50 and 50, the selection stays put.
void ScrollItemController::FindSelectedComponent() {
    if (m_ItemContainers.empty()) return;
    const auto distance = [&, center = Axis().Of(CenterPoint()->Position())](int slot) {
        return std::abs(Axis().Of(m_ItemContainers[slot]->GetTransform()->Position()) - center);
    };
    const int previous = m_SelectedIndex;
    // Having no selection counts as slot 0 here. A first search that ends at slot 0 therefore sets
    // the data indices below but tells nobody, while one that ends at slot 2 also notifies and
    // plays a sound.
    const int previousSlot = m_SelectedIndex = std::max(previous, 0);
    for (int slot = 0; slot < ContainerCount(); ++slot) {
        if (distance(slot) < distance(m_SelectedIndex)) m_SelectedIndex = slot;
    }
    if (m_SelectedIndex != previous && m_ScrollData) {
        // Looked up by id, so these are places in the data and not slots; an id that isn't in the
        // data gives -1.
        m_CurrentDataItemIndex = m_ScrollData->GetIndex(m_ItemContainers[m_SelectedIndex]->m_ItemId);
        m_PreviousDataItemIndex = m_ScrollData->GetIndex(m_ItemContainers[previousSlot]->m_ItemId);
    }
    if (m_SelectedIndex != previousSlot) {
        NotifyObservers(eNotifyState::ITEM_SELECTED);
        PlayRandomSelectionSFX();
    }
}

// Null when nothing is selected or when the slot's index lies past the end of the data.
BaseItemController::Entry ScrollItemController::GetSelectedComponent() {
    const int index = GetSelectedComponentIndex();
    return index >= 0 && index < EntryCount() ? m_ScrollData->ComponentList()[index] : nullptr;
}

// Turns the selected slot into the index of its entry: if slot 2 shows entry 7, the result is 7.
// With no selection yet it searches for one, which can notify observers, so this isn't a plain
// getter.
int ScrollItemController::GetSelectedComponentIndex() {
    Initialize(false);
    if (m_SelectedIndex == -1) FindSelectedComponent();
    return m_SelectedIndex < 0 ? -1 : m_ScrollItemReferenceIndex[m_SelectedIndex];
}

// The new container takes over the slot and with it the entry index and offset stored there. Empty
// slots are skipped, so passing null as the old container changes nothing.
void ScrollItemController::UpdateItemContainersList(Ref<ItemContainer> newContainer, Ref<ItemContainer> oldContainer) {
    Initialize(false);
    for (Ref<ItemContainer>& container : m_ItemContainers) {
        if (container && container == oldContainer) container = newContainer;
    }
}

// Returns the first slot that shows the entry, as a looping list may show it in several. An entry
// that is in no slot also gives 0, so the result alone doesn't prove that it is shown.
int ScrollItemController::GetItemContainerIndex(int dataIndex) const {
    const auto found = std::ranges::find(m_ScrollItemReferenceIndex, dataIndex);
    return found == m_ScrollItemReferenceIndex.end() ? 0 : static_cast<int>(found - m_ScrollItemReferenceIndex.begin());
}

// A looping list accepts any index, even a negative one or one past the end, and passes it on
// unchanged. A list with a single container never scrolls.
bool ScrollItemController::CanScrollToIndex(int index) const {
    return m_ScrollData && ContainerCount() > 1 && (m_IsLoopable || (index >= 0 && index < EntryCount()));
}

void ScrollItemController::ScrollTo(float velocity, int index, bool scrollToClosest, bool ignoreCurrentIndex) {
    const auto behaviour = m_ScrollBehaviour;
    // A request that can't be met is dropped without a message; just the overload that takes a
    // name logs an unknown one.
    if (behaviour && CanScrollToIndex(index)) behaviour->ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::ScrollTo(float velocity, std::string_view name, bool scrollToClosest,
                                    bool ignoreCurrentIndex) {
    const int index = m_ScrollData ? m_ScrollData->GetIndex(name) : -1;
    if (index == -1) return Log::Warning("Invalid index to scroll to");
    ScrollTo(velocity, index, scrollToClosest, ignoreCurrentIndex);
}

void ScrollItemController::ScrollBy(int entries) {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(m_ScrollItemReferenceIndex)) FindSelectedComponent();
    // Checked again because the search finds nothing when there are no containers.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(m_ScrollItemReferenceIndex)) return;
    // From entry 7, -2 leads to entry 5. At entry 0 of a list that doesn't loop, -1 asks for entry
    // -1, which ScrollTo turns down, so the list stays where it is.
    ScrollTo(m_ScrollVelocity, m_ScrollItemReferenceIndex[m_SelectedIndex] + entries, true, false);
}

// A velocity of 0 stands for the list's own. The direction comes from the flag alone, as the sign
// of the velocity is dropped. Lists that don't loop ignore the call.
void ScrollItemController::ScrollLoop(float velocity, bool upward) {
    if (m_ScrollBehaviour && m_IsLoopable)
        m_ScrollBehaviour->ScrollLoop(velocity == 0.0f ? m_ScrollVelocity : std::abs(velocity), upward);
}

void ScrollItemController::StopScroll() {
    if (const auto behaviour = m_ScrollBehaviour) behaviour->StopScroll();
}

void ScrollItemController::Scroll360Momentum() {
    if (const auto momentum = GetScrollBehaviour().As<MomentumScrollBehaviour>()) momentum->Scroll360();
}

// Jumps to the entry by clearing the list and laying it out again, with no movement in between.
// Unlike ScrollTo, it takes no index outside the data, even when the list loops.
void ScrollItemController::SnapToItem(int index) {
    Initialize(false);
    if (index < 0 || index >= EntryCount()) return;
    ClearScrollController();
    InitContainers(index, true);
}

void ScrollItemController::SnapToItem(std::string_view name) {
    const int index = m_ScrollData ? m_ScrollData->GetIndex(name) : -1;
    if (index == -1) return Log::Warning("SnapToItem: Invalid index to snap to, requested name was: {}", name);
    SnapToItem(index);
}

// Returns the behaviour's answer, or false when there is none.
bool ScrollItemController::OnTouchStart(ScrollTouchController& touch) {
    const auto behaviour = m_ScrollBehaviour;
    return behaviour && behaviour->OnScrollTouchStart(touch);
}

void ScrollItemController::OnTouchMoved(ScrollTouchController& touch) {
    if (const auto behaviour = m_ScrollBehaviour) behaviour->OnScrollTouchMoved(touch);
}

void ScrollItemController::OnTouchEnd(ScrollTouchController& touch) {
    const auto behaviour = m_ScrollBehaviour;
    // Only a touch that is scrolling when it ends concerns the behaviour. Any other, or any touch
    // on a list without a behaviour, is reported to the observers.
    if (behaviour && touch.TouchSubState() == ScrollTouchController::TouchSubStates::TouchScroll) {
        behaviour->OnScrollTouchEnd(touch);
    } else {
        NotifyObservers(Ref(&touch));
    }
}

void ScrollItemController::OnNotify(Ref<ISubject> subject, const Value& args) {
    // Reports from subjects that aren't containers are ignored.
    if (const auto container = subject.As<ItemContainer>()) HandleItemContainerTouchEvents(*container, args);
}

// Touches that land on a container reach the same behaviour as touches on the list itself, so a
// single object sees both and can keep them consistent.
void ScrollItemController::OnItemContainerTouchStart(ItemContainer& container) {
    if (const auto behaviour = m_ScrollBehaviour) behaviour->OnItemContainerTouchStart(container);
}

void ScrollItemController::OnItemContainerTouchMoved(ItemContainer& container) {
    if (const auto behaviour = m_ScrollBehaviour) behaviour->OnItemContainerTouchMoved(container);
}

void ScrollItemController::OnItemContainerTouchEnd(ItemContainer& container) {
    if (const auto behaviour = m_ScrollBehaviour) behaviour->OnItemContainerTouchEnd(container);
}
