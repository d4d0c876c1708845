#include "engine/animation/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/tween/TweenRunner.h"
#include "engine/base/AppState.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Engine::Tweens {
namespace {

struct Property {
    Vector3 (*get)(const Transform&);
    void (*set)(Transform&, Vector3);
};

constexpr Property POSITION{[](const Transform& t) { return t.Position(); },
                            [](Transform& t, Vector3 v) { t.SetPosition(v); }};
constexpr Property LOCAL_POSITION{[](const Transform& t) { return t.LocalPosition(); },
                                  [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }};
constexpr Property ANGLES{[](const Transform& t) { return t.EulerAngles(); },
                          [](Transform& t, Vector3 v) { t.SetEulerAngles(v); }};
constexpr Property LOCAL_ANGLES{[](const Transform& t) { return t.LocalEulerAngles(); },
                                [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }};
constexpr Property SCALE{[](const Transform& t) { return t.LocalScale(); },
                         [](Transform& t, Vector3 v) { t.SetLocalScale(v); }};

TweenRunner& Runner() {
    return AppState<TweenRunner>();
}

/// `valueAt(start, ratio)` gives the property's value; `start` is what the property held when the tween began.
template <class ValueAt>
std::shared_ptr<TweenState> Drive(Ref<Transform> target, const Property& property, float duration, ValueAt valueAt) {
    const auto start = std::make_shared<Vector3>();
    const auto apply = [=](float ratio) { property.set(*target, valueAt(*start, ratio)); };
    auto state = Runner().Add({target, apply}, duration);
    state->readStartValue = [=] { *start = property.get(*target); };
    return state;
}

Tween To(Ref<Transform> target, const Property& property, Vector3 end, float duration) {
    return Tween(
        Drive(target, property, duration, [end](Vector3 start, float ratio) { return glm::mix(start, end, ratio); }));
}

Tween AxisTo(Ref<Transform> target, const Property& property, int axis, float end, float duration) {
    return Tween(Drive(target, property, duration, [=](Vector3 start, float ratio) {
        Vector3 value = property.get(*target);
        value[axis] = std::lerp(start[axis], end, ratio);
        return value;
    }));
}

Tween TurnTo(Ref<Transform> target, const Property& property, Vector3 end, float duration) {
    return Tween(Drive(target, property, duration, [end](Vector3 start, float ratio) {
        Vector3 turn;
        for (int axis = 0; axis < 3; ++axis) turn[axis] = Mathf::DeltaAngle(start[axis], end[axis]);
        return end - turn * (1.0f - ratio);
    }));
}

Vector3 PointAlong(Vector3 start, const std::vector<Vector3>& points, float ratio) {
    float length = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) length += glm::distance(i == 0 ? start : points[i - 1], points[i]);

    float left = length * ratio;
    for (const Vector3& point : points) {
        const float leg = glm::distance(start, point);
        if (ratio < 1.0f && leg > 0.0f && left < leg) return glm::mix(start, point, left / leg);
        left -= leg;
        start = point;
    }
    return start;
}

Tween Follow(Ref<Transform> target, const Property& property, std::vector<Vector3> points, float duration) {
    return Tween(Drive(target, property, duration, [points = std::move(points)](Vector3 start, float ratio) {
        return PointAlong(start, points, ratio);
    }));
}

/// Swings through the offsets, which begin and end with zero. Each swing takes longer than the one before.
Tween Wobble(Ref<Transform> target, const Property& property, std::vector<Vector3> offsets, float duration) {
    Runner().ForEach([&](TweenState& other) {
        if (other.wobbleKind == &property && other.Belongs(target)) other.Kill(true);
    });
    const auto state = Drive(target, property, duration, [offsets = std::move(offsets)](Vector3 start, float ratio) {
        const size_t swings = offsets.size() - 1;
        float left = ratio * static_cast<float>(swings * (swings + 1) / 2);
        for (size_t i = 1; i <= swings; ++i) {
            const auto span = static_cast<float>(i);
            if (left < span)
                return start + glm::mix(offsets[i - 1], offsets[i], EvaluateEase(Ease::OutQuad, left / span));
            left -= span;
        }
        return start;
    });
    state->wobbleKind = &property;
    return Tween(state).SetEase(Ease::Linear);
}

int SwingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(duration * static_cast<float>(vibrato)));
}

float Decay(int swing, int swings) {
    return 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
}

Tween Punch(Ref<Transform> target, const Property& property, Vector3 punch, float duration, int vibrato,
            float elasticity) {
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets(swings + 1, Vector3(0.0f));
    for (int i = 0; i < swings - 1; ++i) {
        offsets[i + 1] = punch * Decay(i, swings) * (i % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f));
    }
    return Wobble(target, property, std::move(offsets), duration);
}

}  // namespace

Tween Value(float from, float to, float duration, Action<float> setter) {
    const auto state = Runner().Add(std::move(setter), duration);
    state->from = from;
    state->to = to;
    return Tween(state);
}

Tween Move(Ref<Transform> target, Vector3 position, float duration) {
    return To(target, POSITION, position, duration);
}

Tween LocalMove(Ref<Transform> target, Vector3 position, float duration) {
    return To(target, LOCAL_POSITION, position, duration);
}

Tween LocalMoveX(Ref<Transform> target, float x, float duration) {
    return AxisTo(target, LOCAL_POSITION, 0, x, duration);
}

Tween LocalMoveY(Ref<Transform> target, float y, float duration) {
    return AxisTo(target, LOCAL_POSITION, 1, y, duration);
}

Tween Scale(Ref<Transform> target, Vector3 scale, float duration) {
    return To(target, SCALE, scale, duration);
}

Tween ScaleY(Ref<Transform> target, float y, float duration) {
    return AxisTo(target, SCALE, 1, y, duration);
}

Tween Rotate(Ref<Transform> target, Vector3 angles, float duration) {
    return TurnTo(target, ANGLES, angles, duration);
}

Tween LocalRotate(Ref<Transform> target, Vector3 angles, float duration) {
    return TurnTo(target, LOCAL_ANGLES, angles, duration);
}

Tween Path(Ref<Transform> target, std::vector<Vector3> points, float duration) {
    return Follow(target, POSITION, std::move(points), duration);
}

Tween LocalPath(Ref<Transform> target, std::vector<Vector3> points, float duration) {
    return Follow(target, LOCAL_POSITION, std::move(points), duration);
}

Tween PunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LOCAL_POSITION, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LOCAL_ANGLES, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, SCALE, punch, duration, vibrato, elasticity);
}

Tween ShakeScale(Ref<Transform> target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    const int swings = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets(swings + 1, Vector3(0.0f));
    float degrees = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        const Vector3 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)), 0.0f);
        offsets[i + 1] = direction * strength * (fadeOut ? Decay(i, swings) : 1.0f);
        degrees += 180.0f + Random::Range(-randomness, randomness);
    }
    return Wobble(target, SCALE, std::move(offsets), duration);
}

Sequence NewSequence(CallbackOwner owner) {
    const Sequence sequence(Runner().Add({owner, [](float) {}}, 0.0f));
    sequence.SetEase(Ease::Linear);
    return sequence;
}

void SetDefaultUpdate(TweenUpdate update) {
    Runner().defaultUpdate = update;
}

TweenUpdate DefaultUpdate() {
    return Runner().defaultUpdate;
}

void ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    Runner().Advance(TweenUpdate::Manual, deltaTime, unscaledDeltaTime);
}

void MoveUpdate(TweenUpdate from, TweenUpdate to) {
    Runner().ForEach([=](TweenState& tween) {
        if (tween.update == from) tween.update = to;
    });
}

void PauseAll() {
    Runner().ForEach([](TweenState& tween) { tween.isPaused = true; });
}

void PlayAll() {
    Runner().ForEach([](TweenState& tween) { tween.isPaused = false; });
}

void Kill(const CallbackOwner& ownerOrId, bool complete) {
    Runner().ForEach([&](TweenState& tween) {
        if (tween.Belongs(ownerOrId)) tween.Kill(complete);
    });
}

void KillAllUnder(Ref<GameObject> object) {
    if (!object) return;
    for (const auto& component : object->GetComponentsInChildren<Component>(Search::IncludeInactive)) Kill(component);
}

}  // namespace Engine::Tweens
