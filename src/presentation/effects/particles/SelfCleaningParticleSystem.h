#pragma once

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine
class GameObjectPoolTag;

namespace TavixStudios::Velkar::Common {

/// A pooled effect that returns itself: when it is over or, if all of it loops, once the camera has left it behind.
class SelfCleaningParticleSystem final : public Engine::Component {
public:
    using Systems = std::vector<Engine::Ref<Engine::ParticleSystem>>;

    static constexpr float OFFSCREEN_BUFFER = 10.0f;

    /// The object that the run's camera follows, or none outside a run. The game gives it at start.
    using CameraMoverFinder = Engine::Ref<Engine::Transform> (*)();
    static void SetCameraMoverFinder(CameraMoverFinder finder);

    /// Starts the effect from its beginning.
    void Play(std::string_view key = {});

    const Systems& ParticleSystems() const { return m_ParticleSystems; }
    void SetParticleSystems(Systems systems) { m_ParticleSystems = std::move(systems); }
    Engine::Ref<GameObjectPoolTag> PoolTag() const;

private:
    void Awake() override;
    void Update() override;

    bool IsOver() const;

    bool m_IsInPool = true;
    bool m_IsLooping = false;
    Engine::Ref<Engine::Transform> m_CameraMover;
    float m_OrthographicSize = 30.0f;
    mutable Engine::Ref<GameObjectPoolTag> m_PoolTag;
    Systems m_ParticleSystems;
};

}  // namespace TavixStudios::Velkar::Common
