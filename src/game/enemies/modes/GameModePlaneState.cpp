/*
 * Runs a boss fight against one plane, which is kept from its registration until OnEnd releases
 * it. The base does the general work of each step, and this class adds what concerns the plane,
 * the hero's limit and the rain.
 */
#include "game/enemies/modes/GameModePlaneState.h"

#include "game/enemies/flying/PlaneEntity.h"
#include "game/run/modes/GameModeContext.h"

using namespace Engine;

namespace {

constexpr float kSkyShare = 0.5f;  // the top half of the screen is the plane's

}  // namespace

ENGINE_CLASS(GameModePlaneState, GameModeBossState);

void GameModePlaneState::OnBegin() {
    // Emptied before the base begins, since RegisterBoss ignores every plane while one is held.
    m_Plane = nullptr;
    GameModeBossState::OnBegin();
}

void GameModePlaneState::OnEnd() {
    GameModeBossState::OnEnd();
    if (const auto plane = std::exchange(m_Plane, nullptr)) ReleaseBoss(*plane);
}

void GameModePlaneState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeBossState::OnPlayerRevived(segmentSpawner);
    RemoveEnemyProjectiles();
    if (m_Plane) m_Plane->OnPlayerRevived();
}

void GameModePlaneState::RegisterBoss(Ref<GameEntity> bossEntity) {
    if (m_Plane) return;
    // An entity of another type gives null, so the slot stays open for the plane.
    m_Plane = bossEntity.As<PlaneEntity>();
    if (m_Plane) Enlist(*m_Plane);
}

void GameModePlaneState::OnBossDefeated() {
    if (m_Plane) GetGameModeContext()->OnEnemyDefeated(m_Plane->GetGameObject());
    GameModeBossState::OnBossDefeated();
}

void GameModePlaneState::ShowBossIntroSequence(const std::string& bossName) {
    GameModeBossState::ShowBossIntroSequence(bossName);
    RestrictHeroBelow(kSkyShare);
    StartRain();
}
