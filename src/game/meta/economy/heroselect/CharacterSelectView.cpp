/*
 * Runs the hero selection screen from loading to the start of a run. OnViewLoaded connects the
 * buttons, the advertisement callbacks and the carousel; OnViewOpened then prepares the tutorial
 * handler and chooses what greets the player, and OnViewClosed undoes the connections. Answers to
 * popups are handled in OnFocusGain, which learns from FlowManager which view was last active and
 * which action was used. The completed-loop flag in GameStatistics is used up by the greeting, and
 * the list of dimmed materials lasts from opening until an unlocked hero comes to rest in the
 * carousel.
 */
#include "game/meta/economy/heroselect/CharacterSelectView.h"

#include "services/network/button/TavixNetworkHubButton.h"

#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "services/settings/rating/RateThisAppManager.h"

#include "core/logging/Detavix.h"
#include "core/touch/TouchManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterPanel.h"
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"
#include "game/meta/economy/heroselect/EvolvePopup.h"
#include "game/meta/economy/heroselect/MenuSounds.h"
#include "game/meta/economy/heroselect/StatDisplay.h"
#include "game/meta/economy/previews/CharacterContextLoader.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/fuel/FuelDataManager.h"
#include "game/meta/progression/fuel/FuelTimerUI.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/CharacterSelectFTUXHandler.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/meta/telemetry/UserPropertyTracking.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementUtilities.h"
#include "services/settings/agegate/AgeGateBuilder.h"
#include "services/settings/configurations/SettingsConfiguration.h"
#include "services/settings/configurations/SettingsInitializer.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using FTUX::FTUXManager;
using Tavix::Advertisements::AdvertisementHelper;

ENGINE_CLASS(CharacterSelectView, View);

namespace {

constexpr float kOfferScrollSpeed = 3500;
constexpr float kLockedPlayButtonAlpha = 0.5f;

// Phases are compared by their order in the enum, so this holds for the fourth loop and every
// phase placed after it.
bool IsPastFirstLessons() {
    return FTUXManager::Instance()->CurrentPhase() >= FTUX::eFTUXStateId::FOURTH_LOOP_STATE;
}

}  // namespace

void CharacterSelectView::Describe(Fields<CharacterSelectView>& fields) {
    fields.Required("m_PlayButton", &CharacterSelectView::m_PlayButton);
    fields.Required("m_SettingsButton", &CharacterSelectView::m_SettingsButton);
    // The one optional field here, which is why each use of it is guarded.
    fields.Optional("m_CharacterPlayButton", &CharacterSelectView::m_CharacterPlayButton);
    fields.Required("m_NavigateRight", &CharacterSelectView::m_NavigateRight);
    fields.Required("m_NavigateLeft", &CharacterSelectView::m_NavigateLeft);
    fields.Required("m_ScrollItemController", &CharacterSelectView::m_ScrollItemController);
    fields.Required("m_StatDisplay", &CharacterSelectView::m_StatDisplay);
    fields.Required("m_FTUXHandler", &CharacterSelectView::m_FTUXHandler);
}

// Looks the bar up on first need and keeps it. The result can still be null after the logged
// error, so a caller that may run without a bar has to test it.
Ref<NavBarUI> CharacterSelectView::NavBar() {
    if (!m_NavBar) m_NavBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    if (!m_NavBar) Detavix::LogError("Nav Bar is still null after attempted re-assign.");
    return m_NavBar;
}

void CharacterSelectView::SetMenusActive(bool isActive) {
    m_SettingsButton->SetActive(isActive);
    if (m_NavBar) m_NavBar->SetButtonsActive(isActive);  // a run unloads the bar, which must not be made again
}

// Everything connected here is disconnected in OnViewClosed. A new listener needs its counterpart
// there, or it would outlive the screen's use.
void CharacterSelectView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    CharacterContextLoader::Instance()->SetAnchorsEnable(true);
    m_AdvertisementCallbacks = std::make_unique<Common::AdvertisementCallbacks>();
    m_AdvertisementCallbacks->AddOnAdSuccess({this, &CharacterSelectView::WatchedAdSuccess});
    m_AdvertisementCallbacks->AddOnAdFailure({this, &CharacterSelectView::WatchedAdFailure});

    if (m_CharacterPlayButton)
        m_CharacterPlayButton->ButtonFiredResponse.Add(this, &CharacterSelectView::OnCharacterClicked);
    m_NavigateRight->ButtonFiredResponse.Add(this, &CharacterSelectView::OnNavigateRightPressed);
    m_NavigateLeft->ButtonFiredResponse.Add(this, &CharacterSelectView::OnNavigateLeftPressed);
    m_SettingsButton->ButtonFiredResponse.Add(this, &CharacterSelectView::OnSettingsButtonFired);
    m_StatDisplay->m_OnUpgradePurchased.Add(m_FTUXHandler, &CharacterSelectFTUXHandler::OnUpgradePurchased);
    m_ScrollItemController->RegisterObserver(this);
    WorldWideEvents::EventManager::Instance()->CheckForTimeCheat();
}

void CharacterSelectView::OnViewOpened() {
    View::OnViewOpened();
    SetMenusActive(true);
    // The handler must be initialised before the greeting is chosen, since its answer about
    // narrative panels decides the branch further down.
    m_FTUXHandler->Init(NavBar(), m_StatDisplay);
    for (const eMenuSound sound : AUDIO_RESOURCES_REQUIRED) NavBar()->UIAudioController()->LoadClip(sound);

    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    // The remembered hero can be one the player does not own. The play control is then disabled
    // and faded until OnNotify sees an unlocked hero.
    if (!heroes->HasUnlockedCharacter(heroes->PreviouslySelectedCharacter())) {
        if (m_CharacterPlayButton) m_CharacterPlayButton->m_IsEnabled = false;
        // Taken before the loop, because the loop fills the list itself: testing the list inside
        // would stop after the first renderer. If the screen opens again while still dimmed,
        // nothing is recorded, otherwise 0.5 would be stored as the original alpha and the button
        // would stay faint.
        const bool isDimmed = !m_DimmedPlayButton.empty();
        for (const Ref<Renderer>& renderer : m_PlayButton->GetGameObject()->GetComponentsInChildren<Renderer>()) {
            if (!renderer->IsEnabled() || isDimmed) continue;
            const Ref<Material> material = renderer->GetMaterial();
            m_DimmedPlayButton.emplace_back(material, material->GetColor().a);
            material->SetColor(material->GetColor().WithAlpha(kLockedPlayButtonAlpha));
        }
    }

    // The launch branch runs once, as OnLaunch raises the flag. Narrative panels postpone it to a
    // later opening instead of using it up.
    if (!m_HasShownLaunchAd && !m_FTUXHandler->HasShownNarrativePanelsThisLoop()) {
        OnLaunch();
    } else {
        RunOpeningSequence();
    }
    // After the greeting: the button's preload holds the advertisement queue, and the front refuses to offer
    // anything while a request is being worked.
    ShowHubButton();
}

/// The maker network's floating button, once the manager has started.
void CharacterSelectView::ShowHubButton() {
    using TavixStudios::TavixNetwork::TavixNetworkHubButtonManager;
    if (!TavixNetworkHubButtonManager::IsInstanceNull())
        TavixNetworkHubButtonManager::Instance()->ShowHubButton("MainMenu");
}

void CharacterSelectView::OnLaunch() {
    // Set before the early returns, so a popup that takes the advertisement's place also uses up
    // the launch turn.
    m_HasShownLaunchAd = true;
    const auto offers = UpsellController::Instance();
    if (IsPastFirstLessons() && offers->ShowEventEnd()) return;
    if (offers->ShouldShowTimeBasedReward()) return;

    // With the flag down, ReportAdFailure stays silent if the launch advertisement fails to show.
    ShouldShowErrorOnAdFail = false;
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement("Launch", false);
    AdvertisementHelper::ShowAdvertisement("Launch", 0.0f, "", false);
}

/// At most one popup greets the player.
void CharacterSelectView::RunOpeningSequence() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    // Read once at the top, because the flag is cleared on both ways out and the choices below
    // still need its old value.
    const bool hasCompletedLoop = GameStatistics::Instance()->HasCompletedLoop();
    if (m_FTUXHandler->HasShownNarrativePanelsThisLoop()) {
        GameStatistics::Instance()->SetHasCompletedLoop(false);  // the story took the place of the greeting
        return;
    }
    // The greetings are tried in order of priority: rating request, event end or timed reward,
    // offer, and last an interstitial. Each step is skipped once an earlier one has shown
    // something.
    if (hasCompletedLoop) m_ShowedRateThisApp = RateThisAppManager::Instance()->TriggerPopup();

    // True only when the loop was finished and the player came straight from the run by the usual
    // action. Leaving a run early gives no offer, but may give the interstitial for the home
    // button.
    const bool isBackFromRun = hasCompletedLoop && flow->LastActiveViewKey() == "GAME_SCENE" &&
                               flow->LastUsedActionKey() == "GO_TO_CHARACTER_SELECT";
    const auto offers = UpsellController::Instance();
    // The second call is made only when the first shows nothing, and a true answer from either
    // counts as an opened popup.
    const bool hasOpenedPopup = !m_ShowedRateThisApp && (offers->ShowEventEnd() || offers->ShouldShowTimeBasedReward());
    const bool hasShownOffer = isBackFromRun && !m_ShowedRateThisApp && !hasOpenedPopup && ShowOpeningOffer();
    if (!m_ShowedRateThisApp && !hasOpenedPopup && !hasShownOffer) ShowInterstitial(hasCompletedLoop);
    // Cleared last, so that the same run is not greeted again at the next opening.
    GameStatistics::Instance()->SetHasCompletedLoop(false);
}

void CharacterSelectView::ShowInterstitial(bool hasCompletedLoop) const {
    // The screen's own interstitials fail quietly.
    ShouldShowErrorOnAdFail = false;
    const Ref<FlowManager> flow = FlowManager::Instance();
    if (flow->LastUsedActionKey() != "GO_TO_CHARACTER_SELECT") return;

    // The first match wins. An unfinished run gives HomeButton; a return from the missions gives
    // Missions, even with a finished loop; a finished loop with at least one counted defeat gives
    // RoundLoss. A finished loop with a defeat count of 0, coming from the game scene, matches
    // nothing and shows no advertisement.
    std::string location;
    if (!hasCompletedLoop && flow->LastActiveViewKey() == "GAME_SCENE") {
        location = "HomeButton";
    } else if (flow->LastActiveViewKey() == KEY_MISSIONS) {
        location = "Missions";
    } else if (hasCompletedLoop &&
               PlayerInsights::PlayerProfile::Instance()->CurrentPlayerProfile.PlayerDefeatCount != 0) {
        location = "RoundLoss";
    }
    if (location.empty()) return;
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement(location, false);
    AdvertisementHelper::ShowAdvertisement(location, 0.0f, "", false);
}

void CharacterSelectView::WatchedAdFailure() {
    ReportAdFailure();
}

void CharacterSelectView::ReportAdFailure() {
    // Reads and lowers the flag in one step, so one request yields at most one message. The flag
    // has to be raised again before another failure is reported.
    if (!ShouldShowErrorOnAdFail.Exchange(false)) return;
    const auto localization = Tavix::Localization::Services::ILocalizationService::Find();
    if (localization) FlowManagerUtility::ShowMessageBox(localization->GetText("AD_FAIL_MSG", "AD_FAIL_MSG"));
}

bool CharacterSelectView::ShowOpeningOffer() const {
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    if (!IsPastFirstLessons()) return false;
    // While the tutorial's second hero is waiting and can be unlocked, offers stay away so they do
    // not compete with that purchase.
    if (tutorial->HasSecondCharacterToUnlock() &&
        PlayerCarsDataManager::Instance()->CanUnlock(tutorial->ForcedPurchaseCharacter())) {
        return false;
    }

    const auto offers = UpsellController::Instance();
    const bool canOfferRefuel = Tavix::Advertisements::AdvertisementUtilities::CanShowAd("FASTER_REFUEL");
    // Both forms of the refuel offer depend on an available advertisement, and the second is tried
    // only if the first does not show.
    if (canOfferRefuel && (offers->ShowFasterFuelAd(true) || offers->ShowFasterFuelAd(false))) return true;
    // The chain stops at the first offer that shows. The hero offer is open only after a failed
    // loop, while the crate and backup offers do not look at the result.
    return (GameStatistics::Instance()->FailedLastLoop() && offers->ShowCharacterUpsell(false)) ||
           offers->ShowFreeCrateUpsell() || offers->ShowBackupUpsell(false);
}

void CharacterSelectView::OnNotify(Ref<ISubject> subject, const Value& args) {
    // The carousel also sends other states; only a card that has come to rest counts, so heroes
    // passing by during a scroll do not light the play control.
    if (args != Value(BaseItemController::eNotifyState::ITEM_SNAPPED)) return;
    m_FTUXHandler->OnScrollerSnap();
    const Ref<CharacterPanel> panel = CharacterSelectScroller::PanelOf(m_ScrollItemController->GetSelectedComponent());
    if (panel && PlayerCarsDataManager::Instance()->HasUnlockedCharacter(panel->Character())) UndimPlayControl();
}

void CharacterSelectView::UndimPlayControl() {
    // An empty list means nothing is dimmed, so this can be called on every snap at no cost.
    if (m_DimmedPlayButton.empty()) return;
    if (m_CharacterPlayButton) m_CharacterPlayButton->m_IsEnabled = true;
    for (const auto& [material, alpha] : m_DimmedPlayButton) {
        // Only the alpha goes back to its recorded value; the rest of the colour stays as it is
        // now. A material that no longer exists is skipped.
        if (material) material->SetColor(material->GetColor().WithAlpha(alpha));
    }
    m_DimmedPlayButton.clear();
}

void CharacterSelectView::OnFocusGain() {
    const Ref<FlowManager> flow = FlowManager::Instance();
    // Both keys are copied before the base call and before any action is triggered below, so the
    // later tests still speak of the popup that has just closed.
    const std::string popup = flow->LastActiveViewKey();
    const std::string answer = flow->LastUsedActionKey();
    View::OnFocusGain();
    NavBar()->Show();
    SetMenusActive(true);

    const auto highlighter = TavixStudios::Velkar::Common::ServiceLocator::Highlighter();
    if (popup == "AGE_GATE" && highlighter)
        highlighter->SetState(TavixStudios::Velkar::Highlighter::HighlighterState::READY);
    const Value& reward = GetParameter("RewardStatus");
    // The parameter need not hold a reward result, so the pointer is tested before its value is
    // compared. Only a successful reward updates the timer's speed.
    const auto* rewardResult = reward.TryAs<Tavix::Advertisements::AdRewardInfo::eRewardResult>();
    if (rewardResult && *rewardResult == Tavix::Advertisements::AdRewardInfo::eRewardResult::REWARD_SUCCESS) {
        if (const Ref<FuelTimerUI> timer = NavBar()->FuelTimerUI()) timer->SetTimerSpeed();
    }
    const bool isToEvents = popup == "EVENT_END_POPUP" && answer == "OK";
    if (isToEvents) flow->TriggerAction("GO_TO_EVENTS");
    if (popup == "OUT_OF_FUEL_UPSELL_POPUP" && answer != "CANCEL") m_PlayButton->EnableFtuxAsset(true);  // refuelled
    if (popup == "UPSELL_CHARACTER_POPUP" && answer == "YES") OnCharacterOfferAccepted();
    // Left out on the way to the events, since this screen is already being left.
    if (!isToEvents) ShowHubButton();
}

void CharacterSelectView::StartFocusGainingSequence() {
    View::StartFocusGainingSequence();
    const std::string popup = FlowManager::Instance()->LastActiveViewKey();
    // These popups can close in the middle of a lesson, so the tutorial is set up again as focus
    // returns.
    if (popup == "NARRATIVE_POPUP" || popup == "FREE_HARD_CURRENCY_POPUP") m_FTUXHandler->RefreshFTUX();
}

// A popup over the screen ends the darkening of a wrong tap, and allows no more until the lesson is set again.
void CharacterSelectView::OnFocusLost() {
    View::OnFocusLost();
    if (const auto highlighter = TavixStudios::Velkar::Common::ServiceLocator::Highlighter()) {
        highlighter->HideHighlightImmediate();
    }
}

void CharacterSelectView::OnCharacterOfferAccepted() {
    if (GetParameter("FORCED_PURCHASE_UPSELL").AsOr(false)) {
        // The handler is registered before the forced unlock begins, so it is already listening
        // when the unlock sequence ends. This is the only place that adds it, and OnViewClosed
        // removes it whether or not it was added.
        m_StatDisplay->m_OnUnlockSequenceDone.Add(m_FTUXHandler, &CharacterSelectFTUXHandler::OnUnlockSequenceDone);
        return m_FTUXHandler->ForceUnlockSecondCharacter();
    }

    const auto profile = PlayerInsights::PlayerProfile::Instance();
    // A count of 0 also stops ShowInterstitial from choosing RoundLoss until a new defeat is
    // counted. It is saved at once so that a restart does not bring the old count back.
    profile->CurrentPlayerProfile.PlayerDefeatCount = 0;
    profile->SaveProfile();

    // While the tutorial still leads, it says what comes next; later the carousel turns to the hero just bought.
    const Ref<FTUXManager> tutorial = FTUXManager::Instance();
    const std::string offer = SaveManager::Instance()->LastCharacterSelectUpSellCharacter();
    if (offer.empty() || !tutorial->AreEventsUnlocked() || tutorial->HasSecondCharacterToUnlock()) {
        m_FTUXHandler->CheckForEvolveFTUX();
        return;
    }
    if (offer == EnumName(UpsellController::eCharacterUpsells::UPGRADE)) return;  // no hero to turn to
    const std::optional<eCars> offered = TryParseEnum<eCars>(offer);
    const int index =
        offered ? m_ScrollItemController->GetScrollData().As<CharacterSelectScroller>()->IndexOf(*offered) : -1;
    m_ScrollItemController->ScrollTo(kOfferScrollSpeed, index, false, true);  // a carousel refuses -1
}

void CharacterSelectView::StartFocusLosingSequence() {
    // The menus go dead before the base sequence starts, so no tap can reach them while focus is
    // moving away. OnViewOpened and OnFocusGain switch them on again.
    SetMenusActive(false);
    View::StartFocusLosingSequence();
}

void CharacterSelectView::StartClosingSequence() {
    SetMenusActive(false);
    View::StartClosingSequence();
}

void CharacterSelectView::OnViewClosed() {
    View::OnViewClosed();
    m_AdvertisementCallbacks.reset();
    if (m_CharacterPlayButton)
        m_CharacterPlayButton->ButtonFiredResponse.Remove(this, &CharacterSelectView::OnCharacterClicked);
    m_NavigateRight->ButtonFiredResponse.Remove(this, &CharacterSelectView::OnNavigateRightPressed);
    m_NavigateLeft->ButtonFiredResponse.Remove(this, &CharacterSelectView::OnNavigateLeftPressed);
    m_SettingsButton->ButtonFiredResponse.Remove(this, &CharacterSelectView::OnSettingsButtonFired);
    m_StatDisplay->m_OnUpgradePurchased.Remove(m_FTUXHandler, &CharacterSelectFTUXHandler::OnUpgradePurchased);
    m_StatDisplay->m_OnUnlockSequenceDone.Remove(m_FTUXHandler, &CharacterSelectFTUXHandler::OnUnlockSequenceDone);
    m_ScrollItemController->UnregisterObserver(this);
    if (const auto highlighter = TavixStudios::Velkar::Common::ServiceLocator::Highlighter())
        highlighter->ClearHighlights();
    m_StatDisplay->ReturnCharacterPreview();
    CharacterContextLoader::Instance()->SetAnchorsEnable(false);
}

void CharacterSelectView::OnDestroy() {
    View::OnDestroy();
    // Covers a view destroyed without having been closed. After a normal close the pointer is
    // already empty and the reset does nothing.
    m_AdvertisementCallbacks.reset();
}

void CharacterSelectView::OnCharacterClicked() {
    FlowManager::Instance()->TriggerAction("GO_TO_CHARACTER_SELECT");
}

/// A grown-up answers first, when the settings ask for it.
void CharacterSelectView::OnSettingsButtonFired() {
    const Ref<TavixStudios::Settings::Configurations::SettingsConfiguration> settings =
        TavixStudios::Settings::Initialization::SettingsInitializer::Configuration();
    // Missing settings are treated like settings that ask for no gate: the player goes straight
    // through.
    if (!settings || !settings->ShouldUseAgeGate()) {
        FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_SETTINGS);
        return;
    }
    const auto gate = AgeGateBuilder::Create();
    gate->SetChallengeType(AgeGate::eChallengeType::DEFAULT);
    // The settings are inside the game, so the gate's note that its answer leaves the game would be untrue.
    gate->SetShowLeavingAgeGate(false);
    gate->Succeeded.Add(this, [this] {
        TouchManager::Instance()->SetIsHandlingTouches(false);
        const Ref<NavBarUI> navBar = NavBar();
        if (!navBar) return;
        // The action is handed to Hide as its callback instead of being fired here, so the bar's
        // hiding comes before the change of screen.
        navBar->Hide(false, {this, [] { FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_SETTINGS); }});
        navBar->HideCurrencyCounters();
    });
    gate->ShowAgeGate();
}

void CharacterSelectView::Navigate(int direction) {
    PlayMenuSound(eMenuSound::GENERIC_BUTTON);
    // A negative direction goes back; zero and positive both go forward.
    direction < 0 ? m_ScrollItemController->ScrollToPrevious() : m_ScrollItemController->ScrollToNext();
    // Asked after the scroll request, so a press that moves nothing leaves the evolve button
    // usable.
    if (m_ScrollItemController->IsScrolling()) m_StatDisplay->GetEvolvePopup()->SetOpenPopupButtonEnabled(false);
}

void CharacterSelectView::OnPlayButtonClicked() {
    // Stops before any fuel is spent when there is no bar to work with.
    if (!NavBar()) return;

    const int cost = Configs::FuelDataManager::Instance()->FuelConfig()->ActiveConfig.CostPerRun;
    // Exactly the cost is enough. With a cost of 5, 4 fuel brings up the offer and 5 starts the
    // run.
    if (PlayerFunds::GetAmount<Fuel>() < cost) {
        PlayMenuSound(eMenuSound::INSUFFICIENT_FUEL);
        UpsellController::Instance()->ShowOutOfFuelUpsell();
        return;
    }

    PlayMenuSound(eMenuSound::SET_OFF);
    PlayerFunds::SpendCurrency<Fuel>("CharacterSelect", cost);
    // Reported only when the tank is truly empty. With a cost of 5, starting from 5 reports it,
    // while starting from 7 leaves 2 and does not, although 2 cannot pay for another run.
    if (PlayerFunds::GetAmount<Fuel>() == 0) UserPropertyTracking::Instance()->FuelDepleted();
    // Switched off once the fuel is paid, so that a second tap does not pay again while the scene
    // changes.
    m_PlayButton->SetActive(false);
    // Unloaded before the action fires. When the screen then closes, SetMenusActive looks at
    // m_NavBar directly, because NavBar() would ask the manager for the bar again.
    PersistentObjectManager::Instance()->UnLoadPersistentNavBar();
    FlowManager::Instance()->TriggerAction("GO_TO_GAME_SCENE");
    // Names the hero stored as selected, which is not necessarily the card in view.
    Telemetry::Character_Selected(EnumName(PlayerCarsDataManager::Instance()->PreviouslySelectedCharacter()));
}
