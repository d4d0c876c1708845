#pragma once

#include "engine/scene/Component.h"

class GameEntity;

/// Something that an entity's template does when the entity is fired. By itself it switches objects on and off.
class Triggerable : public Engine::Component {
public:
    static void Describe(Engine::Fields<Triggerable>& fields);

    /// `ge` is the entity that fires it.
    virtual void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters);
    /// Called at each placement.
    virtual void ResetTrigger();

    Engine::Event<> m_OnTriggered;

private:
    void Switch(bool isTriggered);

    std::vector<Engine::Ref<Engine::GameObject>> m_ToTurnOffOnTrigger;
    std::vector<Engine::Ref<Engine::GameObject>> m_ToTurnOnOnTrigger;
};
