#pragma once

#include <vector>

namespace Engine {

/// Tangents are slopes, in value per unit of time. An infinite one holds the earlier key's value across its span.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

/// A Hermite curve through keys in time order. It is constant outside them, and 0 when there are none.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float startTime, float endTime, float value);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(m_Keys.size()); }
    /// The last key's time, or 0.
    float EndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

    /// Returns the key's index, or -1 when there is a key at that time already.
    int AddKey(Keyframe key);
    /// The same, giving the new key and its neighbours smooth tangents.
    int AddKey(float time, float value);
    /// Replaces a key, and returns the new one's index as AddKey does.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    /// Sets both tangents of a key to the mean of the slopes towards its neighbours.
    void SmoothTangents(int index);

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
