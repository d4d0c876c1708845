/*
 * Declares an announcement panel that also takes physics updates, through a registration it holds
 * itself.
 */
#pragma once

#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/foundation/loop/IPhysicsUpdate.h"
#include "game/foundation/loop/PhysicsRegistration.h"

/// A banner with a rotor, which spins while the run does.
class BossIntroSequenceHeli final : public InGameInfoPanel, public IPhysicsUpdate {
public:
    static void Describe(Engine::Fields<BossIntroSequenceHeli>& fields);

    void OnPhysicsUpdate() override;

private:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> m_Rotor;
    // The angle is accumulated here and written to the rotor whole, not read back from its
    // transform.
    Engine::Vector3 m_RotorCurrentRotation{};
    PhysicsRegistration m_PhysicsSteps;
};
