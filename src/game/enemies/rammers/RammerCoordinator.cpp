/*
 * Runs one wave of chasing cars: it spawns them, plays their timeline entry, then holds them in
 * lanes behind the hero and sends them off to ram. InitializeUnits fills m_PendingUnits; the entry
 * starts once the hero drives past the coordinator, and Update passes finished cars to the
 * callback. AddActiveUnits takes cars into m_ActiveUnits, on this coordinator or another, and from
 * then on the physics step drives them: first states and attack queue, then targets. That list is
 * sorted by x at each targeting, so an index in it is also a lane number. During onboarding the
 * same steps also run a lesson that slows time, shows a swiping hand and limits where the hero may
 * move.
 */
#include "game/enemies/rammers/RammerCoordinator.h"

#include "core/time/DelayCall.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/assets/Fields.h"
#include "engine/base/Strings.h"
#include "engine/physics/colliders/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/rammers/EnemyRammer.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/modes/GameModeChaseState.h"
#include "game/run/pause/PauseController.h"
#include "game/run/score/ScoreEvent.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::Enemy {

ENGINE_CLASS(RammerCoordinator, GameEntity);

namespace {

using enum EnemyRammer::eAttackState;

constexpr float LANE_MARGIN = 0.01f;
constexpr float HAND_SWIPE_TIME = 1.0f;
constexpr float HAND_REPEAT_DELAY = 0.01f;  // so that no spot lies between two cars' reach
constexpr float WAIT_FOR_STRIKE = 9999.0f;  // seconds

// A path that is missing from PATH_TO_RAMMER_TYPE counts as seen, because no entry can match it.
bool IsUnseen(std::string_view path, const std::vector<eRammerType>& seen) {
    return std::ranges::any_of(RammerCoordinator::PATH_TO_RAMMER_TYPE, [&](const auto& entry) {
        return entry.first == path && std::ranges::find(seen, entry.second) == seen.end();
    });
}

float XOf(const Ref<EnemyRammer>& unit) {
    return unit->GetTransform()->Position().x;
}

// A car that charges or warns still holds its place in the row; it leaves it with ATTACKING.
// WAITING_FOR_TRIGGER and DEAD belong neither here nor to IsOnRun, so such cars get no target.
bool IsInFormation(const EnemyRammer& unit) {
    const auto state = unit.State();
    return state == NEXT_TO_ATTACK || state == CHARGING_UP || state == WARNING || state == RETURNING;
}

bool IsOnRun(const EnemyRammer& unit) {
    return unit.State() == ATTACKING || unit.State() == ATTACK_END_DELAY;
}

// Does nothing when no pause controller is registered.
void AllowPausing(bool canPause) {
    if (const auto pauseController = InGameServiceLocator::Find<PauseController>())
        pauseController->SetCanPause(canPause);
}

}  // namespace

void RammerCoordinator::Describe(Fields<RammerCoordinator>& fields) {
    fields.Required("m_Director", &RammerCoordinator::m_Director);
    fields.Required("m_UnitAnchors", &RammerCoordinator::m_UnitAnchors);
    fields.Optional("m_AnimatedForCarSpeed", &RammerCoordinator::m_AnimatedForCarSpeed);
    fields.Optional("m_HandHint", &RammerCoordinator::m_HandHint);
}

void RammerCoordinator::Awake() {
    GameEntity::Awake();
    // The timeline must move only through ShowEntryAt, which scales its pace to the hero's speed.
    // Left to run by itself, it would also advance before the trigger.
    m_Director->SetUpdateMode(DirectorUpdateMode::Manual);
}

void RammerCoordinator::OnDestroy() {
    m_PhysicsSteps.Unregister();
    GameEntity::OnDestroy();
}

void RammerCoordinator::InternalInit() {
    m_PhysicsSteps.Register(this);
}

bool RammerCoordinator::DoNoUnloadWithSegment() const {
    // A spare coordinator with no cars left may go with its road segment. For the master, or while
    // cars are pending or active, the base class decides.
    if (!m_IsMasterCoordinator && m_PendingUnits.empty() && m_ActiveUnits.empty()) return false;
    return GameEntity::DoNoUnloadWithSegment();
}

// The cars hang below the coordinator, and would come back onto the road with its next placement.
void RammerCoordinator::OnRemoved() {
    GameEntity::OnRemoved();
    // Going through the children instead of the lists also reaches wrecks, which
    // UpdateRammerStates has already dropped from m_ActiveUnits.
    for (const Ref<EnemyRammer>& unit : GetComponentsInChildren<EnemyRammer>()) unit->Release();
    m_PendingUnits.clear();
    m_ActiveUnits.clear();
    m_DeadUnits.clear();
    m_PhysicsSteps.Unregister();
}

int RammerCoordinator::TotalActiveHealth() const {
    int health = 0;
    for (const Ref<EnemyRammer>& unit : m_ActiveUnits) health += unit->Health();
    return health;
}

// ---- The wave and its entry ----

const RammerCoordinator::Rammers& RammerCoordinator::InitializeUnits(int minUnits, int maxUnits, int totalHealth,
                                                                     Action<const Rammers&> onUnitsCompletedIntro,
                                                                     bool isMasterController, bool offsetSpawn,
                                                                     const std::vector<eRammerType>& seenRammers,
                                                                     Ref<GameModeChaseState> chaseMode) {
    m_OnUnitsCompletedIntro = std::move(onUnitsCompletedIntro);
    m_IsMasterCoordinator = isMasterController;
    m_IsOnboarding = !FTUX::FTUXManager::Instance()->RammerFTUXDone();
    if (m_HandHint) m_HandHint->InitInGame();
    m_Config = ConfigLoader::Instance()->GetEnemyConfig();
    // With the offset the hero must be this much further past the coordinator before the entry
    // starts.
    m_TriggerOffset = offsetSpawn ? m_Config->AttackerDistanceToPlayerY() : 0.0f;
    m_HasTriggered = false;

    const int slots = static_cast<int>(m_UnitAnchors.size());
    // The upper bound of Range is exclusive, hence the + 1. With a minimum of 2, a maximum of 5
    // and 3 anchors this is Range(2, 4), so 2 or 3 cars, and never more cars than anchors.
    const int count = m_Random->Range(std::min(minUnits, slots), std::min(maxUnits, slots) + 1);

    std::vector<std::string> all;
    std::vector<std::string> unseen;
    for (const LoadingElement& resource : ExtraResourcesToLoad()) {
        if (resource.path.find(LoadingManager::ENEMY_CARS_KEY) == std::string::npos) continue;
        all.push_back(LoadingManager::FormatPath(resource.path));
        if (IsUnseen(all.back(), seenRammers)) unseen.push_back(all.back());
    }

    // Puts the anchors at the first frame of the entry, since SpawnUnit copies their position and
    // rotation to the cars.
    ShowEntryAt(0.0f);
    int remaining = totalHealth;
    // Content that lists no car template spawns nothing, rather than draw from an empty list.
    for (int i = 0; i < count && !all.empty(); ++i) {
        // An even split of what is left over the cars still to come, rounded up. With 10 health
        // for 3 cars the first may draw up to 4; if it draws 2, the next may draw up to ceil(8 /
        // 2) = 4. It is an upper limit for a draw, so the wave can end up below the total.
        const int share = Mathf::CeilToInt(static_cast<float>(remaining) / (count - i));
        // A drawn path leaves its list, so the wave does not draw that entry twice. The full list
        // is used only when nothing was unseen to begin with.
        const std::string path = TakeRandom(unseen.empty() ? all : unseen);
        remaining -= SpawnUnit(path, m_UnitAnchors[i], std::min(m_Config->MaxHealthPerUnit(), share));
        // The wave ends with the last unseen template, even short of the count: with 1 unseen and
        // a count of 3, one car comes. If nothing was unseen at the start, one car from the full
        // list comes and the loop stops here too.
        if (unseen.empty()) {
            chaseMode->StopRammerSpawning();
            break;
        }
    }
    // Evaluates the first frame once more, now that the new cars are bound to their tracks.
    ShowEntryAt(0.0f);
    return m_PendingUnits;
}

// Moves the path out before erasing its slot. The list must not be empty, as the range would then
// hold no index.
std::string RammerCoordinator::TakeRandom(std::vector<std::string>& paths) {
    const auto taken = paths.begin() + m_Random->Range(0, static_cast<int>(paths.size()));
    std::string path = std::move(*taken);
    paths.erase(taken);
    return path;
}

// Returns the health it gave, or 0 when the pool has no car, so that the caller's remaining total
// stays right.
int RammerCoordinator::SpawnUnit(const std::string& path, Ref<Transform> anchor, int maxHealth) {
    const Ref<EnemyRammer> unit = GetRoadObjectPool()->GetEnemyCar(path);
    if (!unit) return 0;
    unit->ObjectPoolID = path;
    // The car becomes a sibling of its anchor, so the anchor's local position and rotation mean
    // the same for both.
    unit->GetTransform()->SetParent(anchor->Parent());
    unit->GetTransform()->SetLocalPosition(anchor->LocalPosition());
    unit->GetTransform()->SetLocalRotation(anchor->LocalRotation());
    unit->SetFollowTarget(anchor);

    // The inner maximum keeps the range valid when earlier cars have used up the total: a limit of
    // 0 still gives a car 1 health.
    const int health = m_Random->Range(1, std::max(maxHealth, 1) + 1);
    unit->Initialize(health, GetPlayerCar(), m_Config, m_Random);
    m_PendingUnits.push_back(unit);
    BindTracks(anchor->Name(), unit);
    return health;
}

// A track belongs to the anchor whose name it bears, so the names in the timeline and in the scene
// must match. A null target unbinds it.
void RammerCoordinator::BindTracks(const std::string& anchorName, Ref<Component> target) {
    for (const TimelineTrack& track : m_Director->Timeline()->Tracks()) {
        if (track.name == anchorName) m_Director->Bind(track, target);
    }
}

void RammerCoordinator::ShowEntryAt(float time) {
    m_Director->SetTime(time);
    m_Director->Evaluate();
}

void RammerCoordinator::Update() {
    m_AttackIntervalTimer.Update();
    m_HoldHintTimer.Update();
    if (m_HasTriggered) HandOverEnteredUnits();
}

// May call the callback several times for one wave, as cars finish their entry at different
// moments. Finished cars are gathered first, because m_PendingUnits cannot be erased from while it
// is being walked.
void RammerCoordinator::HandOverEnteredUnits() {
    Rammers entered;
    for (const Ref<EnemyRammer>& unit : m_PendingUnits) {
        if (unit->HasCompletedIntro()) entered.push_back(unit);
    }
    if (entered.empty()) return;

    for (const Ref<EnemyRammer>& unit : entered) {
        // Must come before the follow target is cleared, since the track is found by the target's
        // name.
        BindTracks(unit->FollowTarget()->Name(), nullptr);
        unit->SetFollowTarget(nullptr);
        std::erase(m_PendingUnits, unit);
    }
    // Called last, when the cars are already out of m_PendingUnits, so the receiver may pass them
    // straight to AddActiveUnits.
    m_OnUnitsCompletedIntro(entered);
}

void RammerCoordinator::AddActiveUnits(const Rammers& units) {
    for (const Ref<EnemyRammer>& unit : units) {
        if (unit->State() == DEAD) continue;  // a wreck stays one
        unit->Collider()->SetEnabled(true);
        unit->ChangeState(NEXT_TO_ATTACK);
        // Below this coordinator the car is found by OnRemoved and goes back to its pool with it.
        unit->GetTransform()->SetParent(GetTransform());
        unit->MasterCoordinator = this;
        m_ActiveUnits.push_back(unit);
    }
}

void RammerCoordinator::ClearAllActiveUnits() {
    // The list is emptied before the first release, so the loop runs over its own copy whatever a
    // release sets off.
    for (const Ref<EnemyRammer>& unit : std::exchange(m_ActiveUnits, {})) {
        // Read before the release, after which the car belongs to its pool and its position no
        // longer counts.
        const Vector3 position = unit->GetTransform()->Position();
        unit->Release();
        SpawnPickup(ePickup::SOFT_CURRENCY_PICKUP, position);
    }
}

// ---- The fight ----

void RammerCoordinator::OnPhysicsUpdate() {
    if (!IsInitialized()) return;
    if (!m_HasTriggered) {
        m_HasTriggered = GetPlayerCar()->GetTransform()->Position().y > GetTransform()->Position().y + m_TriggerOffset;
        // Taken anew on each step until the trigger, then kept for the whole entry. A hero at
        // speed 12 in an entry animated for 10 plays it at 1.2 times its pace, and later changes
        // of speed do not alter it.
        m_IntroAnimationSpeed = GetPlayerCar()->VerticalSpeed() / m_AnimatedForCarSpeed;
        return;
    }

    ShowEntryAt(m_Director->Time() + m_IntroAnimationSpeed * Time::DeltaTime());
    if (!m_ActiveUnits.empty()) UpdateRammerStates();
    // Asked again because the state update may have just removed the last car, and the lane width
    // is divided by the number of cars.
    if (!m_ActiveUnits.empty()) SetRammerTargets();
    if (m_IsOnboarding) UpdateOnboardingHints();
}

void RammerCoordinator::OnUnitHit(Ref<EnemyRammer> unit) {
    DispatchScoreEvent(eScoreType::RAMMER_HIT, unit->GetTransform()->Position());
}

// The car stays in m_ActiveUnits until the next state update sweeps it out, so a death in the
// middle of a loop over that list does not disturb it.
void RammerCoordinator::OnUnitDeath(Ref<EnemyRammer> unit, bool addScore) {
    if (addScore) DispatchScoreEvent(eScoreType::RAMMER_DESTROY, unit->GetTransform()->Position());
    if (m_IsOnboarding) ResetOnboarding();
    m_DeadUnits.push_back(unit);
}

void RammerCoordinator::OnUnitAttackComplete(Ref<EnemyRammer> unit) {
    if (m_IsOnboarding) ResetOnboarding();
}

void RammerCoordinator::UpdateRammerStates() {
    // The dead go first, so that lanes, thresholds and the lesson's head count are reckoned from
    // living cars.
    std::erase_if(m_ActiveUnits, [](const Ref<EnemyRammer>& unit) { return unit->State() == DEAD; });
    const bool isLesson = m_IsOnboarding && m_ActiveUnits.size() == LESSON_UNITS;

    for (const Ref<EnemyRammer>& unit : m_ActiveUnits) {
        // Runs before QueueAttackers, so a car that has just regained the row can be chosen in the
        // same step.
        if (unit->State() == RETURNING && IsNearTargetYDistance(*unit)) unit->ChangeState(NEXT_TO_ATTACK);
        if (unit->State() == ATTACKING && (IsNearTargetYDistance(*unit) || IsStuck(*unit))) {
            // In the lesson the car waits practically without end, so a beginner has time to hit
            // it; otherwise the configured delay applies.
            unit->OnAttackComplete(isLesson ? WAIT_FOR_STRIKE : EnemyRammer::CONFIGURED);
            if (isLesson) ShowHitRammerHint(*unit);
        }
    }
    QueueAttackers();
}

// A run is stuck when its distance to the hero did not change since the last check, as when
// something holds the car back. Each call stores the new distance, so it must be made once per
// step for a car. The lesson never ends a run this way.
bool RammerCoordinator::IsStuck(EnemyRammer& unit) {
    const float distance = unit.BehindPlayerDistance();
    const float previous = std::exchange(unit.PreviousDistanceToPlayer, distance);
    return !m_IsOnboarding && std::abs(distance - previous) < DOUBLE_EPSILON;
}

void RammerCoordinator::QueueAttackers() {
    // The lesson ignores the interval and tries on each step; there the check on the number of
    // candidates holds attacks back.
    if (!m_IsOnboarding && m_AttackIntervalTimer.IsStarted()) return;

    Rammers candidates;
    for (const Ref<EnemyRammer>& unit : m_ActiveUnits) {
        if (unit->State() == NEXT_TO_ATTACK && IsNearTargetYDistance(*unit)) candidates.push_back(unit);
    }
    if (candidates.empty()) return;

    if (OnAttackStart) {
        // Leaves OnAttackStart in place, so it is still called once enough cars have joined the
        // lesson.
        if (m_IsOnboarding && m_ActiveUnits.size() < LESSON_UNITS) return;
        // Cleared before the call, so it fires once and may itself set a new callback.
        std::exchange(OnAttackStart, nullptr)();
    }

    const float playerX = GetPlayerCar()->GetTransform()->Position().x;
    const Ref<EnemyRammer> nearest = std::ranges::min(
        candidates, [this](const auto& first, const auto& second) { return SortByDistanceToPlayer(first, second); });
    if (std::abs(XOf(nearest) - playerX) > AttackThresholdX()) return;

    // In the lesson a car charges only if it is alone or if exactly LESSON_UNITS cars stand ready
    // in the row. A car that is attacking or returning is no candidate, which keeps the others
    // waiting.
    if (!m_IsOnboarding || m_ActiveUnits.size() == 1 || candidates.size() == LESSON_UNITS) {
        nearest->ChangeState(CHARGING_UP, m_Config->AttackChargeTime(),
                             m_IsOnboarding ? 0.0f : EnemyRammer::CONFIGURED);
    }
    m_AttackIntervalTimer.Start(m_Config->AttackInterval());
}

bool RammerCoordinator::SortByXPosition(const Ref<EnemyRammer>& first, const Ref<EnemyRammer>& second) {
    return XOf(first) < XOf(second);
}

bool RammerCoordinator::SortByDistanceToPlayer(const Ref<EnemyRammer>& first, const Ref<EnemyRammer>& second) {
    const float playerX = GetPlayerCar()->GetTransform()->Position().x;
    return std::abs(XOf(first) - playerX) < std::abs(XOf(second) - playerX);
}

bool RammerCoordinator::SortByDistanceToRoadCenter(const Ref<EnemyRammer>& first, const Ref<EnemyRammer>& second) {
    return std::abs(XOf(first)) < std::abs(XOf(second));
}

// Sets lanes first, then the targets of cars on a run, then the lines of warning cars. A warning
// car gets both a lane to hold and a line to show.
void RammerCoordinator::SetRammerTargets() {
    // Gives cars the lane nearest their present order, so they need not cross. The sort is stable
    // so that cars at equal x do not swap lanes from step to step.
    std::ranges::stable_sort(m_ActiveUnits, SortByXPosition);
    const float playerX = GetPlayerCar()->GetTransform()->Position().x;
    const auto attackLine = [this](size_t index) {
        const Ref<EnemyRammer>& unit = m_ActiveUnits[index];
        return unit->IsAttackingPlayer() ? GetAttackTargetX(index) : XOf(unit);
    };

    for (size_t index = 0; index < m_ActiveUnits.size(); ++index) {
        const Ref<EnemyRammer> unit = m_ActiveUnits[index];
        if (IsInFormation(*unit)) {
            // A lone car has no lane to share, so it shadows the hero's x instead.
            unit->SetTargetPosition({m_ActiveUnits.size() == 1 ? playerX : LaneX(index), GetTargetYPosition(*unit)});
        }
    }
    for (size_t index = 0; index < m_ActiveUnits.size(); ++index) {
        const Ref<EnemyRammer> unit = m_ActiveUnits[index];
        if (!IsOnRun(*unit)) continue;
        // Normally set during the warning; this covers a car that starts its run without a line.
        if (!unit->AttackingX) unit->AttackingX = attackLine(index);
        unit->SetTargetPosition({*unit->AttackingX, GetTargetYPosition(*unit)});
    }
    // The line follows the hero during the warning, and stays once the run has begun.
    for (size_t index = 0; index < m_ActiveUnits.size(); ++index) {
        const Ref<EnemyRammer> unit = m_ActiveUnits[index];
        if (unit->State() != WARNING) continue;
        unit->AttackingX = attackLine(index);
        unit->SetWarningTarget({*unit->AttackingX, GetPlayerCar()->Collider()->GetBounds().Min().y});
    }
}

// Left limit in x, right limit in y.
Vector2 RammerCoordinator::RoadLimits() {
    const MinMaxFloat limits = GetPlayerCar()->MovementController()->GetHorizontalLimits();
    return {limits.Min, limits.Max};
}

// The middle of one of as many equal lanes as there are active cars. On a road from -4 to 4 with
// two cars, index 0 gives -2 and index 1 gives 2. Needs at least one active car.
float RammerCoordinator::LaneX(size_t index) {
    const Vector2 limits = RoadLimits();
    return Mathf::Lerp(limits.x, limits.y, (index + 0.5f) / m_ActiveUnits.size());
}

// Half a lane plus a small margin, so neighbouring reaches overlap and the hero is always within
// one on the road. From -4 to 4 with two cars it is 8 / 4 + 0.01 = 2.01.
float RammerCoordinator::AttackThresholdX() {
    const Vector2 limits = RoadLimits();
    return (limits.y - limits.x) / (2.0f * m_ActiveUnits.size()) + LANE_MARGIN;
}

// Aims at the hero but stays within the car's own lane and margin. With a lane at -2 and a reach
// of 2.01, a hero at 1.5 is answered with 0.01.
float RammerCoordinator::GetAttackTargetX(size_t index) {
    const float lane = LaneX(index);
    const float reach = AttackThresholdX();
    return Mathf::Clamp(GetPlayerCar()->GetTransform()->Position().x, lane - reach, lane + reach);
}

float RammerCoordinator::GetTargetYPosition(const EnemyRammer& unit) {
    const float gap = IsOnRun(unit)         ? m_Config->AttackEndDistanceToPlayerY()
                      : IsInFormation(unit) ? m_Config->AttackerDistanceToPlayerY()
                                            : 0.0f;
    // Places the front bumper, not the car's origin, at the gap behind the hero's rear. With the
    // rear at 50, a gap of 2 and a bumper offset of 1.5 the origin belongs at 46.5.
    return GetPlayerCar()->Collider()->GetBounds().Min().y - gap - unit.FrontBumperOffset();
}

bool RammerCoordinator::IsNearTargetYDistance(const EnemyRammer& unit) {
    const float toRow = GetTargetYPosition(unit) - unit.GetTransform()->Position().y;
    // A run counts as done only when the car has passed its row, since a fast car could jump over
    // a narrow band between two steps. In other states being close on either side is enough.
    return unit.State() == ATTACKING ? toRow < 0.0f : std::abs(toRow) < NEAR_TARGET_Y_DISTANCE;
}

// ---- The lesson ----

void RammerCoordinator::UpdateOnboardingHints() {
    if (!m_HandHint) return;
    // With any other number of cars there is no lesson to give, so slow motion and the movement
    // limit left from one are undone.
    if (m_ActiveUnits.size() != LESSON_UNITS) {
        if (!TimeScaler::Instance()->IsNormalSpeed()) ResumeTime();
        FreeMovement();
        return;
    }

    const auto attacker = std::ranges::find_if(m_ActiveUnits, [](const Ref<EnemyRammer>& unit) {
        return unit->State() == WARNING || unit->State() == ATTACKING;
    });
    const auto target = std::ranges::find_if(
        m_ActiveUnits, [](const Ref<EnemyRammer>& unit) { return unit->State() == ATTACK_END_DELAY; });

    if (attacker != m_ActiveUnits.end()) {
        GuideDodge(**attacker);
    } else if (target != m_ActiveUnits.end()) {
        GuideStrike(**target);
    } else {
        FreeMovement();
    }
    // Applied after the guides, so a limit set or lifted in this step already counts.
    if (m_RestrictMovement) RestrictToDirection(*GetPlayerCar(), m_HintDirection);
}

void RammerCoordinator::GuideDodge(const EnemyRammer& attacker) {
    m_CurrentRammerState = eChaseState::DODGING;
    // A change of speed under way is left to finish; otherwise the slowing and the resuming could
    // cut into each other.
    if (TimeScaler::Instance()->IsLerping()) return;

    const Bounds player = GetPlayerCar()->Collider()->GetBounds();
    const Bounds car = attacker.Collider()->GetBounds();
    // The two boxes overlap sideways, give or take the margin: the car would hit if the hero
    // stayed there.
    const bool isInLine =
        std::abs(car.center.x - player.center.x) <= car.extents.x + player.extents.x + BEHIND_COLLIDER_MARGIN;
    if (isInLine && TimeScaler::Instance()->IsNormalSpeed()) {
        const float timeLeft = attacker.BehindPlayerDistance() / GetPlayerCar()->VerticalSpeed();
        // Slow motion is reached within half the time the hero's speed needs to cover the gap. A
        // gap of 3 at speed 10 leaves 0.3 seconds, so the change takes 0.15 at most.
        SlowDownTime(std::min(timeLeft * 0.5f, SLOW_DOWN_LERP_TIME));
        // Sends the hero towards the middle of the road, where there is room to dodge.
        BeginHint(player.center.x > 0.0f ? -1.0f : 1.0f);
    } else if (!isInLine && !TimeScaler::Instance()->IsNormalSpeed()) {
        // Stops the hand but keeps the movement limit, so the hero cannot swerve back into the
        // car's line.
        m_LoopHint = false;
        ResumeTime();
    }
}

void RammerCoordinator::GuideStrike(const EnemyRammer& target) {
    m_CurrentRammerState = eChaseState::HITTING;
    const float toTarget = target.Collider()->GetBounds().center.x - GetPlayerCar()->Collider()->GetBounds().center.x;
    // Positive when both have the same sign, that is, when the hero moves towards the car: -1.5
    // times -2 gives 3. Standing still gives 0 and does not count.
    const bool isStriking = toTarget * GetPlayerCar()->MovementController()->HorizontalSpeed() > 0.0f;
    if (isStriking && !m_LoopHint && !m_HoldHintTimer.IsStarted() && !TimeScaler::Instance()->IsLerping()) ResumeTime();
}

void RammerCoordinator::ShowHitRammerHint(const EnemyRammer& unit) {
    if (!m_HandHint) return;
    SlowDownTime(SLOW_DOWN_LERP_TIME);
    const float toTarget = unit.Collider()->GetBounds().center.x - GetPlayerCar()->Collider()->GetBounds().center.x;
    BeginHint(Mathf::Sign(toTarget));
    m_HoldHintTimer.Start();
}

// The hand swipes that way, again and again, and the hero may move only that way, at full speed in the slow motion.
void RammerCoordinator::BeginHint(float direction) {
    m_HintDirection = direction;
    m_LoopHint = true;
    GetPlayerCar()->MovementController()->SetIgnoreTimeScale(true);
    ShowHandHint();
    m_RestrictMovement = true;
}

// Each slowing blocks pausing once more; a return to full speed and each reset of the lesson lift a block.
void RammerCoordinator::SlowDownTime(float lerpTime) {
    AllowPausing(false);
    m_IsSlowingTime = true;
    TimeScaler::Instance()->SetTargetTimeScale(ONBOARDING_TIME_SCALE, lerpTime, false,
                                               {this, &RammerCoordinator::OnTimeScaleReached});
}

// Only a slowing of its own is undone: the game's pause stops time too.
void RammerCoordinator::ResumeTime() {
    if (!std::exchange(m_IsSlowingTime, false)) return;
    TimeScaler::Instance()->SetTargetTimeScale(1.0f, SPEED_UP_LERP_TIME, false,
                                               {this, &RammerCoordinator::OnTimeScaleReached});
}

// Called at the end of a slowing as well as a speeding up, so it has to ask which one it was.
void RammerCoordinator::OnTimeScaleReached() {
    if (TimeScaler::Instance()->IsNormalSpeed()) AllowPausing(true);
}

void RammerCoordinator::ShowHandHint() {
    const Bounds player = GetPlayerCar()->Collider()->GetBounds();
    // The front corner of the hero's box on the side of the swipe.
    const Vector3 corner(player.center.x + m_HintDirection * player.extents.x, player.Max().y, 0.0f);
    const Ref<CameraManager> cameras = CameraManager::Instance();
    // The hand is drawn by another camera, so the point goes through viewport coordinates, which
    // both cameras share.
    const Vector3 onScreen =
        cameras->GUICamera()->ViewportToWorldPoint(cameras->MainCamera()->WorldToViewportPoint(corner));

    // Keeps the hand's own depth, as the converted point carries one from the other camera.
    const Vector3 from = Vectors::WithZ(onScreen, m_HandHint->GetTransform()->Position().z);
    const Vector3 to = from + Vectors::Right * (m_HintDirection * HAND_SWIPE_HINT_DISTANCE);
    m_HandHint->PlaySwipe(from, to, HAND_SWIPE_TIME, {this, &RammerCoordinator::OnSwipeDone});
}

void RammerCoordinator::OnSwipeDone() {
    if (m_LoopHint) DelayCall::BySeconds(HAND_REPEAT_DELAY, {this, &RammerCoordinator::RepeatHint});
}

void RammerCoordinator::RepeatHint() {
    // Asked again because the loop may have ended during the delay.
    if (m_LoopHint) ShowHandHint();
}

void RammerCoordinator::FreeMovement() {
    m_RestrictMovement = false;
    GetPlayerCar()->MovementController()->SetIgnoreTimeScale(false);
}

// The hand's next swipe may be waiting to begin: it must not, for the lesson has moved on.
void RammerCoordinator::ResetOnboarding() {
    m_LoopHint = false;
    m_RestrictMovement = false;
    LiftRestriction(*GetPlayerCar());
    AllowPausing(true);
    GetPlayerCar()->MovementController()->SetIgnoreTimeScale(false);
    if (m_HandHint) m_HandHint->ClearHint();
    // Comes last and does nothing if the slow motion is not the coordinator's own.
    if (!TimeScaler::Instance()->IsNormalSpeed()) ResumeTime();
}

}  // namespace TavixStudios::Velkar::Enemy
