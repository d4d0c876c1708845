/*
 * Runs the hero selection screen around a carousel of hero cards. A snap settles which hero is in
 * focus, attaches the stats to its card and refreshes the bars, the prices and the evolve popup;
 * dragging that card far enough away hides them until the next snap. Buying and evolving both
 * change the hero's data first, or while a popup closes, and then play one unlock timeline.
 * Touches are off from the purchase until OnSequenceEnd, which redraws everything from the data.
 */
#include "game/meta/economy/heroselect/StatDisplay.h"

#include <utility>

#include "game/meta/progression/tutorial/hints/HintGuide.h"

#include "core/time/DelayCall.h"
#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/physics/touch/Collider.h"
#include "engine/text/TextRenderer.h"
#include "game/meta/economy/currency/CurrencyFormatter.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/CharacterPurchasingDataManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterPanel.h"
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/economy/heroselect/EvolvePopup.h"
#include "game/meta/economy/heroselect/EvolvePopupAnimator.h"
#include "game/meta/economy/heroselect/LockedPopup.h"
#include "game/meta/economy/heroselect/MenuSounds.h"
#include "game/meta/economy/heroselect/StatBarHandler.h"
#include "game/meta/economy/heroselect/StatCarSelector.h"
#include "game/meta/economy/heroselect/StatDisplayUpgradeTimelineEvents.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/telemetry/Telemetry.h"
#include "platform/device/HardwareManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/effects/PulseAlpha.h"
#include "ui/widgets/scrolling/ScrollDataItem.h"
#include "ui/widgets/scrolling/ScrollItemController.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;
using TavixStudios::Velkar::UpsellController;
using TavixStudios::Velkar::FTUX::FTUXManager;
using eHardCurrencyPurchaseType = HardCurrency::eHardCurrencyPurchaseType;

ENGINE_CLASS(StatDisplay, Observer);

namespace {

// How far past the centre an end card may be pulled, in the units of world positions.
constexpr float kOverscroll = 60;
// Seconds added to the timeline's length before the fallback ends the sequence, so that the
// timeline's own event can come first. A length of 3 gives 3.05.
constexpr float kSequenceGrace = 0.05f;

}  // namespace

void StatDisplay::Describe(Fields<StatDisplay>& fields) {
    fields.Required("m_CharacterSelectView", &StatDisplay::m_CharacterSelectView);
    fields.Required("m_ScrollItemController", &StatDisplay::m_ScrollItemController);
    fields.Required("m_BlasterStatBar", &StatDisplay::m_BlasterStatBar);
    fields.Required("m_ArmourStatBar", &StatDisplay::m_ArmourStatBar);
    fields.Required("m_StatCarSelector", &StatDisplay::m_StatCarSelector);
    fields.Optional("m_LevelInfoColorRamps", &StatDisplay::m_LevelInfoColorRamps);
    fields.Required("m_StatDisplayRenderAnchor", &StatDisplay::m_StatDisplayRenderAnchor);
    fields.Required("m_StatBarsAnchor", &StatDisplay::m_StatBarsAnchor);
    fields.Required("m_EvolveButtonText", &StatDisplay::m_EvolveButtonText);
    fields.Required("m_EvolveButton", &StatDisplay::m_EvolveButton);
    fields.Required("m_OpenEvolveButton", &StatDisplay::m_OpenEvolveButton);
    fields.Required("m_ActionButton", &StatDisplay::m_ActionButton);
    fields.Required("m_BuyButton", &StatDisplay::m_BuyButton);
    fields.Required("m_EvolvePopup", &StatDisplay::m_EvolvePopup);
    fields.Required("m_LockedPopup", &StatDisplay::m_LockedPopup);
    fields.Optional("m_HintGuide", &StatDisplay::m_HintGuide);
    fields.Required("m_TimelineDirector", &StatDisplay::m_TimelineDirector);
    fields.Required("m_StatRevealSequence", &StatDisplay::m_StatRevealSequence);
    fields.Required("m_UnlockSequence", &StatDisplay::m_UnlockSequence);
    fields.Required("m_UpgradeTimelineEvents", &StatDisplay::m_UpgradeTimelineEvents);
    fields.Optional("m_EvolveButtonGlowLayer", &StatDisplay::m_EvolveButtonGlowLayer);
    fields.Optional("m_LevelUpSound", &StatDisplay::m_LevelUpSound);
}

void StatDisplay::OnValidate() {
    m_StatRevealSequence->Validate(m_TimelineDirector->GetTransform());
    m_UnlockSequence->Validate(m_TimelineDirector->GetTransform());
}

const Ref<PlayerCarsDataManager>& StatDisplay::Heroes() const {
    if (!m_PlayerCarsDataManager) m_PlayerCarsDataManager = PlayerCarsDataManager::Instance();
    return m_PlayerCarsDataManager;
}

void StatDisplay::Start() {
    Observer::Start();
    if (m_EvolveButtonGlowLayer) m_EvolveButtonGlowLayer->GetGameObject()->SetActive(false);
    PlayerFunds::AddValueChanged<HardCurrency>({this, &StatDisplay::UpdateVisualGlow});
    // Upgrades may come within reach or out of it when fuel changes, so the whole display is
    // refreshed. Until a card is in focus, UpdateVisuals returns at once.
    PlayerFunds::AddValueChanged<Fuel>({this, [this](auto*) { UpdateVisuals(false); }});
    m_PlayerCarsDataManager = PlayerCarsDataManager::Instance();
    m_StatHandlers = {m_BlasterStatBar, m_ArmourStatBar};
    // Recorded while the anchor is still in its authored place. SetUpCarousel below ends in a
    // snap, and DetachFromPanel then already needs both values.
    m_RenderTextureInitialParent = m_StatDisplayRenderAnchor->Parent();
    m_InitialLocalPosition = m_StatDisplayRenderAnchor->LocalPosition();

    for (const Ref<StatBarHandler>& bar : StatBars())
        bar->OnUpgradePurchased.Add(this, &StatDisplay::OnUpgradePurchased);
    m_EvolveButton->ButtonFiredResponse.Add(this, &StatDisplay::OnEvolveButtonFired);
    m_BuyButton->ButtonFiredResponse.Add(this, &StatDisplay::OnBuyButtonFired);
    m_ActionButton->ButtonFiredResponse.Add(this, &StatDisplay::OnActionButtonPressed);
    SetUpCarousel();
}

/// For one sequence at a time: only the unlock and evolve sequences raise what is heard here.
void StatDisplay::ListenToTimeline(bool isListening) {
    StatDisplayUpgradeTimelineEvents& events = *m_UpgradeTimelineEvents;
    for (Event<>* notification : {&events.OnSequenceStarted, &events.OnSequenceEnded, &events.OnUpdateLevel,
                                  &events.OnFadeInStats, &events.OnUpdateBlasterStat, &events.OnUpdateArmourStat}) {
        // Everything is removed first, also when listening starts, so that a second purchase does
        // not hear each event twice. The popup's animator and the two bars are listeners in their
        // own right and must be removed by name.
        notification->RemoveAll(this);
        notification->RemoveAll(m_EvolvePopup->PopupAnimator());
        notification->RemoveAll(m_BlasterStatBar);
        notification->RemoveAll(m_ArmourStatBar);
    }
    if (!isListening) return;
    events.OnSequenceStarted.Add(this, &StatDisplay::OnSequenceBegin);
    events.OnSequenceEnded.Add(this, &StatDisplay::OnSequenceEnd);
    events.OnUpdateLevel.Add(this, [this] { UpdateVisuals(true); });
    events.OnFadeInStats.Add(m_EvolvePopup->PopupAnimator(), &EvolvePopupAnimator::EnableFades);
    // Each bar is emptied at its own moment in the sequence, and stays so until OnSequenceEnd
    // fills it from the hero's new levels.
    events.OnUpdateBlasterStat.Add(m_BlasterStatBar, &StatBarHandler::ResetStatBarVisualState);
    events.OnUpdateArmourStat.Add(m_ArmourStatBar, &StatBarHandler::ResetStatBarVisualState);
}

// ---- Following the carousel ----

float StatDisplay::CarouselPadding() {
    return HardwareUtilities::IsIphoneX()            ? IPHONEX_SCROLLER_PADDING
           : HardwareManager::Instance()->IsTablet() ? IPAD_SCROLLER_PADDING
                                                     : IPHONE_SCROLLER_PADDING;
}

bool StatDisplay::IsCarouselFitted() const {
    // Both values are compared with those of the last fit. A change of camera size that leaves
    // them as they were needs no new layout.
    return m_ScrollItemController->FixedPadding() == CarouselPadding() &&
           m_ScrollItemController->GetTransform()->WorldScale() == m_FittedCarouselScale;
}

void StatDisplay::FitCarousel() {
    const float padding = CarouselPadding();
    m_FittedCarouselScale = m_ScrollItemController->GetTransform()->WorldScale();
    m_ScrollItemController->SetFixedPadding(padding);
    // The stats leave a card once it is half the way to its neighbour's place.
    m_ScrollDistanceToHide = padding / 2;
    // The list stops its end cards one padding inside these points, which lets them just pass the centre.
    const Vector3 centre = m_ScrollItemController->CenterPoint()->Position();
    // With a padding of 300 the points lie at x -240 and 240, so the end cards stop at 60 and -60.
    // These are world positions: the centre of the carousel has to be at x 0, as the drag
    // distances below also take for granted.
    m_ScrollItemController->BeginClippingPoint()->SetPosition(Vectors::WithX(centre, kOverscroll - padding));
    m_ScrollItemController->EndClippingPoint()->SetPosition(Vectors::WithX(centre, padding - kOverscroll));
}

void StatDisplay::SetUpCarousel() {
    FitCarousel();
    // A resized window scales the carousel with the rest of the screen, which would bring the cards closer or push
    // them apart: it is laid out again on the card in focus, as it would have been in a view of that size. On the
    // next frame, once the screen has taken its new scale.
    CameraManager::OnOrthograpicCameraSizeChanged().Add(this, [this] { m_IsCarouselFitDue = true; });

    const Ref<PlayerCarsDataManager> heroes = Heroes();
    // The hero in focus changes only on a snap, the first one below included.
    eCars start = heroes->PreviouslySelectedCharacter();
    // The hero remembered from before may be locked, and then the tutorial's starting hero takes
    // its place.
    if (!heroes->HasUnlockedCharacter(start)) start = FTUXManager::Instance()->StartingCharacter();

    const Ref<HintGuide> hints = m_HintGuide ? m_HintGuide : GetComponentInParent<HintGuide>();
    // A hero that is not in the list gives a negative index, which the maximum turns into the
    // first card.
    const int index =
        hints ? hints->GetCharacterScrollerIndex(start, 0)
              : std::max(m_ScrollItemController->GetScrollData().As<CharacterSelectScroller>()->IndexOf(start), 0);
    m_ScrollItemController->RegisterObserver(this);
    // Gathered before the first snap, because OnSnapped looks for the hero's panel in this list.
    // Inactive panels are included, so a card that is switched off can still be found.
    m_CharacterPanels.clear();
    for (const Ref<ItemContainer>& container : m_ScrollItemController->ItemContainers()) {
        if (const auto panel = container->GetComponentInChildren<CharacterPanel>(Search::IncludeInactive))
            m_CharacterPanels.push_back(panel);
    }
    m_ScrollItemController->SnapToItem(index);
    // Called directly, so the display is filled even if the snap sends no notice. If it did send
    // one, this second run finds the same hero and panel and skips the refresh.
    OnSnapped();
}

void StatDisplay::OnNotify(Ref<ISubject> subject, const Value& args) {
    using eNotifyState = BaseItemController::eNotifyState;
    // The carousel sends two kinds of argument, its touch controller for a finger and a state for
    // its own movement.
    if (const auto* touch = args.TryAs<Ref<ScrollTouchController>>()) {
        OnCarouselTouched(**touch);
    } else if (args == Value(eNotifyState::ITEM_SNAPPED)) {
        OnSnapped();
    } else if (args == Value(eNotifyState::SCROLL_STARTED)) {
        SetControlsActive(false);
    }
}

void StatDisplay::OnSnapped() {
    const eCars character =
        CharacterSelectScroller::PanelOf(m_ScrollItemController->GetSelectedComponent())->Character();
    // Only a change of hero makes a sound; springing back to the same card is silent.
    if (std::exchange(m_CurrentCharacter, character) != character) PlayMenuSound(eMenuSound::CARROUSEL_SNAP);
    // A screen change that is under way keeps its hold on touches.
    if (!FlowManager::IsInstanceNull() && !FlowManager::Instance()->IsBusy()) {
        TouchManager::Instance()->SetIsHandlingTouches(true);
    }

    const auto found = std::ranges::find(m_CharacterPanels, character, &CharacterPanel::Character);
    const Ref<CharacterPanel> panel = found != m_CharacterPanels.end() ? *found : nullptr;
    // The same card needs a refresh too if it was dragged out of focus and came back, because
    // Update has hidden its stats. The flag is cleared before AnchorToPanel, whose delayed step
    // gives up while it is set.
    if (std::exchange(m_IsPanelHidden, false) || panel != m_CharacterPanelInFocus) {
        m_CharacterPanelInFocus = panel;
        // Takes the stats off the previous card now, as they join the new one only a frame later.
        DetachFromPanel();
        AnchorToPanel(true);
        UpdateStatsVisual();
        UpdateVisuals(false);
        if (const Ref<HintGuide> hints = m_HintGuide ? m_HintGuide : GetComponentInParent<HintGuide>())
            hints->SetHint(m_CurrentCharacter);
        // SetUpCarousel begins with this hero the next time.
        Heroes()->SetPreviouslySelectedCharacter(m_CurrentCharacter);
    }
    SetControlsActive(true);
}

void StatDisplay::OnCarouselTouched(const ScrollTouchController& touch) {
    using enum ScrollTouchController::TouchStates;
    if (touch.TouchState() == TouchStart) {
        // The card in focus when the finger came down. OnTouchEnded measures how far this one has
        // moved, whichever card is nearest by then.
        m_StartScrollingItemDataItem = m_ScrollItemController->GetSelectedComponent();
    } else if (touch.TouchState() == TouchMove) {
        SetControlsActive(false);
    } else {
        // Every state other than start and move counts as the end of the touch.
        OnTouchEnded();
    }
}

/// A flick is left to run its course; a slow drag turns one card, or springs back.
void StatDisplay::OnTouchEnded() {
    ScrollItemController& carousel = *m_ScrollItemController;
    // Both are needed: a carousel at rest is no flick, whatever velocity it still reports.
    const bool isFlick = carousel.IsScrolling() &&
                         std::abs(carousel.GetScrollBehaviour()->CurrentVelocity()) >= SCROLL_MOMMENTUM_THRESHOLD;
    if (isFlick || !m_StartScrollingItemDataItem) return;

    // Where the entry's collider is, else its card.
    const Ref<Collider> collider = m_StartScrollingItemDataItem->m_ItemCollider;
    const float x = collider
                        ? collider->GetTransform()->Position().x
                        : CharacterSelectScroller::PanelOf(m_StartScrollingItemDataItem)->GetTransform()->Position().x;
    // Past an end the carousel refuses the card that is not there, and springs back by itself.
    const int neighbour = carousel.GetItemIndexByScrollDataItem(m_StartScrollingItemDataItem) + (x < 0 ? 1 : -1);
    // A card dragged to the left has a negative x and makes way for the next index. If card 2 ends
    // beyond the threshold on the left, the carousel goes to card 3; on the right, to card 1.
    if (std::abs(x) > SCROLL_NEXT_DELTA_THRESHOLD) {
        carousel.ScrollTo(SCROLL_SPEED, neighbour, true, false);
    } else if (carousel.IsScrolling() || m_IsPanelHidden || std::abs(x) > DELTA_THRESHOLD_SCROLLER_OUTOF_FOCUS) {
        // A hidden panel counts as well, even with the card back near the centre: its stats return
        // only through OnSnapped.
        carousel.ScrollToNearest();
    }
}

void StatDisplay::SetControlsActive(bool isActive) {
    if (!isActive) {
        // A touch that began on a button and turned into a drag must not fire that button when it
        // ends.
        for (const Ref<UIButton>& button : {m_ActionButton, m_EvolveButton, m_OpenEvolveButton}) button->CancelButton();
        for (const Ref<StatBarHandler>& bar : StatBars()) bar->CancelTouches();
    }
    for (const Ref<StatBarHandler>& bar : StatBars()) bar->SetIsUpgradeEnabled(isActive);
    m_ActionButton->SetActive(isActive);
    m_BuyButton->SetActive(isActive);
}

void StatDisplay::Update() {
    if (std::exchange(m_IsCarouselFitDue, false) && !IsCarouselFitted()) {
        // Read before the new fit, which changes the layout that the selection comes from.
        const int index = m_ScrollItemController->GetSelectedComponentIndex();
        FitCarousel();
        // With no card selected the index is negative, and the first card is used.
        m_ScrollItemController->SnapToItem(std::max(index, 0));
    }
    if (!m_CharacterPanelInFocus || m_IsPanelHidden) return;
    if (std::abs(m_CharacterPanelInFocus->GetTransform()->Position().x) <= m_ScrollDistanceToHide) return;

    // Set first, so that an attachment still waiting for its frame in AnchorToPanel does not bring
    // the stats back. It also keeps this block from running again until a snap clears it.
    m_IsPanelHidden = true;
    UpdateVisuals(false);
    m_StatDisplayRenderAnchor->GetGameObject()->SetActive(false);
    // Otherwise the stats would stay a child of a card that is scrolling away.
    DetachFromPanel();
    m_CharacterPanelInFocus->EnabledChargedEffect(false);
}

void StatDisplay::DetachFromPanel() {
    m_StatDisplayRenderAnchor->SetParent(m_RenderTextureInitialParent, Keep::Local);
    // The parent alone is not enough: following a card may have changed the anchor's position and
    // scale.
    m_StatDisplayRenderAnchor->SetLocalPosition(m_InitialLocalPosition);
    m_StatDisplayRenderAnchor->SetLocalScale(Vectors::One);
}

void StatDisplay::AnchorToPanel(bool reveal) {
    // Stats that are already on this card are left alone, and the reveal is not played again.
    if (!m_CharacterPanelInFocus || m_StatDisplayRenderAnchor->Parent() == m_CharacterPanelInFocus->GetTransform())
        return;
    // By then the carousel has put the card in its final place.
    DelayCall::ByOneFrame({this, [this] {
                               // The card may have been dragged out of focus during the one frame
                               // of waiting. The panel is also read only now, so the stats join
                               // the one in focus at this moment.
                               if (m_IsPanelHidden) return;
                               m_StatDisplayRenderAnchor->GetGameObject()->SetActive(true);
                               m_StatDisplayRenderAnchor->SetParent(m_CharacterPanelInFocus->GetTransform());
                               m_StatDisplayRenderAnchor->SetLocalScale(Vectors::One);
                           }});
    const bool isUnlocked = Heroes()->HasUnlockedCharacter(m_CurrentCharacter);
    // A locked hero has no upgrades to sell, so its bars stay hidden.
    m_StatBarsAnchor->SetActive(isUnlocked);
    if (reveal && isUnlocked) {
        // Quick snaps can arrive while the last reveal is still playing; it is stopped so that the
        // new one starts over.
        m_TimelineDirector->Stop();
        m_TimelineDirector->Play(m_StatRevealSequence);
    }
}

// ---- What is shown ----

void StatDisplay::UpdateStatsVisual() {
    for (const Ref<StatBarHandler>& bar : StatBars()) bar->SetCharacter(m_CurrentCharacter);
}

void StatDisplay::UpdateVisuals(bool animateVisual) {
    if (!m_CharacterPanelInFocus) return;
    m_StatCarSelector->UpdateVisual(m_CurrentCharacter);
    m_CharacterPanelInFocus->UpdateLevelVisual(animateVisual);

    const Ref<PlayerCarsDataManager> heroes = Heroes();
    if (m_EvolveButtonText) {
        // The popup is turned off and on again to take the new values. Remembering its state lets
        // a refresh, such as one from a change of fuel, keep an open popup open.
        const bool wasOn = m_EvolvePopup->IsOn();
        m_EvolvePopup->TurnOff();
        if (heroes->HasUnlockedCharacter(m_CurrentCharacter) && heroes->CanEvolve(m_CurrentCharacter)) {
            m_EvolvePopup->TurnOn(heroes->CurrentEvolutionLevel(m_CurrentCharacter) + 2,
                                  m_CharacterPanelInFocus->EvolveLevelAnchorPosition());
            if (wasOn) m_EvolvePopup->ManuallyEnable();
            UpdateVisualGlow();
            m_EvolveButtonText->SetText(CurrencyFormatter::FormatAmount(heroes->NextEvolvePrice(m_CurrentCharacter)));
            m_CharacterPanelInFocus->EnabledReadyToEvolveEffect(true);
        }
    }

    // The card, the level information and the popup share one colour ramp, named by the panel in
    // focus.
    const std::string_view rampName = m_CharacterPanelInFocus->RampName();
    for (const Ref<MultiColorRampInitilizer>& ramp : m_LevelInfoColorRamps) ramp->SetProfile(rampName);
    m_EvolvePopup->SetColorRampProfile(rampName);
}

/// The first evolution has the tutorial's highlight instead.
void StatDisplay::UpdateVisualGlow(TavixStudios::VirtualCurrencies::IFunds* changed) {
    const Ref<PlayerCarsDataManager> heroes = Heroes();
    if (!m_EvolveButtonGlowLayer || !FTUXManager::Instance()->HasEvolvedCharacter() ||
        !heroes->CanEvolve(m_CurrentCharacter) ||
        !heroes->HasRequiredHardCurrency(m_CurrentCharacter, eHardCurrencyPurchaseType::EVOLVE)) {
        return;
    }
    // This method only lights the glow; Start and OnEvolveButtonFired put it out.
    m_EvolveButtonGlowLayer->GetGameObject()->SetActive(true);
    m_EvolveButtonGlowLayer->SetIsEnabled(true);
}

void StatDisplay::ReturnCharacterPreview() {
    m_LockedPopup->ReturnCharacterPreview();
}

// ---- Purchases ----

void StatDisplay::OnActionButtonPressed() {
    // A locked hero cannot be played; buying goes through m_BuyButton.
    if (Heroes()->HasUnlockedCharacter(m_CurrentCharacter)) m_CharacterSelectView->OnPlayButtonClicked();
}

void StatDisplay::OnUpgradePurchased() {
    m_OnUpgradePurchased();
    // The bar has already redrawn itself. The rest follows because an upgrade can make the hero
    // ready to evolve.
    UpdateVisuals(false);
}

void StatDisplay::OnBuyButtonFired() {
    const Ref<PlayerCarsDataManager> heroes = Heroes();
    if (heroes->HasUnlockedCharacter(m_CurrentCharacter)) return;
    if (!heroes->CanUnlock(m_CurrentCharacter)) {
        PlayMenuSound(eMenuSound::STORE_NOT_ENOUGH);
        const CharacterPrice price =
            CharacterPurchasingDataManager::Instance()->GetPurchasingPriceForCharacter(m_CurrentCharacter);
        // Only a price in gems leads to an offer. With any other currency the sound is the whole
        // answer.
        if (price.Currency == HardCurrency::Id) UpsellController::Instance()->ShowGemPacksUpsell(price.Amount);
        return;
    }

    // OnSequenceEnd does its work only while this is set, so it has to be set before the animation
    // can start.
    m_IsPurchasing = true;
    TouchManager::Instance()->SetIsHandlingTouches(false);
    heroes->UnlockCar(m_CurrentCharacter, true);
    const Action<> celebrate(this, [this] {
        PlayMenuSound(eMenuSound::CHARACTER_UNLOCK);
        StartEvolveAnimation(false);
    });
    // A refresh during the unlock, for example from a change of funds, may have hidden the popup
    // already. StartPurchaseAnimation would then return without calling back, so the celebration
    // is started directly.
    m_LockedPopup->IsShowing() ? m_LockedPopup->StartPurchaseAnimation(celebrate) : celebrate();
}

void StatDisplay::OnEvolveButtonFired() {
    const Ref<PlayerCarsDataManager> heroes = Heroes();
    if (!heroes->CanEvolve(m_CurrentCharacter)) return;
    if (!heroes->HasRequiredHardCurrency(m_CurrentCharacter, eHardCurrencyPurchaseType::EVOLVE)) {
        m_EvolvePopup->ShowUI(true);
        UpsellController::Instance()->ShowGemPacksUpsell(heroes->NextEvolvePrice(m_CurrentCharacter));
        return;
    }

    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    // Asked before Evolve is called below, so that this evolution does not count yet and the first
    // one can be reported.
    if (!tutorial->HasEvolvedCharacter() && tutorial->UpgradeMissionsCompleted()) Telemetry::FTUX_Completed();
    m_IsPurchasing = true;
    TouchManager::Instance()->SetIsHandlingTouches(false);
    // The popup's close leads on to the unlock timeline. The hero's level is raised below without
    // waiting for it, so it is in place when the timeline's OnUpdateLevel has the display read it.
    m_EvolvePopup->PopupAnimator()->ClosePopupForEvolve({this, [this] { StartEvolveAnimation(true); }});
    heroes->Evolve(m_CurrentCharacter);
    // Put out after Evolve, because a change of gems calls UpdateVisualGlow, which could light it
    // again.
    if (m_EvolveButtonGlowLayer) m_EvolveButtonGlowLayer->GetGameObject()->SetActive(false);
}

void StatDisplay::StartEvolveAnimation(bool playLevelUpSound) {
    if (!m_CharacterPanelInFocus) return;
    // A hero bought just now still has its bars hidden from when it was locked.
    m_StatBarsAnchor->SetActive(true);
    m_UpgradeTimelineEvents->ResetSequence();
    // The listeners must be in place before the panel is given the timeline, or its first events
    // could be missed.
    ListenToTimeline(true);
    if (m_LevelUpSound) m_LevelUpSound->SetEnabled(playLevelUpSound);
    PlayMenuSound(eMenuSound::EVOLVE);
    m_CharacterPanelInFocus->Evolve(m_TimelineDirector, m_UnlockSequence);

    // Touches must come back even if the timeline never reports its end.
    m_DelayCallID =
        DelayCall::BySeconds(m_TimelineDirector->Duration() + kSequenceGrace, {this, &StatDisplay::OnSequenceEnd});
}

void StatDisplay::OnSequenceBegin() {
    // The stats stay off the card for the length of the sequence. Being detached also matters at
    // the end, since AnchorToPanel does nothing for an anchor that is still on its card.
    DetachFromPanel();
    m_CharacterPanelInFocus->EnabledChargedEffect(false);
    // Switched off once more, as a snap since the purchase may have switched touches on.
    TouchManager::Instance()->SetIsHandlingTouches(false);
}

void StatDisplay::OnSequenceEnd() {
    // Both the timeline's event and the delayed fallback lead here. The first to arrive clears the
    // flag and the other one returns.
    if (!std::exchange(m_IsPurchasing, false)) return;
    DelayCallUtilities::SafeCancel(m_DelayCallID);
    ListenToTimeline(false);
    // No reveal this time, as the unlock timeline has just shown the bars.
    AnchorToPanel(false);
    m_CharacterPanelInFocus->EnabledChargedEffect(true);
    TouchManager::Instance()->SetIsHandlingTouches(true);
    m_EvolvePopup->ShowUI(true);
    // Fills the bars that the timeline emptied, now with the levels after the purchase.
    UpdateStatsVisual();
    UpdateVisuals(false);
    // The list is emptied before it is raised, so each listener hears of one unlock only, and one
    // added during the call waits for the next.
    std::exchange(m_OnUnlockSequenceDone, {}).Raise();
}
