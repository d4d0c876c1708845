#pragma once

#include "engine/scene/Component.h"

class FlyingBossEntity;
class HealthComponent;
namespace Engine {
class AudioClip;
}

namespace TavixStudios::Velkar::FTUX {

class GameOverFTUXHandler;

/// Makes the villain of the first run a fight that cannot be won: scripted patterns, a set difficulty and place on
/// the screen, a gun and health of the tutorial's choosing, and an end by force once the boss is hurt enough or the
/// fight has lasted long enough.
class BossFTUXOverride final : public Engine::Component {
public:
    enum class BossFTUXState { ACTIVE, LEAVING };

    static constexpr float OVERRIDE_TOP_BUFFER = 0.35f;
    static constexpr float OVERRIDE_SCREEN_HEIGHT_AVAILABLE = 0.05f;
    static constexpr float END_FIGHT_MMUSIC_VOLUME = 0.5f;
    static constexpr std::string_view OVERRIDE_PATTERN_ASSET_PATH =
        "Prefabs/Projectiles/OverrideHeliPatterns/FTUXGravok";

    static void Describe(Engine::Fields<BossFTUXOverride>& fields);

    BossFTUXState State() const { return m_State; }

    void Init();
    /// Only the first call, from a hit or from the boss mode's timer, ends the fight.
    void TriggerEndOfFight();
    void FlyAway();
    void OnHit(float amount);
    /// A real death of the hero ends the fight too.
    void OnDefeatStarted();

private:
    void OnDestroy() override;

    Engine::Ref<Engine::AudioClip> m_FlyAway;
    Engine::Ref<FlyingBossEntity> m_FlyingBoss;
    Engine::Ref<HealthComponent> m_HealthComponent;
    BossFTUXState m_State = BossFTUXState::ACTIVE;
    Engine::Ref<GameOverFTUXHandler> m_FTUXHandler;
    float m_FirstBossMinHealthRatioBeforeForceEnd = 0.5f;
};

}  // namespace TavixStudios::Velkar::FTUX
