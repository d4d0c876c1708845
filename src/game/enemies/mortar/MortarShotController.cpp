/*
 * Runs the mortar boss's attacks as a cycle of volleys. When the interval timer ends,
 * StartShotBarrage picks a type and a difficulty, then fires the laser, a row of missiles or a set
 * of mortar shells. Shells come from a pool, each with its own aiming strategy, and report back
 * through OnShot when they land; ShotComplete then recycles them and leaves a crater or hits the
 * hero. Initialize must come before UpdateShots, since it supplies the hero, the random source and
 * the levels that the volleys draw on. The hero's death stops everything through StopAllShots, and
 * OnPlayerRevived starts the cycle again.
 */
#include "game/enemies/mortar/MortarShotController.h"

#include "core/random/WeightedSelection.h"
#include "core/time/DelayCall.h"
#include "engine/scene/Instantiate.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/mortar/MortarConfig.h"
#include "game/enemies/mortar/MortarCrater.h"
#include "game/enemies/mortar/MortarOnboardingController.h"
#include "game/enemies/mortar/MortarPatternConfig.h"
#include "game/enemies/mortar/MortarShot.h"
#include "game/enemies/mortar/MortarVolleyPicker.h"
#include "game/foundation/attributes/GlobalDifficultyScaler.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/Pickup.h"
#include "game/player/pickups/PickupController.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/modes/GameModeController.h"

using namespace Engine;

ENGINE_CLASS(MortarShotController, Engine::Component);

namespace {

using enum MortarShotController::eShotType;

constexpr float MISSILE_SALVO_TIME = 3.0f;
constexpr float PICKUP_DEPTH = -15.0f;

// Copies the difficulty level alone, matched by ID; targets and pickups stay as authored. A
// pattern without an entry keeps its own level, an entry without a pattern is ignored, and the
// first of several entries with the same ID wins.
void TakeLevels(std::vector<MortarShotPattern>& patterns, const std::vector<MortarShotPattern>& configured) {
    for (MortarShotPattern& pattern : patterns) {
        const auto entry = std::ranges::find(configured, pattern.ID, &MortarShotPattern::ID);
        if (entry != configured.end()) pattern.DifficultyLevel = entry->DifficultyLevel;
    }
}

float BossDamageMultiplier() {
    return GlobalDifficultyScaler::Instance()->BossDamageMultiplier();
}

}  // namespace

void MortarShotController::Describe(Fields<MortarShotController>& fields) {
    fields.Required("m_ShotAnchor", &MortarShotController::m_ShotAnchor);
    fields.Required("m_CraterAnchor", &MortarShotController::m_CraterAnchor);
    fields.Optional("m_ShotPatterns", &MortarShotController::m_ShotPatterns);
    fields.Optional("m_RandomWanderPositions", &MortarShotController::m_RandomWanderPositions);
    fields.Optional("m_ContinuousShotPatterns", &MortarShotController::m_ContinuousShotPatterns);
    fields.Required("m_MissileFiringComponentLeft", &MortarShotController::m_MissileFiringComponentLeft);
    fields.Required("m_MissileFiringComponentRight", &MortarShotController::m_MissileFiringComponentRight);
    fields.Required("m_MissileFiringData", &MortarShotController::m_MissileFiringData);
    fields.Required("m_LaserFiringComponent", &MortarShotController::m_LaserFiringComponent);
    fields.Required("m_LaserFiringData", &MortarShotController::m_LaserFiringData);
    fields.Optional("m_ShotIntervalRange", &MortarShotController::m_ShotIntervalRange);
    fields.Optional("m_AimTimeRange", &MortarShotController::m_AimTimeRange);
    fields.Optional("m_AimSpeed", &MortarShotController::m_AimSpeed);
    fields.Optional("m_RandomWanderRange", &MortarShotController::m_RandomWanderRange);
    fields.Optional("m_RandomSpeedRange", &MortarShotController::m_RandomSpeedRange);
    fields.Optional("m_ContinuousFiringAimTime", &MortarShotController::m_ContinuousFiringAimTime);
    fields.Optional("m_NumCarTargetShots", &MortarShotController::m_NumCarTargetShots);
}

template <class T>
T MortarShotController::AtLevel(const std::vector<T>& list) const {
    return MortarConfig::AtLevel(list, m_BossDifficultyLevel);
}

// ---- Setting up ----

void MortarShotController::Awake() {
    // Every kind of volley has to restart this timer, or the cycle ends with it. Missiles and the
    // laser do so as they fire, and mortar shells when the last of them has landed.
    m_ShotIntervalTimer.m_OnDone.Add(this, &MortarShotController::StartShotBarrage);
}

// Its delayed missiles and turret calls are its own, and are dropped with it.
void MortarShotController::OnDestroy() {
    m_OnShotLocked = nullptr;
    // The hero is unset if Initialize never ran, so it is tested before the handler is taken off.
    if (m_PlayerCar && m_PlayerCar->Health()) m_PlayerCar->Health()->OnHealthDepleted.RemoveAll(this);
}

void MortarShotController::SetFiringLocations(Ref<Transform> laserLocation, Ref<Transform> leftMissileLocation,
                                              Ref<Transform> rightMissileLocation) {
    m_LaserFiringComponent->SetFiringLocation(laserLocation);
    m_MissileFiringComponentLeft->SetFiringLocation(leftMissileLocation);
    m_MissileFiringComponentRight->SetFiringLocation(rightMissileLocation);
}

void MortarShotController::SeedRandom(const std::shared_ptr<SeededRandom::Random>& random) {
    m_Random = random->GetRandomInstance(*this);
}

void MortarShotController::Initialize(Ref<PlayerCar> playerCar, const std::shared_ptr<SeededRandom::Random>& random,
                                      OnShotLockedDelegate onShotLocked,
                                      Ref<MortarOnboardingController> onboardingController) {
    m_PlayerCar = playerCar;
    // Removing the handler first keeps a repeated Initialize from subscribing twice.
    m_PlayerCar->Health()->OnHealthDepleted.RemoveAll(this);
    m_PlayerCar->Health()->OnHealthDepleted.Add(this, &MortarShotController::StopAllShots);
    // The level is held at 1 or more, even when the game mode reports 0.
    m_BossDifficultyLevel = std::max(InGameServiceLocator::Find<GameModeController>()->DifficultyLevel(), 1);
    SeedRandom(random);
    m_OnShotLocked = std::move(onShotLocked);
    m_PickupsDropRate = BossDataManager::Instance()->PickupsDropRate();
    m_CameraController = InGameServiceLocator::Find<CamerasController>();
    // This needs the hero and the level set above, and it sets the interval range that the next
    // line draws from.
    InitializeForDifficulty();
    m_ShotIntervalTimer.Start(Draw(m_ShotIntervalRange));
    FillPools();
    m_OnboardingController = onboardingController;
    m_IsInitialized = true;
}

void MortarShotController::IncreaseDifficulty(int increment) {
    // All the values that depend on the level are looked up again. An interval already running
    // keeps its length, and the new range counts from the next draw.
    m_BossDifficultyLevel += increment;
    InitializeForDifficulty();
}

void MortarShotController::InitializeForDifficulty() {
    m_MortarConfig = ConfigLoader::Instance()->GetMortarConfig();
    m_MortarPatternConfig = ConfigLoader::Instance()->GetMortarPatternConfig();
    LoadPatternConfig();

    m_EligibleDifficultyWeights =
        MortarVolleyPicker::EligibleDifficulties(m_MortarConfig->DifficultyWeights, m_BossDifficultyLevel);

    m_AimSpeed = AtLevel(m_MortarConfig->AimSpeeds);
    m_AimTimeRange = AtLevel(m_MortarConfig->AimTimeRange);
    m_NumCarTargetShots = AtLevel(m_MortarConfig->NumCarTargetShots);
    m_ShotIntervalRange = AtLevel(m_MortarConfig->ShotIntervalRange);
    m_RandomSpeedRange = AtLevel(m_MortarConfig->RandomSpeedRange);
    m_ContinuousFiringAimTime = AtLevel(m_MortarConfig->ContinuousFireAimTimes);

    m_MissileDamage = AtLevel(m_MortarConfig->MissileDamage);
    // The hero's speed is added so that missiles gain on a moving car: a configured 10 with the
    // car at 15 gives 25. It is read at this moment and not for each missile.
    m_MissileSpeed = AtLevel(m_MortarConfig->MissileSpeed) + m_PlayerCar->VerticalSpeed();
    m_MissileDelay = AtLevel(m_MortarConfig->MissileDelay);
    m_NumMissiles = AtLevel(m_MortarConfig->NumMissiles);
    // The multiplier goes into the firing data, while m_MissileDamage keeps the plain value, so
    // repeated calls do not multiply it again. The laser below works the same way.
    m_MissileFiringData.Damage = m_MissileDamage * BossDamageMultiplier();
    m_MissileFiringData.Speed = m_MissileSpeed;
    m_MissileFiringComponentLeft->Init(m_MissileFiringData);
    m_MissileFiringComponentRight->Init(m_MissileFiringData);

    m_LaserDamage = AtLevel(m_MortarConfig->LaserDamage);
    m_LaserDuration = AtLevel(m_MortarConfig->LaserDuration);
    m_LaserFiringData.Damage = m_LaserDamage * BossDamageMultiplier();
    m_LaserFiringData.MaxLifetime = m_LaserDuration;
    m_LaserFiringComponent->Init(m_LaserFiringData);
}

void MortarShotController::LoadPatternConfig() {
    const auto& config = m_MortarPatternConfig->ActiveConfig;
    TakeLevels(m_ShotPatterns, config.ShotPatterns);
    TakeLevels(m_ContinuousShotPatterns, config.ContinuousShotPatterns);
    m_RandomWanderRange = config.RandomWanderRange;
}

void MortarShotController::FillPools() {
    // Initialize may run more than once, but the pools are filled the first time and then reused.
    if (m_PoolsFilled) return;
    m_ShotPool.Fill(SHOT_POOL_SIZE);
    m_CraterPool.Fill(CRATER_POOL_SIZE);
    m_PoolsFilled = true;
}

Ref<MortarShot> MortarShotController::CreateShot() {
    const Ref<MortarShot> shot = Instantiate(m_ShotPrefab, m_ShotAnchor);
    // A pooled shell stays hidden until its BeginAiming switches it on.
    shot->GetGameObject()->SetActive(false);
    return shot;
}

Ref<MortarCrater> MortarShotController::CreateCrater() {
    const Ref<MortarCrater> crater = Instantiate(m_CraterPrefab, GetTransform());
    crater->Initialize(m_CraterPrefab->Colorizer);
    return crater;
}

void MortarShotController::OnCraterTaken(Ref<MortarCrater> crater) {
    // The parent tells craters in play from pooled ones: OnPlayerRevived clears whatever hangs
    // under m_CraterAnchor. A released crater therefore has to go back under this object.
    crater->GetTransform()->SetParent(m_CraterAnchor);
}

void MortarShotController::OnCraterReleased(Ref<MortarCrater> crater) {
    crater->Deactivate();
    crater->GetTransform()->SetParent(GetTransform());
}

// ---- Volleys ----

void MortarShotController::UpdateShots() {
    const float heroY = m_PlayerCar ? m_PlayerCar->GetTransform()->Position().y : 0.0f;
    // The anchor follows the hero along the road but stays at the middle across it and keeps its
    // depth. The shells are its children, so their crosshairs and flight paths move along with the
    // hero.
    m_WorldPosition = {0.0f, heroY, m_ShotAnchor->Position().z};
    m_ShotAnchor->SetPosition(m_WorldPosition);
    // A copy: a shell that lands leaves the list, and one that kills the hero empties it. A stopped one stands still.
    for (const Ref<MortarShot>& shot : std::vector(m_ActiveShots)) shot->UpdateShot();
    // The timer comes after the shells, so a volley that it starts here gets its first update in
    // the next call.
    m_ShotIntervalTimer.Update();
}

void MortarShotController::WaitForNextVolley(float factor) {
    m_ShotIntervalTimer.Start(Draw(m_ShotIntervalRange) * factor);
}

void MortarShotController::CallLater(float delay, const Action<>& call) {
    // The IDs are kept so that StopAllShots can cancel missiles and shot calls that are still
    // waiting.
    m_DelayCallIDs.push_back(DelayCall::BySeconds(delay, call));
}

void MortarShotController::StartShotBarrage() {
    // Each type leaves the bag once it is used, so a type does not return until the bag has run
    // out and been refilled. A practice shot is chosen without drawing from the bag.
    if (m_ShotTypeBag.empty()) m_ShotTypeBag.assign(TYPE_LIST.begin(), TYPE_LIST.end());
    m_ShotType = m_OnboardingController->DoPracticeShot()
                     ? PRACTICE
                     : MortarVolleyPicker::SelectRandom(*m_Random, m_ShotTypeBag, m_ShotType);
    std::erase(m_ShotTypeBag, m_ShotType);
    // The draw is made for every volley, though only those that go through SelectPattern use it.
    // Making it conditional would shift all later draws from the same seed.
    m_ShotDifficulty = WeightedSelection::Select(*m_Random, m_EligibleDifficultyWeights);

    if (m_ShotType == LASER) {
        LaserBarrage();
    } else if (m_ShotType == MISSILES) {
        MissileBarrage();
    } else {
        MortarTypeBarrage();
    }
}

void MortarShotController::MortarTypeBarrage() {
    Strategies strategies = BuildAimingStrategies();
    m_ActiveShots.clear();
    // Without shells there is no landing to restart the timer, so it is done here. This happens
    // when no pattern was found or the chosen one leaves nothing to aim at.
    if (strategies.empty()) {
        WaitForNextVolley();
        return;
    }

    const bool isAllAtOnce = m_ShotType == SHOT_PATTERN || m_ShotType == RANDOM_WANDER;
    m_OnShotLocked(isAllAtOnce);
    float delay = 0.0f;
    for (std::unique_ptr<IAimingStrategy>& strategy : strategies) {
        // Shells that leave together draw their own aim times, so they land apart. The others
        // share one time and queue up: with 0.8 seconds, three shells start at 0, 0.8 and 1.6, and
        // land at 1.3, 2.1 and 2.9, the flashing delay included.
        const float aimTime = isAllAtOnce ? Draw(m_AimTimeRange) : m_ContinuousFiringAimTime;
        // Each later shell of a stream sounds its own shot, also when they all leave together.
        if (!isAllAtOnce && &strategy != &strategies.front())
            CallLater(delay, {this, [this] { m_OnShotLocked(false); }});

        m_ActiveShots.push_back(m_ShotPool.Get());
        m_ActiveShots.back()->StartShot(std::move(strategy), aimTime, m_ShotOrigin, delay,
                                        {this, &MortarShotController::OnShot});
        if (!isAllAtOnce) delay += aimTime;
    }
}

void MortarShotController::MissileBarrage() {
    for (int i = 0; i < m_NumMissiles; ++i) {
        // The sides alternate, beginning on the left. Four missiles with a delay of 0.5 leave at 0
        // left, 0.5 right, 1 left and 1.5 right.
        const Ref<FiringComponent> launcher = i % 2 == 0 ? m_MissileFiringComponentLeft : m_MissileFiringComponentRight;
        const auto fire = [this, launcher] {
            launcher->ForceFire();
            m_OnShotLocked(false);
        };
        CallLater(i * m_MissileDelay, {this, fire});
    }
    // The time counts from the start of the salvo, whatever the number of missiles. If the last
    // leaves after 2 seconds, one second remains before the next volley.
    m_ShotIntervalTimer.Start(MISSILE_SALVO_TIME);
}

void MortarShotController::LaserBarrage() {
    m_LaserFiringComponent->ForceFire();
    // This too counts from the moment of firing, so the beam's lifetime is part of the wait and
    // POST_LASER_DELAY is the pause after it.
    m_ShotIntervalTimer.Start(m_LaserFiringData.MaxLifetime + POST_LASER_DELAY);
}

MortarShotController::Strategies MortarShotController::BuildAimingStrategies() {
    if (m_ShotType == SHOT_PATTERN) return AimAtPattern();
    if (m_ShotType == RANDOM_WANDER) return AimWandering();

    Strategies strategies;
    const float speed = m_AimSpeed;
    if (m_ShotType == CONTINUOUS_FIRE) {
        // The order of the targets is the order of fire, because MortarTypeBarrage delays each
        // shell behind the one before.
        for (const Ref<Transform>& target :
             SelectPattern(m_ContinuousShotPatterns, m_SelectedContinuousPattern).Targets) {
            strategies.push_back(std::make_unique<ContinuousTargetAimingStrategy>(target, speed));
        }
    } else {
        // Practice is a single shell that chases the hero, however many the level would allow.
        const int count = m_ShotType == PRACTICE ? 1 : m_NumCarTargetShots;
        for (int i = 0; i < count; ++i)
            strategies.push_back(std::make_unique<CarTargetAimingStrategy>(m_PlayerCar->GetTransform(), speed));
    }
    return strategies;
}

// One target is left out, so that there is always a gap to drive through.
MortarShotController::Strategies MortarShotController::AimAtPattern() {
    const MortarShotPattern& pattern = SelectPattern(m_ShotPatterns, m_SelectedPattern);
    const int count = static_cast<int>(pattern.Targets.size());
    // With five targets and a gap of 2, shells go to targets 0, 1, 3 and 4.
    const int gap = m_Random->Range(0, count);

    Strategies strategies;
    for (int i = 0; i < count; ++i) {
        if (i != gap) strategies.push_back(std::make_unique<FixedTargetAimingStrategy>(pattern.Targets[i], m_AimSpeed));
    }
    for (const MortarPickupDrop& drop : pattern.Pickups) TrySpawnPickup(drop);
    return strategies;
}

MortarShotController::Strategies MortarShotController::AimWandering() {
    Strategies strategies;
    for (const Ref<Transform>& target : SelectPattern(m_RandomWanderPositions, m_SelectedRandomPositions).Targets) {
        // Separate draws keep the crosshairs from moving in step. Braces evaluate from left to
        // right, so a seed gives x and y in the same order with every compiler, which the
        // arguments of a plain call would not promise.
        const Vector2 speed{Draw(m_RandomSpeedRange), Draw(m_RandomSpeedRange)};
        const Vector2 offset{m_Random->value(), m_Random->value()};
        strategies.push_back(std::make_unique<RandomWanderAimingStrategy>(target, speed, m_RandomWanderRange, offset));
    }
    return strategies;
}

const MortarShotPattern& MortarShotController::SelectPattern(const Patterns& patterns, MortarShotPattern& selected) {
    SelectShotPatternsForShotDifficulty(patterns);
    // The choice is stored in the caller's member for two reasons: the next selection is told what
    // came last, and the returned reference stays valid after the candidate list is rebuilt. An
    // empty candidate list gives a pattern without targets, which ends as a volley without shells.
    return selected = m_PatternsForShotDifficulty.empty()
                          ? MortarShotPattern{}
                          : MortarVolleyPicker::SelectRandom(*m_Random, m_PatternsForShotDifficulty, selected);
}

void MortarShotController::SelectShotPatternsForShotDifficulty(const Patterns& patterns) {
    m_PatternsForShotDifficulty = MortarVolleyPicker::SelectShotPatternsForShotDifficulty(
        patterns, m_ShotDifficulty, m_MortarConfig->MinShotPatterns);
}

void MortarShotController::TrySpawnPickup(const MortarPickupDrop& drop) {
    if (drop.Type == ePickup::NONE || !BoostDataManager::Instance()->IsPickupUnlocked(drop.Type)) return;
    // At a rate of 0.3 a draw of 0.25 drops the pickup and one of 0.3 does not; a rate of 0 drops
    // nothing.
    if (m_Random->value() >= m_PickupsDropRate) return;

    const float y = m_CameraController->GetScreenEdges().z + PICKUP_DROP_SCREEN_OFFSET;
    // Dropped from above the view, outside any segment: it keeps its own colours.
    GetComponentInParent<GameEntity>()->SpawnPickup(drop.Type, {drop.Target->Position().x, y, PICKUP_DEPTH}, nullptr);
}

// ---- Landing ----

void MortarShotController::OnShot(Ref<MortarShot> shot) {
    if (m_ShotType == PRACTICE) {
        // The practice shell stays in m_ActiveShots and the interval timer stays stopped until the
        // onboarding calls ShotComplete, so no volley starts during the lesson.
        m_OnboardingController->PracticeShotLocked(shot, {this, &MortarShotController::ShotComplete});
    } else {
        ShotComplete(shot);
    }
}

void MortarShotController::ShotComplete(Ref<MortarShot> shot) {
    // Stopping sets the shell's look back to its start, its crosshair too.
    const Vector2 landing = shot->AimPosition();
    shot->StopShot();
    m_ShotPool.Release(shot);
    std::erase(m_ActiveShots, shot);
    // The shell has to be off the list before this test, so that the last one to land starts the
    // wait. A drawn interval of 1.5 seconds becomes 3 after practice. The wait must also start
    // before SpawnCrater: a hit there can kill the hero, and StopAllShots then has to find the
    // timer running to stop it.
    if (m_ActiveShots.empty()) WaitForNextVolley(m_ShotType == PRACTICE ? 2.0f : 1.0f);
    SpawnCrater(landing);
}

void MortarShotController::SpawnCrater(Vector2 position) {
    const Ref<MortarCrater> crater = m_CraterPool.Get();
    // The crater is moved before the test below, which is about the place where the shell came
    // down. It keeps its own depth.
    crater->GetTransform()->SetPosition(Vectors::WithZ(position, crater->GetTransform()->Position().z));
    if (crater->WillSpawnOnPlayer()) {
        // A shell that lands on the hero leaves no crater. Releasing deactivates it, so the
        // explosion is played after that. A crater damage of 10 with a multiplier of 1.5 costs the
        // hero 15.
        m_CraterPool.Release(crater);
        crater->PlayExplosion();
        m_PlayerCar->Health()->Hit(BossDamageMultiplier() * crater->AttributeData.DamageAmountOnCollision);
    } else {
        crater->Activate({this, &MortarShotController::OnCraterDespawn});
    }
    m_PlayerCar->ShakeCamera(CAMERA_SHAKE_AMOUNT);
}

void MortarShotController::OnCraterDespawn(Ref<MortarCrater> crater) {
    m_CraterPool.Release(crater);
}

void MortarShotController::StopAllShots() {
    m_ShotIntervalTimer.Stop();
    for (const int id : std::exchange(m_DelayCallIDs, {})) DelayCall::CancelWithID(id);
    // The list is emptied before the loop, and StopShot drops each landing callback, so none of
    // these shells reaches ShotComplete or leaves a crater.
    for (const Ref<MortarShot>& shot : std::exchange(m_ActiveShots, {})) {
        shot->StopShot();
        m_ShotPool.Release(shot);
    }
    if (m_OnboardingController) m_OnboardingController->EndPractice();
}

void MortarShotController::OnPlayerRevived() {
    if (!m_IsInitialized) return;
    // Craters still in play are switched off, so that the hero does not come back on top of one.
    for (const Ref<MortarCrater>& crater : m_CraterAnchor->GetComponentsInChildren<MortarCrater>())
        crater->Deactivate();
    // StopAllShots left the interval timer stopped when the hero died, so the cycle has to be
    // started again here.
    WaitForNextVolley();
}
