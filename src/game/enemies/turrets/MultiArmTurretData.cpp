/*
 * Keeps one on/off flag per gun in the entity's data and switches the guns' game objects by it.
 * Both methods build the flag's name through GunKey, so a flag written by one is found by the
 * other.
 */
#include "game/enemies/turrets/MultiArmTurretData.h"

#include "engine/assets/Fields.h"
#include "game/enemies/turrets/BaseTurret.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/player/weapons/FiringComponent.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(MultiArmTurretData, Engine::Component);

void MultiArmTurretData::Describe(Fields<MultiArmTurretData>& fields) {
    fields.Required("m_Entity", &MultiArmTurretData::m_Entity);
    fields.Required("m_Turret", &MultiArmTurretData::m_Turret);
}

namespace {

std::string GunKey(size_t index) {
    return std::string(MultiArmTurretData::FIRING_COMPONENT_INDEX_PREFIX) + std::to_string(index);
}

}  // namespace

void MultiArmTurretData::ShowOrHideFiringComponents() {
    const BaseTurret::Guns& guns = m_Turret->FiringComponents();
    for (size_t i = 0; i < guns.size(); ++i)
        guns[i]->GetGameObject()->SetActive(m_Entity->Data->Get<bool>(GunKey(i)).value_or(true));
}

void MultiArmTurretData::AddDataToEntity() {
    GameEntityData& data = *m_Entity->Data;
    for (size_t i = 0; i < m_Turret->FiringComponents().size(); ++i) {
        // Get gives an optional, so this asks whether a flag exists, not whether it is on: a
        // stored false stays false.
        if (!data.Get<bool>(GunKey(i))) data.m_BoolData.Set(GunKey(i), true);
    }
}

}  // namespace TavixStudios::Velkar::GameScene
