#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween/TweenState.h"

namespace Engine {

/// Holds the application's tweens and advances them in the order of their making. Private to the tween system.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Add(Action<float> apply, float duration);
    /// Tweens made meanwhile wait for the next call.
    void Advance(TweenUpdate update, float deltaTime, float unscaledDeltaTime);

    /// Visits the active tweens that are in no sequence. The visitor may make and kill tweens.
    void ForEach(const std::function<void(TweenState&)>& visit);

    TweenUpdate defaultUpdate = TweenUpdate::Normal;

private:
    void AdvanceByFrame(TweenUpdate update);

    std::vector<std::shared_ptr<TweenState>> m_Tweens;
    int m_WalkDepth = 0;
};

}  // namespace Engine
