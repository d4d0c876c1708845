/*
 * Reacts to a collider entering by changing the player's form, if so configured, and by firing the
 * triggerables linked to it. OnDependenciesSpawned finds those links and arms the trigger, and
 * DoTriggerEnter then runs the two effects. The form changes only if the current mode calls for it
 * or the onboarding is unfinished.
 */
#include "game/foundation/triggers/GameEntityTrigger.h"

#include "game/enemies/ladder/BossUtilities.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/triggers/GameEntityTriggerable.h"
#include "game/meta/progression/tutorial/FTUXManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/modes/GameModeState.h"

using namespace Engine;
using TavixStudios::Velkar::FTUX::FTUXManager;

ENGINE_CLASS(GameEntityTrigger, GameEntityCollidable);

namespace {

bool IsMultiTypeBoss(const GameModeState& mode) {
    return mode.GameModeStateId() == eGameModeStateId::MULTI_TYPE_BOSS_STATE;
}

// In a multi-type boss mode the mode's id does not tell the form, so the type of the current boss
// decides.
bool IsFlyingPhase(const GameModeState& mode) {
    if (!IsMultiTypeBoss(mode)) return false;
    const eBossTypes boss = InGameServiceLocator::Find<GameModeController>()->CurrentBossType();
    return boss == eBossTypes::HELICOPTER || boss == eBossTypes::PLANE;
}

bool WantsRobot(const GameModeState& mode) {
    return IsFlyingPhase(mode) || IsRobot(mode.GameModeStateId());
}

bool WantsCar(const GameModeState& mode) {
    // A robot that leaves the base for the canyon stays one if a helicopter waits there.
    const bool isBaseToCanyon = mode.CurrentBiome() == eBiomeId::DIRT && mode.PreviousBiome() == eBiomeId::BASE;
    // Going from BASE to DIRT does not count as a change, so only the mode's id can ask for the
    // car. Going from BASE to another biome counts, and asks for the car even in a robot mode.
    const bool hasBiomeChanged = mode.CurrentBiome() != mode.PreviousBiome() && !isBaseToCanyon;
    return hasBiomeChanged || IsCar(mode.GameModeStateId());
}

}  // namespace

void GameEntityTrigger::Describe(Fields<GameEntityTrigger>& fields) {
    fields.Optional("m_HasStateChange", &GameEntityTrigger::m_HasStateChange);
    fields.Optional("m_StateToTriggerTo", &GameEntityTrigger::m_StateToTriggerTo);
    fields.Optional("m_TurnOffOnTrigger", &GameEntityTrigger::m_TurnOffOnTrigger);
}

void GameEntityTrigger::InternalInit() {
    GameEntityCollidable::InternalInit();
    m_IsTriggerActive = true;
}

void GameEntityTrigger::OnDependenciesSpawned(const Entities& entities) {
    GameEntityCollidable::OnDependenciesSpawned(entities);
    // Armed again here, so a trigger that had turned itself off works after its dependencies are
    // spawned anew.
    m_IsTriggerActive = true;
    m_Entities = entities;
    m_ToTrigger = Link<GameEntityTriggerable>(entities, LINKED_TRIGGERABLE_KEY);
}

void GameEntityTrigger::DoTriggerEnter(ICollisionHandler& other) {
    if (!m_IsTriggerActive) return;
    if (m_HasStateChange) SetState(other);
    // Any collider that enters uses the trigger up, not just the player's car, as only SetState
    // checks for that. It is cleared before the relays fire, so one that leads back here finds it
    // off.
    if (m_TurnOffOnTrigger) m_IsTriggerActive = false;
    for (const Ref<GameEntityTriggerable>& relay : m_ToTrigger) relay->Trigger(this, {});
}

void GameEntityTrigger::SetState(ICollisionHandler& other) {
    const Ref<PlayerCar> player = GetPlayerCar();
    if (other.ColliderType() != eColliderType::PLAYER_CAR || !player) return;
    // Skipped when the car's context reports that no transformation is needed for this state,
    // which it looks up by the enum's name.
    if (!player->Context()->NeedsTransformation(EnumName(m_StateToTriggerTo))) return;

    // Once the boss has fallen no mode is current, and the hero keeps its form over what was laid.
    const Ref<GameModeState> mode = InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState();
    const bool isOnboarding = !FTUXManager::Instance()->HasFinishedSpecialSegments();
    if (m_StateToTriggerTo == eCarStates::CAR_TO_ROBOT) {
        // While onboarding is unfinished the trigger is obeyed whatever the mode, even with none
        // current.
        if (isOnboarding || (mode && WantsRobot(*mode))) player->GoToRobot();
    } else if (isOnboarding || (mode && WantsCar(*mode))) {
        player->GoToCar(false);
    }
}
