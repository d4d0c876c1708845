#pragma once

#include "game/enemies/modes/GameModeBossState.h"

class PlaneEntity;

/// A fight with the plane. The hero keeps to the lower half of the screen.
class GameModePlaneState final : public GameModeBossState {
public:
    void OnBegin() override;
    void OnEnd() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    /// Only the first plane counts.
    void RegisterBoss(Engine::Ref<GameEntity> bossEntity) override;
    void OnBossDefeated() override;
    void ShowBossIntroSequence(const std::string& bossName) override;

private:
    Engine::Ref<PlaneEntity> m_Plane;
};
