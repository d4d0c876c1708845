/*
 * Runs the fight with one helicopter on top of the shared boss fight. RegisterBoss takes the first
 * helicopter and enlists it, its death is passed to the context and then to the base for the
 * outro, and OnEnd gives it back to the pool. The introduction and a revival both set the hero's
 * depth.
 */
#include "game/enemies/modes/GameModeHelicopterState.h"

#include "engine/assets/Fields.h"
#include "game/enemies/flying/HeliEntity.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/road/effects/RainController.h"

using namespace Engine;

namespace {

constexpr float kHeroDepthUnderHelicopter = -26.0f;
constexpr float kSkyShare = 0.5f;  // the top half of the screen is the helicopter's

}  // namespace

ENGINE_CLASS(GameModeHelicopterState, GameModeBossState);

// The plane's fight may leave the rain out; the helicopter's always rains. Left out all the same, the fight goes on
// dry.
void GameModeHelicopterState::Describe(Fields<GameModeHelicopterState>& fields) {
    fields.Required("m_RainController", RainControllerField());
}

void GameModeHelicopterState::OnBegin() {
    // Cleared so that this fight's helicopter can register.
    m_HeliEntity = nullptr;
    GameModeBossState::OnBegin();
}

void GameModeHelicopterState::OnEnd() {
    GameModeBossState::OnEnd();
    // Taking the reference out first means that a repeated OnEnd cannot release the same
    // helicopter twice.
    if (const auto helicopter = std::exchange(m_HeliEntity, nullptr)) ReleaseBoss(*helicopter);
}

void GameModeHelicopterState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeBossState::OnPlayerRevived(segmentSpawner);
    SetHeroDepth();
    RemoveEnemyProjectiles();
    // A revival can come before a helicopter has registered, hence the check.
    if (m_HeliEntity) m_HeliEntity->OnPlayerRevived();
}

void GameModeHelicopterState::RegisterBoss(Ref<GameEntity> bossEntity) {
    if (m_HeliEntity) return;
    // Another kind of entity gives null, so a helicopter that comes later is still accepted.
    m_HeliEntity = bossEntity.As<HeliEntity>();
    if (m_HeliEntity) Enlist(*m_HeliEntity);
}

void GameModeHelicopterState::OnBossDefeated() {
    if (m_HeliEntity) GetGameModeContext()->OnEnemyDefeated(m_HeliEntity->GetGameObject());
    GameModeBossState::OnBossDefeated();
}

void GameModeHelicopterState::ShowBossIntroSequence(const std::string& bossName) {
    // The base reports the start and begins the colour change; the limits on the hero and the rain
    // do not wait for that change to finish.
    GameModeBossState::ShowBossIntroSequence(bossName);
    RestrictHeroBelow(kSkyShare);
    SetHeroDepth();
    StartRain();
}

void GameModeHelicopterState::SetHeroDepth() {
    const auto hero = m_PlayerCar->GetTransform();
    hero->SetPosition(Vectors::WithZ(hero->Position(), kHeroDepthUnderHelicopter));
}
