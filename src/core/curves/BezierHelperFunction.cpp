/*
 * Runs a shortcut in two stages: the held key starts it and may produce a position, then a
 * position passed in may be changed while it is in use. NaN in the output stands for no position.
 */
#include "core/curves/BezierHelperFunction.h"

using namespace Engine;

BezierHelperFunction::BezierHelperFunction(KeyCode shortcut, std::string name, EventFunction eventFunction,
                                           PositionFunction positionFunction)
    : m_ShortcutKeyCode(shortcut),
      m_FunctionName(std::move(name)),
      m_EventFunction(std::move(eventFunction)),
      m_PositionFunction(std::move(positionFunction)) {}

void BezierHelperFunction::ProcessHelperFunction(KeyCode currentlyHeldKey) {
    if (currentlyHeldKey != m_ShortcutKeyCode) return;
    if (m_EventFunction) m_OutputPosition = m_EventFunction();
    // Without an event function the key alone is enough to start.
    m_IsBeingUsed = !m_EventFunction || IsOutputValid(m_OutputPosition);
}

void BezierHelperFunction::ProcessHelperFunction(Vector3 position) {
    if (!m_IsBeingUsed) return;
    if (m_PositionFunction) {
        m_OutputPosition = m_PositionFunction(position);
    } else {
        // With no function to change the position, the stored output decides whether the shortcut
        // stays in use.
        m_IsBeingUsed = IsOutputValid(m_OutputPosition);
    }
}

void BezierHelperFunction::CheckFunctionRelease(KeyCode currentlyHeldKey) {
    if (currentlyHeldKey != m_ShortcutKeyCode) m_IsBeingUsed = false;
}

bool BezierHelperFunction::IsOutputValid(Vector3 output) {
    return !glm::any(glm::isnan(output));
}
