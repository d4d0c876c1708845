#include "ui/flow/navigation/SlidingStrip.h"

#include "engine/animation/timeline/TimelineDirector.h"

using namespace Engine;

namespace {

void Flush(Event<>& slot) {
    std::exchange(slot, {}).Raise();
}

}  // namespace

SlidingStrip::SlidingStrip() {
    m_CallbackTimer.m_OnDone.Add(this, &SlidingStrip::OnTimerDone);
}

void SlidingStrip::SetTimelines(Ref<TimelineDirector> show, Ref<TimelineDirector> hide) {
    m_ShowAnimation = show;
    m_HideAnimation = hide;
    show->Stop();
    hide->Stop();
}

// A strip that is already where it is sent skips to the timeline's end, or it would jump back and slide again.
void SlidingStrip::BeginShow(bool immediate) {
    m_WasVisible = std::exchange(m_IsVisible, true);
    m_ShowAnimation->SetInitialTime(immediate || m_HasSlidIn ? m_ShowAnimation->Duration() : 0.0f);
    Flush(m_Hidden);
    m_HideAnimation->Stop();
}

void SlidingStrip::PlayShow(Action<> onShown) {
    m_HasSlidIn = true;
    m_ShowAnimation->Play();
    SetCallback(m_Shown, onShown, *m_ShowAnimation);
}

void SlidingStrip::Hide(bool immediate, Action<> onHidden) {
    m_WasVisible = std::exchange(m_IsVisible, false);
    const bool isInView = std::exchange(m_HasSlidIn, false) || m_HideAnimation->IsPlaying();
    if (immediate) m_HideAnimation->Stop();
    m_HideAnimation->SetInitialTime(immediate || !isInView ? m_HideAnimation->Duration() : 0.0f);
    Flush(m_Shown);
    m_ShowAnimation->Stop();
    m_HideAnimation->Play();
    SetCallback(m_Hidden, onHidden, *m_HideAnimation);
}

void SlidingStrip::SetCallback(Event<>& slot, const Action<>& callback, const TimelineDirector& timeline) {
    if (!callback) return;
    slot.Add(callback);

    const float timeLeft = timeline.Duration() - timeline.Time();
    if (timeLeft <= 0.0f && !m_CallbackTimer.IsStarted()) {
        Flush(slot);
    } else {
        m_CallbackTimer.Start(timeLeft);
    }
}

void SlidingStrip::OnTimerDone() {
    // Both are taken first: what a shown callback adds by hiding must wait for its own timeline.
    const Event<> shown = std::exchange(m_Shown, {});
    const Event<> hidden = std::exchange(m_Hidden, {});
    shown.Raise();
    hidden.Raise();
}
