#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

/// A stretch of road that things pass through, without wrecking it or scoring a hit.
class GameEntityZone : public GameEntityCollidable {
public:
    GameEntityZone() { EntityType = eEntityType::Trigger; }

    eColliderType ColliderType() const final { return eColliderType::TRIGGER; }

    void DoTriggerEnter(ICollisionHandler& other) final {
        if (other.ColliderType() == eColliderType::PLAYER_CAR) OnPlayerEnter();
    }
    void DoTriggerExit(ICollisionHandler& other) final {
        if (other.ColliderType() == eColliderType::PLAYER_CAR) OnPlayerExit();
    }

protected:
    virtual void OnPlayerEnter() {}
    virtual void OnPlayerExit() {}
};
