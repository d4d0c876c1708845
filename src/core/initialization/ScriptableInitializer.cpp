/*
 * Keeps the initialized flag and the two report events in step. The flag changes before the event
 * is raised, so a listener that asks for it sees the new state.
 */
#include "core/initialization/ScriptableInitializer.h"

namespace Tavix::Initialization {

ENGINE_CLASS(ScriptableInitializer, Engine::Asset);

void ScriptableInitializer::Describe(Engine::Fields<ScriptableInitializer>& fields) {
    fields.Optional("m_HaltOnFailure", &ScriptableInitializer::m_HaltOnFailure);
}

void ScriptableInitializer::OnSuccess() {
    m_IsInitialized = true;
    Succeeded.Raise(this);
}

void ScriptableInitializer::OnFailure() {
    m_IsInitialized = false;
    Failed.Raise(this);
}

// Runs on enable and on disable, and drops the subscribers too; whoever wants reports after that
// must subscribe again.
void ScriptableInitializer::Reset() {
    m_IsInitialized = false;
    Succeeded.Clear();
    Failed.Clear();
}

}  // namespace Tavix::Initialization
