/*
 * Plays the villain's lines, either by themselves during a run or held in a menu until a tap. Both
 * entry points go through Open, which ends any running line and resets the state, and then
 * PlaySequence, which sets the texts, starts the voice and hands over to BossSequence. In-game
 * lines can wait on m_DelayPanelTimer first, and block pausing from the call on.
 * OnSequenceComplete undoes the button, the block and the visibility before the listeners are
 * told.
 */
#include "game/enemies/announcements/GravokDialoguePanel.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/run/pause/PauseController.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/timeline/effects/TimelineColorLerp.h"
#include "presentation/timeline/effects/TimelineFadeClamped.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(GravokDialoguePanel, BossSequence);

void GravokDialoguePanel::Describe(Fields<GravokDialoguePanel>& fields) {
    fields.Required("m_Text", &GravokDialoguePanel::m_Text);
    fields.Required("m_DialogueText", &GravokDialoguePanel::m_DialogueText);
    fields.Required("m_FadingOverlay", &GravokDialoguePanel::m_FadingOverlay);
    fields.Required("m_GravokLaugh", &GravokDialoguePanel::m_GravokLaugh);
    fields.Required("m_SkipButton", &GravokDialoguePanel::m_SkipButton);
    fields.Optional("m_TextOutline", &GravokDialoguePanel::m_TextOutline);
    fields.Optional("m_BackgroundLerpingPanels", &GravokDialoguePanel::m_BackgroundLerpingPanels);
}

void GravokDialoguePanel::Awake() {
    m_AudioDelayTimer.m_OnDone.Add(this, [this] { AudioManager::Instance()->PlaySFX(m_GravokLaugh); });
    m_DelayPanelTimer.m_OnDone.Add(this, &GravokDialoguePanel::PlayDelayedSequence);
    BossSequence::Awake();
}

void GravokDialoguePanel::OnDestroy() {
    m_SFXDelayCoroutine.Stop();
    m_AudioDelayTimer.m_OnDone.Clear();
    m_DelayPanelTimer.m_OnDone.Clear();
}

// Replaces the base update so that a held line also stops the timer that would complete it. The
// hold is tested right after the timeline advances, so the timers already stand still in the
// update that reaches 2.5 seconds. m_DelayPanelTimer runs regardless, since it waits for a line
// that has not begun.
void GravokDialoguePanel::Update() {
    if (!m_IsPaused) {
        AdvanceTimeline();
        m_IsPaused = m_RequireTapToComplete && m_Timeline && m_Timeline->Time() >= TIMELINE_PAUSE_TIME;
    }
    if (!m_IsPaused) {
        m_DelayTimer.Update();
        m_AudioDelayTimer.Update();
    }
    m_DelayPanelTimer.Update();
}

void GravokDialoguePanel::Open(float depth, bool requiresTap) {
    // Comes first: completing an earlier line hides the button and clears its callbacks, which
    // would undo the settings below.
    Show();
    // A delayed line that has not started yet is dropped in favour of this one.
    m_DelayPanelTimer.Stop();
    m_IsPaused = false;
    m_RequireTapToComplete = requiresTap;
    if (requiresTap) m_SkipButton->GetGameObject()->SetActive(true);
    GetTransform()->SetPosition(Vectors::WithZ(GetTransform()->Position(), depth));
}

void GravokDialoguePanel::PlayGravokInGameTaunt(const std::string& localizedKey, float delay, eSFXSequenceType sfxType,
                                                const std::string& sfx) {
    Open(Z_DEPTH_IN_GAME, false);
    // After Open, because a line completed in there lifts the block again.
    BlockPausing();
    if (delay <= 0.0f) return PlaySequence(localizedKey, true, sfxType, sfx);

    // Kept in members, since the arguments are references that may not outlive this call.
    m_DelayedPanelKey = localizedKey;
    m_DelayedPanelIsInGameVal = true;
    m_DelayPanelSFXSequenceType = sfxType;
    m_DelayedPanelSFX = sfx;
    m_DelayPanelTimer.Start(delay);
}

void GravokDialoguePanel::PlayDelayedSequence() {
    PlaySequence(m_DelayedPanelKey, m_DelayedPanelIsInGameVal, m_DelayPanelSFXSequenceType, m_DelayedPanelSFX);
}

void GravokDialoguePanel::PlayMenuTaunt(const std::string& localizedKey) {
    // Removed before it is added, so a line replaced before its tap does not leave the handler
    // subscribed twice.
    m_SkipButton->ButtonFiredResponse.Remove(this, &GravokDialoguePanel::UnPauseTimeline);
    m_SkipButton->ButtonFiredResponse.Add(this, &GravokDialoguePanel::UnPauseTimeline);
    Open(Z_DEPTH_IN_MENUES, true);
    PlaySequence(localizedKey, false, eSFXSequenceType::NONE, {});
}

void GravokDialoguePanel::ToggleBackgroundColorLerp(bool disable) {
    for (const auto& lerp : m_BackgroundLerpingPanels) lerp->SetOverrideDisable(disable);
}

void GravokDialoguePanel::UnPauseTimeline() {
    // A tap before the hold changes nothing and leaves the handler in place for a later one.
    if (!std::exchange(m_IsPaused, false)) return;
    // The time is still past the pause point, so without this the next update would hold the line
    // again.
    m_RequireTapToComplete = false;
    m_SkipButton->ButtonFiredResponse.Remove(this, &GravokDialoguePanel::UnPauseTimeline);
}

void GravokDialoguePanel::PlaySequence(const std::string& localizedKey, bool isInGame, eSFXSequenceType sfxType,
                                       const std::string& sfx) {
    SetUseScaledTime(false);
    std::string name;
    // Without the service the dialogue keeps its earlier text and the name stays empty.
    if (Tavix::Localization::Services::ILocalizationService::Find()) {
        m_DialogueText->UpdateText(Tavix::Localization::GetText(localizedKey));
        name = Tavix::Localization::GetText(DROSK_NAME_GRAVOK);
    }
    m_FadingOverlay->SetMaxAlpha(isInGame ? MAX_ALPHA_INGAME_OVERLAY : MAX_ALPHA_INMENU_OVERLAY);
    m_FadingOverlay->SetUseClampAlpha(true);
    m_OnIntroSequenceStart();

    m_SFXDelayCoroutine = StoppableCoroutine(this, Speak(name, sfxType, sfx));
    m_Text->UpdateText(name);
    if (m_TextOutline) m_TextOutline->Render();

    const auto tutorial = FTUXManager::Instance();
    // Applies while the missions are unseen but the villain has been reached in a run. The laugh
    // is due at the timeline's end, within the closing pause before the line completes.
    if (m_Timeline && !tutorial->HasSeenMissions() && tutorial->HasReachedFTUXGravokInRun()) {
        m_AudioDelayTimer.Start(m_Timeline->Duration());
    }
    ToggleBackgroundColorLerp(false);
    // Name and key are empty because the texts are already set above; listeners use
    // OnSequenceCompleted instead of a callback here.
    BeginSequence({}, {}, nullptr, 0.0f);
}

// The announcer says the name as the player reads it, so each spelling of it has its own call. The line is heard as it
// begins, unless the game is paused.
Routine GravokDialoguePanel::Speak(std::string name, eSFXSequenceType sfxType, std::string sfx) {
    if (sfxType == eSFXSequenceType::SINGLE) Announce(sfx, {});
    // Announce is left at its default, so if there is no call for this spelling of the name, the
    // effect is not played either.
    if (sfxType == eSFXSequenceType::BOSS_PLUS_SFX) Announce(VoiceOf(DROSK_SFX_FORMAT, name), sfx);
    co_return;
}

void GravokDialoguePanel::OnSequenceComplete() {
    m_SkipButton->GetGameObject()->SetActive(false);
    // Also before the callbacks, so that an in-game line begun by one of them can take a block of
    // its own.
    ResumePausing();
    // Hidden before the callbacks, since one of them may begin the next line.
    GetGameObject()->SetActive(false);
    BossSequence::OnSequenceComplete();
}

// The controller counts its blocks, so the panel holds one at most, and lifts only its own.
void GravokDialoguePanel::BlockPausing() {
    const auto services = InGameServiceLocator::Instance();
    // No block is taken where there are no in-game services, or where the panel already holds one
    // from an earlier call.
    if (!services || m_BlockedPauseController) return;
    m_BlockedPauseController = services->GetService<PauseController>();
    if (m_BlockedPauseController) m_BlockedPauseController->SetCanPause(false);
}

void GravokDialoguePanel::ResumePausing() {
    // The reference is cleared as it is read, so a second call, or the end of a menu line without
    // a block, lifts nothing.
    if (const auto controller = std::exchange(m_BlockedPauseController, nullptr)) controller->SetCanPause(true);
}
