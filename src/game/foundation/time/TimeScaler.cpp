#include "game/foundation/time/TimeScaler.h"

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"

ENGINE_CLASS(TimeScaler, SingletonComponent<TimeScaler>);

namespace Time = Engine::Time;

void TimeScaler::SetTargetTimeScale(float scale, float lerpTime, bool lockTime, Engine::Action<> onDone) {
    if (m_IsLocked) return;

    m_LerpTime = lerpTime;
    m_LerpCurrentTime = 0.0f;
    m_SourceTimeScale = Time::Scale();
    m_TargetTimeScale = scale;
    m_IsLocked = lockTime;
    if (lerpTime == 0.0f) Time::SetScale(scale);
    m_OnDone = std::move(onDone);
}

void TimeScaler::ResetTimeScale() {
    UnlockTimeScale();
    SetTargetTimeScale(1.0f, 0.0f);
    ScaleFixedStep();
}

void TimeScaler::EnableLerping(bool enabled) {
    if (!enabled || !m_IsLerping) m_LerpCurrentTime = BASE_LERP_TIME;
    m_IsLerping = enabled;
}

bool TimeScaler::IsNormalSpeed() const {
    return Time::Scale() == 1.0f || m_TargetTimeScale == 1.0f;
}

void TimeScaler::Initialize() {
    SingletonComponent::Initialize();
    m_BaseFixedDeltaTime = Time::FixedDeltaTime();
}

void TimeScaler::Update() {
    if (Time::Scale() == m_TargetTimeScale) return;

    if (m_IsLerping) {
        m_LerpCurrentTime += Time::UnscaledDeltaTime();
        const float progress = m_LerpTime > 0.0f ? m_LerpCurrentTime / m_LerpTime : 1.0f;
        const float scale = Engine::Mathf::Lerp(m_SourceTimeScale, m_TargetTimeScale, progress);
        // Rounding can reach the target a frame early, after which there would be no frame left to finish in.
        if (progress < 1.0f && scale != m_TargetTimeScale) {
            Time::SetScale(scale);
            ScaleFixedStep();
            return;
        }
    }

    Time::SetScale(m_TargetTimeScale);
    std::exchange(m_OnDone, nullptr)();
    ScaleFixedStep();
}

void TimeScaler::OnDestroy() {
    ResetTimeScale();
    SingletonComponent::OnDestroy();
}

void TimeScaler::ScaleFixedStep() const {
    // The engine keeps the step above zero, so that the sub-steps of a frame at scale 0 come to an end.
    Time::SetFixedDeltaTime(m_BaseFixedDeltaTime * Time::Scale());
}
