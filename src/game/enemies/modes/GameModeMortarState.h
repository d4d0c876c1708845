#pragma once

#include "game/enemies/modes/GameModeBossState.h"

/// A fight with a mortar vehicle, which a main segment brings. From then on the road is empty, and the speed is held.
class GameModeMortarState final : public GameModeBossState {
public:
    static void Describe(Engine::Fields<GameModeMortarState>& fields);

    void OnBegin() override;
    void OnEnd() override;
    void OnGameEntitiesSpawned(const Entities& spawnedEntities) override;
    SegmentList GetActiveSegments() override;
    void OnPlayerRevived(Engine::Ref<SegmentSpawner> segmentSpawner) override;
    void OnBossDefeated() override;

private:
    bool IsMainConditionComplete() const override;

    SegmentList m_EmptySegments;
    Engine::Ref<MortarCoordinator> m_MortarCoordinator;
    bool m_HasTriggeredMortar = false;
};
