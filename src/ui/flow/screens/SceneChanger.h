#pragma once

#include "engine/scene/Component.h"

/// Replaces all running scenes with another as soon as it wakes.
class SceneChanger final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SceneChanger>& fields);

    SceneChanger() : Component(Passive{}) {}

private:
    void Awake() override;

    std::string m_SceneName;
};
