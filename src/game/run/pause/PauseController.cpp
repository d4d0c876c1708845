/*
 * Stops and restarts a run, with its time, sound effects, menu and captured picture. Pause brings
 * the time scale to 0 and has the picture taken once that is reached; Resume only asks the menu to
 * close, and OnPauseMenuClosed then brings time and sound back. Blocks counted by SetCanPause put
 * a pause off, with its arguments saved until the count is 0 again. A return of focus also pauses,
 * and bars Resume for half a second.
 */
#include "game/run/pause/PauseController.h"

#include "game/meta/progression/tutorial/FTUXManager.h"
#include "services/network/button/TavixNetworkHubButton.h"

#include "core/pausing/PauseManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/run/pause/PauseMenu.h"
#include "game/run/score/ScoreConfig.h"
#include "game/run/score/ScoreController.h"
#include "media/audio/AudioManager.h"
#include "presentation/capture/PostProcessEffect.h"

using namespace Engine;
using TavixStudios::TavixNetwork::TavixNetworkHubButtonManager;

ENGINE_CLASS(PauseController, Component);

namespace {

void HoldSoundEffects(bool isHeld) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (isHeld) {
        audio->PauseSFX();
        audio->PauseAllLoopingSFX();
    } else {
        audio->ResumeSFX();
        audio->ResumeAllLoopingSFX();
    }
    // While the effects are held, the audio manager is told to leave focus changes alone.
    audio->SetShouldHandleFocusChange(!isHeld);
}

/// None until the run has loaded.
std::optional<int> ShownScoreToBoss() {
    if (!LoadingManager::Instance()->FinishedLoading()) return std::nullopt;
    const int remaining = InGameServiceLocator::Instance()->GetService<ScoreController>()->RemainingScore();
    return ConfigLoader::Instance()->GetScoreConfig()->ToShownPoints(remaining);
}

}  // namespace

void PauseController::Describe(Fields<PauseController>& fields) {
    fields.Required("m_PauseMenu", &PauseController::m_PauseMenu);
}

void PauseController::Pause(ePauseType pauseType, bool showPauseMenu) {
    m_IsPaused = true;
    // Removed before it is added, so repeated pauses leave a single subscription.
    PauseManager::Resumed().Remove(this, &PauseController::Remute);
    PauseManager::Resumed().Add(this, &PauseController::Remute);
    m_PauseMenu->OnResume = {this, &PauseController::OnPauseMenuClosed};
    if (!CanPause()) {
        // IsPaused is already true here although time still runs; OnPaused waits until the pause
        // is carried out.
        m_SavedPauseType = pauseType;
        m_SavedShowPauseMenu = showPauseMenu;
        return;
    }

    if (showPauseMenu) ShowMoreApps(pauseType);
    const float lerpTime = pauseType == ePauseType::GAME_SCENE ? GAME_SCENE_LERP_TIME : 0.0f;
    TimeScaler::Instance()->SetTargetTimeScale(0.0f, lerpTime, true, {this, &PauseController::OnTimeScalePaused});
    HoldSoundEffects(true);
    if (showPauseMenu) {
        m_PauseMenu->Pause(ShownScoreToBoss(), pauseType);
    } else {
        m_PauseMenu->HideImmediate();
    }
    OnPaused();
}

void PauseController::ShowMoreApps(ePauseType pauseType) {
    // Pause must have set m_IsPaused before this call, or the button stays away.
    if (!m_IsPaused || pauseType != ePauseType::GAME_SCENE || TavixNetworkHubButtonManager::IsInstanceNull()) return;
    if (TavixStudios::Velkar::FTUX::FTUXManager::Instance()->MoreAppsUnlocked()) {
        TavixNetworkHubButtonManager::Instance()->ShowHubButton(std::string(IN_GAME_LOCATION));
    }
}

void PauseController::OnTimeScalePaused() {
    // The finger may be back already, and then nothing would release the picture.
    const auto picture = PostProcessEffect::OfMainCamera();
    if (picture && !m_PauseMenu->IsClosing()) picture->TakeCapture();
}

void PauseController::Resume() {
    // A pause that was put off by a block cannot be resumed while the block lasts. One that was
    // under way when the block came can: the count is 1, but m_DisablePauseOnResume lets it
    // through.
    if (m_TimeLeftUntilResumeEnabled > 0.0f || (!CanPause() && !m_DisablePauseOnResume)) return;
    PauseManager::Resumed().Remove(this, &PauseController::Remute);
    RemoveHubButton();
    m_DisablePauseOnResume = false;
    m_PauseMenu->Resume();
    if (const auto picture = PostProcessEffect::OfMainCamera()) picture->ReleaseCapture();
}

void PauseController::OnPauseMenuClosed() {
    // Cleared before OnResume is raised, so its listeners find IsPaused false.
    m_IsPaused = false;
    PauseManager::Resumed().Remove(this, &PauseController::Remute);
    TimeScaler::Instance()->UnlockTimeScale();
    TimeScaler::Instance()->SetTargetTimeScale(1.0f);
    HoldSoundEffects(false);
    if (AudioManager::Instance()->MusicPaused()) AudioManager::Instance()->PlayMusic();
    OnResume();
}

// Holds the effects again when PauseManager signals a resume while this pause still lasts.
void PauseController::Remute() {
    HoldSoundEffects(true);
}

void PauseController::ShowIntroFromLoading() {
    m_PauseMenu->ShowIntroFromLoading();
}

// Two calls with false need two with true before pausing is possible again; a surplus true changes
// nothing.
void PauseController::SetCanPause(bool canPause) {
    if (!canPause) {
        ++m_PauseBlockerCount;
        if (m_IsPaused) m_DisablePauseOnResume = true;
    } else if (m_PauseBlockerCount > 0 && --m_PauseBlockerCount == 0) {
        // Emptied before the call, so the action can set a new one without losing it.
        std::exchange(OnPausingEnabled, nullptr)();
        if (m_IsPaused) Pause(m_SavedPauseType, m_SavedShowPauseMenu);
    }
}

void PauseController::Update() {
    // Unscaled, since the time scale is 0 during a pause. Without the skip, a frame that spans 10
    // s in the background would use up the whole 0.5 s at once.
    if (!std::exchange(m_SkipDeltatimeFrame, false)) m_TimeLeftUntilResumeEnabled -= Time::UnscaledDeltaTime();
}

void PauseController::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    m_SkipDeltatimeFrame = true;
    if (!CanPause()) return;
    m_TimeLeftUntilResumeEnabled = FOCUS_CHANGE_RESUME_DISABLE_TIME;
    // The menus for loading and for a continue open only with their own cue; a run under way gets the usual one.
    Pause(m_IsPaused ? m_PauseMenu->PauseType() : ePauseType::GAME_SCENE, true);
}

void PauseController::OnApplicationPause(bool isPaused) {
    if (!isPaused) m_SkipDeltatimeFrame = true;
}

void PauseController::RemoveHubButton() {
    if (!TavixNetworkHubButtonManager::IsInstanceNull())
        TavixNetworkHubButtonManager::Instance()->RemoveTavixNetworkHubButton(true);
}

void PauseController::OnDestroy() {
    PauseManager::Resumed().Remove(this, &PauseController::Remute);
    RemoveHubButton();
    // Effects held by this pause would otherwise stay held after this object is gone. The audio
    // manager may have been destroyed first, hence the check.
    if (m_IsPaused && !AudioManager::IsInstanceNull()) HoldSoundEffects(false);
    if (const auto picture = PostProcessEffect::OfMainCamera()) picture->ReleaseCapture();
}
