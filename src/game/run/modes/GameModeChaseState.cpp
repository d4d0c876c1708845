/*
 * Runs the chase from planning its waves to clearing up after it. Each request for segments plans
 * a wave and answers with either the usual segments or empty road. When a coordinator spawns, its
 * rammers are paid for from the health pool and wait as pending until their intro is over, then
 * join the master coordinator's active units. A clock that each wave restarts forces the end if it
 * runs too long. The chase is complete only when the base condition holds, the pool is used up and
 * no rammer is pending or active.
 */
#include "game/run/modes/GameModeChaseState.h"

#include <algorithm>

#include "engine/animation/tween/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/enemies/rammers/RammerCoordinator.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/boosts/BoostController.h"
#include "game/player/boosts/PlayerBoostVisual.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/road/Segment.h"
#include "game/run/road/SegmentSpawner.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;
using namespace TavixStudios::Velkar::Enemy;

namespace {

constexpr float VIGNETTE_FADE_TIME = 1.0f;
// The vignette closes in from three times its size, and opens back to that when the chase is over.
constexpr float START_VIGNETTE_SIZE_MULTIPLIER = 3.0f;
constexpr float kShieldOutroSpeed = 3.0f;
constexpr int kOnboardingRammers = 2;
// After the gorge has been laid, for the rammers to reach its edge and fall.
constexpr float kSecondsToTheGorge = 10.0f;

const EnemyConfig& Config() {
    return *ConfigLoader::Instance()->GetEnemyConfig();
}

// Falls back to the default when there is no table at all or no row for the current difficulty
// level.
float MaxSecondsWithoutRamming() {
    const auto& secondsByLevel = Config().ChaseStateMaxSecondsPerBossLevel();
    const int level = BossDataManager::Instance()->DifficultyLevel();
    return secondsByLevel && secondsByLevel->contains(level) ? secondsByLevel->at(level)
                                                             : EnemyConfig::DEFAULT_MAX_CHASE_TIME_VALUE;
}

}  // namespace

ENGINE_CLASS(GameModeChaseState, GameModeDistanceState);

void GameModeChaseState::Describe(Fields<GameModeChaseState>& fields) {
    fields.Required("m_EmptySegments", &GameModeChaseState::m_EmptySegments);
    fields.Required("m_ChaseInterrupedSegment", &GameModeChaseState::m_ChaseInterrupedSegment);
    fields.Required("m_Vignette", &GameModeChaseState::m_Vignette);
    fields.Optional("m_VignetteSize", &GameModeChaseState::m_VignetteSize);
    fields.Optional("m_ShieldOnSFX", &GameModeChaseState::m_ShieldOnSFX);
    fields.Optional("m_ShieldOffSFX", &GameModeChaseState::m_ShieldOffSFX);
}

void GameModeChaseState::Awake() {
    GameModeDistanceState::Awake();
    TurnOffOverlay();
}

// OnAttackStart hangs the vignette on the main camera, where destroying this mode does not reach
// it. While it is still a child of the mode it needs no separate call.
void GameModeChaseState::OnDestroy() {
    GameModeDistanceState::OnDestroy();
    // The camera outlives the run.
    if (m_Vignette && m_Vignette->GetTransform()->Parent() != GetTransform()) Destroy(m_Vignette->GetGameObject());
}

// The pool and the onboarding flag are set before the first plan, which reads both, and the old
// master is dropped first so that its units are not counted. The two flags for hints already seen
// are not reset.
void GameModeChaseState::OnBegin() {
    IsCountingCurrentWaveTime = false;
    m_MasterCoordinator = nullptr;
    m_HasSpawnChaseInterruptSegment = false;
    m_IsForceEnding = false;
    m_HealthLeft = Config().TotalHealth();
    m_IsOnboarding = !FTUX::FTUXManager::Instance()->RammerFTUXDone();
    TurnOffOverlay();
    PlanNextWave();
    GameModeDistanceState::OnBegin();
}

void GameModeChaseState::OnEnd() {
    GameModeDistanceState::OnEnd();
    IsCountingCurrentWaveTime = false;
    // The member is emptied before the coordinator is told, so from here on HasStartedWave is
    // false. The coordinator goes back to its pool only after OnRemoved.
    if (const Ref<RammerCoordinator> master = std::exchange(m_MasterCoordinator, nullptr)) {
        master->OnRemoved();
        master->GetRoadObjectPool()->ReleaseEntity(master->ID(), master);
    }
}

void GameModeChaseState::PlanNextWave() {
    if (m_IsOnboarding) {
        // The tutorial has a single wave of fixed size. The pool is overwritten along with both
        // limits, with 2 before that wave and 0 after it, whatever the config says.
        m_HealthLeft = m_NextWaveMinUnits = m_NextWaveMaxUnits = HasStartedWave() ? 0 : kOnboardingRammers;
        return;
    }

    const int present =
        static_cast<int>(m_PendingUnits.size()) + (m_MasterCoordinator ? m_MasterCoordinator->TotalActiveUnits() : 0);
    // A new wave waits until at most one rammer is left, counting those still in their intro. With
    // 1 present, a total limit of 5, a wave limit of 4 and 3 health left, the room is 3 and so is
    // the wave's maximum. With 2 present it is 0, which means empty road.
    const int room = present <= 1 ? std::min(Config().MaxTotalUnits() - present, m_HealthLeft) : 0;
    // A negative room counts as none, and the minimum is never allowed above the maximum.
    m_NextWaveMaxUnits = std::max(std::min(Config().MaxUnitsPerWave(), room), 0);
    m_NextWaveMinUnits = std::min(Config().MinUnitsPerWave(), m_NextWaveMaxUnits);
}

RammerCoordinator::eChaseState GameModeChaseState::CurrentChaseState() const {
    return m_MasterCoordinator ? m_MasterCoordinator->CurrentRammerState() : RammerCoordinator::eChaseState::HITTING;
}

// The answer rests on the latest plan, so it is up to date only after GetActiveSegments has been
// called. A wave limit of 0 means that no wave is due now, while a spent pool means that none will
// come.
bool GameModeChaseState::IsSpawnEmptySegment() const {
    return (m_HealthLeft < 1 && HasStartedWave()) || m_NextWaveMinUnits == 0 || m_NextWaveMaxUnits == 0;
}

SegmentList GameModeChaseState::GetActiveSegments() {
    // Only the entry and main parts of the mode concern waves. The others use the base's segments
    // and leave the plan alone.
    if (m_TransitionState != eTransitionState::ENTRY && m_TransitionState != eTransitionState::MAIN) {
        return GameModeDistanceState::GetActiveSegments();
    }
    if (HasExceededTimeInChase()) {
        // The exchange returns the old value, so the interrupting segment is offered on the first
        // request after time runs out and empty road on every later one.
        if (std::exchange(m_HasSpawnChaseInterruptSegment, true)) return GetEmptySegmentList();
        return {m_ChaseInterrupedSegment};
    }
    // Planning again here takes in the rammers lost since the last request.
    PlanNextWave();
    return IsSpawnEmptySegment() ? GetEmptySegmentList() : GameModeDistanceState::GetActiveSegments();
}

SegmentList GameModeChaseState::GetEmptySegmentList() {
    if (m_EmptySegments.empty()) return {};
    const auto entry = m_EmptySegments.find(CurrentBiome());
    // A biome without empty segments of its own borrows the first entry of the map, which is known
    // not to be empty by now.
    return GetSegmentsForTransitionState((entry == m_EmptySegments.end() ? m_EmptySegments.begin() : entry)->second);
}

void GameModeChaseState::OnGameEntitiesSpawned(const Entities& spawnedEntities) {
    const auto found = std::ranges::find_if(
        spawnedEntities, [](const Ref<GameEntity>& entity) { return entity.As<RammerCoordinator>() != nullptr; });
    // A wave that arrives after a forced end is ignored, so it cannot bring the chase back to
    // life.
    if (found == spawnedEntities.end() || m_IsForceEnding) return;

    const Ref<RammerCoordinator> coordinator = found->As<RammerCoordinator>();
    // Only the first coordinator becomes master and reports the start of the attack. Later ones
    // create their own wave, but their rammers end up with the master, and so does the clock.
    if (!m_MasterCoordinator) {
        m_MasterCoordinator = coordinator;
        coordinator->OnAttackStart = {this, &GameModeChaseState::OnAttackStart};
    }
    RammerCoordinator& master = *m_MasterCoordinator;
    master.TimeSpentWithoutRamming = 0.0f;
    IsCountingCurrentWaveTime = true;

    // Holds one entry for each rammer, so a type can appear more than once. It is gathered before
    // the new wave joins the pending units.
    std::vector<eRammerType> typesMet;
    for (const Rammers& rammers : {master.CurrentActiveUnits(), master.CurrentDeadUnits(), m_PendingUnits}) {
        for (const Ref<EnemyRammer>& rammer : rammers) typesMet.push_back(rammer->RammerType());
    }
    const Rammers wave = coordinator->InitializeUnits(
        m_NextWaveMinUnits, m_NextWaveMaxUnits, m_HealthLeft, {this, &GameModeChaseState::OnRammerIntroCompleted},
        coordinator == m_MasterCoordinator, master.TotalActiveUnits() > 0, typesMet, this);
    // Health is taken from the pool when a rammer is created, not when it is hit. A pool of 6 that
    // sends two rammers of 2 health has 2 left to plan with.
    for (const Ref<EnemyRammer>& rammer : wave) {
        m_HealthLeft -= rammer->Health();
        m_PendingUnits.push_back(rammer);
    }
}

// Moves the rammers from one count to the other, so that the plan counts each of them once. If the
// master is already gone they only leave the pending list.
void GameModeChaseState::OnRammerIntroCompleted(const Rammers& completedUnits) {
    for (const Ref<EnemyRammer>& rammer : completedUnits) std::erase(m_PendingUnits, rammer);
    if (m_MasterCoordinator) m_MasterCoordinator->AddActiveUnits(completedUnits);
}

void GameModeChaseState::LateUpdate() {
    if (m_IsDone) return;

    // The size changes with both the camera and the fade, and only this call passes it on to the
    // material, so it runs every frame while the vignette shows.
    if (m_Vignette->IsEnabled()) FitOverlayToCamera();
    if (!IsCountingCurrentWaveTime || !m_MasterCoordinator) return;
    m_MasterCoordinator->TimeSpentWithoutRamming += Time::DeltaTime();
    // This repeats every frame once the limit is passed, and each time empties the pool again. If
    // the limit is 60 seconds, rammers that are still active at 70 are removed below.
    if (HasExceededTimeInChase()) ForceEndState();
    // One that the gorge held back but never reached would keep the chase, and the run, going forever.
    if (HasExceededTimeInChase() &&
        m_MasterCoordinator->TimeSpentWithoutRamming >= MaxSecondsWithoutRamming() + kSecondsToTheGorge) {
        for (const Ref<EnemyRammer>& rammer : m_MasterCoordinator->CurrentActiveUnits()) rammer->ForceRemove();
    }
}

// Until the rammer tutorial is done there is no limit, so a beginner can take as long as needed.
bool GameModeChaseState::HasExceededTimeInChase() const {
    return m_MasterCoordinator && FTUX::FTUXManager::Instance()->RammerFTUXDone() &&
           m_MasterCoordinator->TimeSpentWithoutRamming >= MaxSecondsWithoutRamming();
}

// Onboarding cannot be cut short. Otherwise the empty pool stops further planning, and the flag is
// set only if no rammer is active; those that are must still go before the main condition can
// hold.
void GameModeChaseState::ForceEndState() {
    if (m_IsOnboarding) {
        m_IsForceEnding = false;
        return;
    }
    m_IsForceEnding = !m_MasterCoordinator || m_MasterCoordinator->TotalActiveUnits() == 0;
    m_HealthLeft = 0;
    GameModeDistanceState::ForceEndState();
}

bool GameModeChaseState::IsMainConditionComplete() const {
    const bool hasRammers =
        !m_PendingUnits.empty() || (m_MasterCoordinator && m_MasterCoordinator->TotalActiveUnits() > 0);
    return GameModeDistanceState::IsMainConditionComplete() && !hasRammers && m_HealthLeft < 1;
}

// Goes to 0 at the moment the main condition holds, whatever length the segments still have.
float GameModeChaseState::RemainingDistanceInUnits() const {
    return IsMainConditionComplete() ? 0.0f : SegmentUnitsToTravel();
}

void GameModeChaseState::OnMainConditionComplete() {
    const auto tutorial = FTUX::FTUXManager::Instance();
    // A chase ended by force, with no rammer active, does not count as having learnt the lesson.
    if (!tutorial->RammerFTUXDone() && !m_IsForceEnding) {
        tutorial->CompleteOnboardingState(FTUX::eFTUXOnboardingStateId::RAMMERS);
    }

    // Runs the ratio backwards, so the vignette widens out of view and is switched off only once
    // it is there.
    Tweens::Value(1.0f, 0.0f, VIGNETTE_FADE_TIME, {this, &GameModeChaseState::UpdateOverlaySizeRatio})
        .SetEase(Ease::InQuad)
        .OnComplete({this, &GameModeChaseState::TurnOffOverlay});
    // There is no shield if the attack never started. Emptying the member keeps a later call from
    // stopping the same visual twice.
    if (const auto shield = std::exchange(m_ShieldAnimation, nullptr)) shield->StopVisual(kShieldOutroSpeed);
    if (m_ShieldOffSFX) AudioManager::Instance()->PlaySFX(m_ShieldOffSFX);
    GameModeDistanceState::OnMainConditionComplete();
}

// The active rammers are cleared for the revived player and the road is asked for its next segment
// at once. The health they cost is not given back to the pool.
void GameModeChaseState::OnPlayerRevived(Ref<SegmentSpawner> segmentSpawner) {
    GameModeDistanceState::OnPlayerRevived(segmentSpawner);
    if (!m_MasterCoordinator) return;
    m_MasterCoordinator->ClearAllActiveUnits();
    segmentSpawner->SpawnNextSegment();
}

bool GameModeChaseState::IsDodgingOnboarding() {
    if (!m_IsOnboarding || !m_MasterCoordinator) return false;
    // The exchange comes after the test for dodging, so the one hint is not used up while the
    // rammers are doing something else.
    return m_MasterCoordinator->CurrentRammerState() == RammerCoordinator::eChaseState::DODGING &&
           !std::exchange(m_HasSeenDodge, true);
}

bool GameModeChaseState::IsHittingOnboarding() {
    if (!m_IsOnboarding || !m_MasterCoordinator || m_HasSeenHit) return false;
    if (m_MasterCoordinator->CurrentRammerState() != RammerCoordinator::eChaseState::HITTING) return false;
    // Seeing the hit hint also uses up the dodge hint, so the latter cannot turn up afterwards.
    m_HasSeenDodge = m_HasSeenHit = true;
    return true;
}

// The visual is kept so that OnMainConditionComplete can stop it. It gets the current character's
// scale before it starts.
void GameModeChaseState::ActivateSideShield() {
    m_ShieldAnimation =
        m_PlayerCar->GetBoostController()->GetBoostVisual(PlayerBoostVisual::eBoostVisualType::SIDE_SHIELD);
    m_ShieldAnimation->InitializeVisual(m_PlayerCar->Context()->CurrentCharacterData()->ShieldScale());
    m_ShieldAnimation->StartVisual();
}

void GameModeChaseState::OnAttackStart() {
    ActivateSideShield();

    const Ref<Transform> overlay = m_Vignette->GetTransform();
    overlay->SetParent(CameraManager::Instance()->MainCamera()->GetTransform());
    overlay->SetLocalPosition({0.0f, 0.0f, overlay->LocalPosition().z});
    overlay->SetLocalAngle(0.0f);
    m_Vignette->SetEnabled(true);
    // Sets the wide starting size at once, so that no frame shows the size left over from before
    // the fade.
    UpdateOverlaySizeRatio(0.0f);
    Tweens::Value(0.0f, 1.0f, VIGNETTE_FADE_TIME, {this, &GameModeChaseState::UpdateOverlaySizeRatio})
        .SetEase(Ease::InQuad);
    if (m_ShieldOnSFX) AudioManager::Instance()->PlaySFX(m_ShieldOnSFX);
}

// A ratio of 0 gives 3 times the size, 0.5 gives 2 and 1 gives the size itself.
void GameModeChaseState::UpdateOverlaySizeRatio(float ratio) {
    m_VignetteSizeMultiplier = Mathf::Lerp(START_VIGNETTE_SIZE_MULTIPLIER, 1.0f, ratio);
}

void GameModeChaseState::FitOverlayToCamera() {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    // The orthographic size is half the height of the view: 10 at an aspect of 0.5 makes it 20
    // high and 10 wide.
    const float height = 2.0f * camera->OrthographicSize();
    const float width = height * camera->Aspect();
    m_Vignette->GetTransform()->SetLocalScale({width, height, 1.0f});
    // The material takes sizes as shares of the view. For a view 10 wide and 20 high, the default
    // 12 by 20 becomes 1.2 and 1.0, and the softness of 7 becomes 7 / 15, or about 0.47. The fade
    // does not affect the softness.
    m_Vignette->GetMaterial()->SetVector("_Size", {m_VignetteSize.x * m_VignetteSizeMultiplier / width,
                                                   m_VignetteSize.y * m_VignetteSizeMultiplier / height,
                                                   m_VignetteSize.z / ((height + width) * 0.5f), 0.0f});
}

// Taking the vignette back from the camera makes it go down with this mode again.
void GameModeChaseState::TurnOffOverlay() {
    m_Vignette->SetEnabled(false);
    m_Vignette->GetTransform()->SetParent(GetTransform());
}
