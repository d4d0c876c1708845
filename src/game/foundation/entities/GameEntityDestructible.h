#pragma once

#include <set>

#include "core/time/Timer.h"
#include "game/foundation/entities/GameEntityCollidable.h"

class DestructableHealthBar;
class HealthComponent;
class MultiColorRampInitilizer;
class TavixSprite;
class Triggerable;
class WorldShifter;
namespace TavixStudios::Velkar::Common {
class ProgressionColorRamp;
}

/// A collidable with health, which shots wear down. It shows a health bar, flashes when hit and looks damaged.
class GameEntityDestructible : public GameEntityCollidable {
public:
    static constexpr std::string_view HEALTH_BAR_KEY = "Prefabs/HealthBars/DestructableHealthBar";

    static void Describe(Engine::Fields<GameEntityDestructible>& fields);

    GameEntityDestructible() { EntityType = eEntityType::Destructible; }

    Engine::Ref<HealthComponent> GetHealthComponent() const { return m_HealthComponent; }
    /// How tough it is for the present hero: an index into the seconds that the main gun needs for it.
    int CurrentDifficulty();

    void OnRemoved() override;
    void OnDestroyEntity(Engine::Vector2 velocity, Engine::Vector2 contactPoint) override;
    void OnValidate() override;

    /// Given by the segment spawner.
    Engine::Ref<WorldShifter> WorldShifterRef;

protected:
    void InternalInit() override;
    void Update() override;
    virtual void OnHit(float amount);

    void DrainHealth();
    void ReleaseHealthBar();
    /// For a subclass whose sprites come and go: they are collected again at the next placement.
    void ForgetFlashSprites();
    /// The colour-ramp profile that each placement applies.
    void SetDefaultColorRampProfileName(std::string profile) { m_DefaultColorRampProfileName = std::move(profile); }

    Engine::Ref<HealthComponent> m_HealthComponent;
    Engine::Ref<Engine::Transform> m_HealthBarAnchor;
    Engine::Ref<TavixStudios::Velkar::Common::ProgressionColorRamp> m_ProgressionRamp;
    Engine::Ref<MultiColorRampInitilizer> m_ColorRampInitializer;
    Engine::Ref<DestructableHealthBar> m_HealthBar;
    std::set<Engine::Ref<TavixSprite>> m_IgnoredFlashSprites;

private:
    void PrepareFlash();
    void SetFlash(float strength);
    void EndFlash();
    void ShowState(const std::string& spriteName);
    void StopWatchingHealth();
    void InitHealth();
    void AttachHealthBar();
    std::string HealthBarPath() const;
    void DestroyedFromHealthDepleted();

    Engine::Ref<TavixSprite> m_StateChangingSprite;
    std::string m_NormalStateSprite;
    std::string m_DamagedStateSprite;
    std::string m_DestroyedStateSprite;
    std::vector<Engine::Ref<Triggerable>> m_OnDestroyedTriggered;
    std::string m_HealthBarOveridePath;
    bool m_EnableFlash = true;
    std::vector<Engine::Ref<TavixSprite>> m_IgnoreFlashSpriteList;
    std::string m_DefaultColorRampProfileName;

    std::vector<Engine::Ref<TavixSprite>> m_Sprites;  // those that flash
    bool m_FlashInit = false;
    bool m_Damaged = false;
    bool m_IsBlinking = false;
    Timer m_BlinkTimer;
};
