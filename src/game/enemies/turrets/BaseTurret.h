#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/entities/GameEntityData.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

class FiringComponent;
class GameEntityDestructible;
class VisibilityUpdater;

namespace TavixStudios::Velkar::Common {
class ProgressionColorRamp;
}

namespace TavixStudios::Velkar::GameScene {

class MultiArmTurretData;
class TurretVisualLoader;

/// The guns of a destructible entity. A turret is enabled, and so stepped, only while it is on screen.
class BaseTurret : public Engine::Component, public IPhysicsUpdate, public IGameEntityDataLoader {
public:
    using Guns = std::vector<Engine::Ref<FiringComponent>>;

    static void Describe(Engine::Fields<BaseTurret>& fields);

    const Guns& FiringComponents() const { return m_FiringComponents; }
    bool PlayerPassedAndStopShooting() const;

    void OnPhysicsUpdate() override {}
    void OnDataLoaded(const GameEntityData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// For each placement of the entity.
    virtual void Init();
    virtual void BecameVisible() { SetRunning(true); }
    virtual void BecameInvisible() { SetRunning(false); }

    void Watch(Engine::Ref<VisibilityUpdater> relay);
    void FireAllGuns();
    /// The part of the look that turns with the guns, if there is one.
    Engine::Ref<Engine::Transform> RotatingAnchor() const;

    Guns m_FiringComponents;
    Engine::Ref<GameEntityDestructible> m_GameEntity;

private:
    void InitializeVisual();
    void StopWatching();
    void SetRunning(bool isRunning);
    void OnGameEntityRemoved();

    Engine::Ref<TurretVisualLoader> m_VisualLoader;
    Engine::Ref<Common::ProgressionColorRamp> m_ProgressionRamp;  // a loaded look brings its own ramp and relay
    Engine::Ref<VisibilityUpdater> m_VisibilityUpdater;
    Engine::Ref<MultiArmTurretData> m_MultiArmData;
    bool m_StopShootingWhenPlayerPassed = true;
    PhysicsRegistration m_PhysicsSteps;
};

}  // namespace TavixStudios::Velkar::GameScene
