/*
 * Shows a lost run's choice of heroes and ends it in one of two ways: calling a hero triggers
 * REVIVE_PLAYER, and a countdown that runs out triggers CLOSE. OnViewLoaded settles whether the
 * continue is free and connects the callbacks, StartCountdown enables the buttons after the intro,
 * and Update drives the timers. Each card leads to the free, gem or advertisement handler, and a
 * successful one names the hero to GameOverController and starts Continue. While an advertisement
 * is awaited m_CurrentCharacter holds its hero; success and failure both clear it, so an answer
 * that comes after that changes no hero.
 */
#include "game/run/gameover/GameOverContinuePopupView.h"

#include "game/meta/progression/tutorial/run/ContinueFTUXHandler.h"
#include "presentation/screenfit/ScaleToAspectRatio.h"

#include "core/web/TavixInternetReachability.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "game/meta/economy/currency/PlayerFunds.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/economy/previews/BackupCharacterPanel.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/meta/progression/offers/UpsellController.h"
#include "game/meta/progression/profile/GameStatistics.h"
#include "game/meta/progression/profile/PlayerProfile.h"
#include "game/run/gameover/GameOverController.h"
#include "game/run/gameover/GameOverDataManager.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "services/advertising/front/AdvertisementCallbacks.h"
#include "services/advertising/front/AdvertisementHelper.h"
#include "services/advertising/module/AdvertisementUtilities.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/flow/screens/FlowManagerUtility.h"
#include "ui/widgets/buttons/UIButton.h"

using namespace Engine;
using TavixStudios::Velkar::PlayerInsights::PlayerProfile;

ENGINE_CLASS(GameOverContinuePopupView, View);

namespace {

constexpr float kSkippedCountdownSpeed = 10.0f;
// Wide enough to leave the bar uncut until the countdown writes its own limits. Only x and y are
// replaced then; z and w are carried over.
constexpr Vector4 kWholeBar{-2000.0f, 2000.0f, 0.0f, 0.0f};

bool IsUnlocked(eCars hero) {
    return PlayerCarsDataManager::Instance()->HasUnlockedCharacter(hero);
}

// The count goes up when a popup with heroes to call loads and when an advertisement for them
// fails, and returns to 0 once a hero is called. It is saved at once each time.
void SaveBackupOffers(int count) {
    PlayerProfile::Instance()->CurrentPlayerProfile.CallForBackUpGiven = count;
    PlayerProfile::Instance()->SaveProfile();
}

}  // namespace

void GameOverContinuePopupView::Describe(Fields<GameOverContinuePopupView>& fields) {
    using Self = GameOverContinuePopupView;
    fields.Required("m_SkipTimerButton", &Self::m_SkipTimerButton);
    fields.Required("m_TimerParent", &Self::m_TimerParent);
    fields.Required("m_CountdownCursor", &Self::m_CountdownCursor);
    fields.Required("m_CountdownStart", &Self::m_CountdownStart);
    fields.Required("m_CountdownEnd", &Self::m_CountdownEnd);
    fields.Required("m_CountdownFill", &Self::m_CountdownFill);
    fields.Required("m_CountdownText", &Self::m_CountdownText);
    fields.Required("m_IntroAnimation", &Self::m_IntroAnimation);
    fields.Required("m_OutroAnimation", &Self::m_OutroAnimation);
    fields.Required("m_TimerOutroAnimation", &Self::m_TimerOutroAnimation);
    fields.Required("m_HaveMoreValkinsText", &Self::m_HaveMoreValkinsText);
    fields.Required("m_CallForBackupText", &Self::m_CallForBackupText);
    fields.Required("m_UpsellPanel", &Self::m_UpsellPanel);
    fields.Required("m_Scaler", &Self::m_Scaler);
    fields.Required("m_CharacterPanels", &Self::m_CharacterPanels);
    fields.Required("m_FreeContinueText", &Self::m_FreeContinueText);
    fields.Required("m_FreeContinueHint", &Self::m_FreeContinueHint);
    // May be unset, in which case the free continue works without its guided step.
    fields.Optional("m_ContinueFTUXHandler", &Self::m_ContinueFTUXHandler);
    fields.Required("m_HardCurrencyCounter", &Self::m_HardCurrencyCounter);
    fields.Required("m_WatchAdText", &Self::m_WatchAdText);
    fields.Required("m_AntiBlockButton", &Self::m_AntiBlockButton);
}

std::string GameOverContinuePopupView::FormatTime(float seconds) {
    // Working in whole hundredths keeps both parts consistent: 9.5 seconds become 950, shown as
    // "9:50", and the padding turns 9.05 into "9:05" instead of "9:5". There are no minutes, so 75
    // seconds read "75:00". Negative time shows as "0:00".
    const int hundredths = std::max(0, Mathf::ToInt(seconds * 100.0f));
    return fmt::format(fmt::runtime(TIME_FORMAT), hundredths / 100, fmt::format("{:02}", hundredths % 100));
}

void GameOverContinuePopupView::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    // The view passes itself as the seed, and GetSeedOffset reads m_InGameRunData, so the run's
    // data must be set before this is called.
    m_Random = random->GetRandomInstance(*this);
}

int GameOverContinuePopupView::GetSeedOffset() const {
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number.
    return m_InGameRunData ? static_cast<int>(m_InGameRunData->PreviouslyKOdCharacters.size()) - 1 : 0;
}

int GameOverContinuePopupView::HardCurrencyCost() const {
    if (!m_InGameRunData) return -1;
    const int continues = static_cast<int>(m_InGameRunData->PreviouslyKOdCharacters.size()) - 1;
    // A free continue does not raise the price. After three knocked out heroes the count is 2, or
    // 1 when one of the continues was free.
    return GameOverDataManager::Instance()->Data().ContinueCost(m_UsedFreeContinue ? continues - 1 : continues);
}

void GameOverContinuePopupView::OnViewLoaded(const Table& parameters) {
    View::OnViewLoaded(parameters);
    m_InGameRunData = GameOverData::From(parameters);
    // An empty record stands in when the parameters carry none, because later code reads the lists
    // without a null check.
    if (!m_InGameRunData) m_InGameRunData = std::make_shared<GameOverData>();
    if (m_InGameRunData->ParentRandom) SeedRandom(m_InGameRunData->ParentRandom);
    m_UsedFreeContinue = parameters.Get(GameOverData::FREE_CONTINUE_USED_KEY, false);
    m_Scaler->Refresh();

    const bool hasBackup = !m_InGameRunData->AvailableCallForBackupCharacters.empty();
    // Free needs both a hero to call and a save that has never used the free continue; without a
    // hero the normal countdown runs.
    m_IsFree = hasBackup && !SaveManager::Instance()->FTUXHasUsedFreeContinue();
    if (hasBackup) SaveBackupOffers(PlayerProfile::Instance()->CurrentPlayerProfile.CallForBackUpGiven + 1);
    m_CallForBackupText->SetActive(hasBackup);
    m_HaveMoreValkinsText->SetActive(!hasBackup);
    m_UpsellPanel->SetActive(false);
    m_FreeContinueText->SetActive(m_IsFree);
    m_TimerParent->SetActive(!m_IsFree);
    m_HardCurrencyCounter->SetActive(!m_IsFree);
    m_FreeContinueHint->SetActive(false);
    if (const Ref<Material> fill = m_CountdownFill->GetMaterial()) fill->SetVector(CLIP_SHADER_KEY, kWholeBar);
    // Without a hero to call, a skip first tells where more come from; with not even a locked one, that shows at once.
    m_ShowUpsellOnSkip = !hasBackup;
    // Must come after m_IsFree and m_ShowUpsellOnSkip are set. It reads the first, and clears the
    // second when there is no card to show, which then also leaves the layout unmoved below.
    SetAvailablePortraits();
    SetButtonsActive(false);
    if (m_ShowUpsellOnSkip) MoveLayout(NO_AVAILABLE_BACKUP_PANEL_OFFSET);

    const float duration = static_cast<float>(GameOverDataManager::Instance()->Data().ContinueCountdownDuration);
    // Without a hero to call there is less to decide, so a duration of 10 seconds becomes 5.
    m_TimeoutTimer.SetStartTime(hasBackup ? duration : duration / 2.0f);
    m_TimeoutTimer.Reset();
    m_TimeoutTimer.m_OnDone.Add([] { FlowManager::Instance()->TriggerAction(FlowManagerUtility::CLOSE); });
    m_SkipTimerButton->ButtonFiredResponse.Add(this, &GameOverContinuePopupView::SkipTimerClicked);
    m_AntiBlockButton->GetGameObject()->SetActive(false);
    m_AntiBlockButton->ButtonFiredResponse.Add(this, &GameOverContinuePopupView::OnAdFail);
    m_AdTimer.m_OnDone.Add(this, &GameOverContinuePopupView::EnableAntiBlockButton);
    // Close and OnDestroy both take this registration back.
    TavixInternetReachability::Instance()->RegisterCallback({this, &GameOverContinuePopupView::OnInternetChanged});
    // AdjustTimeoutAndVisual leaves the text alone until the timer starts, so the full time is
    // written here for the intro.
    m_CountdownText->SetText(FormatTime(m_TimeoutTimer.TimeLeft()));
}

/// The strongest fresh hero, then other fresh ones, then locked ones to look forward to.
std::vector<eCars> GameOverContinuePopupView::ChooseHeroes() {
    std::vector<eCars> available = m_InGameRunData->AvailableCallForBackupCharacters;
    // Highest score first; heroes with equal scores keep the order of the run's data.
    std::ranges::stable_sort(available, std::greater(),
                             [](eCars hero) { return PlayerCarsDataManager::Instance()->RankingScore(hero); });
    std::vector<eCars> locked;
    for (const eCars hero : EnumValues<eCars>()) {
        // A hero already knocked out in this run is not shown as a locked one either.
        if (!IsUnlocked(hero) && std::ranges::count(m_InGameRunData->PreviouslyKOdCharacters, hero) == 0) {
            locked.push_back(hero);
        }
    }

    std::vector<eCars> shown;
    // Ends when every panel has a hero or both lists are used up, so fewer heroes than panels may
    // come back.
    while (shown.size() < m_CharacterPanels.size() && !(available.empty() && locked.empty())) {
        const bool takesBest = shown.empty() && !available.empty();
        std::vector<eCars>& source = available.empty() ? locked : available;
        // Index 0 is the strongest available hero and takes the first card; the others are drawn
        // at random. With scores 50, 90 and 70 the 90 leads and the other two follow in either
        // order. When only locked heroes remain, the first card is drawn too. Without m_Random the
        // lists are used in order.
        const int index = m_Random && !takesBest ? m_Random->Range(0, static_cast<int>(source.size())) : 0;
        shown.push_back(source[index]);
        // Removing the hero keeps it from filling a second card.
        source.erase(source.begin() + index);
    }
    return shown;
}

// Runs at load and again after a failed advertisement or a change of connection. Each run draws
// from m_Random anew, so the cards after the first may show other heroes than before.
void GameOverContinuePopupView::SetAvailablePortraits() {
    using enum BackupCharacterPanel::eContinueType;
    const std::vector<eCars> heroes = ChooseHeroes();
    // An advertisement is offered only where one can be shown now, so no card asks for what cannot come.
    m_IsAdContinue = !m_IsFree && m_AdFailCount < MAX_AD_FAIL_COUNT &&
                     TavixStudios::Velkar::UpsellController::Instance()->IsBackupContinueAd();
    if (m_IsAdContinue) {
        // A rebuild that still offers an advertisement counts as a new prompt.
        PlayerProfile::Instance()->CurrentPlayerProfile.OnAdPrompted(FlowManagerUtility::AD_CALL_FOR_BACKUP);
        TavixStudios::Velkar::GameStatistics::Instance()->SetLoopsSinceAdPrompt(0);
    }
    m_WatchAdText->SetActive(m_IsAdContinue);
    m_HardCurrencyCounter->SetActive(!m_IsFree && !m_IsAdContinue);
    // Free wins over an advertisement, and gems are what is left when neither applies. All cards
    // share one kind.
    const auto kind = m_IsFree ? FREE : m_IsAdContinue ? AD : HARD_CURRENCY;
    // The hand and the spotlight of the first, free continue both go to the last card of an unlocked hero.
    m_FreePanel = nullptr;
    for (size_t i = 0; i < m_CharacterPanels.size(); ++i) {
        BackupCharacterPanel& panel = *m_CharacterPanels[i];
        panel.GetGameObject()->SetActive(i < heroes.size());
        // Panels beyond the chosen heroes are hidden and keep whatever they were last initialized
        // with.
        if (i >= heroes.size()) continue;

        const auto clicked = kind == FREE ? &GameOverContinuePopupView::FreeContinueClicked
                             : kind == AD ? &GameOverContinuePopupView::WatchAdClicked
                                          : &GameOverContinuePopupView::SpendHardCurrencyClicked;
        panel.Initialize(heroes[i], {this, clicked}, kind, kind == HARD_CURRENCY ? HardCurrencyCost() : 0);
        if (IsUnlocked(heroes[i])) {
            // Keeping the local placement gives the hint the same offset on whichever card it ends
            // up. Available heroes fill the cards before locked ones, and each unlocked card takes
            // the hint over from the one before.
            m_FreeContinueHint->GetTransform()->SetParent(panel.HintAnchor(), Keep::Local);
            m_FreePanel = panel.GetTransform();
        }
    }
    // With no card at all the upsell panel shows immediately, so a skip only has to speed the
    // countdown up.
    if (heroes.empty()) {
        m_ShowUpsellOnSkip = false;
        m_HaveMoreValkinsText->SetActive(false);
        m_UpsellPanel->SetActive(true);
    }
}

void GameOverContinuePopupView::SetButtonsActive(bool isActive) {
    // The free continue has no running countdown, so its skip button stays off even when the cards
    // are enabled.
    m_SkipTimerButton->SetEnabled(isActive && !m_IsFree);
    for (const Ref<BackupCharacterPanel>& panel : m_CharacterPanels) panel->SetButtonActive(isActive);
}

void GameOverContinuePopupView::OnViewOpened() {
    View::OnViewOpened();
    StartRoutine(StartCountdown());
}

Routine GameOverContinuePopupView::StartCountdown() {
    // The buttons were turned off at load, so nothing can be pressed while the intro plays. The
    // wait is in real time.
    co_await WaitForRealSeconds(m_IntroAnimation->Duration());
    SetButtonsActive(true);
    m_FreeContinueHint->SetActive(m_IsFree);
    if (!m_IsFree) m_TimeoutTimer.Start();
    // Comes after the buttons are enabled, since the guided step asks for a press on that card.
    // m_FreePanel is null when no shown hero is unlocked.
    if (m_IsFree && m_ContinueFTUXHandler && m_FreePanel) m_ContinueFTUXHandler->StartForcedContinue(m_FreePanel);
}

void GameOverContinuePopupView::Update() {
    AdjustTimeoutAndVisual();
    m_AdTimer.Update();
    // The outro is polled here; ShowUpsellPanel clears the flag, so it runs once for each skip
    // that asks for it.
    if (m_WaitingForOutroAnimation && !m_OutroAnimation->IsPlaying()) ShowUpsellPanel();
}

/// The bar shrinks from its start towards its end behind the cursor.
void GameOverContinuePopupView::AdjustTimeoutAndVisual() {
    // A countdown that ran out during a change of screen would lose its action.
    if (m_IsFree || !m_TimeoutTimer.IsStarted() || m_TimeoutTimer.IsPaused() || FlowManager::Instance()->IsBusy()) {
        return;
    }
    m_TimeoutTimer.Update();
    m_CountdownText->SetText(FormatTime(m_TimeoutTimer.TimeLeft()));
    // With the start at x = 100, the end at -100 and a ratio of 0.25, the cursor stands at 50 and
    // the bar stays visible from -100 to 50. The cursor keeps its own depth.
    const Vector3 cursor = glm::mix(m_CountdownStart->Position(), m_CountdownEnd->Position(), m_TimeoutTimer.Ratio());
    m_CountdownCursor->SetPosition({cursor.x, cursor.y, m_CountdownCursor->Position().z});
    if (const Ref<Material> fill = m_CountdownFill->GetMaterial()) {
        const Vector4 clip = fill->GetVector(CLIP_SHADER_KEY);
        fill->SetVector(CLIP_SHADER_KEY, {m_CountdownEnd->Position().x, cursor.x, clip.z, clip.w});
    }
}

void GameOverContinuePopupView::SkipTimerClicked() {
    // Removing the handler first makes a skip count once. On the upsell path ShowUpsellPanel adds
    // it again, so a second press can speed up the countdown.
    m_SkipTimerButton->ButtonFiredResponse.Remove(this, &GameOverContinuePopupView::SkipTimerClicked);
    // The countdown is hurried and not cut short, so it still closes the popup through m_OnDone.
    if (!m_ShowUpsellOnSkip) return m_TimeoutTimer.SetLocalScale(kSkippedCountdownSpeed);
    m_WaitingForOutroAnimation = true;
    m_OutroAnimation->Play();
    m_ShowUpsellOnSkip = false;
}

void GameOverContinuePopupView::MoveLayout(Vector3 offset) {
    const Ref<Transform> root = m_Scaler->GetTransform();
    // The offset adds to the current position, so each move needs its opposite: -40 at load is
    // undone by +40 in ShowUpsellPanel.
    root->SetLocalPosition(root->LocalPosition() + offset);
}

/// Once the cards of locked heroes have gone, the popup comes back with the panel that says where more heroes are.
void GameOverContinuePopupView::ShowUpsellPanel() {
    m_HaveMoreValkinsText->SetActive(false);
    for (const Ref<BackupCharacterPanel>& panel : m_CharacterPanels) panel->GetGameObject()->SetActive(false);
    m_UpsellPanel->SetActive(true);
    MoveLayout(-NO_AVAILABLE_BACKUP_PANEL_OFFSET);
    m_SkipTimerButton->ButtonFiredResponse.Add(this, &GameOverContinuePopupView::SkipTimerClicked);
    // Left set, this would make Update come back here in each frame in which the outro is not
    // playing.
    m_WaitingForOutroAnimation = false;
    m_IntroAnimation->Play();
}

void GameOverContinuePopupView::FreeContinueClicked(eCars hero) {
    // Cards of locked heroes carry the same handler, so a press on one has to be ignored here.
    if (!IsUnlocked(hero)) return;
    // OnViewLoaded reads this flag, so later popups are no longer free.
    SaveManager::Instance()->SetFTUXHasUsedFreeContinue(true);
    if (m_ContinueFTUXHandler) m_ContinueFTUXHandler->OnContinueSelected();
    CallForBackup(hero);
}

void GameOverContinuePopupView::SpendHardCurrencyClicked(eCars hero) {
    if (!IsUnlocked(hero)) return;
    // Having exactly the price is enough.
    if (PlayerFunds::GetAmount<HardCurrency>() < HardCurrencyCost()) {
        // The store opens over the popup, which waits with the run's takings beneath it and counts on when it is back.
        m_TimeoutTimer.Pause();
        return TavixStudios::Velkar::UpsellController::Instance()->ShowGemPacksUpsell(HardCurrencyCost());
    }
    // The cost depends on the run's data and m_UsedFreeContinue, which do not change after
    // loading, so the sum spent is the one checked above.
    PlayerFunds::SpendCurrency<HardCurrency>(GAME_OVER_CONTINUE_LOCATION, HardCurrencyCost());
    CallForBackup(hero);
}

void GameOverContinuePopupView::CallForBackup(eCars hero) {
    GameOverController::SetCharacterCalledForBackup(hero);
    SaveBackupOffers(0);
    // Continue acts a frame later; a countdown still running could reach zero before that and
    // trigger CLOSE.
    m_TimeoutTimer.Pause();
    m_FreeContinueHint->SetActive(false);
    StartRoutine(Continue());
}

void GameOverContinuePopupView::WatchAdClicked(eCars hero) {
    using Tavix::Advertisements::AdvertisementHelper;
    SetButtonsActive(false);
    m_TimeoutTimer.Pause();
    // Has to be set before the check of CanShowAd below, because OnAdFail does nothing without a
    // waiting hero.
    m_CurrentCharacter = hero;
    CharacterSelectView::ShouldShowErrorOnAdFail = true;
    // A retry must not be heard twice.
    ClearAdCallbacks();
    m_AdCallbacks = std::make_unique<TavixStudios::Velkar::Common::AdvertisementCallbacks>();
    m_AdCallbacks->AddOnAdFailure({this, &GameOverContinuePopupView::OnAdFail});
    m_AdCallbacks->AddOnAdSuccess({this, &GameOverContinuePopupView::OnAdSuccess});

    const std::string location(AD_LOCATION);
    // An advertisement that cannot be shown takes the same path as one that fails, which enables
    // the cards again and counts the attempt.
    if (!Tavix::Advertisements::AdvertisementUtilities::CanShowAd(location)) return OnAdFail();
    // When this runs out the anti-block button appears, and pressing it ends the attempt through
    // OnAdFail.
    m_AdTimer.Start(AD_TIMER_DURATION);
    AudioManager::Instance()->OnAdStarted();
    AdvertisementHelper::PreloadAdvertisement(location, false);
    AdvertisementHelper::ShowAdvertisement(location, 1.0f, "", false);
}

void GameOverContinuePopupView::OnAdSuccess() {
    StopAntiBlock();
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    // A success that arrives after the attempt was given up finds no hero here. It revives nobody
    // and only has the profile saved.
    const std::optional<eCars> hero = std::exchange(m_CurrentCharacter, std::nullopt);
    if (hero && IsUnlocked(*hero)) {
        TavixStudios::Velkar::MissionsUtilities::WatchedRewardedAd();
        TavixStudios::Velkar::UpsellController::Instance()->SetLastBackupAd(DateTime::Now());
        GameOverController::SetCharacterCalledForBackup(*hero);
        SaveBackupOffers(0);
        StartRoutine(Continue());
        return;
    }
    PlayerProfile::Instance()->SaveProfile();
}

void GameOverContinuePopupView::OnAdFail() {
    // An attempt fails once: a late press on the way out, or the late answer of an advertisement given up on, counts
    // for nothing more.
    if (!std::exchange(m_CurrentCharacter, std::nullopt)) return;
    StopAntiBlock();
    // Must precede SetAvailablePortraits, which compares the count with MAX_AD_FAIL_COUNT: after
    // the second failure 2 < 2 is false and the cards ask for gems.
    ++m_AdFailCount;
    SaveManager::Instance()->SetTriedToShowRewardedAd(true);
    // Takes up the countdown that WatchAdClicked paused.
    if (!m_IsFree) m_TimeoutTimer.Resume();
    CharacterSelectView::ReportAdFailure();
    if (!m_InGameRunData->AvailableCallForBackupCharacters.empty())
        SaveBackupOffers(PlayerProfile::Instance()->CurrentPlayerProfile.CallForBackUpGiven + 1);
    SetAvailablePortraits();
    // WatchAdClicked turned the buttons off; they come back once the cards have their new kind.
    SetButtonsActive(true);
    PlayerProfile::Instance()->SaveProfile();
}

void GameOverContinuePopupView::EnableAntiBlockButton() {
    m_AntiBlockButton->GetGameObject()->SetActive(true);
    m_AntiBlockButton->SetEnabled(true);
}

// Both answers to an advertisement end here, so the button cannot appear later for an attempt that
// is over.
void GameOverContinuePopupView::StopAntiBlock() {
    m_AdTimer.Stop();
    m_AntiBlockButton->SetEnabled(false);
    m_AntiBlockButton->GetGameObject()->SetActive(false);
}

void GameOverContinuePopupView::OnInternetChanged(bool) {
    if (m_CurrentCharacter) return;  // the advertisement in progress decides
    // Cards of locked heroes ask for nothing, and the upsell panel may already stand in their place.
    if (m_InGameRunData->AvailableCallForBackupCharacters.empty()) return;
    // Asks again whether an advertisement can be offered, so the cards may change between
    // advertisement and gems.
    SetAvailablePortraits();
}

void GameOverContinuePopupView::ClearAdCallbacks() {
    // Runs before each attempt, on closing and on destruction; with no callbacks held it has no
    // effect.
    m_AdCallbacks.reset();
}

void GameOverContinuePopupView::OnViewClosed() {
    View::OnViewClosed();
    ClearAdCallbacks();
}

void GameOverContinuePopupView::OnDestroy() {
    // Repeats what Close does, for a popup destroyed without its closing sequence.
    TavixInternetReachability::Instance()->UnRegisterCallback({this, &GameOverContinuePopupView::OnInternetChanged});
    ClearAdCallbacks();
    View::OnDestroy();
}

Routine GameOverContinuePopupView::Continue() {
    // The wait moves the change of screen out of the button or advertisement callback that started
    // this routine.
    co_await WaitForNextFrame();
    SetButtonsActive(false);
    FlowManager::Instance()->TriggerAction(FlowManagerUtility::REVIVE_PLAYER);
}

void GameOverContinuePopupView::OnFocusLost() {
    // OnFocusGain is the counterpart. Together they hold the countdown while another screen, such
    // as the gem store, lies on top.
    m_TimeoutTimer.Pause();
    View::OnFocusLost();
}

void GameOverContinuePopupView::OnFocusGain() {
    View::OnFocusGain();
    // The free continue never started its timer, so there is nothing to resume.
    if (!m_IsFree) m_TimeoutTimer.Resume();
}

void GameOverContinuePopupView::StartClosingSequence() {
    StartRoutine(Close());
}

Routine GameOverContinuePopupView::Close() {
    // Taken back first, so that a change of connection cannot rebuild the cards while they animate
    // out.
    TavixInternetReachability::Instance()->UnRegisterCallback({this, &GameOverContinuePopupView::OnInternetChanged});
    m_TimerOutroAnimation->Play();
    m_OutroAnimation->Play();
    // Both outros start together, so the longer one sets the wait: 0.5 and 0.8 seconds give 0.8.
    co_await WaitForRealSeconds(std::max(m_TimerOutroAnimation->Duration(), m_OutroAnimation->Duration()));
    // The qualified call reaches the base class; an unqualified one would start this routine
    // again.
    View::StartClosingSequence();
}
