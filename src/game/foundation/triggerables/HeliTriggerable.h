#pragma once

#include "game/enemies/ladder/BossUtilities.h"
#include "game/foundation/triggerables/FlyingBossTriggerable.h"

class TavixSprite;

/// Brings in a helicopter or a flying robot, whose shadow crosses the road first.
class HeliTriggerable final : public FlyingBossTriggerable {
public:
    static void Describe(Engine::Fields<HeliTriggerable>& fields);

    void Trigger(Engine::Ref<GameEntity> ge, const Engine::List& parameters) override;

private:
    Engine::Routine StartSequenceLater(Engine::Ref<GameEntity> ge);

    Engine::Ref<TavixSprite> m_HelicopterShadowSprite;
    Engine::Ref<Engine::GameObject> m_RotorSprite;
    Engine::Ref<Engine::AudioClip> m_RobotFlybySFX;
    eBossSubType m_BossSubType = eBossSubType::ATTACK_HELI;
};
