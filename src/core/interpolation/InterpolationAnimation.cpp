#include "core/interpolation/InterpolationAnimation.h"

#include "core/interpolation/InterpolationAnimationPauseHandler.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(InterpolationAnimation, Component);

Ref<InterpolationAnimation> InterpolationAnimation::InterpolateObject(
    Ref<GameObject> animatedObj, Vector3 newPosition, Vector3 newAngle, Vector3 newScale, float duration,
    EaseInOutType easeInOutType, InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause,
    bool useUnscaleTime) {
    const auto carrier = GameObject::Create(animatedObj->Name() + "_interpolation", animatedObj->GetTransform());
    const auto animation = carrier->AddComponent<InterpolationAnimation>();
    animation->m_InterpolationCompleteDelegate = std::move(interpolationCompleteDelegate);
    animation->_AnimatedObj = animatedObj;
    animation->_NewPosition = newPosition;
    animation->_NewAngle = newAngle;
    animation->_NewLocalScale = newScale;
    animation->_Duration = duration;
    animation->_EaseInOutType = easeInOutType;
    animation->_CanPause = canPause;
    animation->_IsUsingUnscaledTime = useUnscaleTime;
    return animation;
}

Ref<InterpolationAnimation> InterpolationAnimation::InterpolateCamera(
    Ref<Camera> animatedCamera, Vector3 newPosition, Vector3 newAngle, float newSize, float duration,
    EaseInOutType easeInOutType, InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause) {
    const auto animation =
        InterpolateObject(animatedCamera->GetGameObject(), newPosition, newAngle, Vectors::Zero, duration,
                          easeInOutType, std::move(interpolationCompleteDelegate), canPause, false);
    animation->_AnimatedCamera = animatedCamera;
    animation->_NewCameraSize = newSize;
    return animation;
}

float InterpolationAnimation::GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                                    EaseInOutType type) {
    const float t = Mathf::Clamp01((currentValue - startValue) / (std::max(startValue, endValue) - startValue));
    switch (type) {
        case EaseInOutType::Quad: return Mathf::Clamp01(0.5f - 0.5f * std::cos(Mathf::Pi * t));
        case EaseInOutType::Expo: return t * t;
        case EaseInOutType::Cubique: return t * t * t;
        case EaseInOutType::QuadEaseOut: return Mathf::Clamp01(2.0f * t - t * t);
        default: return t;
    }
}

float InterpolationAnimation::GetInterpolationFloat(float oldValue, float newValue, float ratio) {
    return Mathf::Lerp(oldValue, newValue, ratio);
}

Vector3 InterpolationAnimation::GetInterpolationVector3(Vector3 oldValue, Vector3 newValue, float ratio) {
    return Vectors::Lerp(oldValue, newValue, ratio);
}

float InterpolationAnimation::GetUniversalAngle(float currentAngle) {
    if (currentAngle < 0.0f) return currentAngle + 360.0f;
    return currentAngle > 360.0f ? currentAngle - 360.0f : currentAngle;
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle) {
    return {GetUniversalAngle(currentAngle.x), GetUniversalAngle(currentAngle.y), GetUniversalAngle(currentAngle.z)};
}

float InterpolationAnimation::GetUniversalAngle(float currentAngle, float otherAngle) {
    const float angle = GetUniversalAngle(currentAngle);
    if (std::abs(angle - otherAngle) <= 180.0f || angle == 180.0f) return angle;
    return angle > 180.0f ? angle - 360.0f : angle + 360.0f;
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle, Vector3 otherAngle) {
    return {GetUniversalAngle(currentAngle.x, otherAngle.x), GetUniversalAngle(currentAngle.y, otherAngle.y),
            GetUniversalAngle(currentAngle.z, otherAngle.z)};
}

void InterpolationAnimation::Awake() {
    GetGameObject()->GetOrAddComponent<InterpolationAnimationPauseHandler>();
}

void InterpolationAnimation::StartAnimation() {
    if (std::exchange(_IsStarted, true)) return;
    if (_AnimatedObj && GetGameObject()->IsActiveInHierarchy()) StartRoutine(Animate());
}

void InterpolationAnimation::StopAnimation(bool callCompleteDelegate) {
    if (_IsStarted && !_IsStopped) End(callCompleteDelegate);
}

Routine InterpolationAnimation::Animate() {
    co_await WaitForNextFrame();
    const Pose start = ReadPose();
    const Pose target = TargetPose();
    const bool isThere = Vectors::Approximately(start.position, target.position) &&
                         Vectors::Approximately(start.angles, target.angles) &&
                         Vectors::Approximately(start.size, target.size);

    float elapsed = 0.0f;
    float ratio = isThere || _Duration <= 0.0f ? 1.0f : 0.0f;
    while (ratio < 1.0f || _IsPaused) {
        if (!_IsPaused) {
            elapsed += _IsUsingUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            ratio = GetInterpolationRatio(0.0f, _Duration, elapsed, _EaseInOutType);
            WritePose({GetInterpolationVector3(start.position, target.position, ratio),
                       GetInterpolationVector3(start.angles, target.angles, ratio),
                       GetInterpolationVector3(start.size, target.size, ratio)});
        }
        co_await WaitForNextFrame();
    }
    WritePose(target);
    End(true);
}

InterpolationAnimation::Pose InterpolationAnimation::ReadPose() const {
    const auto transform = _AnimatedObj->GetTransform();
    return {_IsLocal ? transform->LocalPosition() : transform->Position(),
            GetUniversalAngles(_IsLocal ? transform->LocalEulerAngles() : transform->EulerAngles(), _NewAngle),
            _AnimatedCamera ? Vector3(_AnimatedCamera->OrthographicSize()) : transform->LocalScale()};
}

InterpolationAnimation::Pose InterpolationAnimation::TargetPose() const {
    return {_NewPosition, _NewAngle, _AnimatedCamera ? Vector3(_NewCameraSize) : _NewLocalScale};
}

void InterpolationAnimation::WritePose(const Pose& pose) const {
    const auto transform = _AnimatedObj->GetTransform();
    if (_IsLocal) {
        transform->SetLocalPosition(pose.position);
        transform->SetLocalEulerAngles(pose.angles);
    } else {
        transform->SetPosition(pose.position);
        transform->SetEulerAngles(pose.angles);
    }
    if (_AnimatedCamera) {
        _AnimatedCamera->SetOrthographicSize(pose.size.x);
    } else {
        transform->SetLocalScale(pose.size);
    }
}

void InterpolationAnimation::End(bool callCompleteDelegate) {
    _IsStopped = true;
    StopAllRoutines();
    Destroy(GetGameObject());
    const auto callback = std::exchange(m_InterpolationCompleteDelegate, nullptr);
    if (callCompleteDelegate) callback(_AnimatedObj);
}
