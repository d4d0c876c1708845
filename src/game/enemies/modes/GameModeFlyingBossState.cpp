/*
 * Adds to the shared boss fight what a single flying boss needs: it holds the boss from
 * RegisterBoss to OnEnd, then returns it to its pool. AsOwnKind lets the helicopter and plane
 * modes choose which entity counts as theirs. The introduction also confines the hero and starts
 * the rain, and the helicopter mode moves the hero to a fixed depth as well.
 */
#include "game/enemies/modes/GameModeFlyingBossState.h"

#include "game/enemies/flying/HeliEntity.h"
#include "game/enemies/flying/PlaneEntity.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"

using namespace Engine;

namespace {

constexpr float kHeroDepthUnderHelicopter = -26.0f;
constexpr float kSkyShare = 0.5f;  // the top half of the screen is the boss's

}  // namespace

ENGINE_CLASS(GameModeFlyingBossState, GameModeBossState);
ENGINE_CLASS(GameModeHelicopterState, GameModeFlyingBossState);
ENGINE_CLASS(GameModePlaneState, GameModeFlyingBossState);

void GameModeFlyingBossState::OnBegin() {
    // A leftover boss would make RegisterBoss ignore the new one.
    m_Boss = nullptr;
    GameModeBossState::OnBegin();
}

void GameModeFlyingBossState::OnEnd() {
    GameModeBossState::OnEnd();
    // The member is emptied before the release, so the mode keeps no reference to a pooled object
    // and a second OnEnd releases nothing.
    const auto boss = std::exchange(m_Boss, nullptr);
    if (!boss) return;
    const std::string key = boss->ID();
    boss->OnRemoved();
    boss->GetRoadObjectPool()->ReleaseGameObject(key, boss->GetGameObject());
}

void GameModeFlyingBossState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeBossState::OnPlayerRevived(segmentSpawner);
    RemoveEnemyProjectiles();
    if (m_Boss) m_Boss->OnPlayerRevived();
}

void GameModeFlyingBossState::RegisterBoss(Ref<GameEntity> bossEntity) {
    if (m_Boss) return;
    // An entity of another kind gives null and leaves the place free for a later one.
    m_Boss = AsOwnKind(bossEntity);
    if (m_Boss) Enlist(*m_Boss);
}

void GameModeFlyingBossState::OnBossDefeated() {
    // The context hears of the defeat before the outro starts. The boss stays in m_Boss, as OnEnd
    // still has to release it.
    if (m_Boss) GetGameModeContext()->OnEnemyDefeated(m_Boss->GetGameObject());
    GameModeBossState::OnBossDefeated();
}

void GameModeFlyingBossState::ShowBossIntroSequence(const std::string& bossName) {
    GameModeBossState::ShowBossIntroSequence(bossName);
    RestrictHeroBelow(kSkyShare);
    StartRain();
}

void GameModeHelicopterState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeFlyingBossState::OnPlayerRevived(segmentSpawner);
    SetHeroDepth();
}

void GameModeHelicopterState::ShowBossIntroSequence(const std::string& bossName) {
    GameModeFlyingBossState::ShowBossIntroSequence(bossName);
    SetHeroDepth();
}

// Replaces only z, so the hero keeps its place in x and y. It runs at the introduction and again
// after a revival.
void GameModeHelicopterState::SetHeroDepth() {
    const auto hero = m_PlayerCar->GetTransform();
    hero->SetPosition(Vectors::WithZ(hero->Position(), kHeroDepthUnderHelicopter));
}

Ref<FlyingBossEntity> GameModeHelicopterState::AsOwnKind(Ref<GameEntity> entity) const {
    return entity.As<HeliEntity>();
}

Ref<FlyingBossEntity> GameModePlaneState::AsOwnKind(Ref<GameEntity> entity) const {
    return entity.As<PlaneEntity>();
}
