#pragma once

#include "game/foundation/triggerables/TimelineTriggerable.h"

class FlyingBossEntity;
namespace Engine {
class AudioClip;
}

/// The entrance of a flying boss: it takes the boss from the pools, and starts the fight when its timeline has ended.
class FlyingBossTriggerable : public TimelineTriggerable {
public:
    static void Describe(Engine::Fields<FlyingBossTriggerable>& fields);

protected:
    void Update() override;

    /// False when the template has no pool.
    bool TakeBoss(std::string_view path);
    void InitializeBoss(GameEntity& ge);
    void RegisterBoss();
    /// The fly-by sounds `flybyDelay` seconds later.
    void StartSequence(Engine::Ref<GameEntity> ge, Engine::Ref<Engine::AudioClip> flybySFX, float flybyDelay);

    Engine::Ref<Engine::AudioClip> m_HelicopterFlybySFX;
    Engine::Ref<FlyingBossEntity> m_Boss;
    std::string m_BossName;

private:
    /// Ends the intro, once. A timeline may call it early.
    void ActivateBoss();

    bool m_SequenceStarted = false;
};
