/*
 * Keeps the list of functions that destroy the application's states, and runs them in reverse
 * order of registration.
 */
#include "engine/base/AppState.h"

namespace Engine::Detail {
namespace {

std::vector<void (*)()>& Destroyers() {
    // Allocated and never deleted, so that the list outlasts static destructors.
    static auto& destroyers = *new std::vector<void (*)()>;
    return destroyers;
}

}  // namespace

void DestroyAtExit(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroyAppStates() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Removed before the call, so that a state made during destruction can register itself and
        // is destroyed in turn.
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Engine::Detail
