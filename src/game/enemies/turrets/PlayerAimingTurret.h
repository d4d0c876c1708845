#pragma once

#include "game/enemies/turrets/StraightShootingTurret.h"

namespace TavixStudios::Velkar::GameScene {

/// Turns its guns after the hero.
class PlayerAimingTurret final : public StraightShootingTurret {
public:
    static constexpr float AIM_SPEED = 2.0f;  // of the guns turning toward the hero

    void OnPhysicsUpdate() override;

private:
    void Init() override;
    void BecameVisible() override;
    void AimAtPlayer(bool isInstant);
};

}  // namespace TavixStudios::Velkar::GameScene
