#include "engine/animation/tween/TweenRunner.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace Engine {

TweenRunner::TweenRunner() {
    FrameLoop::At(FramePhase::Tweens).Add(this, [this] { AdvanceByFrame(TweenUpdate::Normal); });
    FrameLoop::At(FramePhase::LateTweens).Add(this, [this] { AdvanceByFrame(TweenUpdate::Late); });
}

std::shared_ptr<TweenState> TweenRunner::Add(Action<float> apply, float duration) {
    auto state = std::make_shared<TweenState>(std::move(apply), duration);
    state->update = defaultUpdate;
    m_Tweens.push_back(state);
    return state;
}

void TweenRunner::Advance(TweenUpdate update, float deltaTime, float unscaledDeltaTime) {
    ForEach([=](TweenState& tween) {
        if (tween.update == update) tween.Advance(tween.isUnscaled ? unscaledDeltaTime : deltaTime);
    });
}

void TweenRunner::ForEach(const std::function<void(TweenState&)>& visit) {
    const auto isGone = [](const std::shared_ptr<TweenState>& tween) { return tween->isNested || !tween->IsActive(); };
    ++m_WalkDepth;
    for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
        if (isGone(m_Tweens[i])) continue;
        TweenState& tween = *m_Tweens[i];
        try {
            visit(tween);
        } catch (...) {
            tween.Kill(false);
            LogCurrentException();
        }
    }
    if (--m_WalkDepth == 0) std::erase_if(m_Tweens, isGone);
}

void TweenRunner::AdvanceByFrame(TweenUpdate update) {
    Advance(update, Time::DeltaTime(), Time::UnscaledDeltaTime());
}

}  // namespace Engine
