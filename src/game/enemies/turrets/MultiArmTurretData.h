#pragma once

#include "engine/scene/Component.h"

class GameEntity;

namespace TavixStudios::Velkar::GameScene {

class BaseTurret;

/// Lets a placement switch single guns of a turret off, by the flag of this prefix and the gun's index.
class MultiArmTurretData final : public Engine::Component {
public:
    static constexpr std::string_view FIRING_COMPONENT_INDEX_PREFIX = "Enable_FiringComponent_At_Index_";

    static void Describe(Engine::Fields<MultiArmTurretData>& fields);

    MultiArmTurretData() : Component(Passive{}) {}

    /// A gun without a flag is on.
    void ShowOrHideFiringComponents();
    /// For a tool that edits a placement: gives each gun that has no flag yet one that turns it on.
    void AddDataToEntity();

private:
    Engine::Ref<GameEntity> m_Entity;
    Engine::Ref<BaseTurret> m_Turret;
};

}  // namespace TavixStudios::Velkar::GameScene
