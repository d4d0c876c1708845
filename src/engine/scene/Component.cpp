/*
 * Brings a component's state into line with its own enabled flag and its object's activity.
 * RefreshState does the waking, enabling and disabling, and ends the routines when the object goes
 * inactive.
 */
#include "engine/scene/Component.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/runtime/ComponentScheduler.h"

namespace Engine {

ENGINE_CLASS(Component, Object);

void Component::Describe(Fields<Component>& fields) {
    fields.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    // Before waking, only the wish is noted; RefreshState reads it after Awake.
    if (m_IsAwake) RefreshState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_GameObject->IsActiveInHierarchy()) {
        Log::Warning(fmt::format("{} cannot start a routine: '{}' is inactive.", ClassName(), Name()));
        return {};
    }
    m_HasRoutines = true;
    return Engine::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag spares components that never started a routine the call.
    if (std::exchange(m_HasRoutines, false)) Engine::StopAllRoutines(this);
}

void Component::RefreshState() {
    // A lambda because it is asked afresh each time: Awake, OnEnable or OnDisable may have
    // deactivated the object.
    const auto isActive = [this] { return !m_IsEnding && m_GameObject && m_GameObject->m_IsActiveInHierarchy; };
    if (!m_IsAwake && isActive()) {
        m_IsAwake = true;
        Guarded([this] { Awake(); });
    }

    const bool shouldRun = m_IsEnabled && isActive();
    if (shouldRun != m_IsRunning) {
        // Set before the callback, so a nested RefreshState does not repeat it.
        m_IsRunning = shouldRun;
        if (!m_IsPassive) AppState<ComponentScheduler>().SetScheduled(*this, shouldRun);
        Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
    }
    if (!isActive()) StopAllRoutines();
}

}  // namespace Engine
