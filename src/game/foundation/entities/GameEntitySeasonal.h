#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

/// A prop that is there only during a seasonal event, as the token which that event counts.
class GameEntitySeasonal final : public GameEntityCollidable {
private:
    void InternalInit() override;
    std::string ScoreID() const override { return m_CurrentName.empty() ? ID() : m_CurrentName; }

    std::string m_CurrentName;
};
