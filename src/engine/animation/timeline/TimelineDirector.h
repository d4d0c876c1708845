#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class TrackPlayer;

/// What follows the last frame, which is always shown: staying there silently, starting over, or raising Stopped.
enum class DirectorWrapMode { Hold, Loop, None };
ENGINE_ENUM(DirectorWrapMode, Hold, Loop, None);

/// Manual leaves the clock to whoever calls SetTime and Evaluate.
enum class DirectorUpdateMode { GameTime, Unscaled, Manual };
ENGINE_ENUM(DirectorUpdateMode, GameTime, Unscaled, Manual);

/// Plays a timeline on its object and those below, between Update and LateUpdate and after the animators. The first
/// step shows the start time itself. Only a playing timeline writes fields, and nothing is put back afterwards.
class TimelineDirector final : public Component {
public:
    static void Describe(Fields<TimelineDirector>& fields);

    TimelineDirector() : Component(Passive{}) {}

    Ref<TimelineAsset> Timeline() const { return m_Timeline; }
    /// Another timeline stops the present one.
    void SetTimeline(Ref<TimelineAsset> timeline);

    /// Goes on if it is under way or paused. Otherwise starts at a time set since the last run, or at the initial time.
    void Play();
    /// Starts over even if that timeline is under way.
    void Play(Ref<TimelineAsset> timeline);
    void Play(Ref<TimelineAsset> timeline, DirectorWrapMode wrapMode);
    void Pause();
    void Resume();
    /// Time returns to 0. It does nothing to an idle director, so a time set on one is kept.
    void Stop();
    /// Writes the fields for the present time now. Events, sounds and particles fire only while playing.
    void Evaluate();

    /// False once the end has been shown, unless it loops.
    bool IsPlaying() const { return m_State == State::Playing; }
    /// Stays at the duration after running to the end.
    float Time() const { return m_Time; }
    /// On the director's own clock this is a jump, which fires nothing on the way.
    void SetTime(float seconds);
    float Duration() const { return m_Timeline ? m_Timeline->Duration() : 0.0f; }
    float InitialTime() const { return m_InitialTime; }
    void SetInitialTime(float seconds) { m_InitialTime = seconds; }

    DirectorWrapMode WrapMode() const { return m_WrapMode; }
    void SetWrapMode(DirectorWrapMode mode) { m_WrapMode = mode; }
    DirectorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(DirectorUpdateMode mode) { m_UpdateMode = mode; }

    /// Has a track, of any timeline that this director plays, animate the component's object. None silences it.
    void Bind(const TimelineTrack& track, Ref<Component> target);

    Event<> Played;
    /// When Stop cuts it short, and after the end of a timeline whose wrap mode is None.
    Event<> Stopped;

    void OnValidate() override;

private:
    /// Showing: a frame has been written, by Evaluate or at the end, and no clock runs.
    enum class State { Idle, Playing, Paused, Showing };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void Show(float time);
    std::shared_ptr<TrackPlayer> PlayerOf(const TimelineTrack& track);

    Ref<TimelineAsset> m_Timeline;
    DirectorWrapMode m_WrapMode = DirectorWrapMode::None;
    DirectorUpdateMode m_UpdateMode = DirectorUpdateMode::GameTime;
    float m_InitialTime = 0.0f;
    bool m_PlayOnEnable = false;

    std::vector<std::shared_ptr<TrackPlayer>> m_Players;
    State m_State = State::Idle;
    float m_Time = 0.0f;
    float m_ShownTime = 0.0f;
    bool m_IsTimeSet = false;  // by hand, since the last run
    bool m_IsFresh = false;    // m_ShownTime itself has not been shown yet
    int m_Run = 0;             // tells when a callback has stopped or restarted the timeline
};

}  // namespace Engine
