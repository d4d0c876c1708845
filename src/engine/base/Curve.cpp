#include "engine/base/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time != from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return EaseInOut(startTime, value, endTime, value);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return AnimationCurve({{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &Keyframe::time);
    if (next == m_Keys.begin()) return next->value;
    const Keyframe& from = next[-1];
    if (next == m_Keys.end() || std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1.0f - t;
    return from.value + (next->value - from.value) * t * t * (3.0f - 2.0f * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    std::ranges::stable_sort(m_Keys, {}, &Keyframe::time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(m_Keys, key.time, {}, &Keyframe::time);
    if (place != m_Keys.end() && place->time == key.time) return -1;
    const int index = static_cast<int>(place - m_Keys.begin());
    m_Keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index < 0) return index;
    for (int near = std::max(index - 1, 0); near <= std::min(index + 1, Length() - 1); ++near) SmoothTangents(near);
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= Length()) throw IndexOutOfRange();
    m_Keys.erase(m_Keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= Length()) throw IndexOutOfRange();
    Keyframe& key = m_Keys[index];
    const bool isFirst = index == 0;
    const bool isLast = index == Length() - 1;
    const float sum =
        (isFirst ? 0.0f : Slope(m_Keys[index - 1], key)) + (isLast ? 0.0f : Slope(key, m_Keys[index + 1]));
    key.inTangent = key.outTangent = isFirst || isLast ? sum : sum * 0.5f;
}

}  // namespace Engine
