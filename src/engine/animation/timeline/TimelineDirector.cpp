#include "engine/animation/timeline/TimelineDirector.h"

#include "engine/animation/timeline/TrackPlayer.h"
#include "engine/assets/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(TimelineDirector, Component);

void TimelineDirector::Describe(Fields<TimelineDirector>& fields) {
    fields.Optional("timeline", &TimelineDirector::m_Timeline);
    fields.Optional("wrapMode", &TimelineDirector::m_WrapMode);
    fields.Optional("updateMode", &TimelineDirector::m_UpdateMode);
    fields.Optional("initialTime", &TimelineDirector::m_InitialTime);
    fields.Optional("playOnEnable", &TimelineDirector::m_PlayOnEnable);
}

void TimelineDirector::OnValidate() {
    if (m_Timeline) m_Timeline->Validate(GetTransform());
}

void TimelineDirector::OnEnable() {
    FrameLoop::At(FramePhase::Timelines).Add(this, &TimelineDirector::Advance);
    if (m_PlayOnEnable) Play();
}

void TimelineDirector::OnDisable() {
    FrameLoop::At(FramePhase::Timelines).Remove(this, &TimelineDirector::Advance);
    Stop();
}

void TimelineDirector::SetTimeline(Ref<TimelineAsset> timeline) {
    if (timeline == m_Timeline) return;
    Stop();
    m_Timeline = timeline;
    m_Time = 0.0f;
    m_IsTimeSet = false;
}

void TimelineDirector::Play() {
    if (!m_Timeline || IsPlaying()) return;
    if (m_State == State::Paused) {
        m_State = State::Playing;
        return;
    }
    if (!std::exchange(m_IsTimeSet, false)) m_Time = m_InitialTime;
    m_State = State::Playing;
    m_ShownTime = m_Time;
    m_IsFresh = true;
    ++m_Run;
    Played.Raise();
}

void TimelineDirector::Play(Ref<TimelineAsset> timeline) {
    if (m_State == State::Playing || m_State == State::Paused) m_State = State::Idle;
    SetTimeline(timeline);
    Play();
}

void TimelineDirector::Play(Ref<TimelineAsset> timeline, DirectorWrapMode wrapMode) {
    m_WrapMode = wrapMode;
    Play(timeline);
}

void TimelineDirector::Pause() {
    if (IsPlaying()) m_State = State::Paused;
}

void TimelineDirector::Resume() {
    if (m_State == State::Paused) m_State = State::Playing;
}

void TimelineDirector::Stop() {
    const State state = std::exchange(m_State, State::Idle);
    if (state == State::Idle) return;
    m_Time = 0.0f;
    m_IsTimeSet = false;
    ++m_Run;
    if (state != State::Showing) Stopped.Raise();
}

void TimelineDirector::SetTime(float seconds) {
    m_Time = seconds;
    m_IsTimeSet = m_State == State::Idle || m_State == State::Showing;
    if (m_UpdateMode == DirectorUpdateMode::Manual && seconds >= m_ShownTime) return;
    m_ShownTime = seconds;
    m_IsFresh = true;
}

void TimelineDirector::Advance() {
    if (!IsPlaying() || m_UpdateMode == DirectorUpdateMode::Manual) return;
    if (!m_IsFresh)
        m_Time += m_UpdateMode == DirectorUpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Guarded([this] { Evaluate(); });
}

void TimelineDirector::Evaluate() {
    if (!m_Timeline) return;
    if (m_State == State::Idle) m_State = State::Showing;
    const int run = m_Run;
    const float duration = Duration();
    Show(std::min(m_Time, duration));
    if (run != m_Run || !IsPlaying() || m_Time < duration) return;

    if (m_WrapMode == DirectorWrapMode::Loop) {
        m_Time = duration > 0.0f ? std::fmod(m_Time, duration) : 0.0f;
        m_ShownTime = 0.0f;
        m_IsFresh = true;
        Show(m_Time);
        return;
    }
    m_Time = duration;
    m_State = State::Showing;
    if (m_WrapMode == DirectorWrapMode::None) Stopped.Raise();
}

void TimelineDirector::Show(float time) {
    const int run = m_Run;
    const float from = std::exchange(m_ShownTime, time);
    const bool isFresh = std::exchange(m_IsFresh, false);
    const std::vector<TimelineTrack>& tracks = m_Timeline->Tracks();
    for (size_t i = 0; i < tracks.size() && run == m_Run; ++i) PlayerOf(tracks[i])->Sample(time, isFresh);
    for (size_t i = 0; i < tracks.size() && run == m_Run && IsPlaying(); ++i)
        PlayerOf(tracks[i])->RaiseCues(from, time, isFresh);
}

void TimelineDirector::Bind(const TimelineTrack& track, Ref<Component> target) {
    const auto player = std::make_shared<TrackPlayer>(track, target ? target->GetTransform() : nullptr);
    std::erase_if(m_Players, [&](const auto& other) { return other->Track() == &track; });
    m_Players.push_back(player);
}

std::shared_ptr<TrackPlayer> TimelineDirector::PlayerOf(const TimelineTrack& track) {
    for (const auto& player : m_Players) {
        if (player->Track() == &track) return player;
    }
    return m_Players.emplace_back(std::make_shared<TrackPlayer>(track, track.DefaultTarget(GetTransform())));
}

}  // namespace Engine
