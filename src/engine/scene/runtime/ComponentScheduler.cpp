/*
 * Runs the frame steps of enabled components from one list that may change while it is walked.
 * SetScheduled appends to the list or empties a slot, and RunStep starts newcomers and closes the
 * gaps before it walks. A scheduled component's m_ScheduleIndex must match its slot.
 */
#include "engine/scene/runtime/ComponentScheduler.h"

#include "engine/scene/FrameLoop.h"

namespace Engine {

void ComponentScheduler::SetScheduled(Component& component, bool isScheduled) {
    if (isScheduled) {
        component.m_ScheduleIndex = static_cast<int>(m_Running.size());
        m_Running.push_back({&component, component.m_FrameSteps});
        if (!component.m_HasStarted) m_Unstarted.push_back(&component);
    } else {
        // Erasing here would shift later entries under a running loop. With B disabled, A B C
        // becomes A, null, C, and B is skipped at once.
        m_Running[std::exchange(component.m_ScheduleIndex, -1)].component = nullptr;
        m_HasGaps = true;
    }
}

template <class Step>
void ComponentScheduler::RunStep(Detail::FrameStep which, Step step) {
    StartNewcomers();
    CloseGaps();
    const size_t count = m_Running.size();  // one that is enabled meanwhile joins with the next step
    for (size_t i = 0; i < count; ++i) {
        if (!(m_Running[i].steps & which)) continue;
        if (Component* component = m_Running[i].component) Guarded([&] { step(*component); });
    }
}

void ComponentScheduler::FixedUpdate() {
    RunStep(Detail::FIXED_UPDATE, [](Component& component) { component.FixedUpdate(); });
}

void ComponentScheduler::Update() {
    RunStep(Detail::UPDATE, [](Component& component) { component.Update(); });
}

void ComponentScheduler::LateUpdate() {
    RunStep(Detail::LATE_UPDATE, [](Component& component) { component.LateUpdate(); });
}

void ComponentScheduler::StartNewcomers() {
    // The size is read anew each turn, so components enabled by a Start are started in this pass
    // too.
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        if (!component || !component->m_IsRunning || component->m_HasStarted) continue;
        // Set before the call, so a Start that throws or re-enables its component is not repeated.
        component->m_HasStarted = true;
        Guarded([&] { component->Start(); });
    }
    m_Unstarted.clear();
}

void ComponentScheduler::CloseGaps() {
    if (!std::exchange(m_HasGaps, false)) return;
    std::erase_if(m_Running, [](const Running& running) { return !running.component; });
    for (size_t i = 0; i < m_Running.size(); ++i) m_Running[i].component->m_ScheduleIndex = static_cast<int>(i);
}

}  // namespace Engine
