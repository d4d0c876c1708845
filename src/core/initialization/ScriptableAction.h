#pragma once

#include "engine/scene/Asset.h"

namespace Tavix::Initialization {

class IInvocable {
public:
    virtual ~IInvocable() = default;
    virtual void Invoke() = 0;
};

/// An authored step that runs once the game's initializer has succeeded.
class ScriptableAction : public Engine::Asset, public IInvocable {};

}  // namespace Tavix::Initialization
