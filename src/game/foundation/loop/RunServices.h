#pragma once

#include "game/foundation/loop/InGameServiceLocator.h"

/// For what also lives outside a run, or is being torn down with one: none when there is no run.
template <class T>
Engine::Ref<T> FindRunService() {
    const Engine::Ref<InGameServiceLocator> services = InGameServiceLocator::Instance();
    return services ? services->GetService<T>() : nullptr;
}
