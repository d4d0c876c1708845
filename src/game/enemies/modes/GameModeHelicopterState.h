#pragma once

#include "game/enemies/modes/GameModeBossState.h"

class HeliEntity;

/// A fight with the helicopter, in the rain. The hero keeps to the lower half of the screen, under the helicopter.
class GameModeHelicopterState final : public GameModeBossState {
public:
    static void Describe(Engine::Fields<GameModeHelicopterState>& fields);

    void OnBegin() override;
    void OnEnd() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    /// Only the first helicopter counts.
    void RegisterBoss(Engine::Ref<GameEntity> bossEntity) override;
    void OnBossDefeated() override;
    void ShowBossIntroSequence(const std::string& bossName) override;

private:
    void SetHeroDepth();

    Engine::Ref<HeliEntity> m_HeliEntity;
};
