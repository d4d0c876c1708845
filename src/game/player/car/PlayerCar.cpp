/*
 * Builds the hero from the selected car's data and keeps its parts in step during a run.
 * Initialize serves both the first build and each revival, so its steps have to bear repeating on
 * the same object. Each frame advances the boosts, the flash after a hit and two of the guns, and
 * the late update then checks whether the hero has fallen off the screen. Hits and healing arrive
 * as events from the health component, while changes of form go through the car context, whose
 * callbacks unlock or restore the controls. The invulnerability flag is shared by the hit timer,
 * the shield boost and the transitions, so it is cleared only after checking the others, except
 * when a fall off screen must kill.
 */
#include "game/player/car/PlayerCar.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Random.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/boosts/BoostController.h"
#include "game/player/forms/TransitionState.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/health/PlayerHealthBar.h"
#include "game/player/pickups/PickupCollector.h"
#include "game/player/pickups/PickupsDataManager.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/player/weapons/FiringComponent.h"
#include "game/run/cameras/CamerasController.h"
#include "game/run/pause/PauseController.h"
#include "game/run/score/ScoreController.h"
#include "media/audio/AudioManager.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/road/GlitchController.h"

using namespace Engine;

ENGINE_CLASS(PlayerCar, Component);

namespace {

void RemoveAllProjectiles() {
    InGameServiceLocator::Find<ProjectileController>()->RemoveAllProjectiles();
}

/// The hero's template cannot name what lies elsewhere in the scene, so the run's services fill the gaps.
template <class T>
void FindIfUnset(Ref<T>& service) {
    if (!service) service = InGameServiceLocator::Find<T>();
}

}  // namespace

void PlayerCar::Describe(Fields<PlayerCar>& fields) {
    fields.Required("m_PlayerHealth", &PlayerCar::m_PlayerHealth);
    fields.Required("m_HealthBar", &PlayerCar::m_HealthBar);
    fields.Required("m_CarContext", &PlayerCar::m_CarContext);
    fields.Required("m_PickupCollector", &PlayerCar::m_PickupCollector);
    fields.Required("m_BoostController", &PlayerCar::m_BoostController);
    fields.Required("m_MovementController", &PlayerCar::m_MovementController);
    // Optional, like the score controller, info panel and glitch controller below, because OnAwake
    // looks up whichever of them the template leaves unset.
    fields.Optional("m_CamerasController", &PlayerCar::m_CamerasController);
    fields.Optional("m_ScoreController", &PlayerCar::m_ScoreController);
    fields.Required("m_FiringComponent", &PlayerCar::m_FiringComponent);
    fields.Required("m_SpecialFiringComponent", &PlayerCar::m_SpecialFiringComponent);
    fields.Required("m_LeftLaserFiringComponent", &PlayerCar::m_LeftLaserFiringComponent);
    fields.Required("m_RightLaserFiringComponent", &PlayerCar::m_RightLaserFiringComponent);
    fields.Required("m_LeftCanon", &PlayerCar::m_LeftCanon);
    fields.Required("m_RightCanon", &PlayerCar::m_RightCanon);
    fields.Optional("m_BulletSpeed", &PlayerCar::m_BulletSpeed);
    fields.Optional("m_InGameInfoPanel", &PlayerCar::m_InGameInfoPanel);
    fields.Optional("m_GlitchEffectController", &PlayerCar::m_GlitchEffectController);
    fields.Optional("m_PlayerGlitchSpeedCurve", &PlayerCar::m_PlayerGlitchSpeedCurve);
    fields.Required("m_SetOffSFXs", &PlayerCar::m_SetOffSFXs);
    fields.Optional("m_LowHPSFX", &PlayerCar::m_LowHPSFX);
}

void PlayerCar::OnAwake() {
    FindIfUnset(m_CamerasController);
    FindIfUnset(m_ScoreController);
    FindIfUnset(m_InGameInfoPanel);
    FindIfUnset(m_GlitchEffectController);
    // Chosen before Initialize, which reads it for the pickups, the stats and the visuals.
    m_CurrentCar = PlayerCarsDataManager::Instance()->PreviouslySelectedCharacter();
    Initialize();
}

void PlayerCar::Initialize() {
    PickupsDataManager::Instance()->SetCurrentCarData(m_CurrentCar);
    m_ShakeModifier = BASE_SHAKE_MULTIPLIER;
    m_ShouldPlayLowHpSFX = true;  // a backup warns of its own low health, whatever the hero before it did
    m_CamerasController->StopShake();
    if (m_GlitchEffectController) m_GlitchEffectController->StopGlitch();
    m_MovementController->SetMinWorldSpaceHorizontalClamp(-ROAD_WIDTH);
    m_MovementController->SetMaxWorldSpaceHorizontalClamp(ROAD_WIDTH);
    // Read before the health, guns and boosts are set up below, since all three take their figures
    // from these stats.
    m_CurrentCarStats = PlayerCarsDataManager::Instance()->GetCarStats(m_CurrentCar);

    // Has to come before the character data is fetched, because the context replaces that data for
    // the new car. The tire tracks, gun positions and boosts all use it.
    m_CarContext->Initialize(m_CurrentCar);
    const Ref<CharacterData> character = m_CarContext->CurrentCharacterData();
    m_MovementController->Initialize({character->m_LeftTireTrackPosition, character->m_RightTireTrackPosition});
    m_PlayerHealth->Initialize(m_CurrentCarStats.HealthData.Health);
    // Taken off first, so that a hero built again is not told of each hit twice.
    m_PlayerHealth->OnHit.Remove(this, &PlayerCar::OnPlayerHit);
    m_PlayerHealth->OnHit.Add(this, &PlayerCar::OnPlayerHit);
    m_PlayerHealth->OnHealed.Remove(this, &PlayerCar::OnPlayerHealed);
    m_PlayerHealth->OnHealed.Add(this, &PlayerCar::OnPlayerHealed);
    InitializeGuns(*character);
    m_HealthBar->Initialize();
    m_BoostController->Initialize(m_CarContext, m_CurrentCarStats, character);
}

void PlayerCar::InitializeGuns(const CharacterData& character) {
    m_LeftCanon->SetLocalPosition({character.m_LeftFiringAnchor, 0.0f});
    m_RightCanon->SetLocalPosition({character.m_RightFiringAnchor, 0.0f});

    FiringComponent::FiringData blaster(character.ProjectilePrefabPath());
    blaster.RowAngles.clear();  // one straight row, which the gun fills in
    // The character's rate of fire splits the damage per second into shots: 50 a second at 5 shots
    // gives 10 damage a shot and a cooldown of 0.2. The rate must not be zero, as it divides here
    // and in the cooldown.
    blaster.Damage = m_CurrentCarStats.WeaponData.BlasterDPS / character.m_ProjectilesPerSeconds;
    blaster.Speed = m_BulletSpeed;
    blaster.Cooldown = 1.0f / character.m_ProjectilesPerSeconds;
    m_FiringComponent->Init(blaster);
    m_FiringComponent->SetAlternateBetweenFiringPositions(character.m_AlternateBetweenFiringPositions);

    // This is the gun's own list, held by reference. It is emptied first because a revival runs
    // this again, and the previous hero's muzzles would otherwise stay in it beside the new ones.
    auto& muzzles = m_FiringComponent->FiringLocations();
    muzzles.clear();
    if (character.m_LeftGunEnabled) muzzles.push_back(m_LeftCanon);
    if (character.m_RightGunEnabled) muzzles.push_back(m_RightCanon);

    for (const auto& gun : {m_SpecialFiringComponent, m_LeftLaserFiringComponent, m_RightLaserFiringComponent}) {
        gun->Init();
    }
}

void PlayerCar::OnStart() {
    m_InvulnerabilityTimer.m_OnDone.Add(this, &PlayerCar::InvulnerabilityTimerDone);
    // The blaster stays silent through the intro and the car form, until
    // RobotModeTransitionFinished allows it.
    m_FiringComponent->SetCanFire(false);
    m_CarContext->PlayIntro();
    m_CamerasController->SwitchCamera(eCameraType::LOADING);
}

void PlayerCar::OnUpdate() {
    m_BoostController->UpdateBoosts();

    // Sent to the materials every frame, so the zero also wipes out the last flash once the timer
    // has ended.
    float flash = 0.0f;
    if (m_InvulnerabilityTimer.IsStarted() && !m_InvulnerabilityTimer.IsDone()) {
        m_InvulnerabilityTimer.Update();
        // The curve adds to a base speed of 15 radians a second, so with the curve at 0 the hero
        // flashes about 2.4 times a second. The sine also goes below zero, down to -1.
        const float speed = m_PlayerGlitchSpeedCurve.Evaluate(m_InvulnerabilityTimer.Ratio()) + CHARACTER_FLASH_SPEED;
        flash = std::sin(speed * Time::GameTime());
    }
    m_CarContext->SetGlitchIntensity(flash);

    m_FiringComponent->FixedUpdateFiringComponent(Time::DeltaTime());
    m_SpecialFiringComponent->FixedUpdateFiringComponent(Time::DeltaTime());
}

void PlayerCar::KillPlayerWhenOffScreen() {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    // The bottom edge of the view: a camera at y 100 with size 10 gives 90, or 87.5 while it
    // shakes, so that a shake alone does not count as falling behind.
    float limit = camera->GetTransform()->Position().y - camera->OrthographicSize();
    if (m_CamerasController->IsShaking()) limit -= CAMERA_SHAKE_INSTAKILL_BUFFER;

    const float top = m_CarContext->GetTransform()->Position().y + Collider()->GetBounds().extents.y;
    // Being on screen for a single frame starts the count again, so only three frames off screen
    // in a row kill. A hero without health also resets it, which keeps one that is already dead
    // from being hit again.
    if (m_PlayerHealth->CurrentHealth() <= 0.0f || top > limit) {
        m_FramesOffScreen = 0;
    } else if (++m_FramesOffScreen >= FRAME_COUNT_OFFSCREEN_TO_KILL) {
        // Lifted first, whatever set it, so that invulnerability does not stand in the way of a
        // hit worth all the remaining health.
        m_PlayerHealth->SetInvulnerable(false);
        m_PlayerHealth->Hit(m_PlayerHealth->CurrentHealth());
    }
}

void PlayerCar::OnPlayerHit(float amount) {
    if (amount <= 0.0f) return;

    const float shake = m_CamerasController->LookUpDamageToShake(amount);
    ShakeCamera(shake);

    float glitch = SMALL_DAMAGE_GLITCH_INTENSITY;
    const float leastRatio = PlayerCarsDataManager::Instance()->Config()->MinDamageRatioForInvulnerability;
    // Measured against the full health, not what is left. A smaller hit keeps the weak glitch and
    // grants no invulnerability, so the next one can follow at once.
    if (amount / m_PlayerHealth->MaxHealth() >= leastRatio) {
        // A shake of 4 gives 0.75 + 0.25 * 0.4 = 0.85.
        glitch = Mathf::Lerp(MIN_GLITCH_INTENSITY, 1.0f, shake / GLITCH_MAX_DAMAGE);
        m_InvulnerabilityTimer.Start();
        m_PlayerHealth->SetInvulnerable(true);
    }
    if (m_GlitchEffectController) m_GlitchEffectController->StartGlitch(glitch, DAMAGE_GLITCH_DURATION);
    if (m_ScoreController) m_ScoreController->OnDamageTaken();
    // States that are not a BaseCarState are not told of the hit.
    if (const auto form = m_CarContext->CurrentState().As<BaseCarState>()) form->OnDamageTaken();
    m_ShakeModifier = BASE_SHAKE_MULTIPLIER;

    // With a full health of 100 this holds from 20 down to just above 0, so a killing blow gives
    // no warning.
    const bool isLow = m_PlayerHealth->Ratio() <= LOW_HP_THRESHOLD && m_PlayerHealth->CurrentHealth() > 0.0f;
    // The exchange runs only when health is low, and it clears the flag as it reads it. The
    // warning therefore sounds once, until OnPlayerHealed or Initialize sets the flag again.
    if (isLow && std::exchange(m_ShouldPlayLowHpSFX, false)) AudioManager::Instance()->PlaySFX(m_LowHPSFX);
}

void PlayerCar::OnPlayerHealed(float) {
    // Must rise above the threshold: healing to exactly 20% does not arm the warning again.
    if (m_PlayerHealth->Ratio() > LOW_HP_THRESHOLD) m_ShouldPlayLowHpSFX = true;
}

void PlayerCar::InvulnerabilityTimerDone() {
    // A transition shares the flag, and clears it when it ends.
    if (!m_CarContext->CurrentState().As<TransitionState>()) RemoveInvulnerablity();
}

void PlayerCar::RemoveInvulnerablity() {
    if (m_BoostController->IsActive(Boost::eType::SHIELD)) return;
    m_PlayerHealth->SetInvulnerable(false);
}

void PlayerCar::GoToRobot() {
    // Vertical movement and firing wait for the callback at the end of the transformation, so the
    // hero cannot shoot while it is still changing.
    m_CarContext->GoToRobot({this, &PlayerCar::RobotModeTransitionFinished});
}

void PlayerCar::RobotModeTransitionFinished() {
    m_MovementController->SetAllowVerticalMovement(true);
    m_FiringComponent->SetCanFire(true);
}

void PlayerCar::GoToCar(bool shouldSkipSlowdown) {
    m_CarContext->GoToCar();
    // After the change of form: one that cuts a change to robot short ends it, and its end lets the robot run up the
    // screen, which a car held at the robot's pace would then do until the banner ends.
    m_MovementController->SetAllowVerticalMovement(false);

    // The robot's pace is kept only while a destroyed base's banner is up. Held after a base that was not destroyed,
    // it would last until the panel next ends some other sequence, minutes later, far below the run's own pace.
    const bool isBannerUp =
        m_InGameInfoPanel && m_InGameInfoPanel->CurrentState() == InGameInfoPanel::eAnimationStates::BASE_DESTROYED;
    if (shouldSkipSlowdown || !isBannerUp) {
        m_MovementController->SetToCar(false);
    } else {
        m_InGameInfoPanel->m_OnSequenceEnd.Add(this, &PlayerCar::ChangeToNormalSpeed);
        // Saved before the speed is lowered below, because ChangeToNormalSpeed puts this value
        // back when the banner ends.
        m_TempCarSpeed = m_MovementController->VerticalSpeed();
        if (!m_MovementController->IsHoldingSpeed()) {
            m_MovementController->SetVerticalSpeed(PlayerMovementController::ROBOT_VERTICAL_SPEED);
        }
        m_MovementController->SetIsHoldingSpeed(true);
    }

    // Done whichever speed was chosen above: leaving the robot ends the shots in flight, the
    // firing boosts and the fire of all four guns.
    RemoveAllProjectiles();
    m_BoostController->ClearFiringBoosts();
    SilenceGuns();
}

void PlayerCar::ChangeToNormalSpeed() {
    m_MovementController->SetIsHoldingSpeed(false);
    m_MovementController->SetVerticalSpeed(m_TempCarSpeed);
    m_MovementController->SetToCar(true);
    // Removes itself so that it runs once per hold. Otherwise the end of a later, unrelated
    // sequence would bring back this old speed.
    m_InGameInfoPanel->m_OnSequenceEnd.Remove(this, &PlayerCar::ChangeToNormalSpeed);
}

void PlayerCar::GoToDialogue() {
    m_CarContext->GoToDialogue();
}

// Leaves the form alone, which lets OnPlayerDeath share it. Unlike GoToCar, it clears every boost
// and not just the firing ones, but of the guns it silences only the blaster.
void PlayerCar::PauseForDialogue() {
    RemoveAllProjectiles();
    m_BoostController->ClearBoosts();
    m_FiringComponent->SetCanFire(false);
}

void PlayerCar::OnPlayerDeath(Action<> onDeathExplosionComplete) {
    PauseForDialogue();
    m_MovementController->Pause();
    // The callback goes with the death state and runs when that state ends. The died event below
    // does not wait for it and is raised as soon as the state has been requested.
    m_CarContext->GoToDeath(std::move(onDeathExplosionComplete));
    m_OnPlayerDied();
}

void PlayerCar::OnPlayerRevived(eCars currentCar) {
    m_CurrentCar = currentCar;
    Initialize();
    m_InvulnerabilityTimer.Start();
    InGameServiceLocator::Find<PauseController>()->SetCanPause(true);

    // Still the state the hero died in, since Initialize swaps the visuals and leaves the state as
    // it was.
    const std::string& form = m_CarContext->CurrentState()->StateId().Value();
    if (form == ROBOT_DEATH_IDLE_STATE_ID) {
        // Allowed here because the context's own GoToRobot is called without the callback that
        // normally unlocks the gun.
        m_FiringComponent->SetCanFire(true);
        m_CarContext->GoToRobot();
    } else if (form == CAR_DEATH_IDLE_STATE_ID) {
        m_CarContext->GoToCar();
    } else {
        // One that fell while it changed form comes back in the form that it was changing to, with its body: the
        // new hero's animators never play the old change to its end, which would leave it changing, and unhurt,
        // for good.
        m_CarContext->SnapToForm(m_CarContext->IsRobot());
    }
    m_MovementController->OnPlayerRevived();
    // Raised last, so listeners find the new hero with its form and movement already restored.
    m_OnPlayerRevived();
}

void PlayerCar::OnBossDefeated() {
    SilenceGuns();
}

void PlayerCar::OnBossPhaseWon() {
    // Called directly, without waiting for the timer, to drop the invulnerability. Going through
    // this method keeps its exceptions: a running transition or an active shield leaves the flag
    // set.
    InvulnerabilityTimerDone();
    // Only the blaster is given back, and only to a robot; a hero in car form stays silent until
    // its next change.
    m_FiringComponent->SetCanFire(m_CarContext->IsRobot());
}

void PlayerCar::SilenceGuns() {
    for (const auto& gun :
         {m_FiringComponent, m_SpecialFiringComponent, m_LeftLaserFiringComponent, m_RightLaserFiringComponent}) {
        gun->SetCanFire(false);
    }
}

void PlayerCar::ShakeCamera(float amount) {
    m_CamerasController->Shake(amount, DAMAGE_SHAKE_DURATION);
}

void PlayerCar::ShakeCar(float intensity, float duration) {
    // Requests made while a shake is still playing are ignored, so bumps in quick succession do
    // not stack.
    if (m_CarShakeTweener.IsPlaying()) return;
    m_CarShakeTweener = Tweens::ShakeScale(GetTransform(), duration, intensity, CAR_SHAKE_VIBRATO);
}

void PlayerCar::OnJump() {
    AudioManager::Instance()->PlaySFX(m_CarContext->CurrentCharacterData()->m_EngineJumpSFX);
}

void PlayerCar::OnLand() {
    AudioManager::Instance()->PlaySFX(m_CarContext->CurrentCharacterData()->m_JumpLandingSFX);
}

void PlayerCar::PlayCharacterSetOffSFX() {
    const auto audio = AudioManager::Instance();
    const Ref<AudioClip> name = AudioManager::FindSFX(m_CarContext->CurrentCharacterData()->m_CharacterNameSFX);
    if (name) audio->PlaySFX(name);
    // Checked before the draw below, as an empty list has no index to pick. The character's name
    // has been played by then.
    if (m_SetOffSFXs.empty()) return;
    // Delayed by the length of the name clip so that the two do not overlap: after a name of 1.2
    // seconds it starts at 1.2, and without a name it starts at once.
    audio->PlaySFX(m_SetOffSFXs[Random::Range(0, static_cast<int>(m_SetOffSFXs.size()))], name ? name->Length() : 0.0f);
}
