/*
 * Blends an object's or a camera's pose from where it stands to a target over a duration. A
 * factory stores the target on a component of a new carrier object, and StartAnimation chooses the
 * routine that does the work. That routine waits a frame, reads the start pose, writes a blended
 * pose frame by frame, then writes the exact target and calls End. Reads and writes of position
 * and angles share one set of helpers, so both routines follow the same choice of local or world
 * space. Stopping early goes through End as well.
 */
#include "core/interpolation/InterpolationAnimation.h"

#include "core/interpolation/InterpolationAnimationPauseHandler.h"
#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

ENGINE_CLASS(InterpolationAnimation, Component);

Ref<InterpolationAnimation> InterpolationAnimation::Create(const Ref<GameObject>& animated, Vector3 newPosition,
                                                           Vector3 newAngle, float duration,
                                                           EaseInOutType easeInOutType,
                                                           InterpolationCompleteDelegate interpolationCompleteDelegate,
                                                           bool canPause) {
    // The new pose counts as local, since _IsLocal starts out true and is not set here. A caller
    // who wants world space clears it before StartAnimation; changing it midway would mix start
    // values of one space with writes in the other.
    const auto carrier = GameObject::Create(animated->Name() + "_interpolation", animated->GetTransform());
    const auto animation = carrier->AddComponent<InterpolationAnimation>();
    animation->m_InterpolationCompleteDelegate = std::move(interpolationCompleteDelegate);
    animation->_NewPosition = newPosition;
    animation->_NewAngle = newAngle;
    animation->_Duration = duration;
    animation->_EaseInOutType = easeInOutType;
    animation->_CanPause = canPause;
    return animation;
}

Ref<InterpolationAnimation> InterpolationAnimation::InterpolateObject(
    Ref<GameObject> animatedObj, Vector3 newPosition, Vector3 newAngle, Vector3 newScale, float duration,
    EaseInOutType easeInOutType, InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause,
    bool useUnscaleTime) {
    const auto animation = Create(animatedObj, newPosition, newAngle, duration, easeInOutType,
                                  std::move(interpolationCompleteDelegate), canPause);
    // StartAnimation and AnimatedTransform tell an object from a camera by which of the two
    // references is set, so each factory fills in just its own.
    animation->_AnimatedObj = animatedObj;
    animation->_NewLocalScale = newScale;
    animation->_IsUsingUnscaledTime = useUnscaleTime;
    return animation;
}

Ref<InterpolationAnimation> InterpolationAnimation::InterpolateCamera(
    Ref<Camera> animatedCamera, Vector3 newPosition, Vector3 newAngle, float newSize, float duration,
    EaseInOutType easeInOutType, InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause) {
    const auto animation = Create(animatedCamera->GetGameObject(), newPosition, newAngle, duration, easeInOutType,
                                  std::move(interpolationCompleteDelegate), canPause);
    animation->_AnimatedCamera = animatedCamera;
    animation->_NewCameraSize = newSize;
    return animation;
}

float InterpolationAnimation::GetInterpolationRatio(float startValue, float endValue, float currentValue,
                                                    EaseInOutType type) {
    // Clamping lets a last frame that overshoots the duration still give exactly 1, which ends the
    // loops. Both routines step only with a duration above zero, so the divisor is not zero there.
    // Halfway, at 1 of 2 seconds, t is 0.5 and gives 0.5 for Linear and Quad, 0.25 for Expo, 0.125
    // for Cubique and 0.75 for QuadEaseOut.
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

// Adds or takes off a single turn: -90 becomes 270 and 400 becomes 40, while -400 only gets to
// -40. Both 0 and 360 stay as they are.
float InterpolationAnimation::GetUniversalAngle(float currentAngle) {
    if (currentAngle < 0.0f) return currentAngle + 360.0f;
    return currentAngle > 360.0f ? currentAngle - 360.0f : currentAngle;
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle) {
    return {GetUniversalAngle(currentAngle.x), GetUniversalAngle(currentAngle.y), GetUniversalAngle(currentAngle.z)};
}

// Makes a plain lerp cross the 0/360 seam. From 350 to 10 the start becomes -10, a move of 20
// degrees instead of 340; from 10 to 350 it becomes 370. The other angle is compared as given, so
// the rule fits targets within 0..360.
float InterpolationAnimation::GetUniversalAngle(float currentAngle, float otherAngle) {
    const float angle = GetUniversalAngle(currentAngle);
    if (std::abs(angle - otherAngle) <= 180.0f || angle == 180.0f) return angle;
    return angle > 180.0f ? angle - 360.0f : angle + 360.0f;
}

Vector3 InterpolationAnimation::GetUniversalAngles(Vector3 currentAngle, Vector3 otherAngle) {
    return {GetUniversalAngle(currentAngle.x, otherAngle.x), GetUniversalAngle(currentAngle.y, otherAngle.y),
            GetUniversalAngle(currentAngle.z, otherAngle.z)};
}

// The handler looks for the animation with GetComponent, so it has to sit on the same carrier.
void InterpolationAnimation::Awake() {
    GetGameObject()->GetOrAddComponent<InterpolationAnimationPauseHandler>();
}

void InterpolationAnimation::StartAnimation() {
    // The exchange marks the animation as started before anything else, so a repeated call changes
    // nothing. An inactive carrier gets no routine, yet the call still counts as the one start.
    if (std::exchange(_IsStarted, true)) return;
    StopAllRoutines();
    if (_AnimatedObj) {
        if (GetGameObject()->IsActiveInHierarchy()) StartRoutine(AnimateObject());
    } else if (_AnimatedCamera) {
        StartRoutine(AnimateCamera());
    }
}

void InterpolationAnimation::StopAnimation(bool callCompleteDelegate) {
    // Before the start and after the end this does nothing, so End runs no second time from here.
    if (_IsStarted && !_IsStopped) End(callCompleteDelegate);
}

Routine InterpolationAnimation::AnimateObject() {
    co_await WaitForNextFrame();
    const auto transform = _AnimatedObj->GetTransform();
    const Vector3 startPosition = ReadPosition();
    const Vector3 startAngles = ReadAngles();
    const Vector3 startScale = transform->LocalScale();
    const bool isThere = Vectors::Approximately(startPosition, _NewPosition) &&
                         Vectors::Approximately(startAngles, _NewAngle) &&
                         Vectors::Approximately(startScale, _NewLocalScale);

    float remaining = _Duration;
    float ratio = 0.0f;
    // The pause clause keeps the routine alive while paused even if the time is up, the duration
    // is zero or the pose is already reached, so completion is not reported until the resume.
    while ((ratio < 1.0f && _Duration > 0.0f && !isThere) || _IsPaused) {
        if (!_IsPaused) {
            // Time is subtracted only on unpaused frames. With a duration of 1 and frames of 0.4,
            // remaining goes 0.6, 0.2, -0.2 and the Linear ratio 0.4, 0.8, 1.
            remaining -= _IsUsingUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            ratio = GetInterpolationRatio(0.0f, _Duration, _Duration - remaining, _EaseInOutType);
            WritePose(GetInterpolationVector3(startPosition, _NewPosition, ratio),
                      GetInterpolationVector3(startAngles, _NewAngle, ratio));
            transform->SetLocalScale(GetInterpolationVector3(startScale, _NewLocalScale, ratio));
        }
        co_await WaitForNextFrame();
    }
    // Needed when the loop made no step, as with a zero duration, and it also replaces the last
    // blended values with the exact target.
    WritePose(_NewPosition, _NewAngle);
    transform->SetLocalScale(_NewLocalScale);
    End(true);
}

// The engine's cameras are orthographic: the size is the one lens value there is to animate. Unlike an object's, the
// loop holds after its step, and a camera that is already there ends even while paused.
Routine InterpolationAnimation::AnimateCamera() {
    co_await WaitForNextFrame();
    const Vector3 startPosition = ReadPosition();
    const Vector3 startAngles = ReadAngles();
    const float startSize = _AnimatedCamera->OrthographicSize();
    const bool isThere = Vectors::Approximately(startPosition, _NewPosition) &&
                         Vectors::Approximately(startAngles, _NewAngle) &&
                         Mathf::Approximately(startSize, _NewCameraSize);

    float remaining = _Duration;
    float ratio = 0.0f;
    // A pause set before the first pass still lets one step through; the inner wait then holds the
    // camera there.
    while (ratio < 1.0f && _Duration > 0.0f && !isThere) {
        remaining -= Time::DeltaTime();
        ratio = GetInterpolationRatio(0.0f, _Duration, _Duration - remaining, _EaseInOutType);
        WritePose(GetInterpolationVector3(startPosition, _NewPosition, ratio),
                  GetInterpolationVector3(startAngles, _NewAngle, ratio));
        _AnimatedCamera->SetOrthographicSize(GetInterpolationFloat(startSize, _NewCameraSize, ratio));
        co_await WaitForNextFrame();
        while (_IsPaused) co_await WaitForNextFrame();
    }
    _AnimatedCamera->SetOrthographicSize(_NewCameraSize);
    WritePose(_NewPosition, _NewAngle);
    End(true);
}

// Needs one of the two references, so it must not be called once End or OnDestroy has cleared
// them.
Ref<Transform> InterpolationAnimation::AnimatedTransform() const {
    return _AnimatedObj ? _AnimatedObj->GetTransform() : _AnimatedCamera->GetTransform();
}

Vector3 InterpolationAnimation::ReadPosition() const {
    const auto transform = AnimatedTransform();
    return _IsLocal ? transform->LocalPosition() : transform->Position();
}

Vector3 InterpolationAnimation::ReadAngles() const {
    const auto transform = AnimatedTransform();
    // The start angles are shifted towards the target here, before they are compared or blended. A
    // start of 0 with a target of 360 is read as 360 and so counts as already there.
    return GetUniversalAngles(_IsLocal ? transform->LocalEulerAngles() : transform->EulerAngles(), _NewAngle);
}

void InterpolationAnimation::WritePose(Vector3 position, Vector3 angles) const {
    const auto transform = AnimatedTransform();
    if (_IsLocal) {
        transform->SetLocalPosition(position);
        transform->SetLocalEulerAngles(angles);
    } else {
        transform->SetPosition(position);
        transform->SetEulerAngles(angles);
    }
}

void InterpolationAnimation::End(bool callCompleteDelegate) {
    // Set before the callback runs, so a StopAnimation called from inside it is ignored.
    _IsStopped = true;
    StopAllRoutines();
    Destroy(GetGameObject());
    // These reads come after Destroy and count on OnDestroy, which clears the same fields, not
    // having run yet. The local copy is what the callback receives.
    const auto animated = _AnimatedObj ? _AnimatedObj : _AnimatedCamera ? _AnimatedCamera->GetGameObject() : nullptr;
    // Emptied before the call, so the delegate cannot fire twice; with callCompleteDelegate false
    // it is dropped unheard.
    const auto callback = std::exchange(m_InterpolationCompleteDelegate, nullptr);
    if (callback && callCompleteDelegate) callback(animated);
    _AnimatedObj = nullptr;
    _AnimatedCamera = nullptr;
}

// Also covers a carrier destroyed before its end, for instance together with its parent: the
// delegate is dropped without a call.
void InterpolationAnimation::OnDestroy() {
    StopAllRoutines();
    m_InterpolationCompleteDelegate = nullptr;
    _AnimatedObj = nullptr;
    _AnimatedCamera = nullptr;
}
