#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

#include "core/pools/GameObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

ENGINE_CLASS(SelfCleaningParticleSystem, Component);

void SelfCleaningParticleSystem::Awake() {
    m_ParticleSystems = GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    m_IsLooping = std::ranges::all_of(m_ParticleSystems, [](const auto& system) { return system->Settings().loop; });
}

Ref<GameObjectPoolTag> SelfCleaningParticleSystem::PoolTag() const {
    return GetComponent<GameObjectPoolTag>();
}

void SelfCleaningParticleSystem::Play(std::string_view) {
    m_IsInPool = false;
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
        system->Stop(Children::Exclude);
        system->Play(Children::Exclude);
    }
}

void SelfCleaningParticleSystem::Update() {
    if (m_IsInPool || !IsOver()) return;
    m_IsInPool = true;
    if (const auto tag = PoolTag()) tag->Release();
}

bool SelfCleaningParticleSystem::IsOver() const {
    if (m_IsLooping) {
        const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
        const float bottom = camera->GetTransform()->Position().y - camera->OrthographicSize();
        return GetTransform()->Position().y + OFFSCREEN_BUFFER <= bottom;
    }
    return std::ranges::all_of(m_ParticleSystems, [](const auto& system) {
        return system->Settings().loop || !system->IsAlive(Children::Exclude);
    });
}
