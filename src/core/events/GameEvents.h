#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Object.h"

// Not global: TavixStudios::Velkar has a namespace of this name.
namespace Tavix::Core {

enum class GameEvent { OnGameEventExample1 };
ENGINE_ENUM(GameEvent, OnGameEventExample1);

/// The framework's older bus. A handler is an object that describes a method named like the event, taking Arguments.
class GameEvents {
public:
    struct Arguments {
        Engine::Ref<Engine::Object> sender;
        Engine::List args;
    };

    static void Register(GameEvent gameEvent, Engine::Ref<Engine::Object> handler);
    static void Unregister(GameEvent gameEvent, Engine::Ref<Engine::Object> handler);
    static void Fire(GameEvent gameEvent, Engine::Ref<Engine::Object> sender, Engine::List args = {});
};

}  // namespace Tavix::Core
