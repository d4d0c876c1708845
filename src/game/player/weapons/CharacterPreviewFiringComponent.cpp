#include "game/player/weapons/CharacterPreviewFiringComponent.h"

#include "game/player/projectiles/ProjectileComponent.h"

using namespace Engine;

ENGINE_CLASS(CharacterPreviewFiringComponent, BaseFiringComponent);

void CharacterPreviewFiringComponent::Describe(Fields<CharacterPreviewFiringComponent>& fields) {
    fields.Optional("m_TopClipPosition", &CharacterPreviewFiringComponent::m_TopClipPosition);
}

void CharacterPreviewFiringComponent::ResetFiringData() {
    BaseFiringComponent::ResetFiringData();
    for (const Ref<ProjectileComponent>& shot : std::exchange(m_Shots, {})) Destroy(shot->GetGameObject());
}

Ref<GameObject> CharacterPreviewFiringComponent::GetProjectile() {
    for (const Ref<ProjectileComponent>& shot : m_Shots) {
        if (shot->GetGameObject()->IsActiveSelf()) continue;
        shot->GetGameObject()->SetActive(true);
        return shot->GetGameObject();
    }
    const auto original = Resources::Load<ProjectileComponent>(Data().ProjectilePrefab);
    if (!original) return nullptr;
    const Ref<GameObject> object = m_Shots.emplace_back(Instantiate(original, GetTransform()))->GetGameObject();
    object->SetLayerRecursively(GetGameObject()->Layer());
    return object;
}

void CharacterPreviewFiringComponent::InitProjectile(ProjectileComponent& projectile) {
    projectile.InitPreview(Data().Speed);
}

void CharacterPreviewFiringComponent::Update() {
    FixedUpdateFiringComponent(Time::DeltaTime());
    for (const Ref<ProjectileComponent>& shot : m_Shots) {
        if (!shot->GetGameObject()->IsActiveSelf()) continue;
        const Vector3 position =
            shot->GetTransform()->LocalPosition() + Vectors::Up * shot->Speed() * Time::DeltaTime();
        shot->GetTransform()->SetLocalPosition(position);
        shot->GetGameObject()->SetActive(position.y < m_TopClipPosition);
    }
}
