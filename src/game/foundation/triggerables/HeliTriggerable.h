#pragma once

#include "game/enemies/ladder/BossUtilities.h"
#include "game/foundation/triggerables/FlyingBossTriggerable.h"

class TavixSprite;

/// Brings in a helicopter or a flying robot, whose shadow crosses the road first.
class HeliTriggerable final : public FlyingBossTriggerable {
public:
    static constexpr float FLYBY_SOUND_SFX_DELAY = 0.75f;
    /// Gravok's helicopter waits this long in game time before its intro.
    static constexpr float GRAVOK_INTRO_DELAY = 1.5f;

    static void Describe(Engine::Fields<HeliTriggerable>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;

private:
    Engine::Routine StartSequenceLater(Engine::Ref<GameEntity> ge);

    Engine::Ref<TavixSprite> m_HelicopterShadowSprite;
    Engine::Ref<Engine::GameObject> m_RotorSprite;
    Engine::Ref<Engine::AudioClip> m_RobotFlybySFX;
    eBossSubType m_BossSubType = eBossSubType::ATTACK_HELI;
};
