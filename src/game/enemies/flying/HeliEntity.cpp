/*
 * Gives the shared flying boss its helicopter config and a looping engine sound. LoadConfigs must
 * run before InitHealth and InitFiring, which use m_Configs. The sound starts once the intro is
 * done and stops at death or destruction.
 */
#include "game/enemies/flying/HeliEntity.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

ENGINE_CLASS(HeliEntity, FlyingBossEntity);

void HeliEntity::Describe(Fields<HeliEntity>& fields) {
    fields.Optional("m_StartSFX", &HeliEntity::m_StartSFX);
    fields.Required("m_LoopSFX", &HeliEntity::m_LoopSFX);
    fields.Optional("m_EndSFX", &HeliEntity::m_EndSFX);
}

void HeliEntity::OnDestroy() {
    // Covers a boss removed without dying; the audio manager may already be gone when the scene is
    // torn down.
    if (!AudioManager::IsInstanceNull()) AudioManager::Instance()->StopLoopingSFX(EngineSoundTag(), false);
    FlyingBossEntity::OnDestroy();
}

void HeliEntity::LoadConfigs() {
    FlyingBossEntity::LoadConfigs();
    m_Configs = ConfigLoader::Instance()->GetHeliConfig();
}

void HeliEntity::InitHealth() {
    InitHealthFrom(*m_Configs);
}

void HeliEntity::InitFiring() {
    m_FiringComponent->Init(m_Configs, m_CurrentDifficulty);
    FlyingBossEntity::InitFiring();
}

void HeliEntity::OnIntroDone() {
    FlyingBossEntity::OnIntroDone();
    AudioManager::Instance()->PlayLoopingSFX(EngineSoundTag(), m_StartSFX, m_LoopSFX, m_EndSFX, 1.0f, false);
}

void HeliEntity::OnDeath() {
    AudioManager::Instance()->StopLoopingSFX(EngineSoundTag(), false);
    FlyingBossEntity::OnDeath();
}

std::string HeliEntity::EngineSoundTag() const {
    // The instance id keeps one helicopter from stopping the loop of another.
    return fmt::format("HeliEntity{}", InstanceId());
}
