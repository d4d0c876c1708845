#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

/// Quad is half a cosine, Expo the square and Cubique the cube.
enum class EaseInOutType { Linear, Quad, Expo, Cubique, QuadEaseOut };
ENGINE_ENUM(EaseInOutType, Linear, Quad, Expo, Cubique, QuadEaseOut);

using InterpolationCompleteDelegate = Engine::Action<Engine::Ref<Engine::GameObject>>;

/// Moves an object or a camera to a pose. It lives on a carrier object below the animated one, destroyed at the end.
class InterpolationAnimation final : public Engine::Component {
public:
    // Neither factory starts the animation.
    static Engine::Ref<InterpolationAnimation> InterpolateObject(
        Engine::Ref<Engine::GameObject> animatedObj, Engine::Vector3 newPosition, Engine::Vector3 newAngle,
        Engine::Vector3 newScale, float duration, EaseInOutType easeInOutType,
        InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause, bool useUnscaleTime);
    /// `newSize` is the orthographic size. Cameras run on scaled time.
    static Engine::Ref<InterpolationAnimation> InterpolateCamera(
        Engine::Ref<Engine::Camera> animatedCamera, Engine::Vector3 newPosition, Engine::Vector3 newAngle,
        float newSize, float duration, EaseInOutType easeInOutType,
        InterpolationCompleteDelegate interpolationCompleteDelegate, bool canPause);

    static float GetInterpolationRatio(float startValue, float endValue, float currentValue, EaseInOutType type);
    static float GetInterpolationFloat(float oldValue, float newValue, float ratio);
    static Engine::Vector3 GetInterpolationVector3(Engine::Vector3 oldValue, Engine::Vector3 newValue, float ratio);
    /// One turn nearer to 0..360.
    static float GetUniversalAngle(float currentAngle);
    static Engine::Vector3 GetUniversalAngles(Engine::Vector3 currentAngle);
    /// The form of the angle from which the other is reached the shorter way.
    static float GetUniversalAngle(float currentAngle, float otherAngle);
    static Engine::Vector3 GetUniversalAngles(Engine::Vector3 currentAngle, Engine::Vector3 otherAngle);

    /// Once only. The start pose is read in the next frame.
    void StartAnimation();
    /// Leaves the object where it stands.
    void StopAnimation(bool callCompleteDelegate);
    /// Pausing is refused unless the factory allowed it.
    void Pause(bool paused) { _IsPaused = paused && _CanPause; }

    InterpolationCompleteDelegate m_InterpolationCompleteDelegate;
    Engine::Vector3 _NewPosition{0.0f};
    Engine::Vector3 _NewAngle{0.0f};
    Engine::Vector3 _NewLocalScale{0.0f};
    float _NewCameraSize = 0.0f;
    float _Duration = 0.0f;
    EaseInOutType _EaseInOutType = EaseInOutType::Linear;
    bool _IsLocal = true;

private:
    static Engine::Ref<InterpolationAnimation> Create(const Engine::Ref<Engine::GameObject>& animated,
                                                      Engine::Vector3 newPosition, Engine::Vector3 newAngle,
                                                      float duration, EaseInOutType easeInOutType,
                                                      InterpolationCompleteDelegate interpolationCompleteDelegate,
                                                      bool canPause);

    void Awake() override;
    void OnDestroy() override;

    Engine::Routine AnimateObject();
    Engine::Routine AnimateCamera();
    Engine::Ref<Engine::Transform> AnimatedTransform() const;
    Engine::Vector3 ReadPosition() const;
    Engine::Vector3 ReadAngles() const;
    void WritePose(Engine::Vector3 position, Engine::Vector3 angles) const;
    void End(bool callCompleteDelegate);

    Engine::Ref<Engine::GameObject> _AnimatedObj;
    Engine::Ref<Engine::Camera> _AnimatedCamera;
    bool _IsStarted = false;
    bool _IsStopped = false;
    bool _IsPaused = false;
    bool _CanPause = false;
    bool _IsUsingUnscaledTime = false;
};
