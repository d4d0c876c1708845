#include "game/meta/progression/bosslist/BossLeaderboardSequencer.h"

#include "core/touch/TouchManager.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "game/enemies/announcements/GravokDialoguePanel.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/progression/bosslist/BossLeaderboardPanel.h"
#include "game/meta/progression/bosslist/BossLeaderboardScrolling.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/menus/Highlighter.h"
#include "media/audio/AudioManager.h"
#include "media/audio/UIAudioController.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "ui/flow/navigation/NavBarUI.h"
#include "ui/flow/navigation/PersistentObjectManager.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollData.h"
#include "ui/widgets/scrolling/ScrollTouchController.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {
namespace {

using eBossState = BossData::eBossState;

constexpr std::string_view kSequenceToShowKey = "BossSequenceToShow";
constexpr float SEQUENCE_DELAY = 0.5f;
constexpr float INTRO_SCROLL_SPEED = 1500.0f;
constexpr float NEXT_BOSS_SCROLL_SPEED = 500.0f;
constexpr float FTUX_PANEL_INTRO_DELAY = 1.2f;
constexpr int START_SCROLL_OFFSET = 4;  // entries that the opening scroll passes
// Room at each end of the list, so that the first and the last boss can come up to its middle: the list stops its ends
// at the clipping points, which lie behind the bars.
constexpr int NUM_END_BUFFER_ITEMS = 1;
constexpr const char* END_BUFFER_ID = "ScrollBuffer{0}";

void EnableTouches(bool enable) {
    TouchManager::Instance()->SetIsHandlingTouches(enable);
}

/// Null once the whole ladder is beaten.
std::shared_ptr<BossData> NextBoss() {
    const auto active = BossDataManager::Instance()->GetActiveBoss();
    return active ? active : BossDataManager::Instance()->GetUndefeatedBossWithLowestPoints();
}

void UpdateBossStates() {
    for (const auto& boss : BossDataManager::Instance()->GetAllBossDatas()) {
        boss->UpdatePreviousState();
        boss->Save();
    }
}

}  // namespace

ENGINE_CLASS(BossLeaderboardSequencer, Component);

namespace {

// In front of the list's touch area, which the lesson lifts before its blocker too.
constexpr float kMissionsButtonLift = -1.0f;

}  // namespace

void BossLeaderboardSequencer::Describe(Fields<BossLeaderboardSequencer>& fields) {
    fields.Required("m_ScrollData", &BossLeaderboardSequencer::m_ScrollData);
    fields.Required("m_ScrollItemController", &BossLeaderboardSequencer::m_ScrollItemController);
    fields.Required("m_BossPanelPrefab", &BossLeaderboardSequencer::m_BossPanelPrefab);
    fields.Required("m_FinalBossPanelPrefab", &BossLeaderboardSequencer::m_FinalBossPanelPrefab);
    fields.Required("m_EmptyBufferItem", &BossLeaderboardSequencer::m_EmptyBufferItem);
    fields.Required("m_Highlighter", &BossLeaderboardSequencer::m_Highlighter);
    fields.Required("m_ScrollerDirector", &BossLeaderboardSequencer::m_ScrollerDirector);
    fields.Optional("m_TopPanelDirector", &BossLeaderboardSequencer::m_TopPanelDirector);
    fields.Optional("m_ScrollTouchController", &BossLeaderboardSequencer::m_ScrollTouchController);
    fields.Optional("m_FTUXButtonBlockers", &BossLeaderboardSequencer::m_FTUXButtonBlockers);
    fields.Method("GoToCrate", &BossLeaderboardSequencer::GoToCrate);
}

void BossLeaderboardSequencer::Initialize() {
    if (m_TopPanelDirector) m_TopPanelDirector->Play();
    m_ScrollerDirector->Play();

    if (SaveManager::Instance()->Load(kSequenceToShowKey, false)) {
        m_DefeatedBoss = BossDataManager::Instance()->GetLastDefeatedBoss();
        if (!m_DefeatedBoss) SaveManager::Instance()->Save(kSequenceToShowKey, false);
    }
    FillScrollData();
    SetupScroller();
    SetPreviousBossStates();
}

void BossLeaderboardSequencer::OnDestroy() {
    if (!TouchManager::IsInstanceNull()) EnableTouches(true);
}

void BossLeaderboardSequencer::FillScrollData() {
    const std::vector<std::shared_ptr<BossData>> bosses = BossDataManager::Instance()->GetAllBossDatas();
    int buffers = 0;
    const auto addBuffers = [&] {
        for (int i = 0; i < NUM_END_BUFFER_ITEMS; ++i) {
            Instantiate(m_EmptyBufferItem, m_ScrollData->GetTransform())
                ->SetItemId(fmt::format(fmt::runtime(END_BUFFER_ID), buffers++));
        }
    };
    addBuffers();
    for (auto boss = bosses.rbegin(); boss != bosses.rend(); ++boss) {
        const Item prefab = boss == bosses.rbegin() ? m_FinalBossPanelPrefab : m_BossPanelPrefab;
        const Item item = Instantiate(prefab, m_ScrollData->GetTransform());
        item->SetItemId((*boss)->BossName());
        item->BossPanel()->GetGameObject()->SetName((*boss)->BossName());
        item->BossPanel()->Initialize(*boss, ShowDefeated());
    }
    addBuffers();
}

void BossLeaderboardSequencer::SetupScroller() {
    m_ScrollData->Initialization(true);
    m_ScrollItemController->SetScrollData(m_ScrollData);

    if (FTUX::FTUXManager::Instance()->HasSeenLeaderboardAtPhaseThree()) return m_ScrollItemController->SnapToItem(0);
    const int next = IndexOf(GetItemForBossData(NextBoss()));
    const int start = next < 0 ? START_SCROLL_OFFSET : next - START_SCROLL_OFFSET;
    m_ScrollItemController->SnapToItem(std::max(0, std::min(start, m_ScrollData->Count() - 1)));
}

void BossLeaderboardSequencer::SetPreviousBossStates() {
    const Item active = GetItemForBossData(BossDataManager::Instance()->GetActiveBoss(true));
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

Routine BossLeaderboardSequencer::ScrollTo(Item target, float speed) {
    // The flow turns touches back on as the view finishes opening.
    co_await WaitForNextFrame();
    EnableTouches(false);
    const int index = std::max(0, IndexOf(target));
    // An entry at the top is snapped to, and the sequence goes on at once.
    if (target && index == 0) {
        m_ScrollItemController->SnapToItem(0);
        co_return;
    }
    m_ScrollItemController->ScrollTo(speed, index, false, false);
    while (m_ScrollItemController->IsScrolling()) co_await WaitForNextFrame();
}

Routine BossLeaderboardSequencer::ScrollIntro() {
    const Item next = GetItemForBossData(NextBoss());
    if (next) next->BossPanel()->UpdateDisplayState(next->BossPanel()->Data()->State());
    co_await ScrollTo(next, INTRO_SCROLL_SPEED);
    EnableTouches(true);
}

Routine BossLeaderboardSequencer::PlayFTUXDialogueSequence() {
    co_await WaitForRealSeconds(FTUX_PANEL_INTRO_DELAY);
    const Ref<GravokDialoguePanel> dialogue = PersistentObjectManager::Instance()->GetGravokDialoguePanel();
    dialogue->OnSequenceCompleted().Add(ExpectPanel());
    dialogue->PlayMenuTaunt(FTUX_GRAVOK_DIALOGUE_KEY);
    co_await WaitForPanel();

    const Ref<NavBarUI> navBar = PersistentObjectManager::Instance()->PersistentNavBarUI();
    navBar->Show(nullptr, false);
    navBar->ShowCurrencyCounters(nullptr, false);
    co_await ScrollIntro();
    SaveManager::Instance()->SetFTUXHasSeenBossLeaderboard(true);
    navBar->UpdateButtonStates();
    m_Highlighter->ClearHighlights();
    if (m_ScrollTouchController) m_Highlighter->Highlight(m_ScrollTouchController->GetTransform());
    m_Highlighter->Highlight(navBar->MissionButton()->GetTransform(), true, kMissionsButtonLift);
    m_Highlighter->OverrideTouchBlocker(m_FTUXButtonBlockers);
    navBar->MissionButton()->ButtonFiredResponse.Remove(this, &BossLeaderboardSequencer::OnFTUXCompleted);
    navBar->MissionButton()->ButtonFiredResponse.Add(this, &BossLeaderboardSequencer::OnFTUXCompleted);
}

void BossLeaderboardSequencer::OnFTUXCompleted() {
    m_Highlighter->ClearHighlights();
    PersistentObjectManager::Instance()->PersistentNavBarUI()->MissionButton()->ButtonFiredResponse.Remove(
        this, &BossLeaderboardSequencer::OnFTUXCompleted);
}

Routine BossLeaderboardSequencer::PlayVictory() {
    co_await PlayDefeatedSequence();
    UpdateBossStates();
    co_await PlayNextActiveSequence();
    UpdateBossStates();
    EnableTouches(true);
    PlayDialogueSequence();
}

Routine BossLeaderboardSequencer::PlayDefeatedSequence() {
    const Item fallen = GetItemForBossData(m_DefeatedBoss);
    fallen->BossPanel()->SetPreDefeatedState();
    if (const Item next = GetItemForBossData(NextBoss())) next->BossPanel()->UpdateDisplayState(eBossState::INACTIVE);
    co_await ScrollTo(fallen, INTRO_SCROLL_SPEED);

    // From here on it counts as shown, even if the game is closed.
    SaveManager::Instance()->Save(kSequenceToShowKey, false);
    SaveManager::Instance()->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, "");
    co_await WaitForSeconds(SEQUENCE_DELAY);
    fallen->BossPanel()->PlayDefeatedSequence(ExpectPanel());
    co_await WaitForPanel();
}

Routine BossLeaderboardSequencer::PlayNextActiveSequence() {
    const Item next = GetItemForBossData(NextBoss());
    co_await WaitForSeconds(SEQUENCE_DELAY);
    co_await ScrollTo(next, NEXT_BOSS_SCROLL_SPEED);
    co_await WaitForSeconds(SEQUENCE_DELAY);
    if (next) next->BossPanel()->PlayNextActiveSequence(ExpectPanel());
    co_await WaitForPanel();
}

Action<> BossLeaderboardSequencer::ExpectPanel() {
    m_IsPanelAnimating = true;
    return {this, [this] { m_IsPanelAnimating = false; }};
}

Routine BossLeaderboardSequencer::WaitForPanel() {
    while (m_IsPanelAnimating) co_await WaitForNextFrame();
}

void BossLeaderboardSequencer::PlayDialogueSequence() {
    if (!m_DefeatedBoss->HasTaunt()) return OnDialogueSequenceDone();
    const Ref<GravokDialoguePanel> dialogue = PersistentObjectManager::Instance()->GetGravokDialoguePanel();
    dialogue->OnSequenceCompleted().Add(this, &BossLeaderboardSequencer::OnDialogueSequenceDone);
    dialogue->PlayMenuTaunt(m_DefeatedBoss->TauntKey());
}

void BossLeaderboardSequencer::OnDialogueSequenceDone() {
    using Tavix::Advertisements::AdvertisementHelper;
    PersistentObjectManager::Instance()->PersistentNavBarUI()->GetUIAudioController()->PlayMenuMusic();
    // The sound comes back with the advertisement's result, which a refusal gives at once.
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement("RoundWin", false);
    AdvertisementHelper::ShowAdvertisement("RoundWin", 0.0f, "", false);
}

void BossLeaderboardSequencer::GoToCrate() {
    FlowManager::Instance()->TriggerAction("FREE_CRATE");
}

void BossLeaderboardSequencer::Testing_DefeatNextBoss() {
    const std::shared_ptr<BossData> boss = NextBoss();
    if (!boss) return;
    boss->UpdateState(eBossState::DEFEATED);
    boss->Save();

    const auto saves = SaveManager::Instance();
    saves->Save(kSequenceToShowKey, true);
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_KEY, boss->BossName());
    saves->Save(BossDataManager::LAST_DEFEATED_BOSS_INDEX_KEY, std::max(0, boss->DifficultyLevel() - 1));
    BossDataManager::Instance()->GetActiveBoss(true);
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::GO_TO_BOSS_LEADERBOARD);
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
