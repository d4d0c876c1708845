/*
 * Keeps one listener for the whole app and tells its subscribers when the audio route changes.
 * Instance creates the object on first use, and Awake records it and keeps it across scene loads.
 * Later copies don't replace the first.
 */
#include "media/audio/AudioRouteListener.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/scene/SceneManager.h"

using namespace Engine;

namespace {

Ref<AudioRouteListener>& CurrentInstance() {
    return AppState<Ref<AudioRouteListener>>();
}

}  // namespace

ENGINE_CLASS(AudioRouteListener, Engine::Component);

void AudioRouteListener::Describe(Fields<AudioRouteListener>& fields) {
    fields.Method("AudioRouteChangedCallback", &AudioRouteListener::AudioRouteChangedCallback);
}

Ref<AudioRouteListener> AudioRouteListener::Instance() {
    if (IsInstanceNull()) GameObject::Create("AudioRouteListener")->AddComponent<AudioRouteListener>();
    return CurrentInstance();
}

bool AudioRouteListener::IsInstanceNull() {
    return !CurrentInstance();
}

void AudioRouteListener::Awake() {
    if (IsInstanceNull()) CurrentInstance() = this;
    DontDestroyOnLoad(CurrentInstance()->GetGameObject());
}

void AudioRouteListener::AudioRouteChangedCallback(const std::string& newAudioRoute) {
    if (newAudioRoute == m_CurrentAudioRoute) return;
    // Stored before the handlers run, so they already read the new route from CurrentAudioRoute.
    m_CurrentAudioRoute = newAudioRoute;
    m_OnAudioRouteChanged(newAudioRoute);
}
