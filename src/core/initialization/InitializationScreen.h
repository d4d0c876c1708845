#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Tavix::Initialization {

/// What the player looks at until the game's initializer has succeeded.
class InitializationScreen : public Engine::Component {
public:
    static void Describe(Engine::Fields<InitializationScreen>& fields);

    virtual void Show();
    virtual void Hide();
    /// Destroys the screen's whole object.
    void Destroy();

    Engine::Event<Engine::Ref<InitializationScreen>> Shown;
    Engine::Event<Engine::Ref<InitializationScreen>> Hidden;

protected:
    virtual void OnShown() { Shown.Raise(this); }
    virtual void OnHidden() { Hidden.Raise(this); }

private:
    Engine::Ref<Engine::GameObject> m_Root;
};

}  // namespace Tavix::Initialization
