/*
 * Publishes the run's service locator through application state, from its waking until its
 * destruction.
 */
#include "game/foundation/loop/InGameServiceLocator.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"

ENGINE_CLASS(InGameServiceLocator, Engine::Component);

namespace {

Engine::Ref<InGameServiceLocator>& Current() {
    return Engine::AppState<Engine::Ref<InGameServiceLocator>>();
}

}  // namespace

void InGameServiceLocator::Describe(Engine::Fields<InGameServiceLocator>& fields) {
    fields.Optional("m_Services", &InGameServiceLocator::m_Services);
}

Engine::Ref<InGameServiceLocator> InGameServiceLocator::Instance() {
    return Current();
}

void InGameServiceLocator::Awake() {
    Current() = this;
}

void InGameServiceLocator::OnDestroy() {
    // A newer locator may have woken before this one is destroyed, and its entry must then
    // survive.
    if (Current() == this) Current() = nullptr;
}
