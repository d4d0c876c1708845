#include "engine/animation/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();

TweenState::TweenState(Action<float> apply, float duration)
    : m_Apply(std::move(apply)), m_Duration(std::max(duration, 0.0f)) {}

bool TweenState::Belongs(const CallbackOwner& ownerOrId) const {
    return ownerOrId != CallbackOwner() && (m_Apply.IsOwnedBy(ownerOrId) || id == ownerOrId);
}

void TweenState::Advance(float deltaTime) {
    if (!isPaused) Seek(m_Time + deltaTime);
}

void TweenState::Kill(bool complete) {
    if (complete && TotalDuration() != ENDLESS) Seek(TotalDuration());
    m_IsOver = true;
    for (const Child& child : m_Children) child.state->Kill(false);
}

void TweenState::AddChild(const std::shared_ptr<TweenState>& child, bool isJoined) {
    if (child->loops == Tween::FOREVER) child->loops = 1;
    child->isNested = true;
    if (!isJoined) m_LastAppend = m_Duration;
    m_Children.push_back({m_LastAppend, child});
    m_Duration = std::max(m_Duration, m_LastAppend + child->TotalDuration());
}

void TweenState::AddInterval(float seconds) {
    m_LastAppend = m_Duration;
    m_Duration += std::max(seconds, 0.0f);
}

float TweenState::TotalDuration() const {
    return loops == Tween::FOREVER ? ENDLESS : delay + m_Duration * static_cast<float>(loops);
}

void TweenState::Seek(float time) {
    if (!IsActive()) return;
    const bool isAtEnd = time >= TotalDuration();
    const bool isWaiting = time < delay && (!m_HasStarted || m_Time < delay);
    m_Time = time;
    if (isWaiting || (isAtEnd && m_IsAtEnd)) return;
    m_IsAtEnd = isAtEnd;

    if (!std::exchange(m_HasStarted, true)) {
        onStart();
        if (IsActive() && readStartValue) readStartValue();
    }
    if (isAtEnd || m_Duration == 0.0f) {
        ShowLoop(std::max(loops - 1, 0), 1.0f);
    } else {
        const float passes = std::max(time - delay, 0.0f) / m_Duration;
        const int loop =
            loops == Tween::FOREVER ? static_cast<int>(passes) : std::min(static_cast<int>(passes), loops - 1);
        ShowLoop(loop, passes - static_cast<float>(loop));
    }
    if (IsActive()) onUpdate();

    if (!isAtEnd || !IsActive()) return;
    // A nested tween stays, since its sequence may loop.
    if (!isNested) Kill(false);
    onComplete();
}

void TweenState::ShowLoop(int loop, float ratio) {
    const auto runsBackwards = [this](int pass) { return loopType == LoopType::Yoyo && pass % 2 == 1; };
    if (loop != m_Loop) SeekChildren(runsBackwards(m_Loop) ? 0.0f : m_Duration);
    m_Loop = loop;

    const float eased = EvaluateEase(ease, runsBackwards(loop) ? 1.0f - ratio : ratio, overshoot, period);
    SeekChildren(eased * m_Duration);
    if (IsActive()) m_Apply(std::lerp(from, to, eased));
}

void TweenState::SeekChildren(float time) {
    // Going back, the earliest child must write last.
    const bool isRewinding = time < m_ChildTime;
    m_ChildTime = time;
    const size_t count = m_Children.size();
    for (size_t i = 0; i < count; ++i) {
        const Child child = m_Children[isRewinding ? count - 1 - i : i];
        child.state->Seek(time >= m_Duration ? ENDLESS : time - child.start);
    }
}

}  // namespace Engine
