/*
 * Turns a hero's weapon data and stats into the settings of a preview gun. Initialize silences the
 * context, places both canons and passes the firing data on, then lists the canons that the hero
 * really uses. The context must already have its hero and its place in the scene, because the hero
 * data and the world scale of the visuals are read from it.
 */
#include "game/meta/economy/previews/CarPreviewInitializer.h"

#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/car/CarContext.h"
#include "game/player/weapons/BaseFiringComponent.h"

using namespace Engine;

ENGINE_CLASS(CarPreviewInitializer, Component);

void CarPreviewInitializer::Describe(Fields<CarPreviewInitializer>& fields) {
    fields.Required("m_FiringComponent", &CarPreviewInitializer::m_FiringComponent);
    fields.Required("m_LeftCanon", &CarPreviewInitializer::m_LeftCanon);
    fields.Required("m_RightCanon", &CarPreviewInitializer::m_RightCanon);
    fields.Optional("m_BulletSpeed", &CarPreviewInitializer::m_BulletSpeed);
}

void CarPreviewInitializer::Initialize(Ref<CarContext> carContext, const CarStats& carStats) {
    m_CarContext = carContext;
    m_CarContext->m_EnableAudioInContext = false;
    const CharacterData& hero = *m_CarContext->CurrentCharacterData();
    const float rate = hero.m_ProjectilesPerSeconds;
    const float dps = carStats.WeaponData.BlasterDPS;

    // Only x is read, so the visuals are taken to be scaled evenly. At a world scale of 1.5 an
    // anchor of (0.4, 1.0) puts the canon at (0.6, 1.5).
    const float scale = m_CarContext->AnimatedVisualParent()->WorldScale().x / UI_SCALE;
    m_LeftCanon->SetLocalPosition({hero.m_LeftFiringAnchor * scale, 0.0f});
    m_RightCanon->SetLocalPosition({hero.m_RightFiringAnchor * scale, 0.0f});

    BaseFiringComponent::FiringData data(hero.ProjectilePrefabPath());
    // Spreads the damage per second over the shots: 30 at 6 shots a second gives 5 each, with a
    // cooldown of a sixth of a second. The rate divides in both places, so it must be above zero.
    data.Damage = dps / rate;
    data.Rows = 1;
    data.RowAngles.clear();
    data.GapBetweenBullets = 0.0f;
    // The default speed of 40 becomes 20 in a preview.
    data.Speed = m_BulletSpeed * BULLET_SPEED_SCALE;
    data.MaxLifetime = 3.0f;
    data.Cooldown = 1.0f / rate;
    m_FiringComponent->Init(data);

    m_FiringComponent->SetAlternateBetweenFiringPositions(hero.m_AlternateBetweenFiringPositions);
    // Emptied first, so that a repeated Initialize does not list a canon twice. A hero with both
    // guns off leaves the list empty.
    m_FiringComponent->FiringLocations().clear();
    if (hero.m_LeftGunEnabled) m_FiringComponent->FiringLocations().push_back(m_LeftCanon);
    if (hero.m_RightGunEnabled) m_FiringComponent->FiringLocations().push_back(m_RightCanon);
}
