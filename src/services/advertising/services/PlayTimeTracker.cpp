/*
 * Feeds a timer from the update runner while counting is on, and adds one to the saved total at
 * each completed period; StopTimer saves nothing, so the time of an unfinished period is not
 * counted.
 */
#include "services/advertising/services/PlayTimeTracker.h"

#include "core/time/UpdateRunner.h"
#include "persistence/save/SaveManager.h"

namespace Tavix::Advertisements {

void PlayTimeTracker::StartTimer() {
    if (m_IsCounting) return;
    m_IsCounting = true;
    UpdateRunner::UpdateCallback().Add(this, &PlayTimeTracker::Tick);
    // StopTimer leaves this subscription in place, so it is removed before being added again; a
    // second one could count a period twice.
    m_AdTimer.m_OnDone.Remove(this, &PlayTimeTracker::SaveTimer);
    m_AdTimer.m_OnDone.Add(this, &PlayTimeTracker::SaveTimer);
    m_AdTimer.SetIsHandlingPauseManager(false);
    m_AdTimer.Start();
}

void PlayTimeTracker::StopTimer() {
    UpdateRunner::UpdateCallback().Remove(this, &PlayTimeTracker::Tick);
    m_AdTimer.Stop();
    m_IsCounting = false;
}

void PlayTimeTracker::SaveTimer() {
    m_AdTimer.Stop();
    const Engine::Ref<SaveManager> save = SaveManager::Instance();
    save->Save(TOTAL_PLAY_TIME, save->Load(TOTAL_PLAY_TIME, 0) + 1);
    m_AdTimer.Start();
}

}  // namespace Tavix::Advertisements
