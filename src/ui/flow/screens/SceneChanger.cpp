/*
 * Waking is the only trigger: the scene named in the data is loaded at once, and an empty name
 * loads nothing.
 */
#include "ui/flow/screens/SceneChanger.h"

#include "engine/scene/SceneManager.h"

using namespace Engine;

ENGINE_CLASS(SceneChanger, Component);

void SceneChanger::Describe(Fields<SceneChanger>& fields) {
    fields.Optional("m_SceneName", &SceneChanger::m_SceneName);
}

void SceneChanger::Awake() {
    if (!m_SceneName.empty()) SceneManager::LoadScene(m_SceneName, LoadSceneMode::Single);
}
