#pragma once

#include "game/enemies/turrets/StraightShootingTurret.h"

namespace TavixStudios::Velkar::GameScene {

/// Turns its guns after the hero.
class PlayerAimingTurret final : public StraightShootingTurret {
public:
    void OnPhysicsUpdate() override;

private:
    void Init() override;
    void BecameVisible() override;
    void AimAtPlayer(bool isInstant);
};

}  // namespace TavixStudios::Velkar::GameScene
