/*
 * Multiplies the chosen frame time by the timer's own speed: 0.02 s at 0.5 counts as 0.01.
 */
#include "core/time/VelkarTimer.h"

#include "engine/scene/Time.h"

float VelkarTimer::DeltaTime() const {
    return (m_UseScaledTime ? Engine::Time::DeltaTime() : Engine::Time::UnscaledDeltaTime()) * m_LocalScale;
}
