/*
 * Controls the mortar vehicle through m_State, which decides what Update does each frame.
 * Initialize prepares a possibly reused object and leaves it in INTRO; Trigger moves it to ATTACK,
 * where it follows the player, shoots and can be hit. The player's death and revival switch
 * between ATTACK and PLAYER_DEAD, while lost health leads to DEAD. After the death sequence
 * OnDeath is called, and a fight with further phases may then set PHASE_DEFEATED to make the
 * vehicle drop out of view.
 */
#include "game/enemies/mortar/EnemyMortar.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/DeathSequencer.h"
#include "game/enemies/common/EnemyFlashOnDamaged.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/ladder/BossUtilities.h"
#include "game/enemies/mortar/MortarAnimator.h"
#include "game/enemies/mortar/MortarOnboardingController.h"
#include "game/enemies/mortar/MortarShotController.h"
#include "game/enemies/mortar/MortarVisualParent.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/effects/TireTracks.h"
#include "media/audio/AudioManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using TavixStudios::Extensions::TransformExtensions::ResetLocalValues;

ENGINE_CLASS(EnemyMortar, Enemy::EnemyChaser);

void EnemyMortar::Describe(Fields<EnemyMortar>& fields) {
    fields.Required("m_ShotController", &EnemyMortar::m_ShotController);
    fields.Required("m_FollowDistance", &EnemyMortar::m_FollowDistance);
    fields.Optional("m_MissileFireDistanceOffset", &EnemyMortar::m_MissileFireDistanceOffset);
    fields.Optional("m_LaserShotSlowdownRatio", &EnemyMortar::m_LaserShotSlowdownRatio);
    fields.Optional("m_EnrageHealthRatio", &EnemyMortar::m_EnrageHealthRatio);
    fields.Optional("m_EnrageDifficultyIncrement", &EnemyMortar::m_EnrageDifficultyIncrement);
    fields.Optional("m_OnDamageTakenSFX", &EnemyMortar::m_OnDamageTakenSFX);
    fields.Optional("m_MortarAnimator", &EnemyMortar::m_MortarAnimator);
    fields.Optional("m_HealthBarAnchor", &EnemyMortar::m_HealthBarAnchor);
    fields.Optional("m_TireTracks", &EnemyMortar::m_TireTracks);
}

std::string EnemyMortar::VisualPath(eBossSubType look) {
    for (const auto& [type, path] : TYPE_TO_ENTITY) {
        if (type == look) return std::string(path);
    }
    // The fallback calls itself, so TYPE_TO_ENTITY must hold an entry for MORSK for the recursion
    // to end.
    return VisualPath(eBossSubType::MORSK);
}

// The angle between the direction of travel and the way the vehicle points, which the tire tracks
// need.
float EnemyMortar::Angle() const {
    return Vectors::Angle(m_RigidBody->Velocity(), Vectors::XY(GetTransform()->Up()));
}

void EnemyMortar::Initialize(int health, Ref<PlayerCar> playerCar, Ref<Enemy::EnemyConfig> enemyConfig,
                             const std::shared_ptr<SeededRandom::Random>& random) {
    // Ties to an earlier run are cut first: the subscriptions hang on the old m_PlayerCar, which
    // must still be set here, and the old health bar has to go back before a new one is fetched.
    StopWatchingPlayer();
    ReleaseHealthBar();
    // Without a boss of the ladder it keeps what its own template gives it.
    if (BossDataManager::Instance()->GetActiveBoss()) AttachVisual();
    EnemyChaser::Initialize(health, playerCar, enemyConfig, random);
    m_State = eMortarState::INTRO;
    m_Enraged = false;
    const int states = m_MortarAnimator ? m_MortarAnimator->NumberOfStates() : 0;
    // Whole division: 10 health and 3 states give 3, so the look changes at 9, 6 and 3 health.
    // With fewer health points than states, or no animator, it is 0, which turns these changes off
    // in OnHit.
    m_HitsPerDamageState = states > 0 ? health / states : 0;
    m_DamageFlash->InitFlash(true);
    if (m_MortarAnimator) m_MortarAnimator->Initialize();

    m_PlayerCar->m_OnPlayerDied.Add(this, &EnemyMortar::OnPlayerDied);
    m_PlayerCar->m_OnPlayerRevived.Add(this, &EnemyMortar::OnPlayerRevived);
    SetUpHealthBar();
    // The first intro track is measured from here and not from where an earlier fight ended.
    m_LastIntroPosition = Vectors::XY(GetTransform()->Position());
    m_CameraController = InGameServiceLocator::Find<CamerasController>();
    m_OnboardingController->SetNumMortarAttemps(m_OnboardingController->NumMortarAttemps() + 1);
}

// Puts the look of the current boss under this object. The tracks, the anchor, the animator and
// the firing points belong to that look, so they are all taken anew; Initialize relies on this
// before it reads the animator's states.
void EnemyMortar::AttachVisual() {
    if (m_Visual) Destroy(m_Visual);  // of an earlier fight
    m_Visual = m_RoadObjectPool->GetGameObject(
        VisualPath(InGameServiceLocator::Find<GameModeController>()->CurrentBossVisual()));
    m_Visual->GetTransform()->SetParent(GetTransform());
    ResetLocalValues(*m_Visual->GetTransform());

    const Ref<MortarVisualParent> visual = m_Visual->GetComponent<MortarVisualParent>();
    m_TireTracks = visual->TireTracks();
    m_HealthBarAnchor = visual->HealthBarAnchor();
    m_MortarAnimator = visual->Animator();
    if (!m_ShotController) return;
    m_ShotController->SetShotOrigin(visual->ShotOrigin());
    m_ShotController->SetFiringLocations(visual->LaserFiringLocation(), visual->LeftMissileFiringLocation(),
                                         visual->RightMissileFiringLocation());
}

void EnemyMortar::SetUpHealthBar() {
    m_HealthBar = m_RoadObjectPool->GetHealthBar(HEALTH_BAR_KEY).As<DestructableHealthBar>();
    if (!m_HealthBar) return;
    // Without an anchor the bar hangs on the vehicle itself.
    m_HealthBar->GetTransform()->SetParent(m_HealthBarAnchor ? m_HealthBarAnchor : GetTransform());
    ResetLocalValues(*m_HealthBar->GetTransform());
    m_HealthBar->Initialize(m_HealthComponent);
    m_HealthBar->SetPoolKey(std::string(HEALTH_BAR_KEY));
}

void EnemyMortar::ReleaseHealthBar() {
    // The member is emptied as the bar is handed back, so a second call, as from Initialize after
    // OnDeathSequenceDone, releases nothing twice.
    if (m_HealthBar) m_RoadObjectPool->ReleaseHealthBar(HEALTH_BAR_KEY, std::exchange(m_HealthBar, nullptr));
}

// Drops the subscriptions but keeps m_PlayerCar, which Update still needs to follow the player or
// drop back.
void EnemyMortar::StopWatchingPlayer() {
    if (!m_PlayerCar) return;
    m_PlayerCar->m_OnPlayerDied.RemoveAll(this);
    m_PlayerCar->m_OnPlayerRevived.RemoveAll(this);
}

void EnemyMortar::Trigger() {
    m_Triggered = true;
    OnIntroComplete();
}

void EnemyMortar::OnIntroComplete() {
    m_State = eMortarState::ATTACK;
    if (m_ShotController) {
        m_ShotController->Initialize(m_PlayerCar, m_Random, {m_MortarAnimator, &MortarAnimator::Shoot},
                                     m_OnboardingController);
    }
    // OnPlayerDied ignores a death outside ATTACK, so one during the intro has to be caught up on
    // here, after the state has changed.
    if (m_PlayerCar->Health()->CurrentHealth() <= 0.0f) OnPlayerDied();  // during the intro
    // Taken out of the member before the call, so it runs once for each time it is set.
    std::exchange(OnIntroSequenceComplete, {})();
}

void EnemyMortar::Update() {
    if (!m_PlayerCar) return;
    switch (m_State) {
        case eMortarState::INTRO: LayIntroTracks(); break;
        case eMortarState::ATTACK:
            FollowPlayer();
            if (m_ShotController) m_ShotController->UpdateShots();
            break;
        // While the death sequence plays, the vehicle keeps pace with the player but fires no more
        // shots.
        case eMortarState::DEAD: FollowPlayer(); break;
        case eMortarState::PLAYER_DEAD: CoastToStop(); break;
        case eMortarState::PHASE_DEFEATED: DropBack(); break;
    }
}

void EnemyMortar::LayIntroTracks() {
    const Vector2 position = Vectors::XY(GetTransform()->Position());
    // No marks are laid while the vehicle is level with the player or ahead.
    if (m_PlayerCar->GetTransform()->Position().y <= position.y) return;
    const Vector2 movement = position - std::exchange(m_LastIntroPosition, position);
    m_TireTracks->ShowTireMarks(movement, Vectors::Angle(movement, Vectors::XY(GetTransform()->Up())), true);
}

// Lobbed shells are fired from the plain follow distance, other shots from a shifted one. With a
// distance of 5 and an offset of 2, the vehicle aims for 5 or 7 behind the player. Having no shot
// controller counts as lobbing.
void EnemyMortar::FollowPlayer() {
    const bool isLobbing = !m_ShotController || MortarShotController::IsMortarType(m_ShotController->CurrentShotType());
    const float distance = m_FollowDistance + (isLobbing ? 0.0f : m_MissileFireDistanceOffset);
    SetTargetPosition(Vectors::XY(m_PlayerCar->GetTransform()->Position()) - Vector2(0.0f, distance));
}

void EnemyMortar::SetTargetPosition(Vector2 targetPosition) {
    // The value passed is a position on the road and not a speed, as it is in DropBack.
    SetVelocityY(targetPosition.y);
    EnemyChaser::SetTargetPosition(targetPosition);
    if (m_ShotController && m_ShotController->CurrentShotType() == MortarShotController::eShotType::LASER) {
        // Slows the sideways movement alone, so the vehicle still keeps its distance while the
        // laser is on. The changed velocity has to be applied again to take effect.
        m_Velocity.x *= m_LaserShotSlowdownRatio;
        ApplyVelocity();
    }
    m_TireTracks->ShowTireMarks(m_RigidBody->Velocity(), Angle(), true);
}

// The speed falls evenly with the distance covered since the player died. From a start speed of 8,
// it is 4 halfway through PLAYER_DEATH_DECELERATION_DISTANCE and 0 at its end. The clamp keeps it
// from turning negative, which would send the vehicle backwards.
void EnemyMortar::CoastToStop() {
    const float travelled = glm::distance(Vectors::XY(GetTransform()->Position()), m_DecelerationStartPosition);
    const float speed =
        m_DecelerationStartVelocity * Mathf::Clamp01(1.0f - travelled / PLAYER_DEATH_DECELERATION_DISTANCE);
    m_Velocity = Vectors::Normalized(m_Velocity) * speed;
    ApplyVelocity();
}

// The target is its own slowed speed, which lies far below it on the road; just after the world has been shifted back
// the boss lies below that value, so the target is held below the screen as well, and it still falls behind the hero.
void EnemyMortar::DropBack() {
    const float limit = m_CameraController->GetScreenEdges().w - MORTAR_OFFSCREEN_BUFFER;
    const float slowed = m_RigidBody->Velocity().y - PHASE_DEFEATED_SPEED_SLOW_RATE * Time::DeltaTime();
    // The target lies one buffer beyond the limit tested below, so the vehicle really crosses it.
    // With the screen's edge at -10 and a buffer of 2, the limit is -12 and the target is -14 or
    // lower.
    SetVelocityY(std::min(slowed, limit - MORTAR_OFFSCREEN_BUFFER));
    if (GetTransform()->Position().y < limit) GetGameObject()->SetActive(false);
}

// Obstacles are what hurts the vehicle, one point for each hit, and nothing counts outside ATTACK
// or while the invulnerability timer runs.
void EnemyMortar::DoTriggerEnter(ICollisionHandler& other) {
    if (other.ColliderType() != eColliderType::OBSTACLE || m_State != eMortarState::ATTACK) return;
    if (m_InvulnerabilityTimer.IsStarted() || m_HealthComponent->CurrentHealth() <= 0.0f) return;
    m_HealthComponent->Hit(1.0f);
    if (m_HealthComponent->CurrentHealth() <= 0.0f) {
        Die();
    } else {
        OnHit();
    }
}

void EnemyMortar::OnHit() {
    // Health is read after the hit. If it is a multiple of the step worked out in Initialize, the
    // next damage state is shown; otherwise the plain reaction plays.
    if (m_MortarAnimator && m_HitsPerDamageState > 0 && Health() % m_HitsPerDamageState == 0) {
        m_MortarAnimator->NextDamageState();
        m_MortarAnimator->TakeDamageTransition();
    } else if (m_MortarAnimator) {
        m_MortarAnimator->TakeDamage();
    }

    // The flag makes the rise in difficulty happen once per fight, however many hits follow. With
    // 10 health and a ratio of 0.5, it comes at 5.
    if (!m_Enraged && m_HealthComponent->Ratio() <= m_EnrageHealthRatio) {
        m_Enraged = true;
        if (m_ShotController) m_ShotController->IncreaseDifficulty(m_EnrageDifficultyIncrement);
    }
    AudioManager::Instance()->PlaySFX(m_OnDamageTakenSFX);
}

void EnemyMortar::Die() {
    // Set first, so that further collisions and the player's death are ignored from here on.
    m_State = eMortarState::DEAD;
    if (m_MortarAnimator) m_MortarAnimator->TakeDamage();
    if (m_ShotController) m_ShotController->StopAllShots();
    InGameServiceLocator::Find<ProjectileController>()->RemoveAllEnnemyProjectiles();
    m_PlayerCar->OnBossDefeated();
    // Nothing may kill the hero while the death sequence plays; the fight is reported as won when
    // it ends.
    m_PlayerCar->Health()->SetInvulnerable(true);
    Enemy::DeathSequencer::PlayOn(GetTransform())->m_OnSequenceDone.Add(this, &EnemyMortar::OnDeathSequenceDone);

    m_OnboardingController->SetHasDefeatedMortar(true);
    const auto tutorial = FTUX::FTUXManager::Instance();
    if (!tutorial->MortarFTUXDone()) tutorial->CompleteOnboardingState(FTUX::eFTUXOnboardingStateId::MORTAR);
}

void EnemyMortar::OnDeathSequenceDone() {
    ReleaseHealthBar();
    StopWatchingPlayer();
    // Called last, when the bar and the subscriptions are gone, since a handler may move the fight
    // on and change this vehicle's state.
    std::exchange(OnDeath, {})();
}

void EnemyMortar::OnPlayerDied() {
    if (m_State != eMortarState::ATTACK) return;
    m_State = eMortarState::PLAYER_DEAD;
    // CoastToStop measures from these two values, so they are recorded once, at the moment of
    // death.
    m_DecelerationStartVelocity = glm::length(m_Velocity);
    m_DecelerationStartPosition = Vectors::XY(GetTransform()->Position());
}

void EnemyMortar::OnPlayerRevived() {
    // A vehicle that is dead or still in its intro keeps its state, so a revival can't start it
    // attacking.
    if (m_State == eMortarState::PLAYER_DEAD) m_State = eMortarState::ATTACK;
}
