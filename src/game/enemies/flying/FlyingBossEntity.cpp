/*
 * Runs a flying boss's fight as a loop of movement sequences with bursts of shots. The movement
 * controller reports the end of a move to OnMoveDone, which picks a pattern when the last is used
 * up and plays the next sequence, with a tell first if asked. Playing a sequence starts the next
 * move and queues its burst, which two timers, ticked by Update, feed to the firing component.
 * Hits can start a second phase, shields switch invulnerability, and m_IsAlive ends the loop on
 * death or departure.
 */
#include "game/enemies/flying/FlyingBossEntity.h"

#include "core/animation/TavixAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/common/DeathSequencer.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/enemies/flying/HeliMovementController.h"
#include "game/enemies/flying/HelicopterPatternConfig.h"
#include "game/foundation/attributes/GlobalDifficultyScaler.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/health/DestructableHealthBar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/WorldShifter.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"

using namespace Engine;
using TavixStudios::TavixAnimations::WrapMode;
using TavixStudios::Velkar::Enemy::DeathSequencer;

namespace {

constexpr const char* kHitParticles = "Particles/Explosion";
constexpr float kHitSoundInterval = 0.1f;
// Added to the difficulty index at the second phase, so a boss at 3 goes on at 5 for both its
// patterns and its shots.
constexpr int kSecondPhaseDifficultySteps = 2;
constexpr float kDeathHoldSeconds = 2.5f;

/// It has no ID, so that the choice is made again after it.
sPattern IdlePattern() {
    sHeliSequence idle;
    idle.Duration = 2.0f;
    idle.MovementType = eMovementType::Idle;
    return {.ID = {}, .Sequences = {idle}};
}

void RemoveEnemyProjectiles() {
    InGameServiceLocator::Instance()->GetService<ProjectileController>()->RemoveAllEnnemyProjectiles();
}

}  // namespace

ENGINE_CLASS(FlyingBossEntity, GameEntityDestructible);

void FlyingBossEntity::Describe(Fields<FlyingBossEntity>& fields) {
    fields.Required("m_MovementController", &FlyingBossEntity::m_MovementController);
    fields.Required("m_FiringComponent", &FlyingBossEntity::m_FiringComponent);
    fields.Required("m_Patterns", &FlyingBossEntity::m_Patterns);
    fields.Required("m_SideShieldPrefab", &FlyingBossEntity::m_SideShieldPrefab);
    fields.Required("m_FrontBackShieldPrefab", &FlyingBossEntity::m_FrontBackShieldPrefab);
    fields.Required("m_TopShieldAnchor", &FlyingBossEntity::m_TopShieldAnchor);
    fields.Required("m_DownShieldAnchor", &FlyingBossEntity::m_DownShieldAnchor);
    fields.Required("m_LeftShieldAnchor", &FlyingBossEntity::m_LeftShieldAnchor);
    fields.Required("m_RightShieldAnchor", &FlyingBossEntity::m_RightShieldAnchor);
    fields.Optional("m_ShieldCollider", &FlyingBossEntity::m_ShieldCollider);
    fields.Optional("m_OnDamageTakenSFX", &FlyingBossEntity::m_OnDamageTakenSFX);
    fields.Optional("m_OnShieldHitSFX", &FlyingBossEntity::m_OnShieldHitSFX);
}

void FlyingBossEntity::OnValidate() {
    GameEntityDestructible::OnValidate();
    for (const sPattern& pattern : m_Patterns) pattern.Validate();
}

void FlyingBossEntity::Awake() {
    GameEntityDestructible::Awake();
    // Copies of the shields take their sprites from the game's own bundle.
    for (const Animator& shield : {m_SideShieldPrefab, m_FrontBackShieldPrefab}) {
        if (shield) AssetBundleHelper::SetTavixSpriteBundle(shield->GetGameObject());
    }
    // The two timers form a chain: the delay timer opens a burst through TryFiring, which starts
    // the shot timer for each shot that has a delay.
    m_NextShotTimer.m_OnDone.Add(this, &FlyingBossEntity::Fire);
    m_ShotDelayTimer.m_OnDone.Add(this, &FlyingBossEntity::TryFiring);
}

void FlyingBossEntity::OnPlayerDied(float delay) {
    // Removed before it is added, so a second call restarts the wait without running the handler
    // twice.
    m_OnPlayerDeathStopFiringTimer.m_OnDone.Remove(this, &FlyingBossEntity::OnPlayerDeathStopFiring);
    m_OnPlayerDeathStopFiringTimer.m_OnDone.Add(this, &FlyingBossEntity::OnPlayerDeathStopFiring);
    m_OnPlayerDeathStopFiringTimer.Start(delay);
}

void FlyingBossEntity::OnDestroy() {
    while (!m_OnHitParticles.empty()) ReleaseOldestHitParticles();
    m_OnPlayerDeathStopFiringTimer.m_OnDone.Clear();
    GameEntityDestructible::OnDestroy();
}

void FlyingBossEntity::Update() {
    GameEntityDestructible::Update();
    m_OnPlayerDeathStopFiringTimer.Update();
    m_NextShotTimer.Update();
    m_ShotDelayTimer.Update();
    if (m_OnHitParticles.empty()) return;
    // Only the oldest effect is looked at, so at most one goes back each frame, and a finished
    // effect waits behind an older one that still plays.
    if (const auto oldest = m_OnHitParticles.front(); !oldest || !oldest->IsAlive()) ReleaseOldestHitParticles();
}

void FlyingBossEntity::LateUpdate() {
    KeepHealthBarBelowCounters();
}

// The counters take the same depth of the interface in every shape, which is a larger share of a squarer view, where
// the boss's place in the view stays the same: a boss high in the view would set its bar on the coins, and a bar held
// down under them would lie across the boss. There the bar goes just below the boss, where its lower shield sits.
void FlyingBossEntity::KeepHealthBarBelowCounters() {
    const auto cameras = CameraManager::IsInstanceNull() ? nullptr : CameraManager::Instance();
    const Ref<Camera> view = cameras ? cameras->MainCamera() : nullptr;
    const Ref<Camera> interface = cameras ? cameras->GUICamera() : nullptr;
    // Without both cameras or an anchor the bar stays where it is. The size test also guards the
    // division below.
    if (!m_HealthBarAnchor || !view || !interface || interface->OrthographicSize() <= 0.0f) return;

    // The starting local place is stored once and put back each frame before measuring. Otherwise
    // each correction would start from the last one, and the bar could not return once the boss
    // came down.
    if (!m_HealthBarPlace) m_HealthBarPlace = m_HealthBarAnchor->LocalPosition();
    m_HealthBarAnchor->SetLocalPosition(*m_HealthBarPlace);
    // The view is twice the orthographic size high. A counter depth of 2 with an interface size of
    // 5 gives 2 / 10 = 0.2. For a main camera at height 0 with size 10, the limit is then 10 * (1
    // - 0.4) = 6.
    const float share = COUNTERS_DEPTH / (2.0f * interface->OrthographicSize());
    const float top = view->GetTransform()->Position().y + view->OrthographicSize() * (1.0f - 2.0f * share);
    const Vector3 place = m_HealthBarAnchor->Position();
    if (place.y <= top) return;
    // Without a lower shield anchor, the bar's place is mirrored through the boss: a boss at 5
    // with its bar at 8 puts the bar at 2.
    const float below =
        m_DownShieldAnchor ? m_DownShieldAnchor->Position().y : 2.0f * GetTransform()->Position().y - place.y;
    // The smaller height wins, so the new place never lies above the limit even if the anchor
    // does.
    m_HealthBarAnchor->SetPosition({place.x, std::min(below, top), place.z});
}

void FlyingBossEntity::InternalInit() {
    GameEntityDestructible::InternalInit();
    Init();
}

void FlyingBossEntity::Init() {
    const auto services = InGameServiceLocator::Instance();
    const auto hero = GetPlayerCar();
    LoadConfigs();
    // Turns the mode's level into an index from 0: level 1 gives 0, and a level of 0 or less gives
    // 0 too. It must be set before InitHealth, as InitHealthFrom picks the health by it.
    m_CurrentDifficulty = std::max(services->GetService<GameModeController>()->DifficultyLevel() - 1, 0);
    m_IsPlayerDead = false;
    m_IsAlive = true;
    m_IsSecondPhase = false;
    m_IsShieldOn = false;

    m_MovementController->SeedRandom(m_Random);
    m_MovementController->Init(hero->MovementController()->CameraMover(), hero->CameraController(),
                               services->GetService<WorldShifter>());

    // Each subscription below is removed before it is added, so that running Init again does not
    // make a handler run twice.
    m_MovementController->OnMoveDone.RemoveAll(this);
    m_MovementController->OnMoveDone.Add(this, &FlyingBossEntity::OnMoveDone);
    m_HealthComponent->OnHealthDepleted.Remove(this, &FlyingBossEntity::OnDeath);
    m_HealthComponent->OnHealthDepleted.Add(this, &FlyingBossEntity::OnDeath);
    // The handler added here is a lambda, with no method to name for removal, so everything this
    // boss added is removed instead.
    hero->Health()->OnHealthDepleted.RemoveAll(this);
    hero->Health()->OnHealthDepleted.Add(this, [this] { OnPlayerDied(); });

    InitShield();
    InitHealth();
    InitFiring();
}

void FlyingBossEntity::LoadConfigs() {
    ConfigLoader::Instance()->GetHelicopterPatternConfig()->ApplyTo(m_Patterns);
}

void FlyingBossEntity::InitHealthFrom(const FlyingBossConfig& configs) {
    const float health = FlyingBossConfig::AtDifficulty(configs.Health, m_CurrentDifficulty);
    // The configured health is scaled by the global multiplier: 300 at 1.5 gives 450.
    m_HealthComponent->Initialize(health * GlobalDifficultyScaler::Instance()->BossHealthMultiplier(), false);
}

void FlyingBossEntity::InitFiring() {
    // Keeps the boss's own body out of its shots' collisions.
    m_FiringComponent->AddColliderToIgnoreCollision(m_Collider);
}

void FlyingBossEntity::SetRampProfile(const std::string& profile) {
    SetDefaultColorRampProfileName(profile);  // or the next placement would put the authored one back
    if (m_ColorRampInitializer) m_ColorRampInitializer->SetProfile(profile, false);
}

void FlyingBossEntity::OnIntroDone() {
    // The end of this move reaches OnMoveDone like any other, and that starts the pattern loop.
    m_MovementController->SetMovement(eMovementType::Intro, 0, 0, INTRO_DURATION, Ease::Linear);
}

void FlyingBossEntity::SetScriptedPatterns(const std::vector<sPattern>& patterns) {
    // Replaces any earlier script. While the queue holds something, GetNextPattern takes from it
    // and makes no random choice.
    m_ScriptedPatternQueue.assign(patterns.begin(), patterns.end());
}

void FlyingBossEntity::OverrideBossAnchors(float topBuffer, float availableScreenHeight) {
    m_MovementController->OverrideBattleFieldTopBuffer(topBuffer);
    m_MovementController->OverrideScreenHeightAvailableRatio(availableScreenHeight);
}

void FlyingBossEntity::SetInvulnerable() {
    ShowHealthBar(false);
    // Uses the lock because the shield and the second phase both switch SetInvulnerable off again
    // when they end.
    m_HealthComponent->SetLockInvulnerable(true);
}

void FlyingBossEntity::ShowHealthBar(bool isShown) {
    if (m_HealthBar) isShown ? m_HealthBar->Show() : m_HealthBar->Hide();
}

void FlyingBossEntity::FlyAway() {
    // No further pattern, sequence or shot of the boss's own starts from here.
    m_IsAlive = false;
    m_MovementController->SetMovement(eMovementType::FlyAway, 0, 0, RUN_AWAY_DURATION, Ease::InQuad);
}

void FlyingBossEntity::OnMoveDone(eMovementType) {
    if (!m_IsAlive) return;
    // An idle pattern has no ID, so it is replaced after its one sequence, as is a pattern that
    // has been played through.
    if (m_CurrentPattern.ID.empty() || !HasSequenceLeft()) CalculateNextPattern();

    if (m_CurrentSequence.ShowTellBefore) {
        // The sequence waits for the tell: PlayNextSequence is the tell's callback, and no move is
        // started until it runs.
        m_MovementController->ShowTell({this, &FlyingBossEntity::PlayNextSequence}, false, 1.0f);
    } else {
        PlayNextSequence();
    }
}

void FlyingBossEntity::CalculateNextPattern() {
    m_CurrentPattern = GetNextPattern();
    // Covers a choice that comes back with no sequences, which would make the call to front below
    // invalid.
    if (m_CurrentPattern.Sequences.empty()) m_CurrentPattern = IdlePattern();
    m_CurrentSequenceIndex = 0;
    m_CurrentSequence = m_CurrentPattern.Sequences.front();
}

sPattern FlyingBossEntity::GetNextPattern() {
    // Tested before the script, so a scripted boss also idles once the player is dead.
    if (m_IsPlayerDead) return IdlePattern();
    if (m_ScriptedPatternQueue.empty())
        return PickPattern(m_Patterns, m_CurrentDifficulty, m_CurrentPattern.ID, *m_Random);

    // Rotates the queue so that the script repeats: A, B, C becomes B, C, A, and the A now at the
    // back is returned.
    m_ScriptedPatternQueue.push_back(m_ScriptedPatternQueue.front());
    m_ScriptedPatternQueue.pop_front();
    return m_ScriptedPatternQueue.back();
}

void FlyingBossEntity::TriggerSequenceEvent(bool isOn, eSequenceTriggerEvent triggered) {
    if (triggered == eSequenceTriggerEvent::Shield) ToggleShield(isOn);
}

void FlyingBossEntity::PlayNextSequence() {
    // A tell can end after the boss has died or left.
    if (!m_IsAlive) return;

    const sHeliSequence sequence = m_CurrentSequence;
    if (sequence.TriggerOn != eSequenceTriggerEvent::None) TriggerSequenceEvent(true, sequence.TriggerOn);
    if (sequence.TriggerOff != eSequenceTriggerEvent::None) TriggerSequenceEvent(false, sequence.TriggerOff);
    m_MovementController->SetMovement(sequence.MovementType, sequence.Lane, sequence.Height, sequence.Duration,
                                      sequence.EaseType);
    if (sequence.ShowTellDuring) {
        // This tell is stretched over the whole move, and its end hands the animation back to the
        // movement controller.
        m_MovementController->ShowTell({m_MovementController, &HeliMovementController::ResetAnimate}, true,
                                       sequence.Duration);
    }
    QueueBurst(sequence);

    ++m_CurrentSequenceIndex;
    // After the last sequence nothing new is loaded, and the next OnMoveDone picks a new pattern.
    // With two sequences, the index goes from 0 to 1 and loads the second, then from 1 to 2 and
    // loads none.
    if (HasSequenceLeft()) m_CurrentSequence = m_CurrentPattern.Sequences[m_CurrentSequenceIndex];
}

void FlyingBossEntity::QueueBurst(const sHeliSequence& sequence) {
    // A burst that runs to the very end of its sequence would otherwise lose its last shot.
    if (m_NextShotTimer.IsStarted() && !m_NextShotTimer.IsDone() && !m_IsPlayerDead) {
        Fire();
        // Fire goes on to the next queued shot and may have started the timer again. Stopping it
        // drops that shot, as the new burst replaces the queue.
        m_NextShotTimer.Stop();
    }

    const std::vector<sShot> burst = sequence.Burst();
    m_QueuedShots.assign(burst.begin(), burst.end());
    m_FiringComponent->SetEnabledMultiLocationFiring(sequence.EnableMultiFiringLocations);
    if (sequence.FiringStartDelay > 0.0f) {
        m_ShotDelayTimer.Start(sequence.FiringStartDelay);
    } else {
        TryFiring();
    }
}

void FlyingBossEntity::TryFiring() {
    // An empty queue ends the chain between this method and Fire.
    if (m_QueuedShots.empty()) return;
    m_CurrentShot = m_QueuedShots.front();
    m_QueuedShots.pop_front();
    if (m_CurrentShot.Delay > 0.0f) {
        m_NextShotTimer.Start(m_CurrentShot.Delay);
    } else {
        // Shots without a delay go out within the same call, since Fire calls back here. Delays of
        // 0, 0 and 0.5 fire two shots at once and start the timer for the third.
        Fire();
    }
}

void FlyingBossEntity::Fire() {
    // FlyAway leaves the timers running, so a shot can still come due afterwards. Returning here
    // also keeps the rest of the queue from firing.
    if (!m_IsAlive) return;
    const bool isStaggered = m_CurrentShot.AttackType == eAttackType::ArcStaggered;
    m_FiringComponent->Attack(m_CurrentShot, isStaggered ? m_CurrentSequence.Duration : 0.0f);
    TryFiring();
}

void FlyingBossEntity::StopFiring() {
    // The queue is emptied as well as the timers stopped, so that a later TryFiring finds nothing
    // left to shoot.
    m_QueuedShots.clear();
    m_NextShotTimer.Stop();
    m_ShotDelayTimer.Stop();
    m_FiringComponent->CeaseFire();
}

void FlyingBossEntity::OnPlayerDeathStopFiring() {
    // From here GetNextPattern gives only idling, and QueueBurst no longer fires a shot still
    // waiting on its timer.
    m_IsPlayerDead = true;
    if (!m_CurrentPattern.Sequences.empty()) m_CurrentSequenceIndex = m_CurrentPattern.Sequences.size() - 1;
    // The sequence that would have lowered it may be among those skipped.
    ToggleShield(false);
    RemoveEnemyProjectiles();
    StopFiring();
}

void FlyingBossEntity::OnHit(float amount) {
    GameEntityDestructible::OnHit(amount);

    auto sound = m_IsShieldOn ? m_OnShieldHitSFX : nullptr;
    // Any damage overrides the shield sound. A hit of 0 is heard only while the shield is up.
    if (amount > 0.0f) sound = PickClip(m_OnDamageTakenSFX);
    if (sound) AudioManager::Instance()->PlayPaningSFX(sound, GetTransform()->Position().x, kHitSoundInterval);

    // The hit that ends the fight starts no transformation.
    const float ratio = m_HealthComponent->Ratio();
    if (m_IsAlive && !m_IsSecondPhase && ratio > 0.0f && ratio <= SECOND_PHASE_START_RATIO) OnSecondPhaseStart();
}

void FlyingBossEntity::OnSecondPhaseStart() {
    m_CurrentDifficulty += kSecondPhaseDifficultySteps;
    m_FiringComponent->SetDifficulty(m_CurrentDifficulty);
    m_IsSecondPhase = true;
    // Holds until OnSecondPhaseAnimDone, so the boss takes no damage while it transforms.
    m_HealthComponent->SetInvulnerable(true);

    const float duration = m_MovementController->SetToSecondPhase({this, &FlyingBossEntity::OnSecondPhaseAnimDone});
    // Holds the boss still for as long as the animation lasts. The end of this empty move brings
    // the pattern loop back through OnMoveDone.
    m_MovementController->SetMovement(eMovementType::NoMove, 0, 0, duration, Ease::Linear);
}

void FlyingBossEntity::OnSecondPhaseAnimDone(const std::string&) {
    // A shield that is still up keeps its protection after the transformation.
    m_HealthComponent->SetInvulnerable(m_IsShieldOn);
}

void FlyingBossEntity::OnDeath() {
    // Set first, so that later ends of moves, tells or timers start nothing more.
    m_IsAlive = false;
    RemoveEnemyProjectiles();
    StopFiring();

    const auto hero = GetPlayerCar();
    hero->OnBossDefeated();
    // Keeps the hero from dying after the fight is won.
    hero->Health()->SetInvulnerable(true);
    ReleaseHealthBar();

    m_MovementController->SetMovement(eMovementType::NoMove, 0, 0, kDeathHoldSeconds, Ease::Linear);
    // m_OnDeath is raised only when the death sequence is done, not when health runs out.
    DeathSequencer::PlayOn(GetTransform())->m_OnSequenceDone.Add(this, [this] { m_OnDeath(); });
}

void FlyingBossEntity::InitShield() {
    m_SideShields = {Instantiate(m_SideShieldPrefab, m_LeftShieldAnchor),
                     Instantiate(m_SideShieldPrefab, m_RightShieldAnchor)};
    m_FrontBackShields = {Instantiate(m_FrontBackShieldPrefab, m_TopShieldAnchor),
                          Instantiate(m_FrontBackShieldPrefab, m_DownShieldAnchor)};
    for (const Animator& shield : Shields()) {
        shield->SetPlayAutomatically(false);
        shield->SetIdleAnimations({});
        // Hidden until ToggleShield raises them.
        shield->GetGameObject()->SetActive(false);
    }
    if (m_ShieldCollider) m_ShieldCollider->SetEnabled(false);
    // ShowShield swaps m_Collider, so the body's own collider is kept here to be put back later.
    m_DefaultCollider = m_Collider;
}

std::vector<FlyingBossEntity::Animator> FlyingBossEntity::Shields() const {
    std::vector<Animator> shields = m_SideShields;
    shields.insert(shields.end(), m_FrontBackShields.begin(), m_FrontBackShields.end());
    return shields;
}

void FlyingBossEntity::ToggleShield(bool isOn) {
    // A request for the current state does nothing. OnPlayerDeathStopFiring can therefore lower
    // the shield without knowing whether it is up.
    if (std::exchange(m_IsShieldOn, isOn) == isOn) return;
    if (isOn) {
        ShowShield(true);
        // Protection starts with the raising animation, but on lowering it lasts until
        // OnShieldEndAnimationDone. The boss is thus covered for as long as the shield can be
        // seen.
        m_HealthComponent->SetInvulnerable(true);
    }

    const auto onDone =
        isOn ? &FlyingBossEntity::OnShieldStartAnimationDone : &FlyingBossEntity::OnShieldEndAnimationDone;
    for (const Animator& shield : Shields()) {
        shield->Play(isOn ? SHIELD_START_ANIM_KEY : SHIELD_END_ANIM_KEY,
                     {.wrapMode = WrapMode::Once, .clipEndedCallback = {this, onDone}});
    }
}

void FlyingBossEntity::ShowShield(bool isShown) {
    for (const Animator& shield : Shields()) shield->GetGameObject()->SetActive(isShown);
    // A boss without a shield collider keeps its body collider enabled, and only the shield pieces
    // change.
    if (!m_ShieldCollider) return;
    m_Collider = isShown ? m_ShieldCollider : m_DefaultCollider;
    m_ShieldCollider->SetEnabled(isShown);
    m_DefaultCollider->SetEnabled(!isShown);
}

void FlyingBossEntity::OnShieldStartAnimationDone(const std::string&) {
    // Skips a start clip reported after the shield was told to lower, which would otherwise
    // replace the end clip with the idle loop.
    if (!m_IsShieldOn) return;
    for (const Animator& shield : Shields()) {
        // Stopped first, or Play would report the other pieces' start clips to this method again.
        shield->Stop();
        shield->Play(SHIELD_IDLE_ANIM_KEY, {.wrapMode = WrapMode::Loop});
    }
}

void FlyingBossEntity::OnShieldEndAnimationDone(const std::string&) {
    // If the shield was raised again while lowering, a late report must not hide it or remove its
    // protection.
    if (m_IsShieldOn) return;
    ShowShield(false);
    m_HealthComponent->SetInvulnerable(false);
}

void FlyingBossEntity::DoTriggerEnter(ICollisionHandler& other) {
    if (other.ColliderType() != eColliderType::PROJECTILE) return;
    const auto effect = GetRoadObjectPool()->GetParticleSystem(kHitParticles);
    if (!effect) return;

    const auto particles = effect->GetComponent<ParticleSystem>();
    effect->GetTransform()->SetParent(GetTransform());
    // Placed after the parent is set, so the effect starts at the projectile's position and then
    // moves with the boss.
    effect->GetTransform()->SetPosition(other.Collider()->GetTransform()->Position());
    effect->SetActive(true);
    // Added at the back, which keeps the oldest effect at the front for Update and OnDestroy to
    // release.
    m_OnHitParticles.push_back(particles);
    particles->Play();
}

void FlyingBossEntity::ReleaseOldestHitParticles() {
    const auto particles = m_OnHitParticles.front();
    m_OnHitParticles.pop_front();
    // The entry is removed even if its particles are gone, so that the loop in OnDestroy always
    // comes to an end.
    if (!particles) return;
    if (const auto pool = GetRoadObjectPool()) pool->ReleaseParticleSystem(kHitParticles, particles->GetGameObject());
}
