#pragma once

#include "game/foundation/entities/GameEntity.h"

class GameEntityCollidable;

/// A place for whichever of its extra resources the present event counts. Without an event it stays empty.
class GameEntityEventCollidable final : public GameEntity {
public:
    void OnRemoved() override;

private:
    void InternalInit() override;
    /// A template's path, or "".
    std::string SelectEventEntity();

    Engine::Ref<GameEntityCollidable> m_SpawnedEntity;
};
