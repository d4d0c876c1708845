/*
 * Applies the hero's power-ups to its health, score and guns, and takes them off again. AddBoost
 * starts or refreshes one, UpdateBoosts advances their timers and retires those that are done, and
 * both go through SetEffect, which branches by type. The running objects are in m_ActiveBoosts and
 * their flags in m_ActiveTypes; the gun code looks at the flags to settle how laser, tri-shot,
 * homing and damage combine. Initialize has to come before the first power-up, as it supplies the
 * character's data and the strengths for the current levels.
 */
#include "game/player/boosts/BoostController.h"

#include <imgui.h>

#include "engine/canvas/ImmediateGui.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/car/CarContext.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/weapons/FiringComponent.h"
#include "game/run/modes/GameModeChaseState.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/score/ScoreController.h"

using namespace Engine;
using eVisual = PlayerBoostVisual::eBoostVisualType;

namespace {

// Turns damage per second into damage per hit of a beam.
constexpr float kSecondsPerLaserHit = 0.25f;

using OverlayGate = bool (*)();

OverlayGate& DebugOverlayGate() {
    // A local static exists from the first call on, so the gate can be set during static
    // initialization in another source file.
    static OverlayGate isShown = nullptr;
    return isShown;
}

}  // namespace

ENGINE_CLASS(BoostController, Component);

void BoostController::Describe(Fields<BoostController>& fields) {
    fields.Optional("m_BoostVisuals", &BoostController::m_BoostVisuals);
    fields.Required("m_HealthComponent", &BoostController::m_HealthComponent);
    fields.Required("m_DefaultFiringComponent", &BoostController::m_DefaultFiringComponent);
    fields.Required("m_MissileFiringComponent", &BoostController::m_MissileFiringComponent);
    fields.Required("m_LeftLaserFiringComponent", &BoostController::m_LeftLaserFiringComponent);
    fields.Required("m_RightLaserFiringComponent", &BoostController::m_RightLaserFiringComponent);
}

void BoostController::SetDebugOverlayGate(bool (*isShown)()) {
    DebugOverlayGate() = isShown;
}

void BoostController::OnEnable() {
    // Paired with the removal in OnDisable, so that the handler is registered only while the
    // component is enabled.
    ImmediateGui::Frame().Add(this, &BoostController::DrawDebugOverlay);
}

void BoostController::OnDisable() {
    ImmediateGui::Frame().Remove(this, &BoostController::DrawDebugOverlay);
}

std::vector<BoostController::DebugLabel> BoostController::DebugLabels(Vector2 screenSize) const {
    std::vector<DebugLabel> labels;
    for (const eType type : BOOST_TYPES) {
        const auto boost = m_ActiveBoosts.find(type);
        if (boost == m_ActiveBoosts.end() || !boost->second) continue;
        // Stacks by the number of labels so far, not by type, so the list has no gaps. On a screen
        // 1080 pixels high the first label is at 540 and the second at 648, each 108 high.
        const float top = screenSize.y * 0.5f + static_cast<float>(labels.size()) * screenSize.y / 10.0f;
        labels.push_back({Format("{0} : {1}s", EnumName(type), boost->second->RemainingTime()),
                          {screenSize.x * 0.5f, top},
                          {screenSize.x / 3.0f, screenSize.y / 10.0f}});
    }
    return labels;
}

void BoostController::DrawDebugOverlay() {
    const OverlayGate isShown = DebugOverlayGate();
    if (!isShown || !isShown() || m_ActiveBoosts.empty()) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoInputs;
    int index = 0;
    for (const DebugLabel& label : DebugLabels({screen.x, screen.y})) {
        ImGui::SetNextWindowPos({label.position.x, label.position.y});
        ImGui::SetNextWindowSize({label.size.x, label.size.y});
        // ImGui identifies a window by its name, so each label needs its own number; labels with
        // the same name would share one window.
        if (ImGui::Begin(Format("Boost{0}", index++).c_str(), nullptr, flags))
            ImGui::TextUnformatted(label.text.c_str());
        // ImGui requires End after every Begin, even one that returned false.
        ImGui::End();
    }
}

// The strengths are copied for the levels at this moment, so a later upgrade changes them only
// through another call. Boost::Duration, in contrast, reads the level anew each time.
void BoostController::Initialize(Ref<CarContext> carContext, const CarStats& stats, Ref<CharacterData> data) {
    m_CarContext = carContext;
    m_CarStats = stats;
    m_CharacterData = data;
    const BoostDataManager& levels = *BoostDataManager::Instance();
    const BoostConfig::sBoostConfig& config = BoostConfig::Get();
    m_ScoreBoostMultiplier = levels.AtLevel(config.ScoreMultiplier, ePickup::SCORE_PICKUP);
    m_MissileRate = levels.AtLevel(config.HomingRate, ePickup::HOMING_PICKUP);
    m_LaserDuration = levels.AtLevel(config.LaserDuration, ePickup::LASER_PICKUP);
    m_DamageMultiplier = levels.AtLevel(config.DamageMultiplier, ePickup::DAMAGE_PICKUP);
}

bool BoostController::CanFire() const {
    return m_CarContext && m_CarContext->IsRobot();
}

Ref<PlayerBoostVisual> BoostController::GetBoostVisual(eVisual type) const {
    const auto found =
        std::ranges::find_if(m_BoostVisuals, [type](const auto& visual) { return visual->BoostVisualType() == type; });
    return found == m_BoostVisuals.end() ? nullptr : *found;
}

// The other types have no visual here. StartBoostEffect accepts the null and runs the power-up
// without one.
Ref<PlayerBoostVisual> BoostController::GetBoostVisual(eType type) const {
    switch (type) {
        case eType::MAGNET: return GetBoostVisual(eVisual::MAGNET);
        case eType::SHIELD: return GetBoostVisual(eVisual::FULL_SHIELD);
        case eType::SCORE: return GetBoostVisual(eVisual::SCORE);
        default: return nullptr;
    }
}

void BoostController::AddBoost(Ref<Boost> newBoost) {
    if (!newBoost) return;
    const eType type = newBoost->BoostType();
    // The running object is kept and the new one is dropped. Most effects simply last until the
    // timer ends, but the laser guns hold a lifetime of their own, so the laser's effect has to be
    // run again to prolong the beams.
    if (IsActive(type)) {
        m_ActiveBoosts.at(type)->RefreshBoost();
        if (type == eType::LASER) BeginEffect(type);
        return;
    }
    // The flags passed do not include the new type yet, as BeginEffect raises it further down.
    newBoost->StartBoostEffect(GetBoostVisual(type), m_ActiveTypes);
    for (const auto& [otherType, other] : m_ActiveBoosts) other->OnOtherBoostStarted(type);
    BeginEffect(type);
    // Listed last, so that the new power-up is not told of its own start. The assignment also
    // replaces an ended one of this type that ClearFiringBoosts has left in the map.
    m_ActiveBoosts[type] = newBoost;
}

// Works in two passes, so that every ending of this update is known before anyone is told. If
// magnet and shield end together while a score boost goes on, the score boost hears of both, and
// the two ended ones hear nothing.
void BoostController::UpdateBoosts() {
    std::vector<eType> ended;
    for (const eType type : BOOST_TYPES) {
        const auto found = m_ActiveBoosts.find(type);
        if (found == m_ActiveBoosts.end()) continue;
        found->second->UpdateBoost();
        if (!found->second->IsEffectDone()) continue;
        ended.push_back(type);
        EndEffect(type);
    }
    for (const eType type : BOOST_TYPES) {
        const auto found = m_ActiveBoosts.find(type);
        if (found == m_ActiveBoosts.end()) continue;
        // EndEffect has lowered the flag of each one that ended, so a listed type without its flag
        // is one to remove.
        if (!IsActive(type)) {
            m_ActiveBoosts.erase(found);
            continue;
        }
        for (const eType endedType : ended) found->second->OnOtherBoostEnded(endedType);
    }
}

// Unlike UpdateBoosts, this does not call OnOtherBoostEnded, since nothing is left running. The
// map is emptied only after the loop, which keeps the iteration valid.
void BoostController::ClearBoosts() {
    for (const auto& [type, boost] : m_ActiveBoosts) {
        EndEffect(type);
        boost->ForceEndBoost();
    }
    m_ActiveBoosts.clear();
    m_ActiveTypes = eType::NONE;
}

// The ended ones stay listed until the next update, which takes them off.
void BoostController::ClearFiringBoosts() {
    for (const auto& [type, boost] : m_ActiveBoosts) {
        // Damage is not in this mask, although IsFiringBoostActive counts it, so a damage power-up
        // stays listed and flagged.
        if (!Boost::Overlap(type, eType::HOMING | eType::TRI_SHOT | eType::LASER)) continue;
        boost->ForceEndBoost();
        EndEffect(type);
    }
    ResetFiring();
}

// The flag goes up only after the effect is applied, so during SetEffect the flags describe what
// was running before.
void BoostController::BeginEffect(eType type) {
    SetEffect(type, true);
    Activate(type);
}

// A type's flag is still raised while its own effect is taken off.
void BoostController::EndEffect(eType type) {
    SetEffect(type, false);
    Deactivate(type);
}

// Magnet falls to the default: it has its flag, timer and visual, but changes nothing on the guns,
// the health or the score from here.
void BoostController::SetEffect(eType type, bool isOn) {
    switch (type) {
        case eType::SCORE:
            return InGameServiceLocator::Find<ScoreController>()->SetBoostMultiplier(isOn ? m_ScoreBoostMultiplier
                                                                                          : 1.0f);
        case eType::SHIELD: return SetShield(isOn);
        case eType::HOMING: return SetHoming(isOn);
        case eType::TRI_SHOT: return SetTriShot(isOn);
        case eType::LASER: return isOn ? StartLasers() : StopLasers();
        case eType::DAMAGE: return SetDamage(isOn);
        default: return;
    }
}

void BoostController::SetShield(bool isOn) {
    m_HealthComponent->SetInvulnerable(isOn);
    const auto modes = FindObjectOfType<GameModeContext>();
    if (const auto chase = modes ? modes->CurrentState().As<GameModeChaseState>() : nullptr)
        chase->ActivateSideShield();
}

void BoostController::SetHoming(bool isOn) {
    if (!isOn) {
        m_MissileFiringComponent->SetCanFire(false);
        return ResetFiringIfIdle();
    }
    ArmMissiles();
    m_MissileFiringComponent->SetCanFire(CanFire());
    if (IsActive(eType::DAMAGE)) BoostMissileRows();
}

void BoostController::ArmMissiles() {
    // The cooldown is set first because the damage is worked out from it. At 2 missiles a second
    // and 30 damage a second, the cooldown is 0.5 and each missile does 15, so a higher rate alone
    // does not raise the damage per second. The rate must not be zero.
    m_MissileFiringComponent->SetCooldown(1.0f / m_MissileRate);
    m_MissileFiringComponent->SetDamage(m_CarStats.WeaponData.HommingMissileDPS * m_MissileFiringComponent->Cooldown());
    m_MissileFiringComponent->SetProjectilePrefab(m_CharacterData->SpecialProjectilePrefabPath());
}

// The missile gun takes its damage rows on its start rows, so that a homing power-up, or the end of a laser, during a
// damage power-up does not multiply them once more.
void BoostController::BoostMissileRows() {
    m_MissileFiringComponent->ResetFiringData();
    if (IsActive(eType::HOMING)) ArmMissiles();
    m_MissileFiringComponent->BoostFiringDamage(DamageRows());
}

int BoostController::DamageRows() const {
    // The fraction is cut off, so a multiplier of 2.5 counts as 2.
    return static_cast<int>(m_DamageMultiplier);
}

void BoostController::SetTriShot(bool isOn) {
    // The main gun is silent while the beams are on, so a tri-shot strengthens the beams instead
    // of adding side shots.
    if (isOn && IsActive(eType::LASER)) {
        // A damage power-up has already doubled the beams.
        if (IsActive(eType::DAMAGE)) return;
        m_RightLaserFiringComponent->StartBoostLaserDamage();
        if (m_CharacterData->m_LeftGunEnabled) m_LeftLaserFiringComponent->StartBoostLaserDamage();
        return;
    }
    if (isOn) {
        m_DefaultFiringComponent->SetCanFire(CanFire());
        // Converts damage per second into damage per shot: 20 a second with a cooldown of 0.25
        // gives 5.
        m_DefaultFiringComponent->SetSideShotDamage(m_CarStats.WeaponData.TriShotArmsDPS *
                                                    m_DefaultFiringComponent->Cooldown());
        m_DefaultFiringComponent->SetToTriShotFiring();
        return;
    }
    m_DefaultFiringComponent->EndTriShotFiring();
    // The beams lose their boost only if no damage power-up still calls for it; the two share a
    // single doubling.
    if (IsActive(eType::LASER) && !IsActive(eType::DAMAGE)) {
        m_RightLaserFiringComponent->EndBoostLaserDamage();
        m_LeftLaserFiringComponent->EndBoostLaserDamage();
    }
    ResetFiringIfIdle();
}

void BoostController::SetDamage(bool isOn) {
    // This branch changes only the beams. If damage outlasts the laser, StopLasers calls SetDamage
    // again, and the main and missile guns get their rows then.
    if (isOn && IsActive(eType::LASER)) {
        // A tri-shot has already doubled the beams.
        if (IsActive(eType::TRI_SHOT)) return;
        m_LeftLaserFiringComponent->StartBoostLaserDamage();
        m_RightLaserFiringComponent->StartBoostLaserDamage();
        return;
    }
    if (isOn) {
        m_DefaultFiringComponent->SetCanFire(CanFire());
        m_DefaultFiringComponent->BoostFiringDamage(DamageRows());
        BoostMissileRows();
        return;
    }
    m_DefaultFiringComponent->EndBoostFiringDamage();
    m_MissileFiringComponent->EndBoostFiringDamage();
    // A tri-shot that goes on beside the laser keeps its beams doubled.
    if (!IsActive(eType::LASER) || !IsActive(eType::TRI_SHOT)) {
        m_LeftLaserFiringComponent->EndBoostLaserDamage();
        m_RightLaserFiringComponent->EndBoostLaserDamage();
    }
    ResetFiringIfIdle();
}

// Serves both a fresh laser and a refreshed one. A gun whose beams are still on is only extended,
// so its damage, its listener and its doubling are not applied a second time.
void BoostController::StartLasers() {
    // Tri-shot and damage together still double the beams only once.
    const bool powered = IsActive(eType::DAMAGE) || IsActive(eType::TRI_SHOT);
    std::vector<Ref<FiringComponent>> guns;
    if (m_CharacterData->m_LeftGunEnabled) guns.push_back(m_LeftLaserFiringComponent);
    if (m_CharacterData->m_RightGunEnabled) guns.push_back(m_RightLaserFiringComponent);
    for (const Ref<FiringComponent>& gun : guns) {
        if (gun->LaserActive()) {
            gun->ExtendLaser(m_LaserDuration);
            continue;
        }
        m_DefaultFiringComponent->SetCanFire(false);
        gun->SetCanFire(true);
        // The damage is shared among the enabled guns, so a character with two does no more in
        // total than one with a single gun. With 40 damage a second, one gun does 10 per hit and
        // two guns do 5 each.
        gun->SetDamage(m_CarStats.WeaponData.LaserDPS * kSecondsPerLaserHit / static_cast<float>(guns.size()));
        gun->SetMaxLifetime(m_LaserDuration);
        // The lifetime and this listener are in place before ForceFire, so they hold for the beams
        // that it starts.
        gun->OnLaserDone.Add(this, [this] { EndLaser(); });
        gun->ForceFire();
        if (powered) gun->StartBoostLaserDamage();
    }
    m_DefaultFiringComponent->StartLaserFiring();
}

// Also when a laser gun's beams go out before the power-up does.
void BoostController::EndLaser() {
    m_DefaultFiringComponent->SetCanFire(CanFire());
    m_LeftLaserFiringComponent->SetCanFire(false);
    m_RightLaserFiringComponent->SetCanFire(false);
}

// What runs beside the laser goes back onto the main gun.
void BoostController::StopLasers() {
    EndLaser();
    if (IsActive(eType::TRI_SHOT)) {
        // SetTriShot and SetDamage choose the beams while the laser's flag is up, so it has to go
        // down before they are called, or the main gun would get nothing. EndEffect lowers it
        // again afterwards, which changes nothing.
        Deactivate(eType::LASER);
        SetTriShot(true);
    }
    if (IsActive(eType::DAMAGE)) {
        // Needed here as well, because the branch above is skipped when no tri-shot is running.
        Deactivate(eType::LASER);
        SetDamage(true);
    }
    ResetFiringIfIdle();
}

void BoostController::ResetFiringIfIdle() {
    if (!IsFiringBoostActive()) ResetFiring();
}

void BoostController::ResetFiring() {
    for (const Ref<FiringComponent>& gun :
         {m_DefaultFiringComponent, m_MissileFiringComponent, m_LeftLaserFiringComponent, m_RightLaserFiringComponent})
        gun->ResetFiringData();
    // The hero's form is read only at this moment; a later change of form does not reach the gun
    // through this value.
    m_DefaultFiringComponent->SetCanFire(CanFire());
    m_MissileFiringComponent->SetCanFire(false);
    m_LeftLaserFiringComponent->SetCanFire(false);
    m_RightLaserFiringComponent->SetCanFire(false);
}
