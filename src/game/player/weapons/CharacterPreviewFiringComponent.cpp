/*
 * Arms a hero on show with a gun that needs none of the run's services. Each fixed step first runs
 * the inherited firing schedule, then lifts every tracked shot and returns to the pool those that
 * reach the clip height. GetProjectile builds the pool on first use and tracks each shot it hands
 * out, so shots are tracked only once a pool exists.
 */
#include "game/player/weapons/CharacterPreviewFiringComponent.h"

#include "core/pools/GameObjectPool.h"
#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/player/projectiles/ProjectileComponent.h"

using namespace Engine;

ENGINE_CLASS(CharacterPreviewFiringComponent, BaseFiringComponent);

void CharacterPreviewFiringComponent::Describe(Fields<CharacterPreviewFiringComponent>& fields) {
    fields.Optional("m_ProjectilePoolHolder", &CharacterPreviewFiringComponent::m_ProjectilePoolHolder);
    fields.Optional("m_TopClipPosition", &CharacterPreviewFiringComponent::m_TopClipPosition);
}

Ref<GameObject> CharacterPreviewFiringComponent::GetProjectile() {
    if (!m_Pool) {
        // A missing template is logged by the helper; the gun then fires nothing.
        const auto original =
            AssetBundleHelper::GetAssetFromBundle<GameObject>(GameConstants::RESOURCES_BUNDLE, ProjectilePrefab());
        if (!original) return nullptr;
        // The pool is stored only after the template is found, so a failed load is tried again at
        // the next shot.
        m_Pool = (m_ProjectilePoolHolder ? m_ProjectilePoolHolder : GetGameObject())->AddComponent<GameObjectPool>();
        m_Pool->SetPrefab(original);
        m_Pool->Fill(POOL_SIZE);
    }
    const Ref<GameObject> object = m_Pool->Get();
    object->GetTransform()->SetParent(GetTransform(), Keep::Local);
    // Pooled shots are used again, so parent, scale and layer are set on every call.
    object->GetTransform()->SetLocalScale(Vectors::One);
    object->SetLayerRecursively(GetGameObject()->Layer());  // drawn by the camera that shows the hero
    if (const auto shot = object->GetComponent<ProjectileComponent>()) m_CurrentProjectiles.push_back(shot);
    return object;
}

void CharacterPreviewFiringComponent::InitProjectile(ProjectileComponent& projectile) {
    projectile.InitPreview(Speed());
}

void CharacterPreviewFiringComponent::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    FixedUpdateFiringComponent(step);
    std::erase_if(m_CurrentProjectiles, [&](const Ref<ProjectileComponent>& shot) {
        if (!shot) return true;
        const Ref<Transform> transform = shot->GetTransform();
        // At speed 20 and a step of 0.02 a shot climbs 0.4; one that lands exactly on the limit is
        // released.
        transform->SetLocalPosition(transform->LocalPosition() + Vectors::Up * shot->Speed() * step);
        if (transform->LocalPosition().y < m_TopClipPosition) return false;
        m_Pool->Release(shot->GetGameObject());
        return true;
    });
}
