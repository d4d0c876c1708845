/*
 * Reaches a handler's object by casting across to Engine::Component, which throws std::bad_cast
 * for a handler that is not a component.
 */
#include "game/foundation/collision/ICollisionHandler.h"

#include "engine/scene/Component.h"

Engine::Ref<Engine::GameObject> ICollisionHandler::HandlerObject() const {
    return dynamic_cast<const Engine::Component&>(*this).GetGameObject();
}
