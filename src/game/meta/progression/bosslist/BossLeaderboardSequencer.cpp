/*
 * Builds the boss list, scrolls it to the boss that matters and plays what has changed since the
 * last visit. Initialize reads the saved victory flag and fills the list; ShowIntroScroll or
 * ShowDefeatedSequence then starts the scroll. When the list stops, OnItemSnapped chooses the next
 * step from m_ShowDefeatedSequence and m_ShowNextActive. After a victory the steps are the beaten
 * boss's transition, a scroll to the next boss and its transition, the taunt, and last the music
 * and an advertisement. m_SequenceBoss is the entry in hand throughout, and touches are off for
 * most of the way.
 */
#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"

#include "core/time/DelayCall.h"
#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/bosslist/BossLeaderboardPanel.h"
#include "game/meta/progression/bosslist/BossLeaderboardScrolling.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/FTUXUIButton.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "game/meta/progression/tutorial/menus/ServiceLocator.h"
#include "media/audio/AudioManager.h"
#include "media/audio/UIAudioController.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollData.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {
namespace {

using eBossState = BossData::eBossState;
using eNotifyState = BaseItemController::eNotifyState;

// True in the save while a victory waits to be shown on this screen.
constexpr std::string_view kSequenceToShowKey = "BossSequenceToShow";

// In front of the list's touch area, which the lesson lifts before its blocker too.
constexpr float kMissionsButtonLift = -1.0f;

/// Null once the whole ladder is beaten.
std::shared_ptr<BossData> FocusBoss() {
    const auto active = BossDataManager::Instance()->GetActiveBoss();
    return active ? active : BossDataManager::Instance()->GetUndefeatedBossWithLowestPoints();
}

bool IsThirdLoopVisitDue() {
    return FTUX::FTUXManager::Instance()->HasSeenLeaderboardAtPhaseThree();
}

}  // namespace

ENGINE_CLASS(BossLeaderboardSequencer, SubjectObserver);

void BossLeaderboardSequencer::Describe(Fields<BossLeaderboardSequencer>& fields) {
    fields.Required("m_ScrollData", &BossLeaderboardSequencer::m_ScrollData);
    fields.Required("m_ScrollItemController", &BossLeaderboardSequencer::m_ScrollItemController);
    fields.Optional("m_ScrollTouchController", &BossLeaderboardSequencer::m_ScrollTouchController);
    fields.Required("m_BossPanelPrefab", &BossLeaderboardSequencer::m_BossPanelPrefab);
    fields.Required("m_FinalBossPanelPrefa", &BossLeaderboardSequencer::m_FinalBossPanelPrefa);
    fields.Required("m_EmptyBufferItem", &BossLeaderboardSequencer::m_EmptyBufferItem);
    fields.Required("m_ScrollerDirector", &BossLeaderboardSequencer::m_ScrollerDirector);
    fields.Required("m_ScrollerIntro", &BossLeaderboardSequencer::m_ScrollerIntro);
    fields.Optional("m_TopPanelDirector", &BossLeaderboardSequencer::m_TopPanelDirector);
    fields.Optional("m_TopPanelIntro", &BossLeaderboardSequencer::m_TopPanelIntro);
    fields.Optional("m_FTUXButtonBlockers", &BossLeaderboardSequencer::m_FTUXButtonBlockers);
    fields.Method("GoToCrate", &BossLeaderboardSequencer::GoToCrate);
}

void BossLeaderboardSequencer::OnValidate() {
    m_ScrollerIntro->Validate(m_ScrollerDirector->GetTransform());
    if (m_TopPanelDirector && m_TopPanelIntro) m_TopPanelIntro->Validate(m_TopPanelDirector->GetTransform());
}

void BossLeaderboardSequencer::Initialize() {
    if (m_TopPanelDirector && m_TopPanelIntro) m_TopPanelDirector->Play(m_TopPanelIntro);
    // The list stays where its slide in ends.
    m_ScrollerDirector->Play(m_ScrollerIntro, DirectorWrapMode::Hold);

    // Has to be read before the list is built, because FillScrollData passes it to the panels to
    // choose between earlier and current states.
    m_ShowDefeatedSequence = SaveManager::Instance()->Load(kSequenceToShowKey, false);
    // A victory over a boss who is no longer on the ladder is dropped, rather than kept waiting with touches off.
    if (m_ShowDefeatedSequence && !BossDataManager::Instance()->GetLastDefeatedBoss()) {
        SaveManager::Instance()->Save(kSequenceToShowKey, false);
        m_ShowDefeatedSequence = false;
    }
    EnableTouches(!m_ShowDefeatedSequence);
    InitializeScroller();
}

void BossLeaderboardSequencer::InitializeScroller() {
    // The order is fixed: the items must exist before the scroller takes them in, and the last
    // step finds them by their index in the scroller's data.
    FillScrollData();
    SetupScroller();
    SetPreviousBossStates();
}

void BossLeaderboardSequencer::Update() {
    m_DelayTimer.Update();
}

void BossLeaderboardSequencer::OnDestroy() {
    if (m_ScrollItemController) m_ScrollItemController->UnregisterObserver(this);
    m_DelayTimer.m_OnDone.Remove(this, &BossLeaderboardSequencer::ShowFTUXGravok);
    // Touches are switched for the whole game, so closing the screen in the middle of a sequence
    // must turn them on again. At shutdown the manager may already be gone.
    if (!TouchManager::IsInstanceNull()) EnableTouches(true);
    SubjectObserver::OnDestroy();
}

void BossLeaderboardSequencer::FillScrollData() {
    const std::vector<std::shared_ptr<BossData>> bosses = BossDataManager::Instance()->GetAllBossDatas();
    int buffers = 0;
    const auto addBuffers = [&] {
        // The count runs on from the upper end to the lower, so no two buffer items share an id.
        for (int i = 0; i < NUM_END_BUFFER_ITEMS; ++i) {
            Instantiate(m_EmptyBufferItem, m_ScrollData->GetTransform())
                ->SetItemId(fmt::format(fmt::runtime(END_BUFFER_ID), buffers++));
        }
    };
    addBuffers();
    // The list is filled backwards: bosses A, B, C appear as C, B, A from the top, and C, the last
    // of the ladder, gets the final boss's prefab.
    for (auto boss = bosses.rbegin(); boss != bosses.rend(); ++boss) {
        const Item prefab = boss == bosses.rbegin() ? m_FinalBossPanelPrefa : m_BossPanelPrefab;
        const Item item = Instantiate(prefab, m_ScrollData->GetTransform());
        // GetItemForBossData finds the entry by this id, so boss names have to be unique within
        // the ladder.
        item->SetItemId((*boss)->BossName());
        item->BossPanel()->GetGameObject()->SetName((*boss)->BossName());
        item->BossPanel()->Initialize(*boss, m_ShowDefeatedSequence);
    }
    addBuffers();
}

void BossLeaderboardSequencer::SetupScroller() {
    m_ScrollData->Initialization(true);
    m_ScrollItemController->SetScrollData(m_ScrollData);
    m_ScrollItemController->RegisterObserver(this);

    const int focus = IndexOf(GetItemForBossData(FocusBoss()));
    // Nobody is left to beat. The view starts a little way down, or at the last entry of a short
    // list, and glides to the top, unless a victory is still to be shown and will bring its own
    // scroll.
    if (focus < 0) {
        m_ScrollItemController->SnapToItem(std::min(START_SCROLL_OFFSET, m_ScrollData->Count() - 1));
        if (!m_ShowDefeatedSequence) m_ScrollItemController->ScrollTo(INTRO_SCROLL_SPEED, 0, false, false);
        return;
    }
    // Starting above the boss gives the intro scroll some way to travel. If the offset were 3, a
    // focus of 5 would start at 2, and a focus of 1 would be held at 0.
    m_ScrollItemController->SnapToItem(IsThirdLoopVisitDue() ? 0 : std::max(0, focus - START_SCROLL_OFFSET));
}

void BossLeaderboardSequencer::SetPreviousBossStates() {
    const Item active = GetItemForBossData(BossDataManager::Instance()->GetActiveBoss(true));
    // Entries below the active boss are weaker ones and are shown as beaten whatever their own
    // state says. The test of active is needed because IndexOf gives -1 for a null item, and the
    // loop would then start at 0 and mark the whole list.
    for (int index = IndexOf(active) + 1; active && index < m_ScrollData->Count(); ++index) {
        const Item weaker = m_ScrollData->ComponentList()[index].As<BossLeaderboardScrollDataItem>();
        if (weaker) weaker->BossPanel()->UpdateDisplayState(eBossState::DEFEATED);
    }
}

BossLeaderboardSequencer::Item BossLeaderboardSequencer::GetItemForBossData(
    const std::shared_ptr<BossData>& data) const {
    if (!data) return nullptr;
    return m_ScrollData->GetScrollDataItemItemByItemId(data->BossName()).As<BossLeaderboardScrollDataItem>();
}

int BossLeaderboardSequencer::IndexOf(Item item) const {
    return item ? m_ScrollData->GetIndex(item->ItemId()) : -1;
}

void BossLeaderboardSequencer::SetSequenceBoss() {
    std::shared_ptr<BossData> boss;
    if (m_ShowDefeatedSequence) {
        // Kept apart from m_SequenceBoss, which moves on to the next boss. The closing taunt still
        // needs the beaten one after OnItemSnapped has blanked its saved name.
        boss = m_DefeatedBoss = BossDataManager::Instance()->GetLastDefeatedBoss();
    } else {
        boss = FocusBoss();
    }
    m_SequenceBoss = GetItemForBossData(boss);
    if (m_SequenceBoss) UpdateSequenceBossDisplayState();
}

void BossLeaderboardSequencer::UpdateSequenceBossDisplayState() {
    const Ref<BossLeaderboardPanel> panel = m_SequenceBoss->BossPanel();
    if (m_ShowDefeatedSequence) return panel->SetPreDefeatedState();
    // The next boss is held at the inactive look, although its own state may already be active, so
    // that its transition has something to change from.
    panel->UpdateDisplayState(m_ShowNextActive ? eBossState::INACTIVE : panel->Data()->State());
    panel->UpdateVisuals();
}

void BossLeaderboardSequencer::ScrollTo(Item target, float speed) {
    if (!target) return;
    // The strongest boss tops the list, below the buffer entry.
    const int index = IndexOf(target);
    // With one buffer item, index 1 is the top boss and is snapped to, while 2 and beyond are
    // scrolled to. The snap calls OnItemSnapped itself, so the sequence goes on without a scroll
    // to wait for.
    if (index > NUM_END_BUFFER_ITEMS) return m_ScrollItemController->ScrollTo(speed, index, false, false);
    m_ScrollItemController->SnapToItem(index);
    OnItemSnapped();
}

void BossLeaderboardSequencer::ShowIntroScroll() {
    if (!IsThirdLoopVisitDue()) return ScrollIntro();
    // Taking the handler off first leaves just one, however often the intro is asked for. Update
    // advances the timer.
    m_DelayTimer.m_OnDone.Remove(this, &BossLeaderboardSequencer::ShowFTUXGravok);
    m_DelayTimer.m_OnDone.Add(this, &BossLeaderboardSequencer::ShowFTUXGravok);
    m_DelayTimer.Start(FTUX_PANEL_INTRO_DELAY);
}

void BossLeaderboardSequencer::ScrollIntro() {
    SetSequenceBoss();
    // OnItemSnapped turns touches on again, or the end of the sequence that it starts.
    EnableTouches(false);
    DelayCall::ByOneFrame({this, &BossLeaderboardSequencer::DelayedScroll});
}

void BossLeaderboardSequencer::DelayedScroll() {
    ScrollTo(m_SequenceBoss, INTRO_SCROLL_SPEED);
}

void BossLeaderboardSequencer::ShowFTUXGravok() {
    PlayFTUXDialogueSequence();
}

void BossLeaderboardSequencer::PlayFTUXDialogueSequence() {
    m_GravokDialogue = PersistentObjectManager::Instance()->GravokDialoguePanel();
    m_GravokDialogue->OnSequenceCompleted().Remove(this, &BossLeaderboardSequencer::OnFTUXGravokDone);
    m_GravokDialogue->OnSequenceCompleted().Add(this, &BossLeaderboardSequencer::OnFTUXGravokDone);
    m_GravokDialogue->PlayMenuTaunt(FTUX_GRAVOK_DIALOGUE_KEY);
}

void BossLeaderboardSequencer::OnFTUXGravokDone() {
    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    // The bar brings its counters up a frame late, with their store buttons; these come up now, without.
    navBar->Show(nullptr, false);
    navBar->ShowCurrencyCounters(nullptr, false);
    ScrollIntro();
}

void BossLeaderboardSequencer::OnNotify(Ref<ISubject> subject, const Value& args) {
    SubjectObserver::OnNotify(subject, args);
    // The scroller reports other changes through the same call; only a stop on an item moves the
    // sequence on.
    if (args == Value(eNotifyState::ITEM_SNAPPED) && Ref<ScrollItemController>(subject.As<ScrollItemController>())) {
        OnItemSnapped();
    }
}

void BossLeaderboardSequencer::OnItemSnapped() {
    if (IsThirdLoopVisitDue()) {
        EnableTouches(true);
        SaveManager::Instance()->SetFTUXHasSeenBossLeaderboard(true);
        const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
        const Ref<Highlighter> highlighter = Common::ServiceLocator::Highlighter();
        // Older highlights go first, so that the list and the missions button are the only things
        // lifted for the lesson.
        highlighter->ClearHighlights();
        if (m_ScrollTouchController) highlighter->Highlight(m_ScrollTouchController->GetTransform());
        highlighter->Highlight(navBar->MissionButton()->GetTransform(), true, kMissionsButtonLift);
        highlighter->OverrideTouchBlocker(m_FTUXButtonBlockers);
        navBar->UpdateButtonStates();
        navBar->MissionButton()->ButtonFiredResponse.Remove(this, &BossLeaderboardSequencer::OnFTUXCompleted);
        navBar->MissionButton()->ButtonFiredResponse.Add(this, &BossLeaderboardSequencer::OnFTUXCompleted);
    }

    if (m_ShowDefeatedSequence) {
        // From here on it counts as shown, even if the game is closed.
        SaveManager::Instance()->Save(kSequenceToShowKey, false);
        SaveManager::Instance()->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, "");
        DelayCall::BySeconds(SEQUENCE_DELAY, {this, &BossLeaderboardSequencer::PlayDefeatedSequence});
    } else if (m_ShowNextActive) {
        // Cleared before the wait, so that another stop of the list meanwhile cannot schedule the
        // transition twice.
        m_ShowNextActive = false;
        DelayCall::BySeconds(SEQUENCE_DELAY, {this, &BossLeaderboardSequencer::PlayNextActiveSequence});
    } else {
        EnableTouches(true);
    }
}

void BossLeaderboardSequencer::OnFTUXCompleted() {
    if (const Ref<Highlighter> highlighter = Common::ServiceLocator::Highlighter()) highlighter->ClearHighlights();
    // The handler takes itself off, so later presses of the missions button do not come back here.
    PersistentObjectManager::Instance()->PersistentNavBarUI()->MissionButton()->ButtonFiredResponse.Remove(
        this, &BossLeaderboardSequencer::OnFTUXCompleted);
}

void BossLeaderboardSequencer::ShowDefeatedSequence() {
    SetSequenceBoss();
    // Checked before touches go off, because without an entry to scroll to nothing further would
    // follow to turn them on.
    if (!m_SequenceBoss) return;
    EnableTouches(false);
    ScrollTo(m_SequenceBoss, INTRO_SCROLL_SPEED);
}

void BossLeaderboardSequencer::PlayDefeatedSequence() {
    if (!m_SequenceBoss) return;
    m_SequenceBoss->BossPanel()->PlayDefeatedSequence({this, &BossLeaderboardSequencer::OnDefeatedSequenceComplete});
}

void BossLeaderboardSequencer::OnDefeatedSequenceComplete() {
    // This lasts only if no next boss is found; otherwise ShowNextActiveSequence turns touches off
    // again.
    EnableTouches(true);
    // Both flags must change before ShowNextActiveSequence: SetSequenceBoss reads the first to
    // pick the boss, and the second gives that boss its inactive look.
    m_ShowDefeatedSequence = false;
    m_ShowNextActive = true;
    m_SequenceBoss = nullptr;
    UpdateBossStates();
    ShowNextActiveSequence();
}

void BossLeaderboardSequencer::UpdateBossStates() {
    // Covers the whole ladder and not just the boss on screen, since a victory can change more
    // than one state. Each boss is saved at once.
    for (const auto& boss : BossDataManager::Instance()->GetAllBossDatas()) {
        boss->UpdatePreviousState();
        boss->Save();
    }
}

void BossLeaderboardSequencer::ShowNextActiveSequence() {
    SetSequenceBoss();
    // With the ladder beaten there is nobody to activate, but the list still goes to the top. The
    // stop there leads through OnItemSnapped to PlayNextActiveSequence, which sees no boss and
    // goes on to the taunt.
    if (!m_SequenceBoss) {
        DelayCall::BySeconds(
            SEQUENCE_DELAY,
            {this, [this] { m_ScrollItemController->ScrollTo(NEXT_BOSS_SCROLL_SPEED, 0, false, false); }});
        return;
    }
    EnableTouches(false);
    DelayCall::BySeconds(SEQUENCE_DELAY, {this, [this] { ScrollTo(m_SequenceBoss, NEXT_BOSS_SCROLL_SPEED); }});
}

void BossLeaderboardSequencer::PlayNextActiveSequence() {
    if (!m_SequenceBoss) {
        m_ShowNextActive = false;
        UpdateBossStates();
        return PlayDialogueSequence();
    }
    m_SequenceBoss->BossPanel()->PlayNextActiveSequence(
        {this, &BossLeaderboardSequencer::OnNextActiveSequenceComplete});
}

void BossLeaderboardSequencer::OnNextActiveSequenceComplete() {
    m_ShowNextActive = false;
    UpdateBossStates();
    PlayDialogueSequence();
}

void BossLeaderboardSequencer::PlayDialogueSequence() {
    // Without a taunt the closing step is called directly, so the music and the advertisement
    // follow either way.
    if (!m_DefeatedBoss || !m_DefeatedBoss->HasTaunt()) return OnDialogueSequenceDone();
    EnableTouches(true);
    m_GravokDialogue = PersistentObjectManager::Instance()->GravokDialoguePanel();
    m_GravokDialogue->OnSequenceCompleted().Add(this, &BossLeaderboardSequencer::OnDialogueSequenceDone);
    m_GravokDialogue->PlayMenuTaunt(m_DefeatedBoss->TauntKey());
}

void BossLeaderboardSequencer::OnDialogueSequenceDone() {
    using Tavix::Advertisements::AdvertisementHelper;
    // Needed here as well, because the path without a taunt arrives with touches still off.
    EnableTouches(true);
    PersistentObjectManager::Instance()->PersistentNavBarUI()->UIAudioController()->PlayMenuMusic();
    // The sound comes back with the advertisement's result, which a refusal gives at once.
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement("RoundWin", false);
    AdvertisementHelper::ShowAdvertisement("RoundWin", 0.0f, "", false);
}

void BossLeaderboardSequencer::EnableTouches(bool enable) {
    // One switch serves the whole game, so a path that turns touches off has to lead to a step
    // that turns them on.
    TouchManager::Instance()->SetIsHandlingTouches(enable);
}

void BossLeaderboardSequencer::GoToCrate() {
    FlowManager::Instance()->TriggerAction("FREE_CRATE");
}

void BossLeaderboardSequencer::SetNextActiveBoss() {
    // Only picks the entry; unlike SetSequenceBoss it leaves the panel's look unchanged.
    m_SequenceBoss = GetItemForBossData(BossDataManager::Instance()->GetActiveBoss(true));
}

void BossLeaderboardSequencer::Testing_DefeatNextBoss() {
    if (!m_SequenceBoss) return;
    const std::shared_ptr<BossData> boss = m_SequenceBoss->BossPanel()->Data();
    boss->UpdateState(eBossState::DEFEATED);
    boss->Save();

    // All of this must be saved before the screen is opened again, because Initialize reads the
    // flag and looks up the last beaten boss.
    const auto saves = SaveManager::Instance();
    saves->Save(kSequenceToShowKey, true);
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, boss->BossName());
    // Turns a level counted from 1 into an index from 0: level 4 gives 3, and both 1 and 0 give 0.
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, std::max(0, boss->DifficultyLevel() - 1));
    SetNextActiveBoss();
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_BOSS_LEADERBOARD);
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
