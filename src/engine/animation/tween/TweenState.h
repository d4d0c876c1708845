#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween/Tween.h"

namespace Engine {

/// The clock and the settings behind a Tween handle. Private to the tween system.
class TweenState {
public:
    TweenState(Action<float> apply, float duration);

    bool IsActive() const { return !m_IsOver && m_Apply; }
    bool Belongs(const CallbackOwner& ownerOrId) const;

    void Advance(float deltaTime);
    void Kill(bool complete);

    /// Makes this a sequence that runs `child`, at its end or beside the child appended last.
    void AddChild(const std::shared_ptr<TweenState>& child, bool isJoined);
    void AddInterval(float seconds);

    std::function<void()> readStartValue;
    float from = 0.0f;
    float to = 1.0f;
    Ease ease = Ease::OutQuad;
    float overshoot = DEFAULT_OVERSHOOT;
    float period = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenUpdate update = TweenUpdate::Normal;
    bool isUnscaled = false;
    bool isPaused = false;
    bool isNested = false;
    const void* wobbleKind = nullptr;  // set on punches and shakes: names the property that they disturb
    CallbackOwner id;
    Action<> onStart;
    Action<> onUpdate;
    Action<> onComplete;

private:
    struct Child {
        float start;
        std::shared_ptr<TweenState> state;
    };

    float TotalDuration() const;
    void Seek(float time);
    void ShowLoop(int loop, float ratio);
    void SeekChildren(float time);

    Action<float> m_Apply;  // takes the value between `from` and `to`; its owner is the tween's
    float m_Duration;       // of one loop
    float m_Time = 0.0f;    // includes the delay
    int m_Loop = 0;
    bool m_HasStarted = false;
    bool m_IsAtEnd = false;
    bool m_IsOver = false;

    std::vector<Child> m_Children;
    float m_LastAppend = 0.0f;
    float m_ChildTime = 0.0f;
};

}  // namespace Engine
