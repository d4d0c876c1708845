/*
 * Takes a bomb through its fall, its impact and an optional fade. Init borrows an explodable
 * entity from the pool and hides it; each physics step then lowers the bomb until Land swaps the
 * visuals, sets the entity off and starts the fade. m_IsFalling decides which half of the update
 * runs. The landed bomb stays with its controller until it is removed, and only then does the
 * entity return to the pool.
 */
#include "game/player/projectiles/SkyProjectileComponent.h"

#include "engine/audio/AudioClip.h"
#include "game/enemies/common/FrameRounding.h"
#include "game/foundation/entities/GameEntityExplodable.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/cameras/CamerasController.h"
#include "media/audio/AudioManager.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {

// Long enough not to cut a fall short: at Z_GRAVITY 20 a drop lasts 100 seconds only from a height
// of 200000.
constexpr float kLongestLife = 100.0f;
constexpr float kLandedDepth = -4.9f;

}  // namespace

ENGINE_CLASS(SkyProjectileComponent, ProjectileComponent);

void SkyProjectileComponent::Describe(Fields<SkyProjectileComponent>& fields) {
    fields.Required("m_ExplodableEntityPath", &SkyProjectileComponent::m_ExplodableEntityPath).NamesResource();
    fields.Required("m_WarningVisuals", &SkyProjectileComponent::m_WarningVisuals);
    fields.Required("m_FallingVisuals", &SkyProjectileComponent::m_FallingVisuals);
    fields.Required("m_ImpactVisuals", &SkyProjectileComponent::m_ImpactVisuals);
    fields.Optional("m_FadeOnImpactVisual", &SkyProjectileComponent::m_FadeOnImpactVisual);
    fields.Optional("m_ImpactVisualFadeTime", &SkyProjectileComponent::m_ImpactVisualFadeTime);
    fields.Optional("m_MinShadowSize", &SkyProjectileComponent::m_MinShadowSize);
    fields.Optional("m_MaxShadowSize", &SkyProjectileComponent::m_MaxShadowSize);
    fields.Optional("m_MinWarningSize", &SkyProjectileComponent::m_MinWarningSize);
    fields.Optional("m_MaxWarningSize", &SkyProjectileComponent::m_MaxWarningSize);
    fields.Required("m_WarningSprite", &SkyProjectileComponent::m_WarningSprite);
    fields.Optional("m_FromColor", &SkyProjectileComponent::m_FromColor);
    fields.Optional("m_ToColor", &SkyProjectileComponent::m_ToColor);
    fields.Optional("m_WarningRotationsBeforeLanding", &SkyProjectileComponent::m_WarningRotationsBeforeLanding);
    fields.Optional("m_BombExplosionSFX", &SkyProjectileComponent::m_BombExplosionSFX);
}

void SkyProjectileComponent::Init(float height, float bombDamage) {
    const auto services = InGameServiceLocator::Instance();
    // The base class's four-argument Init. The shot itself gets no damage, because the carried
    // entity deals it, and the car's speed is read just this once.
    Init(kLongestLife, services->GetService<PlayerCar>()->VerticalSpeed(), 0.0f, true);
    m_ImpactVisuals->SetActive(false);
    m_FallingVisuals->SetActive(true);
    m_WarningVisuals->SetActive(true);
    // Shots are pooled, so the sizes, angle and colour that the last fall left behind are put back
    // to their starting values.
    ShowFall(0.0f);
    // The height later divides the distance fallen, so it must not be zero.
    m_StartHeight = m_CurrentHeight = height;
    m_IsFalling = true;
    m_FallTime = 0.0f;
    // Nothing in this class turns the collider on again; the hit is the entity's affair.
    if (m_Collider) m_Collider->SetEnabled(false);
    m_Direction = Vectors::Up;

    m_Pool = services->GetService<RoadObjectPool>();
    m_ExplodableEntity = m_Pool->GetEntity(m_ExplodableEntityPath).As<GameEntityExplodable>();
    if (m_ExplodableEntity) {
        m_ExplodableEntity->GetGameObject()->SetActive(false);
        m_ExplodableEntity->Initialize(nullptr);
        m_ExplodableEntity->OverridePlayerExplosionDamage(bombDamage);
        // As a child of the impact visuals, which stay inactive during the fall, the entity
        // travels with the bomb.
        m_ExplodableEntity->GetTransform()->SetParent(m_ImpactVisuals->GetTransform());
    }
    if (m_FadeOnImpactVisual) {
        m_FadeOnImpactVisual->GetGameObject()->SetActive(false);
        // An earlier use may have faded the sprite to nothing.
        m_FadeOnImpactVisual->SetAlpha(1.0f);
    }
}

void SkyProjectileComponent::FixedUpdateProjectileComponent(float deltaTime) {
    if (m_IsFalling) {
        ProjectileComponent::FixedUpdateProjectileComponent(deltaTime);
        m_FallTime += deltaTime;
        // Dropped from 20, the bomb is at 15 after half a second, a progress of 0.25, and at 0
        // after a whole one.
        m_CurrentHeight = m_StartHeight - Z_GRAVITY * m_FallTime * m_FallTime;
        ShowFall((m_StartHeight - m_CurrentHeight) / m_StartHeight);
        // Frame times are floats: a fall of whole frames lands on its last one, not the frame after.
        const float reached = m_FallTime + kFrameTimeRounding;
        // The tolerance enters this test alone; the height and the visuals use the true fall time.
        if (m_StartHeight - Z_GRAVITY * reached * reached <= 0.0f) Land();
    } else if (m_FadeOnImpactVisual) {
        // Once landed, the base update is no longer called, and only the fade is left to run.
        m_FadeTimer.Update();
        m_FadeOnImpactVisual->SetAlpha(1.0f - m_FadeTimer.Ratio());
        if (m_FadeTimer.IsDone()) m_FadeOnImpactVisual->GetGameObject()->SetActive(false);
    }
}

void SkyProjectileComponent::ShowFall(float progress) {
    // The shadow grows while the warning shrinks. Halfway, with the default sizes, they stand at
    // 0.06 and 1.65.
    m_FallingVisuals->GetTransform()->SetLocalScale(Vector3(Mathf::Lerp(m_MinShadowSize, m_MaxShadowSize, progress)));
    m_WarningVisuals->GetTransform()->SetLocalScale(Vector3(Mathf::Lerp(m_MaxWarningSize, m_MinWarningSize, progress)));
    m_WarningVisuals->GetTransform()->SetLocalAngle(progress * 360.0f * m_WarningRotationsBeforeLanding);
    m_WarningSprite->SetColor(Color::Lerp(m_FromColor, m_ToColor, progress));
}

void SkyProjectileComponent::Land() {
    m_IsFalling = false;
    const Vector3 position = Vectors::WithZ(GetTransform()->Position(), kLandedDepth);
    GetTransform()->SetPosition(position);
    m_FallingVisuals->SetActive(false);
    m_WarningVisuals->SetActive(false);
    // The parent is activated before the entity is set off, since a child of an inactive object is
    // not active in the hierarchy.
    m_ImpactVisuals->SetActive(true);
    if (m_ExplodableEntity) {
        m_ExplodableEntity->GetTransform()->SetLocalPosition(Vectors::Zero);
        m_ExplodableEntity->GetGameObject()->SetActive(true);
        m_ExplodableEntity->OnDestroyEntity({}, {});
    }

    InGameServiceLocator::Find<PlayerCar>()->CameraController()->Shake(0.1f, 0.1f);
    if (const Ref<AudioClip> clip = PickClip(m_BombExplosionSFX))
        AudioManager::Instance()->PlayPaningSFX(clip, position.x, 0.05f);
    if (m_FadeOnImpactVisual) {
        m_FadeOnImpactVisual->GetGameObject()->SetActive(true);
        m_FadeTimer.Start(m_ImpactVisualFadeTime);
    }
}

void SkyProjectileComponent::OnProjectileRemoved() {
    // The member is emptied first, so a second call neither notifies nor releases the entity
    // again.
    if (const auto explodable = std::exchange(m_ExplodableEntity, nullptr)) {
        explodable->OnRemoved();
        if (m_Pool) m_Pool->ReleaseEntity(m_ExplodableEntityPath, explodable);
    }
}
