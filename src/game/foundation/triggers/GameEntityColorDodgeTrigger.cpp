/*
 * Turns the screen's colour dodge on or off when the player enters the zone. The direction comes
 * from the template, and a template that leaves it out turns the effect off.
 */
#include "game/foundation/triggers/GameEntityColorDodgeTrigger.h"

#include "game/foundation/loop/InGameServiceLocator.h"
#include "presentation/transitions/ColorDodgeTransitioner.h"

ENGINE_CLASS(GameEntityColorDodgeTrigger, GameEntityZone);

void GameEntityColorDodgeTrigger::Describe(Engine::Fields<GameEntityColorDodgeTrigger>& fields) {
    fields.Optional("m_ColorDodgeOn", &GameEntityColorDodgeTrigger::m_ColorDodgeOn);
}

void GameEntityColorDodgeTrigger::OnPlayerEnter() {
    const auto transitioner = InGameServiceLocator::Find<ColorDodgeTransitioner>();
    m_ColorDodgeOn ? transitioner->TransitionOn(false) : transitioner->TransitionOff(false);
}
