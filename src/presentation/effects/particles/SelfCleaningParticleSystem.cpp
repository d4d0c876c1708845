/*
 * Plays a group of particle systems and hands the object back to its pool once the effect is over.
 * Awake gathers the systems and decides how the end is recognised: by the camera's height if all
 * of them loop, otherwise by the last particles dying. Play must run before Update looks for an
 * end.
 */
#include "presentation/effects/particles/SelfCleaningParticleSystem.h"

#include "core/pools/GameObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Common {

ENGINE_CLASS(SelfCleaningParticleSystem, Component);

namespace {

SelfCleaningParticleSystem::CameraMoverFinder& GivenCameraMoverFinder() {
    static SelfCleaningParticleSystem::CameraMoverFinder finder = nullptr;
    return finder;
}

}  // namespace

void SelfCleaningParticleSystem::SetCameraMoverFinder(CameraMoverFinder finder) {
    // Awake reads the finder once, so a new one does not reach effects already awake.
    GivenCameraMoverFinder() = finder;
}

void SelfCleaningParticleSystem::Awake() {
    m_ParticleSystems = GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    m_IsInPool = true;
    m_IsLooping = std::ranges::all_of(m_ParticleSystems, [](const auto& system) { return system->Settings().loop; });
    if (m_IsLooping) {
        if (const CameraMoverFinder find = GivenCameraMoverFinder()) m_CameraMover = find();
        m_OrthographicSize = CameraManager::Instance()->MainCamera()->OrthographicSize();
    }
}

Ref<GameObjectPoolTag> SelfCleaningParticleSystem::PoolTag() const {
    if (!m_PoolTag) m_PoolTag = GetComponent<GameObjectPoolTag>();
    return m_PoolTag;
}

void SelfCleaningParticleSystem::Play(std::string_view) {
    m_IsInPool = false;
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
        // Children are left out because the list from Awake already holds them; otherwise a nested
        // system would be restarted more than once.
        system->Stop(Children::Exclude);
        system->Play(Children::Exclude);
    }
}

void SelfCleaningParticleSystem::Update() {
    if (m_IsInPool || !IsOver()) return;
    // Set before the release, so that later updates do not release the object again.
    m_IsInPool = true;
    if (const auto tag = PoolTag()) tag->Release();
}

bool SelfCleaningParticleSystem::IsOver() const {
    if (m_IsLooping) {
        // An effect at height 20 with an orthographic size of 30 is over once the camera mover
        // reaches 20 + 10 + 30 = 60.
        return m_CameraMover->Position().y >= GetTransform()->Position().y + OFFSCREEN_BUFFER + m_OrthographicSize;
    }
    return std::ranges::all_of(m_ParticleSystems, [](const auto& system) {
        // Looping systems are passed over, as waiting for one would keep a mixed effect from
        // ending.
        return system->Settings().loop || !system->IsAlive(Children::Exclude);
    });
}

}  // namespace TavixStudios::Velkar::Common
