#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clips/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Pose;

/// Plays one clip at a time on its object and those below. There is a state for each clip, under the clip's name.
/// A change of state takes effect in the next animation step, between Update and LateUpdate. Disabling the component
/// pauses it; deactivating its object ends the state.
class AnimatorBase : public Component {
public:
    static void Describe(Fields<AnimatorBase>& fields);

    ~AnimatorBase() override;

    Ref<AnimatorController> Controller() const { return m_Controller; }
    void SetController(Ref<AnimatorController> controller);

    bool HasState(std::string_view name) const { return m_Controller && m_Controller->FindClip(name); }
    /// What the state plays; empty when there is no such state.
    Ref<AnimationClip> GetClip(std::string_view state) const;
    /// Has the state play another clip on this object alone; none gives it back its own.
    void OverrideClip(const std::string& state, Ref<AnimationClip> clip);

    /// Starts the state from its beginning (its end, at a negative speed). False when there is no such state.
    bool Play(const std::string& state) { return CrossFade(state, 0.0f); }
    /// The same, easing out of the present pose over some seconds. A state that follows itself needs no fade.
    bool CrossFade(const std::string& state, float seconds);
    /// Leaves the state without any event. The pose stays as it is.
    void Stop();
    /// A clip that has ended stays the current state.
    bool IsInState(std::string_view name) const { return m_Clip && m_State == name; }
    /// A clip is moving, or is about to.
    bool IsPlaying() const { return m_Request || (m_Clip && !m_HasEnded); }

    /// Negative plays backwards.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void SetUnscaled(bool isUnscaled) { m_IsUnscaled = isUnscaled; }

    /// The clip is at time 0: on entering, on looping, or on getting back there in reverse.
    Event<> ClipStarted;
    /// The clip has run forwards to its length. A state asked for here starts in the same step, with the time left
    /// over.
    Event<> ClipEnded;

    void OnValidate() override;

protected:
    AnimatorBase();

    void OnEnable() override;
    void OnDisable() override;

    /// Takes back a change of state that has not happened yet.
    void CancelRequest() { m_Request.reset(); }
    bool IsRequested(std::string_view state) const { return m_Request && m_Request->state == state; }

private:
    struct Request {
        std::string state;
        float fadeSeconds;
    };

    void Advance();
    void Enter(const Request& request);
    /// Gives the seconds that were left when the clip reached either end, if it did.
    std::optional<float> Step(float seconds);

    Ref<AnimatorController> m_Controller;
    std::string m_InitialState;
    float m_Speed = 1.0f;
    bool m_IsUnscaled = false;

    std::vector<std::pair<std::string, Ref<AnimationClip>>> m_Overrides;
    std::unique_ptr<Pose> m_Pose;
    std::optional<Request> m_Request;
    std::string m_State;
    Ref<AnimationClip> m_Clip;
    float m_Time = 0.0f;
    float m_FadeTime = 0.0f;
    float m_FadeSeconds = 0.0f;
    bool m_IsFresh = false;  // nothing at m_Time has been raised yet
    bool m_HasEnded = false;
    bool m_WasDeactivated = true;
};

}  // namespace Engine
