#pragma once

#include "game/enemies/modes/GameModeBossState.h"

/// A fight with one flying boss, in the rain. The hero keeps to the lower half of the screen.
class GameModeFlyingBossState : public GameModeBossState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    /// Only the first boss of the mode's kind counts.
    void RegisterBoss(Engine::Ref<GameEntity> bossEntity) override;
    void OnBossDefeated() override;
    void ShowBossIntroSequence(const std::string& bossName) override;

protected:
    /// None for an entity of another kind.
    virtual Engine::Ref<FlyingBossEntity> AsOwnKind(Engine::Ref<GameEntity> entity) const = 0;

private:
    Engine::Ref<FlyingBossEntity> m_Boss;
};

class GameModeHelicopterState final : public GameModeFlyingBossState {
public:
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    void ShowBossIntroSequence(const std::string& bossName) override;

private:
    Engine::Ref<FlyingBossEntity> AsOwnKind(Engine::Ref<GameEntity> entity) const override;
    void SetHeroDepth();
};

class GameModePlaneState final : public GameModeFlyingBossState {
private:
    Engine::Ref<FlyingBossEntity> AsOwnKind(Engine::Ref<GameEntity> entity) const override;
};
