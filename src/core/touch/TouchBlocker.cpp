/*
 * Builds its blocking component on start and registers it with a priority that asset data may set.
 */
#include "core/touch/TouchBlocker.h"

ENGINE_CLASS(TouchBlocker, Engine::Component);

void TouchBlocker::Describe(Engine::Fields<TouchBlocker>& fields) {
    fields.Optional("m_Priority", &TouchBlocker::m_Priority);
}

void TouchBlocker::Start() {
    m_BlockingComponent.emplace(*this).RegisterTouchComponent(m_Priority);
}
