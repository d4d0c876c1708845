#include "game/meta/economy/previews/CarPreviewInitializer.h"

#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/CarContext.h"
#include "game/player/weapons/BaseFiringComponent.h"

using namespace Engine;

ENGINE_CLASS(CarPreviewInitializer, Component);

namespace {

constexpr float BULLET_SPEED_SCALE = 0.5f;
/// The world scale at which a parked form's visuals stand: the forms are authored in world units and parked under an
/// unscaled anchor, so a firing anchor is moved only as far as the visuals are scaled beyond that.
constexpr float UI_SCALE = 1.0f;

}  // namespace

void CarPreviewInitializer::Describe(Fields<CarPreviewInitializer>& fields) {
    fields.Required("m_FiringComponent", &CarPreviewInitializer::m_FiringComponent);
    fields.Required("m_LeftCanon", &CarPreviewInitializer::m_LeftCanon);
    fields.Required("m_RightCanon", &CarPreviewInitializer::m_RightCanon);
    fields.Optional("m_BulletSpeed", &CarPreviewInitializer::m_BulletSpeed);
}

void CarPreviewInitializer::Initialize(Ref<CarContext> carContext, const CarStats& carStats) {
    carContext->m_EnableAudioInContext = false;
    const CharacterData& hero = *carContext->CurrentCharacterData();

    BaseFiringComponent::FiringData data(hero.ProjectilePrefabPath());
    data.Damage = carStats.WeaponData.BlasterDPS / hero.m_ProjectilesPerSeconds;
    data.Speed = m_BulletSpeed * BULLET_SPEED_SCALE;
    data.Cooldown = 1.0f / hero.m_ProjectilesPerSeconds;
    m_FiringComponent->Init(data);
    m_FiringComponent->SetCanFire(false);
    m_FiringComponent->SetAlternateBetweenFiringPositions(hero.m_AlternateBetweenFiringPositions);

    const float scale = carContext->AnimatedVisualParent()->WorldScale().x / UI_SCALE;
    m_LeftCanon->SetLocalPosition({hero.m_LeftFiringAnchor * scale, 0.0f});
    m_RightCanon->SetLocalPosition({hero.m_RightFiringAnchor * scale, 0.0f});
    m_FiringComponent->FiringLocations().clear();
    if (hero.m_LeftGunEnabled) m_FiringComponent->FiringLocations().push_back(m_LeftCanon);
    if (hero.m_RightGunEnabled) m_FiringComponent->FiringLocations().push_back(m_RightCanon);
}
