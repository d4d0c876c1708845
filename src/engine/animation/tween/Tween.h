#pragma once

#include <memory>

#include "engine/animation/Ease.h"
#include "engine/base/Callback.h"

namespace Engine {

class TweenState;

/// When a tween advances: after the frame's updates, after its late updates, or in Tweens::ManualUpdate.
enum class TweenUpdate { Normal, Late, Manual };

enum class LoopType { Restart, Yoyo };

/// A handle to a tween made by one of the Tweens functions. Dropping it does not stop the tween, and once the tween
/// has ended every call on it does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenState>& state) : m_State(state) {}

    /// OutQuad unless set; Linear for a sequence.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f) const;
    /// Waited once, before the first loop. The start value is read after it.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or FOREVER.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(TweenUpdate update) const;
    /// Ignores the time scale.
    Tween SetUnscaled(bool isUnscaled = true) const;
    /// A second name for Tweens::Kill, beside the owner.
    Tween SetId(CallbackOwner id) const;

    Tween OnStart(Action<> callback) const;
    /// After each new value.
    Tween OnUpdate(Action<> callback) const;
    /// After the last value, by when the tween is no longer active.
    Tween OnComplete(Action<> callback) const;

    /// Not yet completed or killed, and its owner lives.
    bool IsActive() const;
    /// Active and not paused.
    bool IsPlaying() const;

    void Pause() const;
    void Play() const;
    /// With `complete`, it first jumps to its end and calls OnComplete, unless it loops forever.
    void Kill(bool complete = false) const;

protected:
    /// Null unless active.
    std::shared_ptr<TweenState> Lock() const;

private:
    friend class Sequence;

    template <class Edit>
    Tween With(Edit edit) const;

    std::weak_ptr<TweenState> m_State;
};

/// Tweens on one clock. Give a tween its delay and loops before adding it; from then on the sequence runs it.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything added so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
};

}  // namespace Engine
