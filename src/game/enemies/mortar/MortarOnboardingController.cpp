/*
 * Runs a slowed-down lesson in which the player dodges one shell and then lures the boss onto the
 * mine it leaves. PracticeShotLocked starts it, and Update moves the state from DODGE_SHOT through
 * POST_DODGE, GUIDE_MORTAR and HIT_MORTAR to OUTRO, by the car's sideways distance from the mine
 * and the boss's distance behind it. EndPractice undoes the slowed time, the pause block and the
 * limits on steering. Initialize must come first, as it supplies the car and the boss and decides
 * whether a lesson is due.
 */
#include "game/enemies/mortar/MortarOnboardingController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarShot.h"
#include "game/enemies/mortar/Vignette.h"
#include "game/foundation/time/TimeScaler.h"
#include "game/meta/progression/tutorial/hints/HandHint.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;
using namespace TavixStudios::Velkar;

ENGINE_CLASS(MortarOnboardingController, Engine::Component);

namespace {

using enum MortarOnboardingController::eOnboardingState;
using enum MortarOnboardingController::eMoveDirection;

void BlendTimeTo(float scale) {
    TimeScaler::Instance()->SetTargetTimeScale(scale, MortarOnboardingController::TIMESCALE_LERP_TIME);
}

}  // namespace

void MortarOnboardingController::Describe(Fields<MortarOnboardingController>& fields) {
    fields.Required("m_Vignette", &MortarOnboardingController::m_Vignette);
    fields.Required("m_Hint", &MortarOnboardingController::m_Hint);
}

// Member and save are written together, so that the next Initialize loads the same count.
void MortarOnboardingController::SetNumMortarAttemps(int count) {
    m_NumMortarAttempts = count;
    SaveManager::Instance()->Save(SaveKeys::NUM_MORTAR_ATTEMPTS, count);
}

void MortarOnboardingController::SetHasDefeatedMortar(bool hasDefeated) {
    m_HasDefeatedMortar = hasDefeated;
    SaveManager::Instance()->Save(SaveKeys::HAS_DEFEATED_MORTAR, hasDefeated);
}

void MortarOnboardingController::Initialize(Ref<PlayerCar> car, Ref<EnemyMortar> mortar) {
    m_PlayerCar = car;
    m_EnemyMortar = mortar;

    const auto save = SaveManager::Instance();
    m_NumMortarAttempts = save->Load(SaveKeys::NUM_MORTAR_ATTEMPTS, Defaults::NUM_MORTAR_ATTEMPTS);
    m_HasDefeatedMortar = save->Load(SaveKeys::HAS_DEFEATED_MORTAR, Defaults::HAS_DEFEATED_MORTAR);
    m_Hint->GetTransform()->SetPosition(HINT_HIDDEN_OFFSET);
    m_Hint->GetGameObject()->SetLayerRecursively(Layers::Find(HINT_LAYER));

    const bool isStruggling = m_NumMortarAttempts >= NUM_ATTEMPTS_TO_RESHOW_PRACTICE && !m_HasDefeatedMortar;
    // A first attempt gets the lesson, and so does a player who has reached the retry threshold
    // without ever winning. Having completed it in this loop rules out both.
    m_DoPracticeShot = !m_HasCompletedPracticeThisLoop && (m_NumMortarAttempts == 0 || isStruggling);
}

Vector2 MortarOnboardingController::ShotPosition() const {
    return Vectors::XY(GetTransform()->TransformPoint(m_ShotPosition));
}

void MortarOnboardingController::RememberShotPosition() {
    // Kept in this object's local space, so ShotPosition moves along with the object. The mine
    // stays put on the road, which is why OnDodged stores the position again.
    m_ShotPosition = GetTransform()->InverseTransformPoint(Vectors::WithZ(m_PracticeShot->AimPosition(), 0.0f));
}

void MortarOnboardingController::PracticeShotLocked(Ref<MortarShot> shot, Action<Ref<MortarShot>> onDodged) {
    m_PracticeShot = shot;
    m_OnDodged = std::move(onDodged);
    m_OnboardingState = DODGE_SHOT;
    m_PauseBlock.Set(true);
    BlendTimeTo(SLOW_TIMESCALE);
    // Must come before the direction is chosen, because ShotPosition reads what is stored here.
    RememberShotPosition();

    // Under the shell, the hero is sent to the side of the road that has more room.
    const float playerX = m_PlayerCar->GetTransform()->Position().x;
    // A car close to the shell's line is judged from x = 0: a shell at x = 1 sends it left, one at
    // x = -1 right. A car further off is judged from its own position, and so is sent further away
    // from the shell.
    const float reference = std::abs(playerX - ShotPosition().x) < DODGE_DISTANCE ? 0.0f : playerX;
    Guide(ShotPosition().x < reference ? RIGHT : LEFT);
}

void MortarOnboardingController::Guide(eMoveDirection direction) {
    m_MoveDirection = direction;
    const float sign = direction == RIGHT ? 1.0f : -1.0f;
    // One sign serves both the restriction and the swipe, so the hint cannot point in a direction
    // the car is kept from taking.
    Enemy::RestrictToDirection(*m_PlayerCar, sign);
    m_Hint->PlaySwipe(HINT_START, HINT_START + HINT_MOVE_OFFSET * sign, UNSCALED_HINT_DURATION, nullptr);
}

void MortarOnboardingController::Update() {
    // A frame follows the rule of the state it began in; the check for a boss past the mine reads the state reached, so
    // a dodge made with the boss already past the mine ends the lesson with it.
    const eOnboardingState state = m_OnboardingState;
    if (state == NONE) return;
    const float playerOffset = std::abs(m_PlayerCar->GetTransform()->Position().x - ShotPosition().x);
    if (state == DODGE_SHOT) {
        // Until the car is clear nothing below runs, not even the check that ends the lesson.
        if (playerOffset <= DODGE_DISTANCE) return;
        OnDodged();
    }

    // Worked out after OnDodged, which may have moved the stored position. It is positive while
    // the boss is still behind the mine and shrinks as it closes in.
    const float mineAhead = ShotPosition().y - m_EnemyMortar->GetTransform()->Position().y;
    if (state == POST_DODGE && mineAhead <= HIT_MORTAR_DISTANCE_RATIO * m_EnemyMortar->FollowDistance()) {
        m_OnboardingState = GUIDE_MORTAR;
        // OnDodged turned this off; the player needs it again to steer back.
        m_PlayerCar->MovementController()->SetFollowFinger(true);
        // The opposite of the dodge, which brings the car back to the mine's line with the boss
        // following in its lane.
        Guide(m_MoveDirection == LEFT ? RIGHT : LEFT);
    } else if (state == GUIDE_MORTAR && playerOffset <= HIT_MORTAR_BUFFER_DISTANCE) {
        m_OnboardingState = HIT_MORTAR;
        m_Vignette->Show(false);
        // Keeps a later Initialize from asking for the lesson again, even if the boss survives
        // this mine.
        m_HasCompletedPracticeThisLoop = true;
        m_DoPracticeShot = false;
    } else if (state == HIT_MORTAR && mineAhead <= HIT_MORTAR_OUTRO_DISTANCE) {
        m_OnboardingState = OUTRO;
        BlendTimeTo(SUPER_SLOW_TIMESCALE);
    }
    // The same distance serves on both sides: at 2, the outro would begin with the mine 2 ahead of
    // the boss and the lesson would end once it was more than 2 behind.
    if (mineAhead < -HIT_MORTAR_OUTRO_DISTANCE) EndPractice();
}

void MortarOnboardingController::OnDodged() {
    m_OnboardingState = POST_DODGE;
    m_PlayerCar->MovementController()->SetFollowFinger(false);
    RememberShotPosition();
    // The callback is emptied before it is called, so it runs once, and it finds the state and the
    // position already updated.
    std::exchange(m_OnDodged, nullptr)(m_PracticeShot);
}

void MortarOnboardingController::EndPractice() {
    // Swapping the state first makes a call outside a lesson, or a second one, do nothing, so the
    // time scale and steering are not reset under other code. If the lesson ends before the dodge,
    // the callback is dropped uncalled.
    if (std::exchange(m_OnboardingState, NONE) == NONE) return;
    m_PracticeShot = nullptr;
    m_OnDodged = nullptr;
    m_Vignette->Hide(!m_Vignette->IsShowing());
    m_PlayerCar->MovementController()->SetFollowFinger(true);
    Enemy::LiftRestriction(*m_PlayerCar);
    BlendTimeTo(1.0f);
    m_PauseBlock.Set(false);
}
