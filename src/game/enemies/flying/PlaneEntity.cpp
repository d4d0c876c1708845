/*
 * Runs a boss that switches between a robot, which plays the base class's sequences, and a plane
 * that either charges across the screen or drops bombs. SelectNextMode picks the mode furthest
 * below its configured share of the fight, and a transformation usually leads into it. From there
 * the fight is driven by callbacks: a finished move reaches OnMoveDone, which starts a wait, and
 * the wait leads to a warning, the next pass or the next mode. Positions in charge and bomb
 * patterns are shares of the view, which ToOffset turns into world units from the screen's centre.
 */
#include "game/enemies/flying/PlaneEntity.h"

#include <numeric>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "game/enemies/common/RammerWarning.h"
#include "game/enemies/flying/FlyingBossConfig.h"
#include "game/enemies/flying/HeliFiringComponent.h"
#include "game/enemies/flying/HeliMovementController.h"
#include "game/enemies/flying/HelicopterPatternConfig.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/player/projectiles/SkyProjectileComponent.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/road/effects/SpeedLine.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using TavixStudios::Velkar::GameScene::RammerWarning;

namespace {

constexpr float kLeaveSeconds = 1.0f;
// One unit off the depth of -36 at which the boss flies.
constexpr float kMarkDepth = -35.0f;

}  // namespace

ENGINE_CLASS(PlaneEntity, FlyingBossEntity);

void PlaneEntity::Describe(Fields<PlaneEntity>& fields) {
    fields.Optional("m_FiringLocations", &PlaneEntity::m_FiringLocations);
    fields.Required("m_ColliderTransform", &PlaneEntity::m_ColliderTransform);
    fields.Required("m_SpeedLines", &PlaneEntity::m_SpeedLines);
    fields.Required("m_ChargingPatterns", &PlaneEntity::m_ChargingPatterns);
    fields.Required("m_BombingPatterns", &PlaneEntity::m_BombingPatterns);
    fields.Required("m_WarningPrefabID", &PlaneEntity::m_WarningPrefabID).NamesResource();
    fields.Required("m_SkyBombPrefabID", &PlaneEntity::m_SkyBombPrefabID).NamesResource();
    fields.Optional("m_PlaneTrailParticles", &PlaneEntity::m_PlaneTrailParticles);
    fields.Optional("m_ChargeClip", &PlaneEntity::m_ChargeClip);
    fields.Optional("m_TransformToPlaneSFX", &PlaneEntity::m_TransformToPlaneSFX);
    fields.Optional("m_TransformToRobotSFX", &PlaneEntity::m_TransformToRobotSFX);
}

void PlaneEntity::LoadConfigs() {
    FlyingBossEntity::LoadConfigs();
    const auto configs = ConfigLoader::Instance();
    // Retunes the pattern lists in place, so this has to come before PickPattern first reads them.
    configs->GetHelicopterPatternConfig()->ApplyTo(m_ChargingPatterns);
    configs->GetHelicopterPatternConfig()->ApplyTo(m_BombingPatterns);
    m_Configs = configs->GetPlaneConfig();
}

void PlaneEntity::Init() {
    FlyingBossEntity::Init();
    const auto services = InGameServiceLocator::Instance();
    m_Pool = GetRoadObjectPool();
    m_CurrentMode = ePlaneMode::Sequence;
    // The time of each mode starts just above zero and is counted up in Update.
    m_TimeSpentPerModes.fill(Mathf::Epsilon);  // so that no share is a division by zero
    if (m_SpeedLines) m_SpeedLines->Init();
    m_ProjectileController = services->GetService<ProjectileController>();
    m_Warning = Instantiate(Resources::Load<RammerWarning>(m_WarningPrefabID),
                            GetPlayerCar()->MovementController()->CameraMover());
    m_Warning->GetGameObject()->SetActive(false);
    m_Warning->m_OnAnimationDone = {this, [this](const std::string&) { m_Warning->GetGameObject()->SetActive(false); }};
    m_ChargeStartTimer.m_OnDone.Clear();
    m_ChargeStartTimer.m_OnDone.Add(this, [this] { ShowWarning(); });
    m_CamerasController = services->GetService<CamerasController>();
}

void PlaneEntity::InitHealth() {
    InitHealthFrom(*m_Configs);
    // Holds through the entrance, until SelectFirstMode lifts it after the first change into a
    // robot.
    m_HealthComponent->SetInvulnerable(true);
    ShowHealthBar(false);
}

void PlaneEntity::InitFiring() {
    m_FiringComponent->Init(m_Configs, m_CurrentDifficulty, m_FiringLocations);
    FlyingBossEntity::InitFiring();
}

void PlaneEntity::OnIntroDone() {
    FlyIn();
}

// Used for the entrance and again after each plane mode. An intro places the boss above the screen
// first, so it doesn't matter where the plane left the view.
void PlaneEntity::FlyIn() {
    m_MovementController->SetMovement(eMovementType::Intro, 0, 0, INTRO_DURATION, Ease::InOutCubic);
}

void PlaneEntity::Update() {
    FlyingBossEntity::Update();
    m_ChargeStartTimer.Update();
    m_ChargeEndTimer.Update();
    m_WarningTimer.Update();

    const auto transform = GetTransform();
    // The collider sits on this object while m_ColliderTransform can move away from it, so the
    // offset is taken anew each frame.
    m_Collider->SetOffset(Vectors::XY(m_ColliderTransform->Position() - transform->Position()));
    // The boss faces down, so with a positive speed this backs it off upwards while it turns into
    // a plane, until OnTransformationDone clears the flag.
    if (m_IsAboutToCharge) transform->Translate(transform->Up() * (m_ChargeBackSpeed * Time::DeltaTime()));
    // These times are what GetModePercentageOffTarget weighs. The entrance belongs to no mode and
    // isn't counted.
    if (m_CurrentMode != ePlaneMode::Sequence)
        m_TimeSpentPerModes[static_cast<size_t>(m_CurrentMode)] += Time::DeltaTime();
    UpdateBombing();
    if (m_CurrentFlyAudioSource)
        AudioManager::Instance()->ChangePaning(m_CurrentFlyAudioSource, transform->Position().x);
}

void PlaneEntity::DoTriggerEnter(ICollisionHandler& other) {
    FlyingBossEntity::DoTriggerEnter(other);
    if (other.ColliderType() != eColliderType::PLAYER_CAR) return;
    const auto health = GetPlayerCar()->Health();
    // Touching the boss deals the car as much damage as it has health left.
    health->Hit(health->CurrentHealth());
}

void PlaneEntity::OnDeath() {
    FlyingBossEntity::OnDeath();
    // A timer left running would carry the pattern on after the boss's death.
    m_ChargeStartTimer.Stop();
    m_ChargeEndTimer.Stop();
    m_WarningTimer.Stop();
}

void PlaneEntity::OnMoveDone(eMovementType type) {
    if (!m_IsAlive) return;

    // Just the first intro arrives in Sequence mode. Later ones come from SelectNextMode with a
    // plane mode still set, and fall through to the next branch, which calls SelectNextMode a
    // second time.
    if (type == eMovementType::Intro && m_CurrentMode == ePlaneMode::Sequence) {
        BecomeRobot({this, &PlaneEntity::SelectFirstMode});
    } else if (type != eMovementType::ChargeMovement) {
        // The hero's death rewinds a finished pattern to its last sequence, which a plane must not play.
        m_CurrentMode == ePlaneMode::Heli&& HasSequenceLeft() ? PlayNextSequence() : SelectNextMode();
    } else if (m_CurrentMode == ePlaneMode::Charging) {
        OnChargeDone();
    } else if (m_CurrentMode == ePlaneMode::Bomber) {
        OnBombingPassDone();
    }
}

// After a plane mode this takes two calls. The first finds m_HasResetPosition false, sets it and
// flies the boss in from above; the end of that intro makes the second, which chooses the mode. A
// robot is already in the view and chooses at once.
void PlaneEntity::SelectNextMode() {
    const bool isPlane = m_CurrentMode == ePlaneMode::Charging || m_CurrentMode == ePlaneMode::Bomber;
    if (isPlane && !std::exchange(m_HasResetPosition, true)) {
        SetTrails(false);
        FlyIn();
        // Set after FlyIn, because SetMovement takes a step of its own and would use the callback
        // up for the jump to the start.
        m_MovementController->OnNextPositionSet = {this, [this] { SetTrails(true); }};
        return;
    }

    ShowShadow(false);
    m_PreviousMode = m_CurrentMode;
    // With targets of 0.5, 0.3 and 0.2 and 30, 10 and 10 seconds spent, the shares are 0.6, 0.2
    // and 0.2. The differences are -0.1, 0.1 and 0, so Charging is next. On a tie the mode listed
    // first wins, and the current mode may be chosen again.
    m_CurrentMode = std::ranges::max({ePlaneMode::Sequence, ePlaneMode::Heli, ePlaneMode::Charging, ePlaneMode::Bomber},
                                     {}, [this](ePlaneMode mode) { return GetModePercentageOffTarget(mode); });
    if (m_CurrentMode == ePlaneMode::Charging) {
        PrepareCharges();
    } else if (m_CurrentMode == ePlaneMode::Bomber) {
        PrepareBombing();
    } else if (m_PreviousMode != ePlaneMode::Sequence && m_PreviousMode != ePlaneMode::Heli) {
        // Coming from a plane mode, the pattern has to wait for the animation, and
        // OnTransformationDone starts it. From Sequence or Heli the boss is a robot already.
        BecomeRobot({this, &PlaneEntity::OnTransformationDone});
        SetTrails(false);
    } else {
        StartRobotPattern();
    }
}

float PlaneEntity::GetModePercentageOffTarget(ePlaneMode mode) const {
    // A share is at most 1, so a mode with a target above 0 always scores higher than this, and
    // Sequence isn't chosen again.
    if (mode == ePlaneMode::Sequence) return -1.0f;
    float target = m_Configs->TargetRatioRobotMode;
    if (mode == ePlaneMode::Charging) target = m_Configs->TargetRatioPlaneMode;
    if (mode == ePlaneMode::Bomber) target = m_Configs->TargetRatioBomberMode;
    const float total = std::accumulate(m_TimeSpentPerModes.begin(), m_TimeSpentPerModes.end(), 0.0f);
    return target - m_TimeSpentPerModes[static_cast<size_t>(mode)] / total;
}

void PlaneEntity::BecomeRobot(ClipCallback onDone) {
    m_MovementController->TransformToRobot(onDone);
    if (m_TransformToRobotSFX) AudioManager::Instance()->PlaySFX(m_TransformToRobotSFX);
}

// Returns how long the change takes, which PrepareCharges uses for its warning and camera shake.
float PlaneEntity::BecomePlane() {
    const float duration = m_MovementController->TransformToPlane({this, &PlaneEntity::OnTransformationDone});
    if (m_TransformToPlaneSFX) AudioManager::Instance()->PlaySFX(m_TransformToPlaneSFX);
    return duration;
}

// Serves the first transformation, when no mode has been chosen yet. Later ones end in
// OnTransformationDone, which carries on with the mode already set.
void PlaneEntity::SelectFirstMode(const std::string&) {
    m_HealthComponent->SetInvulnerable(false);
    ShowHealthBar(true);
    SelectNextMode();
}

void PlaneEntity::OnTransformationDone(const std::string& anim) {
    if (anim == FlyingBossAnimationHandler::PLANE_TO_ROBOT) {
        m_HealthComponent->SetInvulnerable(false);
        ShowHealthBar(true);
        StartRobotPattern();
    } else if (anim == FlyingBossAnimationHandler::ROBOT_TO_PLANE && m_CurrentMode == ePlaneMode::Bomber) {
        // Makes the next SelectNextMode fly the boss back in, as the run that starts here takes it
        // off the screen.
        m_HasResetPosition = false;
        StartBombingRun();
    } else if (anim == FlyingBossAnimationHandler::ROBOT_TO_PLANE && m_CurrentMode == ePlaneMode::Charging) {
        m_HasResetPosition = false;
        m_IsAboutToCharge = false;
        StartDive();
    }
}

void PlaneEntity::StartRobotPattern() {
    CalculateNextPattern();
    PlayNextSequence();
}

void PlaneEntity::PrepareCharges() {
    m_HealthComponent->SetInvulnerable(true);
    const float duration = BecomePlane();
    m_IsAboutToCharge = true;
    const float width = m_MovementController->ScreenSizeX();
    // Turns the distance from the centre into a share of the width: 9 units to the right in a view
    // 36 wide gives (18 + 9) / 36 = 0.75. The warning then runs from top to bottom through the
    // boss's own column.
    const float x = (width * 0.5f + AcrossScreen()) / width;
    ShowWarning({x, 1.0f}, {x, 0.0f}, duration);
    Shake(JET_CAMERA_SHAKE_INTENSITY / 2.0f, duration);
}

void PlaneEntity::StartDive() {
    SetTrails(true);
    ShowHealthBar(false);
    LeaveScreen({AcrossScreen(), -m_MovementController->ScreenSizeY() / 2.0f - PLANE_SIZE_BUFFER}, Ease::InOutCubic);
    // Picked while the plane is still leaving, because OnChargeDone reads the pattern as soon as
    // that move ends.
    m_CurrentChargePattern = PickPattern(m_ChargingPatterns, m_CurrentDifficulty, m_CurrentChargePattern.ID, *m_Random);
    m_CurrentChargePatternIndex = 0;
    Shake(JET_CAMERA_SHAKE_INTENSITY, kLeaveSeconds);
    PlayFlyBy();
}

// Runs after the opening dive and after each charge. PlayCharge has already advanced the index, so
// with three charges it is 0, 1, 2 and 3 here, and the fourth call ends the pattern. An empty ID
// means that there is no pattern to play.
void PlaneEntity::OnChargeDone() {
    const bool isLast =
        m_CurrentChargePattern.ID.empty() || m_CurrentChargePatternIndex >= m_CurrentChargePattern.m_Charges.size();
    if (isLast) m_SpeedLines->Hide();
    After(m_ChargeEndTimer, m_CurrentCharge.m_EndWaitTime,
          isLast ? &PlaneEntity::SelectNextMode : &PlaneEntity::StartChargeDelayTimer);
}

void PlaneEntity::ShowWarning() {
    m_CurrentCharge = m_CurrentChargePattern.m_Charges[m_CurrentChargePatternIndex];
    // The path is fixed before the warning is shown, so the charge follows the marked line even if
    // the hero moves meanwhile.
    CalculatePath();
    if (m_CurrentCharge.m_WarningDuration > 0.0f) {
        ShowWarning(m_CurrentChargeCalculated.start, m_CurrentChargeCalculated.end, m_CurrentCharge.m_WarningDuration,
                    &PlaneEntity::PlayCharge);
    } else {
        PlayCharge();
    }
}

// Places the mark near the end of the path, drawn back by WARNING_EDGE_BUFFER, and points it along
// the direction of flight. The callback runs when the duration is over.
void PlaneEntity::ShowWarning(Vector2 start, Vector2 end, float duration, void (PlaneEntity::*callback)()) {
    const float width = m_MovementController->ScreenSizeX();
    const Vector2 to = ToOffset(end, width);
    const Vector2 direction = Vectors::Normalized(to - ToOffset(start, width));

    const auto stripe = m_Warning->GetTransform();
    stripe->SetPosition(m_MovementController->ScreenCenter() +
                        Vectors::WithZ(to - direction * WARNING_EDGE_BUFFER, kMarkDepth));
    stripe->SetUp(Vectors::WithZ(direction, 0.0f));
    m_Warning->SetAnimationDuration(duration);
    m_Warning->GetGameObject()->SetActive(true);
    m_Warning->Trigger();

    // Cleared even without a new callback. The warning in PrepareCharges has none, and would
    // otherwise run the PlayCharge left by an earlier pattern.
    m_WarningTimer.m_OnDone.Clear();
    if (callback) m_WarningTimer.m_OnDone.Add(this, callback);
    m_WarningTimer.Start(duration);
}

void PlaneEntity::PrepareBombing() {
    m_HealthComponent->SetInvulnerable(true);
    // Heads for the side opposite to the boss's x: at x = 5 this is -1, so the plane banks and
    // leaves to the left.
    m_BankDirection = -Mathf::Sign(GetTransform()->Position().x);
    m_MovementController->BankPlane(m_BankDirection > 0.0f);
    BecomePlane();
}

void PlaneEntity::StartBombingRun() {
    ShowHealthBar(false);
    SetTrails(false);
    LeaveScreen({(m_MovementController->ScreenSizeX() / 2.0f + PLANE_SIZE_BUFFER) * m_BankDirection, 0.0f},
                Ease::InQuart);
    m_CurrentBombingPattern =
        PickPattern(m_BombingPatterns, m_CurrentDifficulty, m_CurrentBombingPattern.ID, *m_Random);
    m_CurrentBombingPatternIndex = 0;
    PlayFlyBy();
}

void PlaneEntity::OnBombingPassDone() {
    // Stops UpdateBombing from reading the progress of a move that isn't a bombing pass.
    m_BombingInitiated = false;
    if (m_CurrentBombingPattern.ID.empty() ||
        m_CurrentBombingPatternIndex >= m_CurrentBombingPattern.m_Charges.size()) {
        return After(m_ChargeEndTimer, m_CurrentCharge.m_EndWaitTime, &PlaneEntity::SelectNextMode);
    }

    const sChargeBombCombo& combo = m_CurrentBombingPattern.m_Charges[m_CurrentBombingPatternIndex];
    m_CurrentCharge = combo.Movement;
    m_CurrentBombs = combo.Bombs;
    // A copy, since the queue is emptied during the pass while the pattern may be played again.
    m_BombWaitingToDrop.assign(m_CurrentBombs->m_Positions.begin(), m_CurrentBombs->m_Positions.end());
    const Vector2 start = ToOffset(m_CurrentCharge.m_From, m_MovementController->ScreenSizeX());
    // Bombs fall in the order in which the pass reaches them, judged by their distance from its
    // start. Equal distances keep the authored order.
    std::ranges::stable_sort(m_BombWaitingToDrop, {}, [&](Vector2 bomb) {
        return glm::distance(start, ToOffset(bomb, m_MovementController->ScreenSizeY()));
    });
    m_BombStartingCount = m_BombWaitingToDrop.size();
    After(m_ChargeEndTimer, m_CurrentCharge.m_EndWaitTime, &PlaneEntity::StartChargeDelayTimer);
}

// Spreads the bombs evenly over the pass's eased progress. Four bombs fall once it exceeds 0,
// 0.25, 0.5 and 0.75, and the loop catches up when one frame passes several of these marks. With
// no bombs the empty queue is tested first, so the division isn't reached.
void PlaneEntity::UpdateBombing() {
    if (m_CurrentMode != ePlaneMode::Bomber || !m_BombingInitiated) return;
    const auto total = static_cast<float>(m_BombStartingCount);
    const float progress = m_MovementController->CurrentMovementRatio();
    while (!m_BombWaitingToDrop.empty() && progress > 1.0f - static_cast<float>(m_BombWaitingToDrop.size()) / total) {
        DropBomb(m_BombWaitingToDrop.front());
        m_BombWaitingToDrop.pop_front();
    }
}

void PlaneEntity::DropBomb(Vector2 point) {
    const auto object = m_Pool->GetProjectile(m_SkyBombPrefabID);
    if (!object) return;
    // The screen's height serves as the width too, so bomb points span a square around the centre.
    // The sort in OnBombingPassDone measures them in the same way.
    const Vector2 offset = ToOffset(point, m_MovementController->ScreenSizeY());
    object->GetTransform()->SetPosition(m_MovementController->ScreenCenter() + Vectors::WithZ(offset, kMarkDepth));

    const auto bomb = object->GetComponent<SkyProjectileComponent>();
    if (!bomb) return;
    // A drop height of 0 or less in the pattern means the default.
    const float height = m_CurrentBombs->DropHeight > 0.0f ? m_CurrentBombs->DropHeight : BOMB_DROP_HEIGHT;
    bomb->Init(height, FlyingBossConfig::AtDifficulty(m_Configs->BombDropDamage, m_CurrentDifficulty));
    m_ProjectileController->Add(bomb);
}

void PlaneEntity::LeaveScreen(Vector2 target, Ease ease) {
    const Vector3 position = GetTransform()->Position();
    // The start is the boss's own world position and so not relative, which lets it leave without
    // a jump. The target is measured from the screen's centre.
    m_MovementController->SetAtoBMovement(Vectors::XY(position), target, kLeaveSeconds, false, false, nullptr, ease);
}

void PlaneEntity::PlayFlyBy() {
    // The source is kept so that Update can move the sound across with the boss.
    m_CurrentFlyAudioSource = AudioManager::Instance()->PlayPaningSFX(m_ChargeClip, GetTransform()->Position().x, 0.1f);
}

// A bombing pass goes straight to PlayCharge, while a charge shows its warning first.
void PlaneEntity::StartChargeDelayTimer() {
    m_MovementController->ResetPlaneToIdle();
    if (m_CurrentMode == ePlaneMode::Bomber) {
        After(m_ChargeStartTimer, m_CurrentCharge.m_StartWaitTime, &PlaneEntity::PlayCharge);
    } else {
        After(m_ChargeStartTimer, m_CurrentCharge.m_StartWaitTime, &PlaneEntity::ShowWarning);
    }
}

// The hero's place is passed on as a share of the view, the same measure that the charge's points
// use.
void PlaneEntity::CalculatePath() {
    const Vector3 hero =
        CameraManager::Instance()->MainCamera()->WorldToViewportPoint(GetPlayerCar()->GetTransform()->Position());
    m_CurrentChargeCalculated = m_CurrentCharge.CalculatePath(Vectors::XY(hero), *m_Random);
}

void PlaneEntity::PlayCharge() {
    const bool isBombing = m_CurrentMode == ePlaneMode::Bomber;
    // Bombing has no warning that would have fixed the path, so it is worked out at the last
    // moment.
    if (isBombing) CalculatePath();
    AudioManager::Instance()->PlaySFX(m_ChargeClip);

    const float width = m_MovementController->ScreenSizeX();
    const Vector2 start = ToOffset(m_CurrentChargeCalculated.start, width);
    const Vector2 end = ToOffset(m_CurrentChargeCalculated.end, width);
    // Lengthens the path by PLANE_SIZE_BUFFER at both ends, so a path from edge to edge begins and
    // ends outside the view.
    const Vector2 runUp = Vectors::Normalized(end - start) * PLANE_SIZE_BUFFER;
    // In a bombing pass the shadow flies the path in place of the boss, which just keeps up with
    // the camera. Without a shadow the boss flies it itself.
    m_MovementController->SetAtoBMovement(start - runUp, end + runUp, m_CurrentCharge.m_ChargeDuration, true, true,
                                          isBombing ? m_Shadow : nullptr, m_CurrentCharge.m_EaseType);

    ShowShadow(isBombing);
    if (isBombing) {
        m_BombingInitiated = true;
        ++m_CurrentBombingPatternIndex;
    } else {
        // Comes after the move has begun, as its first step would use up the callback that turns
        // the trails back on.
        RestartTrails();
        Shake(JET_CAMERA_SHAKE_INTENSITY, m_CurrentCharge.m_ChargeDuration);
        ++m_CurrentChargePatternIndex;
    }
}

// Without a wait the next step runs inside this call and the timer isn't touched. Otherwise it
// replaces the timer's earlier callback, since one timer serves several different steps.
void PlaneEntity::After(Timer& timer, float seconds, void (PlaneEntity::*next)()) {
    if (seconds <= 0.0f) return (this->*next)();
    timer.m_OnDone.Clear();
    timer.m_OnDone.Add(this, next);
    timer.Start(seconds);
}

float PlaneEntity::AcrossScreen() const {
    return GetTransform()->Position().x - m_MovementController->ScreenCenter().x;
}

// Shares run from (0, 0) at the bottom left to (1, 1) at the top right. With a width of 36, the
// point (0.75, 0.5) gives 9 across and nothing up, plus the offset of the view's middle.
Vector2 PlaneEntity::ToOffset(Vector2 point, float width) const {
    const Vector2 size{width, m_MovementController->ScreenSizeY()};
    return (point - 0.5f) * size + Vector2(0.0f, m_MovementController->CameraYOffset());
}

void PlaneEntity::SetTrails(bool isOn) {
    m_SpeedLines->ResetLines();
    isOn ? m_SpeedLines->Show() : m_SpeedLines->Hide();
    for (const auto& trail : m_PlaneTrailParticles) {
        trail->GetGameObject()->SetActive(isOn);
        isOn ? trail->Play() : trail->Stop();
    }
}

// The plane jumps to the start of a move, which must not be drawn as a trail.
void PlaneEntity::RestartTrails() {
    SetTrails(false);
    m_MovementController->OnNextPositionSet = {this, [this] { SetTrails(true); }};
}

void PlaneEntity::ShowShadow(bool isShown) {
    if (m_Shadow) m_Shadow->GetGameObject()->SetActive(isShown);
}

void PlaneEntity::Shake(float intensity, float duration) {
    m_CamerasController->Shake(intensity, duration);
}
