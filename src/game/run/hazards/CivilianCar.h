#pragma once

#include "core/time/VelkarTimer.h"
#include "game/foundation/entities/ColliderData.h"
#include "game/foundation/entities/GameEntityCollidable.h"

class OnRailMovement;
class TavixSprite;
namespace Engine {
class AudioSource;
class TrailRenderer;
}  // namespace Engine

/// Traffic: a car or truck on a rail. It whooshes past, may honk at a near miss, and is knocked aside by a crash.
class CivilianCar final : public GameEntityCollidable {
public:
    /// The spin of a crash, in degrees, and how far it pushes the car.
    static constexpr Engine::Vector2 COLLISION_ROTATION_ANGLE{15.0f, 25.0f};
    static constexpr Engine::Vector2 COLLISION_MOVE_DISTANCE{7.5f, 12.5f};

    static void Describe(Engine::Fields<CivilianCar>& fields);

    eColliderType ColliderType() const override { return eColliderType::TRAFFIC_CAR; }
    std::string NearMissMissionKey() const override;

    void OnPhysicsUpdate() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;
    void OnRemoved() override;

private:
    void InternalInit() override;
    void OnNearMiss() override;

    int SelectRandomVisual();
    void ShowVisual(int index);
    void FadeCompanion(float progress);
    Engine::Routine StartEffectsNextFrame();
    void SetEffects(bool areOn);
    void KnockAside();
    void UpdateWhoosh();

    Engine::Ref<OnRailMovement> m_OnRails;
    Engine::Vector2 CollisionRotationAngleRange = COLLISION_ROTATION_ANGLE;
    Engine::Vector2 CollisionMoveDistanceRange = COLLISION_MOVE_DISTANCE;
    bool m_IsCivilianTruck = false;
    bool m_UseSegmentDepth = false;
    std::vector<Engine::Ref<Engine::GameObject>> m_RandomVisuals;
    /// For each variant, what lies over it until a crash fades it away.
    std::vector<Engine::Ref<Engine::GameObject>> m_RandomBrokenVisuals;
    std::vector<ColliderData> m_RandomVisualColliders;
    std::vector<Engine::Ref<Engine::GameObject>> m_ObjectsVFX;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticlesVFX;
    std::vector<Engine::Ref<Engine::TrailRenderer>> m_TireTracks;
    std::vector<Engine::Ref<Engine::AudioClip>> m_HornHonkingSFX;
    std::vector<Engine::Ref<Engine::AudioClip>> m_WhooshSFX;

    Engine::Ref<Engine::AudioSource> m_WhooshAudioSource;
    VelkarTimer m_WhooshFadeInTimer;
    std::vector<std::pair<Engine::Ref<TavixSprite>, float>> m_TargetFadeAlphas;
};
