/*
 * Turns the touches on one list cell into states that observers read back from the cell during a
 * notification. A touch begins as TouchStart, may become TouchMove once it travels far enough, and
 * ends as TouchEnd with a sub-state that tells a tap from a failed touch; then both are reset.
 * Buttons inside the shown entry take a second path through OnNotify(), which either cancels them
 * or passes them on. Both paths ask the same CanTouch checks, which depend on the cell's animation
 * and on whether its list is moving.
 */
#include "ui/widgets/scrolling/ItemContainer.h"

#include "core/touch/TouchManager.h"
#include "engine/device/Screen.h"
#include "engine/physics/touch/Collider.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/BaseItemController.h"
#include "ui/widgets/scrolling/ScrollItemAssetManager.h"

using namespace Engine;

ENGINE_CLASS(ItemContainer, SubjectObserver);

void ItemContainer::Start() {
    SubjectObserver::Start();
    if (!m_AssignedCamera) m_AssignedCamera = CameraManager::Instance()->GUICamera();
    RegisterTouchComponent();
}

void ItemContainer::OnDestroy() {
    SubjectObserver::OnDestroy();
    UnregisterTouchComponent();
}

// The change hooks run only for a different entry, and OnItemChanged() runs before the member is
// replaced. The button list is rebuilt even for the same entry, so buttons added to its display
// object since are picked up.
void ItemContainer::SetScrollDataItem(Ref<ScrollDataItem> dataItem) {
    if (dataItem != m_ScrollDataItem) {
        if (dataItem) OnScrollDataItemChanged(dataItem);
        OnItemChanged(m_ScrollDataItem, dataItem);
        m_ScrollDataItem = dataItem;
    }
    for (const Ref<Subject>& button : std::exchange(m_SubjectsList, {})) {
        if (button) button->UnregisterObserver(this);
    }
    if (!dataItem || !dataItem->m_ToBeDisplayed) return;
    // Inactive buttons are included so that one switched on later is heard as well.
    for (const Ref<UIButton>& button :
         dataItem->m_ToBeDisplayed->GetComponentsInChildren<UIButton>(Search::IncludeInactive)) {
        m_SubjectsList.push_back(button);
    }
    RegisterSubjectsList();
}

void ItemContainer::AssignItemAsScrollDataItemChild() {
    if (m_ScrollDataItem && m_Item) m_Item->GetTransform()->SetParent(m_ScrollDataItem->GetTransform(), Keep::Local);
}

Bounds ItemContainer::GetBounds() const {
    return GetComponent<Collider>()->GetBounds();
}

// The controller becomes an observer of this container, which is how touches and buttons reach the
// list.
void ItemContainer::SetScrollController(Ref<BaseItemController> controller) {
    UnregisterObserver(m_ScrollController);
    m_ScrollController = controller;
    RegisterObserver(controller);
}

void ItemContainer::SetTouchPriority(TouchHandler::Priority priority) {
    m_TouchPriority = priority;
    if (m_TouchableComponent) m_TouchableComponent->RegisterTouchComponent(priority);
}

// Before registration only the flag is stored, and RegisterTouchComponent() hands it on. With
// detection on, the container stops swallowing touches.
void ItemContainer::SetDetectButtons(bool detects) {
    m_DetectButtons = detects;
    if (m_TouchableComponent) m_TouchableComponent->getTouchHandler()->m_swallowsTouches = !detects;
}

void ItemContainer::RegisterTouchComponent() {
    m_TouchableComponent.emplace(*this, !m_DetectButtons);
    m_TouchableComponent->RegisterTouchComponent(m_TouchPriority);
    m_TouchableComponent->getTouchHandler()->m_HandleMultipleTouch = m_HandleMultipleTouch;
}

// Holds from the start of a touch until a move is accepted, since OnTouchMoved() then changes the
// state to TouchMove.
bool ItemContainer::IsTapping() const {
    return m_TouchState == TouchStates::TouchStart && m_TouchSubState == TouchSubStates::TouchFail;
}

bool ItemContainer::DoesListAllowInput() const {
    return !m_ScrollController || !m_ScrollController->IsItemControllerMoved() ||
           m_ScrollController->AllowInputOnControllerMove();
}

bool ItemContainer::CanTouchStart() const {
    return !m_IsAnimating && m_TouchState != TouchStates::TouchMove && DoesListAllowInput();
}

// With no asset manager present, every id counts as unlocked.
bool ItemContainer::CanTouchMove() const {
    const auto assets = ScrollItemAssetManager::Instance();
    return !m_IsAnimating && (!assets || assets->IsUnlocked(m_ItemId)) && DoesListAllowInput();
}

// Stricter than the other two checks: AllowInputOnControllerMove() is not asked, so a touch that
// ends while the list is moving is never a tap.
bool ItemContainer::CanTouchEnd() const {
    return !m_IsAnimating && !(m_ScrollController && m_ScrollController->IsItemControllerMoved());
}

void ItemContainer::ResetTouchStates() {
    m_TouchState = TouchStates::TouchFail;
    m_TouchSubState = TouchSubStates::TouchFail;
}

void ItemContainer::TrackFinger(const TouchEvent& touch) {
    if (m_AssignedCamera)
        m_CurrentTouchedPosition = m_AssignedCamera->ScreenToWorldPoint(Vector3(touch.position, 0.0f));
}

bool ItemContainer::OnTouchBegan(const TouchEvent& touch) {
    // A second touch is refused while one is under way: TouchMove fails in CanTouchStart() and
    // TouchStart fails here.
    if (!CanTouchStart() || m_TouchState == TouchStates::TouchStart) return false;
    m_TouchState = TouchStates::TouchStart;
    m_TouchBeginPosition = touch.position;
    TrackFinger(touch);
    NotifyObservers({});
    return true;
}

// Travel is the mean of the two screen fractions. On a 1000 x 2000 screen, 100 across and 100 down
// give (0.1 + 0.05) / 2 = 0.075, which passes a threshold of 0.05 but not one of 0.1. Observers
// are not notified of the move.
void ItemContainer::OnTouchMoved(const TouchEvent& touch) {
    const Vector2 travel = glm::abs(m_TouchBeginPosition - touch.position) / Screen::Size();
    const float measure = m_MoveThreshold > 0.0f ? (travel.x + travel.y) * 0.5f : 0.0f;
    if (!CanTouchMove() || measure <= m_MoveThreshold) return;
    m_TouchState = TouchStates::TouchMove;
    TrackFinger(touch);
}

// The tap check needs the state to be TouchStart still, so it comes before TouchEnd is set.
// Observers are told before the reset, or they would read TouchFail. A canceled touch is announced
// too, but never as a tap.
void ItemContainer::OnTouchEnded(const TouchEvent& touch) {
    TrackFinger(touch);
    if (CanTouchEnd() && touch.phase != TouchPhase::Canceled) CheckEndTapAction(touch);
    m_TouchState = TouchStates::TouchEnd;
    NotifyObservers({});
    ResetTouchStates();
}

// A tap: the lifted finger is still over this container, and no other finger that it holds is.
void ItemContainer::CheckEndTapAction(const TouchEvent& touch) {
    if (TouchManager::IsInstanceNull() || !m_TouchableComponent || !IsTapping()) return;
    bool isTapped = false;
    for (const auto& [fingerId, claim] : m_TouchableComponent->getTouchHandler()->ClaimedTouches()) {
        const auto& hits = TouchManager::Instance()->GetRaycastHitsList(fingerId);
        if (std::ranges::count(hits, GetTransform(), &sTouchHit::m_ColliderTransform) == 0) continue;
        // Returning here also discards a hit already found. If fingers 1 and 2 are both over the
        // container and 1 is lifted, there is no tap; if 2 has slid off, it is skipped above and
        // the tap counts.
        if (fingerId != touch.fingerId) return;
        isTapped = true;
    }
    if (!isTapped) return;
    PlayTapSFX();
    m_TouchSubState = TouchSubStates::TouchTap;
}

void ItemContainer::PlayTapSFX() {
    if (m_SFXTap) AudioManager::Instance()->PlaySFX(m_SFXTap);
}

void ItemContainer::OnNotify(Ref<ISubject> subject, const Value& args) {
    using enum UIButton::ButtonState;
    const Ref<UIButton> button = subject.As<UIButton>();
    const auto* state = args.TryAs<UIButton::ButtonState>();
    if (!m_DetectButtons || !button || !state || *state == ButtonIdle) return;

    // Each button state is held to the check for the matching touch, so a locked entry refuses
    // ButtonUp through CanTouchMove(). Other states, such as ButtonCancel, are passed on.
    const bool isRefused = (*state == ButtonDown && !CanTouchStart()) || (*state == ButtonFire && !CanTouchEnd()) ||
                           (*state == ButtonUp && !CanTouchMove());
    isRefused ? button->CancelButton() : NotifyObservers(button);
}
