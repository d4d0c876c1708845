/*
 * Ends a singleton component's time as the current one, and provides the lasting object on which a
 * new one is put.
 */
#include "core/patterns/SingletonComponent.h"

#include "engine/scene/SceneManager.h"

using namespace Engine;

void SingletonComponentBase::OnDestroy() {
    // The base step empties the observer list; Clear then gives up the current place.
    SubjectObserver::OnDestroy();
    Clear();
}

Ref<GameObject> SingletonComponentBase::FindOrMakeHost(const std::string& name) {
    Ref<GameObject> host = GameObject::Find(name);
    if (!host) host = GameObject::Create(name);
    DontDestroyOnLoad(host);
    return host;
}
