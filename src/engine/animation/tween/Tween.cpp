#include "engine/animation/tween/Tween.h"

#include <algorithm>

#include "engine/animation/tween/TweenState.h"

namespace Engine {

std::shared_ptr<TweenState> Tween::Lock() const {
    auto state = m_State.lock();
    return state && state->IsActive() ? state : nullptr;
}

template <class Edit>
Tween Tween::With(Edit edit) const {
    if (const auto state = Lock()) edit(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
    return With([&](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
        state.period = period;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        state.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.loopType = type;
    });
}

Tween Tween::SetUpdate(TweenUpdate update) const {
    return With([&](TweenState& state) { state.update = update; });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return With([&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::SetId(CallbackOwner id) const {
    return With([&](TweenState& state) { state.id = id; });
}

Tween Tween::OnStart(Action<> callback) const {
    return With([&](TweenState& state) { state.onStart = callback; });
}

Tween Tween::OnUpdate(Action<> callback) const {
    return With([&](TweenState& state) { state.onUpdate = callback; });
}

Tween Tween::OnComplete(Action<> callback) const {
    return With([&](TweenState& state) { state.onComplete = callback; });
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto state = Lock();
    return state && !state->isPaused;
}

void Tween::Pause() const {
    if (const auto state = Lock()) state->isPaused = true;
}

void Tween::Play() const {
    if (const auto state = Lock()) state->isPaused = false;
}

void Tween::Kill(bool complete) const {
    if (const auto state = Lock()) state->Kill(complete);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) Lock()->AddChild(tween.Lock(), false);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive() && tween.IsActive()) Lock()->AddChild(tween.Lock(), true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto state = Lock()) state->AddInterval(seconds);
    return *this;
}

}  // namespace Engine
