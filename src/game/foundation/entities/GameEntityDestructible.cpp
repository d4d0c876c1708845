/*
 * Runs a destructible entity from placement to wreck. InternalInit restores the normal look and
 * subscribes to the health component, whose events then drive the rest: a hit shows damage and
 * starts a flash that Update fades, and depletion leads to OnDestroyEntity. That method can also
 * be called directly, so it ends the health watch and drains what health is left itself. Entities
 * and health bars are used again, so setup must undo the last placement and tolerate being
 * repeated. The sprites' colour channels carry shader inputs here, not a tint.
 */
#include "game/foundation/entities/GameEntityDestructible.h"

#include "core/logging/Detavix.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/foundation/attributes/EntityAttributesDataManager.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/triggerables/Triggerable.h"
#include "game/meta/economy/heroes/CarStats.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/score/ScoreEvent.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/ramps/ProgressionColorRamp.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(GameEntityDestructible, GameEntityCollidable);

namespace {

using Self = GameEntityDestructible;

/// Gives the sprite's material the flashing shader; the material is shared, so it is told once.
Ref<Material> LetFlash(TavixSprite& sprite) {
    const Ref<Material> material = sprite.SharedMaterial();
    if (!material) return nullptr;
    const Ref<Shader> shader = TavixSprite::FindShader(Self::FLASHING_COLOR_RAMP_SHADER);
    if (material->GetShader() != shader) {
        Detavix::LogWarningFormat("MULTI_COLOR_RAMP",
                                  "TO IMPROVE PERFORMANCE, consider setting default shader of material {0} to {1}",
                                  material->Name(), Self::FLASHING_COLOR_RAMP_SHADER);
        material->SetShader(shader);
    }
    return material;
}

}  // namespace

void GameEntityDestructible::Describe(Fields<GameEntityDestructible>& fields) {
    fields.Optional("m_HealthComponent", &Self::m_HealthComponent);
    fields.Optional("m_HealthBarAnchor", &Self::m_HealthBarAnchor);
    fields.Optional("m_StateChangingSprite", &Self::m_StateChangingSprite);
    fields.Optional("m_NormalStateSprite", &Self::m_NormalStateSprite);
    fields.Optional("m_DamagedStateSprite", &Self::m_DamagedStateSprite);
    fields.Optional("m_DestroyedStateSprite", &Self::m_DestroyedStateSprite);
    fields.Optional("m_OnDestroyedTriggered", &Self::m_OnDestroyedTriggered);
    fields.Optional("m_HealthBarOveridePath", &Self::m_HealthBarOveridePath).NamesResource();
    fields.Optional("m_EnableFlash", &Self::m_EnableFlash);
    fields.Optional("m_IgnoreFlashSpriteList", &Self::m_IgnoreFlashSpriteList);
    fields.Optional("m_ProgressionRamp", &Self::m_ProgressionRamp);
    fields.Optional("m_ColorRampInitializer", &Self::m_ColorRampInitializer);
    fields.Optional("m_DefaultColorRampProfileName", &Self::m_DefaultColorRampProfileName);
}

void GameEntityDestructible::OnValidate() {
    if (!m_StateChangingSprite) return;
    for (const std::string& name : {m_NormalStateSprite, m_DamagedStateSprite, m_DestroyedStateSprite}) {
        // An empty name is allowed, and means that the state keeps the look already shown.
        if (!name.empty()) m_StateChangingSprite->AtlasData()->ExpectSprite(name);
    }
}

int GameEntityDestructible::CurrentDifficulty() {
    const Ref<PlayerCar> player = GetPlayerCar();
    if (!player) return 0;
    // Health of 300 against 100 damage per second gives 3 seconds, which the ramp turns into an
    // index. Without a player the index is 0.
    const float seconds = AttributeData.Health / player->CurrentCarStats().WeaponData.BlasterDPS;
    return EntityAttributesDataManager::Instance()->DifficultyRampFor(seconds);
}

void GameEntityDestructible::InternalInit() {
    GameEntityCollidable::InternalInit();
    // Fills the set at the first placement; later the sizes match and the copy is skipped. It must
    // come before PrepareFlash, which reads the set.
    if (!m_IgnoreFlashSpriteList.empty() && m_IgnoreFlashSpriteList.size() != m_IgnoredFlashSprites.size()) {
        m_IgnoredFlashSprites.insert(m_IgnoreFlashSpriteList.begin(), m_IgnoreFlashSpriteList.end());
    }
    if (m_EnableFlash && !m_FlashInit) PrepareFlash();
    if (m_StateChangingSprite && !m_NormalStateSprite.empty()) {
        m_StateChangingSprite->SwitchSprite(m_NormalStateSprite);
        ApplyColorRamp();
        LetFlash(*m_StateChangingSprite);
    }
    for (const Ref<Triggerable>& triggerable : m_OnDestroyedTriggered) triggerable->ResetTrigger();
    if (m_ProgressionRamp) m_ProgressionRamp->UpdateProgressionVisuals(CurrentDifficulty());
    // Comes after the normal sprite is set, because it may show the damaged look, which that
    // switch would otherwise replace.
    InitHealth();
}

void GameEntityDestructible::PrepareFlash() {
    // ForgetFlashSprites lets this method run again, so the handler is removed before it is added
    // and stays subscribed once.
    m_BlinkTimer.m_OnDone.Remove(this, &GameEntityDestructible::EndFlash);
    m_BlinkTimer.m_OnDone.Add(this, &GameEntityDestructible::EndFlash);
    // Inactive children are included, so a sprite that is hidden now can still flash once it is
    // shown.
    for (const Ref<TavixSprite>& sprite : GetComponentsInChildren<TavixSprite>(Search::IncludeInactive)) {
        if (sprite->CurrentSprite().find(SHADOW_KEY) != std::string::npos) continue;
        if (m_IgnoredFlashSprites.contains(sprite) || !sprite->AtlasData()) continue;
        m_Sprites.push_back(sprite);
        if (const Ref<Material> material = LetFlash(*sprite))
            material->SetColor(FLASHING_COLOR_SHADER_KEY, m_BlinkColor);
    }
    // Guards against collecting twice, which would append each sprite to m_Sprites again.
    // ForgetFlashSprites clears the list and this flag together.
    m_FlashInit = true;
}

// Without a profile of its own the look is drawn as it is, unless it is a grey picture for the ramps to colour.
void GameEntityDestructible::ApplyColorRamp() {
    // The caller must have checked m_StateChangingSprite, as the other branch uses it without a
    // test.
    if (m_ColorRampInitializer && !m_DefaultColorRampProfileName.empty()) {
        m_ColorRampInitializer->SetProfile(m_DefaultColorRampProfileName, false);
    } else if (m_StateChangingSprite->Name().find(GREYSCALE_KEY) == std::string::npos) {
        Color color = m_StateChangingSprite->GetColor();
        // Only green changes. The colour is read back first so that blue, which holds the flash,
        // keeps its value.
        color.g = 0.0f;
        m_StateChangingSprite->SetColor(color);
    }
}

void GameEntityDestructible::ForgetFlashSprites() {
    // Must run while the list is still full: once it is cleared, SetFlash would reach no sprite
    // and a flash in progress would stay lit.
    EndFlash();
    m_Sprites.clear();
    m_FlashInit = false;
}

void GameEntityDestructible::ShowState(const std::string& spriteName) {
    if (!m_StateChangingSprite || spriteName.empty()) return;
    m_StateChangingSprite->SwitchSprite(spriteName);
    LetFlash(*m_StateChangingSprite);
}

void GameEntityDestructible::InitHealth() {
    // The component outlives a placement, so old handlers are dropped first; otherwise one hit
    // would call OnHit twice. At the first placement there are none to remove.
    StopWatchingHealth();
    m_HealthComponent->Initialize(AttributeData.Health);
    m_HealthComponent->OnHit.Add(this, &GameEntityDestructible::OnHit);
    m_HealthComponent->OnHealthDepleted.Add(this, &GameEntityDestructible::DestroyedFromHealthDepleted);
    AttachHealthBar();
    // Taken from the ratio, not assumed false, so an entity that starts below full health shows
    // its damage at once and the first hit does not switch the sprite again.
    m_Damaged = m_HealthComponent->Ratio() < 1.0f;
    if (m_Damaged) ShowState(m_DamagedStateSprite);
}

void GameEntityDestructible::StopWatchingHealth() {
    m_HealthComponent->OnHit.Remove(this, &GameEntityDestructible::OnHit);
    m_HealthComponent->OnHealthDepleted.Remove(this, &GameEntityDestructible::DestroyedFromHealthDepleted);
}

std::string GameEntityDestructible::HealthBarPath() const {
    return m_HealthBarOveridePath.empty() ? std::string(HEALTH_BAR_KEY) : m_HealthBarOveridePath;
}

void GameEntityDestructible::AttachHealthBar() {
    // Gives back a bar still held from an earlier placement, before the member is overwritten.
    ReleaseHealthBar();
    if (!GetRoadObjectPool()) return;
    m_HealthBar = GetRoadObjectPool()->GetHealthBar(HealthBarPath()).As<DestructableHealthBar>();
    if (!m_HealthBar) return;

    m_HealthBar->GetTransform()->SetParent(m_HealthBarAnchor ? m_HealthBarAnchor : GetTransform());
    // A pooled bar may still have the transform of its last use, so a default one is written over
    // it, after the new parent is set.
    TransformData().SetTransform(*m_HealthBar->GetTransform());
    m_HealthBar->Initialize(m_HealthComponent);
    m_HealthBar->SetPoolKey(HealthBarPath());
}

void GameEntityDestructible::ReleaseHealthBar() {
    // The member is emptied first, so a second call does nothing. That happens when a destroyed
    // entity is later removed. HealthBarPath must still give the path the bar was fetched with, as
    // it names the pool.
    const Ref<DestructableHealthBar> bar = std::exchange(m_HealthBar, nullptr);
    if (bar && GetRoadObjectPool()) GetRoadObjectPool()->ReleaseHealthBar(HealthBarPath(), bar);
}

void GameEntityDestructible::OnHit(float amount) {
    if (amount <= 0.0f) return;
    // The sprite is switched by the first hit only, while the flash below starts anew with each
    // one.
    if (!std::exchange(m_Damaged, true)) ShowState(m_DamagedStateSprite);
    if (!m_EnableFlash) return;
    m_BlinkTimer.Start(m_BlinkDuration);
    m_IsBlinking = true;
    SetFlash(MAX_FLASH_RATIO);
}

// Holds the full flash for the first 60 % of the blink, then fades to half.
void GameEntityDestructible::Update() {
    if (!m_IsBlinking) return;
    // With 0.1 to run, 1.5 is capped to 0.9; with 0.02 left it is 0.7, and it nears 0.5 at the
    // end. The timer is updated afterwards so that EndFlash has the last word: in the other order,
    // this line would light the sprites again after the blink had ended.
    SetFlash(std::min(m_BlinkTimer.TimeLeft() / m_BlinkDuration + 0.5f, MAX_FLASH_RATIO));
    m_BlinkTimer.Update();
}

// The flashing shader reads the blue as 1 less the flash's strength, which leaves red and green to the ramps.
void GameEntityDestructible::SetFlash(float strength) {
    // Sprites can be destroyed while they are listed, so empty references are dropped before the
    // loop uses them.
    std::erase_if(m_Sprites, [](const Ref<TavixSprite>& sprite) { return !sprite; });
    for (const Ref<TavixSprite>& sprite : m_Sprites) {
        Color color = sprite->GetColor();
        // Full strength of 0.9 gives a blue of 0.1, and strength 0 gives 1, the value at rest.
        color.b = 1.0f - strength;
        sprite->SetColor(color);
    }
}

void GameEntityDestructible::EndFlash() {
    if (std::exchange(m_IsBlinking, false)) SetFlash(0.0f);
}

void GameEntityDestructible::DestroyedFromHealthDepleted() {
    if (m_StateChangingSprite && !m_DestroyedStateSprite.empty()) {
        m_StateChangingSprite->SwitchSprite(m_DestroyedStateSprite);
    }
    // Struck at its own centre, it does not slide.
    OnDestroyEntity({0.0f, BULLET_DESTROYED_VELOCITY}, GetTransform()->Position());
    // Dispatched here and not in OnDestroyEntity, so a direct call to that method does not raise
    // this event.
    DispatchScoreEvent(eScoreType::ENTITY_DESTROY);
}

void GameEntityDestructible::OnDestroyEntity(Vector2 velocity, Vector2 contactPoint) {
    // Must precede DrainHealth. Its hit empties the health, and with the handlers still attached
    // that would lead back through DestroyedFromHealthDepleted into this method and dispatch a
    // score event.
    StopWatchingHealth();
    DrainHealth();
    ReleaseHealthBar();
    for (const Ref<Triggerable>& triggerable : m_OnDestroyedTriggered) triggerable->Trigger(this, {});
    GameEntityCollidable::OnDestroyEntity(velocity, contactPoint);
}

void GameEntityDestructible::DrainHealth() {
    const float health = m_HealthComponent->CurrentHealth();
    // One more than what is left, so rounding cannot leave a remainder. After a depletion the
    // health is already 0 and no hit is made.
    if (health > 0.0f) m_HealthComponent->Hit(health + 1.0f);
}

void GameEntityDestructible::OnRemoved() {
    GameEntityCollidable::OnRemoved();
    ReleaseHealthBar();
    // Updates may stop once the entity is removed, so the flash is ended here; otherwise it could
    // return from the pool still lit.
    EndFlash();
}
