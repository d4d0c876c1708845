/*
 * Shows one mission slot as a card and plays the change from one content to the next. The mission
 * manager's events lead either to Refresh, which redraws in place, or to Hide, which runs hide
 * animation, redraw and appear animation in turn. Collecting a reward and finishing a skip also
 * end in Hide. m_IsAnimating is the lock shared by these paths: while it is set, refreshes and
 * button presses are ignored, so the old content stays until Appear redraws it.
 */
#include "game/meta/progression/missions/screen/MissionPanel.h"

#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/missions/slots/MissionDataManager.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/meta/telemetry/Telemetry.h"
#include "game/run/capture/InGameRenderTexture.h"
#include "media/audio/AudioManager.h"
#include "media/audio/UIAudioController.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"
#include "presentation/timeline/effects/TimelineFade.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementUtilities.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/layout/ProgressBar.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar {
namespace {

/// By eCurrencies.
constexpr const char* kCurrencySprites[] = {MissionPanel::SOFT_CURRENCY_SPRITE_NAME,
                                            MissionPanel::HARD_CURRENCY_SPRITE_NAME, MissionPanel::FUEL_SPRITE_NAME};

// Takes the card's optional objects, so that a layout without them needs no test at each call.
void ShowIfPresent(Ref<GameObject> object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

ENGINE_CLASS(MissionPanel, Component);

// What is listed as optional may be absent and is tested before the card calls it, while the
// required parts are used without a test. Moving an entry from required to optional therefore
// means adding tests where it is used.
void MissionPanel::Describe(Fields<MissionPanel>& fields) {
    fields.Required("m_MissionIndex", &MissionPanel::m_MissionIndex);
    fields.Optional("m_AtlasData", &MissionPanel::m_AtlasData).InFolder("Atlases");
    fields.Required("m_IconTransform", &MissionPanel::m_IconTransform);
    fields.Optional("m_IconMeshFilter", &MissionPanel::m_IconMeshFilter);
    fields.Optional("m_IconRenderer", &MissionPanel::m_IconRenderer);
    fields.Optional("m_Fade", &MissionPanel::m_Fade);
    fields.Required("m_MissionPanel", &MissionPanel::m_MissionPanel);
    fields.Required("m_Title", &MissionPanel::m_Title);
    fields.Required("m_Description", &MissionPanel::m_Description);
    fields.Required("m_RewardAmount", &MissionPanel::m_RewardAmount);
    fields.Required("m_Progression", &MissionPanel::m_Progression);
    fields.Optional("m_ProgressBar", &MissionPanel::m_ProgressBar);
    fields.Required("m_CurrencySprite", &MissionPanel::m_CurrencySprite);
    fields.Optional("m_CompletionButton", &MissionPanel::m_CompletionButton);
    fields.Optional("m_Checkmark", &MissionPanel::m_Checkmark);
    fields.Optional("m_HideDescriptionOnComplete", &MissionPanel::m_HideDescriptionOnComplete);
    fields.Optional("m_NormalFrame", &MissionPanel::m_NormalFrame);
    fields.Optional("m_CompletedFrame", &MissionPanel::m_CompletedFrame);
    fields.Optional("m_TimerPanel", &MissionPanel::m_TimerPanel);
    fields.Optional("m_TimerTitle", &MissionPanel::m_TimerTitle);
    fields.Optional("m_WatchAdButton", &MissionPanel::m_WatchAdButton);
    fields.Optional("m_TimerAdTitle", &MissionPanel::m_TimerAdTitle);
    fields.Optional("m_AppearDirector", &MissionPanel::m_AppearDirector);
    fields.Optional("m_HideDirector", &MissionPanel::m_HideDirector);
}

// Runs from both Start and OnEnable, so it has to bear repeating: each subscription is either
// guarded or removed before it is added. Otherwise one event would be handled twice.
void MissionPanel::Initialize() {
    // The three timer handlers are added together, so finding one on the delay timer stands for
    // all of them.
    if (!m_DelayTimer.m_OnDone.HasHandlers()) {
        m_DelayTimer.m_OnDone.Add(this, &MissionPanel::OnDelayDone);
        m_SkipCountdownTimer.m_OnUpdate.Add(this, &MissionPanel::ShowSkipCountdown);
        m_SkipCountdownTimer.m_OnDone.Add(this, &MissionPanel::EndSkipCountdown);
    }
    const auto manager = MissionDataManager::Instance();
    manager->OnMissionTimerDone.RemoveAll(this);
    manager->OnMissionTimerDone.Add(this, &MissionPanel::OnNewMissionAvailable);
    manager->OnRefreshed.RemoveAll(this);
    manager->OnRefreshed.Add(this, &MissionPanel::Refresh);
    // A card switched off in the middle of an animation would otherwise come back locked and
    // ignore the refresh below.
    m_IsAnimating = false;
    Refresh();
}

void MissionPanel::Refresh() {
    // A card that is switched off skips the redraw and catches up through Initialize when it is
    // enabled again.
    if (IsActiveAndEnabled() && !m_IsAnimating) ShowSlot();
}

void MissionPanel::ShowSlot() {
    const auto manager = MissionDataManager::Instance();
    // The old mission is kept for comparison by pointer. Title, reward and icon are redrawn only
    // when the slot holds another mission object, while progress is redrawn each time.
    const auto previous = std::exchange(m_Mission, manager->Missions().at(m_MissionIndex));
    if (m_CompletionButton) {
        // This method runs on each refresh, so the handler is removed first; without that, one
        // press would fire as many times as the card had been refreshed.
        m_CompletionButton->ButtonFiredResponse.RemoveAll(this);
        m_CompletionButton->ButtonFiredResponse.Add(this, &MissionPanel::CompleteMission);
    }
    if (m_WatchAdButton) {
        m_WatchAdButton->ButtonFiredResponse.RemoveAll(this);
        m_WatchAdButton->ButtonFiredResponse.Add(this, &MissionPanel::SkipTimer);
    }
    m_MissionPanel->SetActive(m_Mission != nullptr);
    ShowIfPresent(m_TimerPanel, !m_Mission);

    if (m_Mission != previous) ShowIcon();
    if (m_Mission) {
        if (m_Mission != previous) ShowNewMission();
        ShowProgress();
    } else if (m_TimerTitle) {
        // The wait is read afresh from the manager on each refresh, so the card keeps no clock of
        // its own for it.
        const auto seconds = static_cast<float>(manager->TimeUntilNextMission(m_MissionIndex).TotalSeconds());
        m_TimerTitle->UpdateText(WorldWideEvents::EventManager::FormatTime(seconds));
        const bool isSkipOffered = IsSkipOffered();
        if (m_WatchAdButton) m_WatchAdButton->GetGameObject()->SetActive(isSkipOffered);
        if (m_TimerAdTitle && m_TimerAdTitle->GetTransform()->Parent())
            m_TimerAdTitle->GetTransform()->Parent()->GetGameObject()->SetActive(isSkipOffered);
    }
}

/// Only the wait that ends first can be skipped, a few times a session, and only where an advertisement can come.
bool MissionPanel::IsSkipOffered() const {
    const auto manager = MissionDataManager::Instance();
    // A limit below 1 means no limit. With a limit of 3, the skip is still offered after 2 skips
    // and no longer after 3.
    const int limit = manager->Config()->Data.MaxMissionSkipsPerSession;
    return m_WatchAdButton && manager->TimerIndex(m_MissionIndex) == manager->ShortestTimerIndex() &&
           (limit < 1 || manager->MissionSkipsThisSession() < limit) &&
           Tavix::Advertisements::AdvertisementUtilities::CanShowAd("MISSION_TIMER_SKIP");
}

// Asks for the advertisement and returns; the wait itself is shortened only once OnSkipAdSuccess
// is called. A press while the card is changing, or when the slot already has a mission, does
// nothing.
void MissionPanel::SkipTimer() {
    using Tavix::Advertisements::AdvertisementHelper;
    if (m_IsAnimating || m_Mission) return;
    const auto profile = PlayerInsights::PlayerProfile::Instance();
    profile->SaveProfile();
    // Held in a member so that the callbacks outlive this call. Both outcomes release them, and so
    // does OnDestroy. They are filled in before the advertisement is shown, so that an immediate
    // answer finds its handler.
    m_AdvertisementCallbacks = std::make_unique<Common::AdvertisementCallbacks>();
    m_AdvertisementCallbacks->AddOnAdSuccess({this, &MissionPanel::OnSkipAdSuccess});
    m_AdvertisementCallbacks->AddOnAdFailure({this, &MissionPanel::OnSkipAdFailure});
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement("MISSION_TIMER_SKIP", false);
    AdvertisementHelper::ShowAdvertisement("MISSION_TIMER_SKIP", 1.0f, "", false);

    profile->CurrentPlayerProfile.OnAdPrompted("MISSION_TIMER_SKIP");
    profile->CurrentPlayerProfile.OnAdWatched();
    // Counted as it is asked for, whatever comes of it.
    const auto manager = MissionDataManager::Instance();
    manager->SetMissionSkipsThisSession(manager->MissionSkipsThisSession() + 1);
}

void MissionPanel::OnSkipAdSuccess() {
    MissionsUtilities::WatchedRewardedAd();
    m_AdvertisementCallbacks.reset();
    if (!m_TimerTitle) return;
    // Locks the card for the length of the countdown; a refresh from the manager would otherwise
    // write the real wait over the falling figure.
    m_IsAnimating = true;
    m_IsSkipPending = true;
    // The remaining wait is taken once, as the figure the countdown starts from.
    m_SkipTimerTime =
        static_cast<float>(MissionDataManager::Instance()->TimeUntilNextMission(m_MissionIndex).TotalSeconds());
    m_TimerTitle->UpdateText(WorldWideEvents::EventManager::FormatTime(m_SkipTimerTime));
    m_SkipCountdownTimer.Start();
}

void MissionPanel::OnSkipAdFailure() {
    m_AdvertisementCallbacks.reset();
    CharacterSelectView::ReportAdFailure();
}

/// The wait runs down to nothing in a second, and then the slot has its mission.
void MissionPanel::ShowSkipCountdown() {
    // Scales the stored wait by what is left of the countdown: with 3600 seconds stored and a
    // ratio of 0.25, the card shows 2700 seconds.
    const float shown = m_SkipTimerTime * (1.0f - m_SkipCountdownTimer.Ratio());
    // The text needs no test here, because OnSkipAdSuccess starts the countdown only when it is
    // present.
    m_TimerTitle->UpdateText(WorldWideEvents::EventManager::FormatTime(shown));
}

void MissionPanel::EndSkipCountdown() {
    m_TimerTitle->UpdateText(WorldWideEvents::EventManager::FormatTime(0.0f));
    // Cleared before the slot is given its skip, so that OnDestroy cannot give it a second time.
    m_IsSkipPending = false;
    // The manager refreshes within this call. The card is still locked from the start of the
    // countdown, so the new mission is not drawn until Hide has played and Appear redraws.
    MissionDataManager::Instance()->SkipTimer(m_MissionIndex);
    Hide();
}

void MissionPanel::OnDestroy() {
    // A skip that was earned is not lost by leaving the screen during its countdown.
    if (!MissionDataManager::IsInstanceNull()) {
        const auto manager = MissionDataManager::Instance();
        // The exchange reads and clears the flag in one step, so the skip is handed over once at
        // most.
        if (std::exchange(m_IsSkipPending, false)) manager->SkipTimer(m_MissionIndex);
        manager->OnMissionTimerDone.RemoveAll(this);
        manager->OnRefreshed.RemoveAll(this);
    }
    m_AdvertisementCallbacks.reset();
    m_DelayTimer.m_OnDone.RemoveAll(this);
    m_SkipCountdownTimer.m_OnUpdate.RemoveAll(this);
    m_SkipCountdownTimer.m_OnDone.RemoveAll(this);
}

// Both timers are stepped from here, and with them the end of each animation and the skip
// countdown.
void MissionPanel::Update() {
    m_DelayTimer.Update();
    m_SkipCountdownTimer.Update();
}

/// An empty slot has no layers, so the last mission's are put away.
void MissionPanel::ShowIcon() {
    // The sheet icon needs both the quad and the render texture, and gives way to an assigned
    // atlas. In the other cases the icon is built from the mission's layers.
    if (!m_AtlasData && m_IconMeshFilter && m_IconRenderer) {
        MissionsUtilities::ShowSlotIcon(m_MissionIndex, m_IconMeshFilter, m_IconRenderer);
    } else {
        MissionsUtilities::BuildIcon(m_Mission ? m_Mission->IconLayers() : std::vector<std::string>{}, m_IconTransform,
                                     m_AtlasData, m_Fade);
    }
}

void MissionPanel::ShowNewMission() {
    m_Title->UpdateText(m_Mission->Title());
    m_Description->UpdateText(m_Mission->Description());
    m_RewardAmount->UpdateText(std::to_string(m_Mission->Reward()));
    // The currency's number is used directly as an index, so the sprite table must keep the order
    // of eCurrencies and have an entry for each value a mission can pay in.
    m_CurrencySprite->SwitchSprite(kCurrencySprites[static_cast<int>(m_Mission->RewardCurrency())]);
}

void MissionPanel::ShowProgress() {
    const bool isCompleted = m_Mission->IsCompleted();
    const int progress = m_Mission->CurrentProgress();
    const int objective = m_Mission->NumericalObjectives();

    if (m_Mission->ShowNumericalCounter()) m_Progression->UpdateText(fmt::format("{}/{}", progress, objective));
    // A card with a checkmark shows one or the other, whatever the mission says of its counter.
    m_Progression->GetGameObject()->SetActive(m_Checkmark ? !isCompleted : m_Mission->ShowNumericalCounter());
    // The divisor is at least 1, so an objective of 0 cannot divide by zero. Progress 3 of 12
    // fills the bar to 0.25.
    if (m_ProgressBar)
        m_ProgressBar->SetRatio(static_cast<float>(progress) / static_cast<float>(std::max(1, objective)));
    if (m_Checkmark && m_HideDescriptionOnComplete) m_Description->GetGameObject()->SetActive(!isCompleted);
    ShowIfPresent(m_Checkmark, isCompleted);
    ShowIfPresent(m_NormalFrame, !isCompleted);
    ShowIfPresent(m_CompletedFrame, isCompleted);
    // Set only on a change, so that the repeated refreshes do not switch the button to the state
    // it already has.
    if (m_CompletionButton && m_CompletionButton->IsEnabled() != isCompleted)
        m_CompletionButton->SetEnabled(isCompleted);
}

// Collects the reward once: the lock turns away a second press, and an unfinished mission is
// refused even if the button fires.
void MissionPanel::CompleteMission() {
    if (m_IsAnimating || !m_Mission || !m_Mission->IsCompleted()) return;
    // Must come before the manager's call, which refreshes the slots and raises its events before
    // it returns. Without the lock the card would jump to the next content with no hide animation.
    m_IsAnimating = true;
    if (m_CompletionButton) m_CompletionButton->SetActive(false);

    // The lock also keeps m_Mission on the finished mission, so its key and the sprite's position
    // still belong to the reward being collected.
    Telemetry::Mission_Completed_Redeemed(m_Mission->ConfigData().Key);
    MissionDataManager::Instance()->CompleteMission(m_MissionIndex, m_CurrencySprite->GetTransform());
    m_OnCompleteMission();
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->UIAudioController()->Play(UIAudioController::eAudioClipType::MISSION_COLLECT);
    Hide();
}

void MissionPanel::OnNewMissionAvailable(int slot) {
    // A slot for which nothing can be found is reported every second.
    const bool isNew = MissionDataManager::Instance()->Missions().at(m_MissionIndex) != m_Mission;
    // The manager tells all cards of any slot, so each picks out its own.
    if (slot == m_MissionIndex && isNew && IsActiveAndEnabled() && !m_IsAnimating) Hide();
}

void MissionPanel::Hide() {
    m_IsAnimating = true;
    // With no hide animation there is nothing to wait for: the card is unlocked at once and takes
    // its new content at the next refresh.
    if (!m_HideDirector) return FinishAnimation();
    m_HideDirector->Play();
    // One timer serves both animations, so this flag must be right before the timer runs out;
    // OnDelayDone goes by it.
    m_IsAppearing = false;
    m_DelayTimer.Start(m_HideDirector->Duration() + END_DELAY);
}

void MissionPanel::Appear() {
    // Refresh does nothing while the lock is set, so the lock is lifted for the redraw and then
    // set again for the appear animation.
    m_IsAnimating = false;
    Refresh();
    m_IsAnimating = true;
    if (!m_AppearDirector) return FinishAnimation();
    m_AppearDirector->Play();
    m_IsAppearing = true;
    m_DelayTimer.Start(m_AppearDirector->Duration() + END_DELAY);
}

// The end of the hide animation leads on to Appear, and the end of the appear animation unlocks
// the card.
void MissionPanel::OnDelayDone() {
    if (m_IsAppearing) {
        FinishAnimation();
    } else {
        Appear();
    }
}

// Does not redraw. A change that came during the appear animation is picked up by the next
// refresh.
void MissionPanel::FinishAnimation() {
    m_IsAnimating = false;
    EnableTouches();
}

// Brings back the button that CompleteMission hid. Whether it can be pressed is a separate state,
// set in ShowProgress. Touch handling is switched on in the shared TouchManager, so the effect is
// not limited to this card.
void MissionPanel::EnableTouches() {
    if (m_CompletionButton) m_CompletionButton->SetActive(true);
    TouchManager::Instance()->SetIsHandlingTouches(true);
}

void MissionPanel::DisableTouches() {
    const auto touches = TouchManager::Instance();
    touches->SetIsHandlingTouches(false);
    touches->CancelAllTouches();
}

}  // namespace TavixStudios::Velkar
