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
    static constexpr std::string_view GREYSCALE_KEY = "Greyscale";
    static constexpr std::string_view SHADOW_KEY = "Shadow";
    static constexpr const char* FLASHING_COLOR_RAMP_SHADER = "Droma/FlashingColorRamp";
    static constexpr std::string_view FLASHING_COLOR_SHADER_KEY = "_FlashColor";
    static constexpr float BULLET_DESTROYED_VELOCITY = 5.0f;
    static constexpr std::string_view HEALTH_BAR_KEY = "Prefabs/HealthBars/DestructableHealthBar";
    static constexpr float MAX_FLASH_RATIO = 0.9f;
    /// The flash's colour, and how long a hit's flash lasts in game time.
    static inline const Engine::Color m_BlinkColor = Engine::Color::White;
    static constexpr float m_BlinkDuration = 0.1f;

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
    void ApplyColorRamp();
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
