/*
 * Keeps one runner component alive across scene loads and lets code outside the scene subscribe to
 * its per-frame events. The runner and both lists sit in shared application state, so a
 * replacement runner raises the same lists.
 */
#include "core/time/UpdateRunner.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

struct RunnerState {
    Ref<UpdateRunner> instance;
    Event<> update;
    Event<> lateUpdate;
};

}  // namespace

ENGINE_CLASS(UpdateRunner, Component);

Ref<UpdateRunner> UpdateRunner::Instance() {
    CreateInstance();
    return AppState<RunnerState>().instance;
}

void UpdateRunner::CreateInstance() {
    Ref<UpdateRunner>& instance = AppState<RunnerState>().instance;
    // A runner already in the scene is adopted, since a second would raise both lists twice a
    // frame.
    if (!instance) instance = FindObjectOfType<UpdateRunner>();
    if (instance) return;
    instance = GameObject::Create(std::string(GAMEOBJECT_NAME))->AddComponent<UpdateRunner>();
    DontDestroyOnLoad(instance->GetGameObject());
}

Event<>& UpdateRunner::UpdateCallback() {
    return AppState<RunnerState>().update;
}

Event<>& UpdateRunner::LateUpdateCallback() {
    return AppState<RunnerState>().lateUpdate;
}
