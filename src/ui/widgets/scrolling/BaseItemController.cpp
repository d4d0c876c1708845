/*
 * Keeps a pool of containers in step with the entries of a list and lends each entry's display
 * object to the container in its slot. SetScrollData() drives the path: it makes the pool on first
 * use, gives the old display objects back, takes the new data, fits the pool to it and has
 * InitContainers() fill the slots. Slot n shows entry n here, so m_SelectedIndex also serves as an
 * entry index. Placing containers and answering plain touches are empty hooks for subclasses,
 * while a button in a container is handed on to the list's observers.
 */
#include "ui/widgets/scrolling/BaseItemController.h"

#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/physics/touch/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "media/audio/AudioManager.h"
#include "telemetry/front/TavixTelemetry.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;

ENGINE_CLASS(BaseItemController, SubjectObserver);

// The two clipping points are the only required fields, and CenterPoint() reads both without a
// check. The center point and the containers' parent can be left out because they are made on
// first use.
void BaseItemController::Describe(Fields<BaseItemController>& fields) {
    fields.Optional("m_SFXSelectionItems", &BaseItemController::m_SFXSelectionItems);
    fields.Optional("m_InitialScrollData", &BaseItemController::m_InitialScrollData);
    fields.Optional("m_ItemContainersParent", &BaseItemController::m_ItemContainersParent);
    fields.Optional("m_NbItemContainer", &BaseItemController::m_NbItemContainer);
    fields.Optional("m_FirstItemAtBegin", &BaseItemController::m_FirstItemAtBegin);
    fields.Optional("m_FixedColliderSize", &BaseItemController::m_FixedColliderSize);
    fields.Optional("m_TouchPriority", &BaseItemController::m_TouchPriority);
    fields.Optional("m_HandleMultipleTouch", &BaseItemController::m_HandleMultipleTouch);
    fields.Optional("m_AllowInputOnControllerMove", &BaseItemController::m_AllowInputOnControllerMove);
    fields.Optional("m_MoveThreshold", &BaseItemController::m_MoveThreshold);
    fields.Required("m_BeginClippingPoint", &BaseItemController::m_BeginClippingPoint);
    fields.Required("m_EndClippingPoint", &BaseItemController::m_EndClippingPoint);
    fields.Optional("m_CenterPoint", &BaseItemController::m_CenterPoint);
    fields.Optional("m_IsVertical", &BaseItemController::m_IsVertical);
    fields.Optional("m_LayerMask", &BaseItemController::m_LayerMask);
    fields.Optional("m_DetectsButtonsInItemContainer", &BaseItemController::m_DetectsButtonsInItemContainer);
    fields.Optional("m_LogButtonEvents", &BaseItemController::m_LogButtonEvents);
    fields.Optional("m_FixedPadding", &BaseItemController::m_FixedPadding);
}

// The order matters. ClearScrollController() has to run while m_ScrollData is still the old data,
// because it finds the display objects to give back through that list. With null, which Awake()
// passes when no initial data is set, the call only makes sure that the pool exists.
void BaseItemController::SetScrollData(Ref<ScrollData> data) {
    Initialize(false);
    if (!data) return;
    ClearScrollController();
    m_ScrollData = data;
    data->Initialization(true);
    // Here -1 means no new count: the pool is fitted to the entries and m_NbItemContainer keeps
    // its value.
    AdjustNbItemContainer(-1);
    InitContainers(0, false);
}

// A linear search that gives the first match: in a list A, B, C, entry C gives 2. An unlisted
// entry gives the same 0 as A, so the result alone does not tell whether an entry is listed.
// m_ScrollData must be set.
int BaseItemController::GetItemIndexByScrollDataItem(Entry entry) const {
    const std::vector<Entry>& entries = m_ScrollData->ComponentList();
    const auto found = std::ranges::find(entries, entry);
    return found == entries.end() ? 0 : static_cast<int>(found - entries.begin());
}

Ref<GameObject> BaseItemController::ItemContainersParent() {
    if (!m_ItemContainersParent) m_ItemContainersParent = GameObject::Create("ItemContainer", GetTransform());
    return m_ItemContainersParent;
}

// Made at the first request and then kept. With clipping points at x = -300 and x = 500 it lands
// at x = 100; the midpoint is not computed again when they move later.
Ref<Transform> BaseItemController::CenterPoint() {
    if (!m_CenterPoint) {
        m_CenterPoint = GameObject::Create("CenterPoint", m_BeginClippingPoint->Parent())->GetTransform();
        m_CenterPoint->SetPosition((m_BeginClippingPoint->Position() + m_EndClippingPoint->Position()) * 0.5f);
        m_CenterPoint->SetRotation(Quaternions::Identity);
    }
    return m_CenterPoint;
}

BaseItemController::Entry BaseItemController::GetSelectedComponent() {
    Initialize(false);
    // -1 stands for a selection not yet looked up. In an empty list the slot 0 that this class
    // then picks is not below the count of 0, so the result is null.
    if (m_SelectedIndex == -1) FindSelectedComponent();
    return m_SelectedIndex < EntryCount() ? m_ScrollData->ComponentList()[m_SelectedIndex] : nullptr;
}

// The flag is set before the work, so a nested Initialize(false) returns at once. A forced call
// makes the pool anew but does not fill it; the containers stay empty until InitContainers() runs.
void BaseItemController::Initialize(bool force) {
    if (std::exchange(m_IsInitialized, true) && !force) return;
    ClearScrollController();
    CreateItemContainers();
    if (m_ScrollData) m_ScrollData->Initialization(true);
}

void BaseItemController::InitContainers(int startItemIndex, bool isSnapping) {
    EnableItemContainers(true);
    if (EntryCount() == 0) return;
    // The old selection is dropped before the slots are filled and looked up again after they are
    // placed, so a subclass that selects by position works on the new layout.
    m_SelectedIndex = -1;
    UpdateAllContainerImages(startItemIndex);
    AdjustItemContainerPosition();
    FindSelectedComponent();
}

void BaseItemController::ClearScrollController() {
    // Every display object goes back under its entry, hidden, whether a container showed it or not.
    if (m_ScrollData) {
        for (const Entry& entry : m_ScrollData->ComponentList()) {
            if (!entry || !entry->m_ToBeDisplayed) continue;
            entry->m_ToBeDisplayed->GetTransform()->SetParent(entry->GetTransform(), Keep::Local);
            entry->m_ToBeDisplayed->SetActive(false);
        }
    }
    // Emptying a container through SetScrollDataItem() also ends its registration with the buttons
    // of the entry it showed.
    for (const Ref<ItemContainer>& container : m_ItemContainers) UpdateItemContainerData(*container, nullptr);
}

void BaseItemController::EnableItemContainers(bool isEnabled) {
    for (const Ref<ItemContainer>& container : m_ItemContainers) container->GetGameObject()->SetActive(isEnabled);
}

// Fits the pool to the entries before it considers a new count. With an authored count of 10, 4
// entries shrink the pool to 4, a later list of 7 grows it to min(7, 10) = 7, and one of 25 stops
// at 10. Shrinking this way leaves m_NbItemContainer alone, which is why the pool can grow back. A
// count of 0 or more is stored and applied only when neither of those cases holds.
void BaseItemController::AdjustNbItemContainer(int newNbItemContainerAmount) {
    if (!m_ScrollData) return;
    const int wanted = std::min(EntryCount(), m_NbItemContainer);
    if (EntryCount() < ContainerCount()) {
        AdjustContainerSize(EntryCount());
    } else if (ContainerCount() < wanted) {
        AdjustContainerSize(wanted);
    } else if (newNbItemContainerAmount >= 0) {
        m_NbItemContainer = newNbItemContainerAmount;
        AdjustContainerSize(m_NbItemContainer);
    }
}

void BaseItemController::CreateItemContainers() {
    ReduceContainerSize(0);
    // The clamped count is stored, so a negative authored value acts as an empty pool from here
    // on.
    m_NbItemContainer = std::max(m_NbItemContainer, 0);
    IncreaseContainerSize(m_NbItemContainer);
}

void BaseItemController::AdjustContainerSize(int newNbItemContainerAmount) {
    if (newNbItemContainerAmount < ContainerCount()) {
        ReduceContainerSize(newNbItemContainerAmount);
    } else if (newNbItemContainerAmount > ContainerCount()) {
        IncreaseContainerSize(newNbItemContainerAmount);
    }
}

// Works from the back so that the remaining containers keep their slots. The display object has to
// leave the container before Destroy(), or it would still be a child of the object being
// destroyed. A negative amount counts as 0.
void BaseItemController::ReduceContainerSize(int newNbItemContainerAmount) {
    while (ContainerCount() > std::max(newNbItemContainerAmount, 0)) {
        RemoveScrollDataItem(*m_ItemContainers.back());
        Destroy(m_ItemContainers.back()->GetGameObject());
        m_ItemContainers.pop_back();
    }
}

void BaseItemController::IncreaseContainerSize(int newNbItemContainerAmount) {
    while (ContainerCount() < newNbItemContainerAmount) {
        // The name uses the count before the new container is added, so it matches the slot: the
        // first one is ItemContainer0.
        CreateItemContainer(fmt::format("ItemContainer{}", ContainerCount()));
    }
    // Applied to the whole pool again, so that the containers just made get the layer too.
    SetLayerMask();
}

void BaseItemController::SetLayerMask(std::string layerName) {
    if (layerName == m_LayerMask) return;
    m_LayerMask = std::move(layerName);
    SetLayerMask();
}

// A name that no layer has leaves the containers where they are.
void BaseItemController::SetLayerMask() {
    // An empty name skips the lookup and counts as no layer.
    const int layer = m_LayerMask.empty() ? -1 : Layers::Find(m_LayerMask);
    if (layer < 0) return;
    for (const Ref<ItemContainer>& container : m_ItemContainers) container->GetGameObject()->SetLayer(layer);
}

// SetHandleMultipleTouch() only stores its value, which the container reads when it registers for
// touches in Start(), so it has to be set before that. The box collider is what
// ItemContainer::GetBounds() measures, so a container cannot do without one.
void BaseItemController::CreateItemContainer(const std::string& itemContainerName) {
    const Ref<GameObject> object = GameObject::Create(itemContainerName, ItemContainersParent()->GetTransform());
    const Ref<ItemContainer> container = object->AddComponent<ItemContainer>();
    container->SetIsVertical(m_IsVertical);
    container->SetScrollController(this);
    container->SetTouchPriority(m_TouchPriority);
    container->SetHandleMultipleTouch(m_HandleMultipleTouch);
    container->SetMoveThreshold(m_MoveThreshold);
    object->AddComponent<BoxCollider>();
    m_ItemContainers.push_back(container);
}

void BaseItemController::UpdateAllContainerImages(int startIndex) {
    for (int slot = 0; slot < ContainerCount(); ++slot) UpdateContainerImage(slot);
}

// The steps depend on their order: the old display object goes home while the container still
// knows its entry, the swap then hides that entry, and only after that is the container given the
// new one. Slots beyond the last entry are left untouched.
void BaseItemController::UpdateContainerImage(int index) {
    if (index >= EntryCount()) return;
    const Entry entry = m_ScrollData->ComponentList()[index];
    m_ItemContainers[index]->AssignItemAsScrollDataItemChild();
    SwapItemContainerData(*m_ItemContainers[index], entry);
    UpdateItemContainerData(*m_ItemContainers[index], entry);
    // While the fixed size is unset, the container's own box is not resized here.
    if (entry && m_FixedColliderSize != Vector2()) AdjustItemObjectsColliderSize(*m_ItemContainers[index], *entry);
}

void BaseItemController::SwapItemContainerData(ItemContainer& container, Entry entry) {
    if (!entry) return;
    // When the container already shows this same entry, it is hidden here and then set again by
    // ShowInTray() below.
    if (container.GetScrollDataItem()) m_ScrollData->SetComponentVisible(container.GetScrollDataItem(), false);
    if (entry->m_ToBeDisplayed) {
        const Ref<Transform> display = entry->m_ToBeDisplayed->GetTransform();
        display->SetParent(container.GetTransform(), Keep::Local);
        display->SetLocalPosition(Vectors::Zero);
        m_ScrollData->SetComponentVisible(entry, entry->ShowInTray());
    }
}

// With null the container loses its entry and display object, while its id, sounds and button
// setting stay as they were until the next entry overwrites them.
void BaseItemController::UpdateItemContainerData(ItemContainer& container, Entry entry) {
    container.SetScrollDataItem(entry);
    container.SetItem(entry ? entry->m_ToBeDisplayed : nullptr);
    if (!entry) return;
    container.m_ItemId = entry->ItemId();
    container.m_SFXTouchBegin = entry->m_SFXTouchBegin;
    container.m_SFXTouchEnded = entry->m_SFXTouchEnded;
    container.m_SFXTap = entry->m_SFXTap;
    container.SetDetectButtons(m_DetectsButtonsInItemContainer);
}

// The item must be handed back before the container is cleared, because
// AssignItemAsScrollDataItemChild() needs both the entry and the item. The local position is
// zeroed after the change of parent, so that it counts relative to the entry.
void BaseItemController::RemoveScrollDataItem(ItemContainer& container) {
    if (const Ref<GameObject> item = container.Item()) {
        item->SetActive(false);
        container.AssignItemAsScrollDataItemChild();
        item->GetTransform()->SetLocalPosition(Vectors::Zero);
    }
    UpdateItemContainerData(container, nullptr);
}

// Tries the entry's own collider, then a box on the display object, then the renderers below it.
// The two collider cases keep the caller's depth in size.z; the renderer case sets it to 0 and
// leaves the center alone.
void BaseItemController::GetScrollDataItemColliderInfo(const ScrollDataItem& entry, Vector3& size,
                                                       Vector3& center) const {
    const Ref<GameObject> display = entry.m_ToBeDisplayed;
    if (const Ref<Collider> collider = entry.m_ItemCollider) {
        // An entry that no container shows is inactive and has no bounds, yet counts toward the list's length.
        const Ref<BoxCollider> box = collider.As<BoxCollider>();
        const Vector3 measured =
            box ? glm::abs(box->Size() * box->GetTransform()->WorldScale()) : collider->GetBounds().Size();
        size = Vectors::WithZ(measured, size.z);
        center = box ? box->Center() : collider->GetBounds().center;
    } else if (const Ref<BoxCollider> box = display ? display->GetComponent<BoxCollider>() : nullptr) {
        size = Vectors::WithZ(box->Size() * box->GetTransform()->LocalScale(), size.z);
        center = box->Center();
    } else if (display) {
        size = Vectors::Zero;
        for (const Ref<Renderer>& renderer : display->GetComponentsInChildren<Renderer>()) {
            // Takes the largest extent on each axis, not the area that the renderers span
            // together: sizes of 2 x 1 and 1 x 3 give 2 x 3, however far apart they are.
            size = glm::max(size, Vectors::WithZ(renderer->GetBounds().Size(), 0.0f));
        }
    }
    // Only x and y are overridden. A fixed size of (80, 0) sets the width to 80 and keeps the
    // measured height. The tray check comes last, so an entry kept out of the tray takes no room
    // even with a fixed size.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_FixedColliderSize[axis] > 0.0f && (display || entry.m_ItemCollider))
            size[axis] = m_FixedColliderSize[axis];
        if (!entry.ShowInTray()) size[axis] = 0.0f;
    }
}

// Starts from the box's present size and center, so whatever cannot be measured keeps its value.
void BaseItemController::AdjustItemObjectsColliderSize(ItemContainer& container, const ScrollDataItem& entry) {
    const Ref<BoxCollider> box = container.GetComponent<BoxCollider>();
    if (!box) return;
    Vector3 size = box->Size();
    Vector3 center = box->Center();
    GetScrollDataItemColliderInfo(entry, size, center);
    box->SetSize(size);
    box->SetCenter(center);
}

void BaseItemController::PlayRandomSelectionSFX() {
    if (m_SFXSelectionItems.empty()) return;
    AudioManager::Instance()->PlaySFX(
        m_SFXSelectionItems[Random::Range(0, static_cast<int>(m_SFXSelectionItems.size()))]);
}

// A button in the arguments takes precedence, and the container's touch state is then not looked
// at. Without one the arguments say nothing more, so the state is read from the container, which
// must still hold it during the call.
void BaseItemController::HandleItemContainerTouchEvents(ItemContainer& container, const Value& args) {
    if (const auto* button = args.TryAs<Ref<UIButton>>()) {
        if (m_LogButtonEvents && (*button)->State() == UIButton::ButtonState::ButtonFire) {
            TavixTelemetry::LogEvent(container.m_ItemId);
        }
        return OnItemContainerButtonClick(*button);
    }
    switch (container.TouchState()) {
        case ItemContainer::TouchStates::TouchStart: return OnItemContainerTouchStart(container);
        case ItemContainer::TouchStates::TouchMove: return OnItemContainerTouchMoved(container);
        case ItemContainer::TouchStates::TouchEnd: return OnItemContainerTouchEnd(container);
        case ItemContainer::TouchStates::TouchFail: return;
    }
}

void BaseItemController::OnItemContainerButtonClick(Ref<UIButton> button) {
    // Observers receive the Ref itself, which is the type that ItemManager::OnNotify() tests for.
    NotifyObservers(button);
}
