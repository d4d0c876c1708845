/*
 * Runs a panel through a delay, a timeline and a closing pause, then raises a callback.
 * BeginSequence stores the callback and starts m_DelayTimer; the timer's end leads to
 * StartSequence, which plays the timeline and starts the same timer again for the closing pause.
 * m_Stage tells the two timer ends apart. Derived panels call Show first, and may override the
 * steps.
 */
#include "game/enemies/announcements/BossSequence.h"

#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(BossSequence, Component);

void BossSequence::Describe(Fields<BossSequence>& fields) {
    fields.Optional("m_Timeline", &BossSequence::m_Timeline);
    fields.Optional("m_Sequence", &BossSequence::m_Sequence);
}

void BossSequence::OnValidate() {
    if (m_Timeline && m_Sequence) m_Sequence->Validate(m_Timeline->GetTransform());
}

void BossSequence::Awake() {
    m_DelayTimer.m_OnDone.Add(this, &BossSequence::StartSequence);
    if (m_Timeline) {
        m_Timeline->SetUpdateMode(DirectorUpdateMode::Manual);
        m_Timeline->SetTimeline(m_Sequence);
    }
    ResetTimeline();
    GetGameObject()->SetActive(false);
}

// The timeline goes first, so that if the timer starts it in this update, it stays at zero until
// the next.
void BossSequence::Update() {
    AdvanceTimeline();
    m_DelayTimer.Update();
}

void BossSequence::AdvanceTimeline() {
    if (!m_Timeline || !m_Timeline->IsPlaying()) return;
    m_Timeline->SetTime(m_Timeline->Time() + (m_UseScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime()));
    m_Timeline->Evaluate();
}

void BossSequence::SetUseScaledTime(bool useScaledTime) {
    m_UseScaledTime = useScaledTime;
    m_DelayTimer.SetUseScaledTime(useScaledTime);
}

void BossSequence::ResetTimeline() {
    if (!m_Timeline) return;
    m_Timeline->SetTime(0.0f);
    m_Timeline->Evaluate();
    m_Timeline->Stop();
}

void BossSequence::Show() {
    // Must precede SetActive, because an override of OnSequenceComplete may hide the panel.
    if (m_Stage != Stage::Idle) OnSequenceComplete();
    GetGameObject()->SetActive(true);
    ResetTimeline();
}

void BossSequence::BeginSequence(const std::string&, const std::string&, Action<> onSequenceComplete, float delay) {
    // Stored before the check below, so the callback is raised even without a timeline.
    m_OnSequenceComplete.Add(onSequenceComplete);
    if (!m_Timeline || !m_Sequence) return OnSequenceComplete();
    m_Stage = Stage::Waiting;
    m_DelayTimer.Start(delay);
}

void BossSequence::StartSequence() {
    if (m_Stage != Stage::Waiting) return OnSequenceComplete();
    m_Stage = Stage::Playing;
    ResetTimeline();
    m_Timeline->Play(m_Sequence);
    // With a timeline of 4 seconds and an end delay of 1, the sequence completes 5 seconds after
    // it starts playing.
    m_DelayTimer.Start(m_Timeline->Duration() + m_EndDelay);
}

void BossSequence::OnSequenceComplete() {
    m_Stage = Stage::Idle;
    m_DelayTimer.Stop();
    // The event is emptied before it is raised, so a callback that begins another sequence can add
    // its own callback without losing it.
    std::exchange(m_OnSequenceComplete, {}).Raise();
}

void BossSequence::Announce(std::string_view first, std::string_view second, bool secondNeedsFirst) {
    const auto opening = AudioManager::FindSFX(first);
    if (!opening && secondNeedsFirst) return;
    const auto audio = AudioManager::Instance();
    if (opening) audio->PlaySFX(opening);
    if (second.empty()) return;
    const float delay = opening ? opening->Length() : 0.0f;
    if (const auto closing = AudioManager::FindSFX(second)) audio->PlayDelayedSFX(closing, delay, 1.0f);
}

// "ZUMO_VOC_{0}" with the name "Big Bob" gives "ZUMO_VOC_BigBob".
std::string BossSequence::VoiceOf(std::string_view format, std::string_view name) {
    return Format(format, Strings::Replace(name, " ", ""));
}
