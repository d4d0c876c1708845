/*
 * Darkens and clears the screen in a loop round a given panel, to point the player to it.
 * StartForcedContinue sets the circle's place and starts the first cycle. After that one timer
 * drives StartCycle and EndDarkening in turn, each putting the other in as the timer's next step.
 */
#include "game/meta/progression/tutorial/run/ContinueFTUXHandler.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace TavixStudios::Velkar {

ENGINE_CLASS(ContinueFTUXHandler, Engine::Component);

void ContinueFTUXHandler::Describe(Fields<ContinueFTUXHandler>& fields) {
    fields.Required("m_CircleTransition", &ContinueFTUXHandler::m_CircleTransition);
    fields.Required("m_LoopingHintDuration", &ContinueFTUXHandler::m_LoopingHintDuration);
    fields.Required("m_LoopingHintDelay", &ContinueFTUXHandler::m_LoopingHintDelay);
}

void ContinueFTUXHandler::Start() {
    m_HintTimer.m_OnDone.Add(this, &ContinueFTUXHandler::StartCycle);
    m_CircleParameters.Alpha = CIRCLE_TRANSITION_ALPHA;
    m_CircleParameters.Radius = CIRCLE_RADIUS;
}

void ContinueFTUXHandler::OnDestroy() {
    m_HintTimer.m_OnDone.Remove(this, &ContinueFTUXHandler::StartCycle);
}

void ContinueFTUXHandler::StartForcedContinue(Ref<Transform> panelToHint) {
    m_CircleParameters.Target = panelToHint;
    const Vector3 position = panelToHint->Position();
    // Only x and y are taken, at the moment of the call; the depth is dropped.
    m_CircleParameters.Origin = {position.x, position.y};
    StartCycle();
}

void ContinueFTUXHandler::OnContinueSelected() {
    m_CircleTransition->ShowScreen(m_CircleParameters, nullptr);
}

void ContinueFTUXHandler::StartCycle() {
    m_CircleTransition->HideScreen(m_CircleParameters, nullptr);
    // Emptying the list leaves one follow-up for the timer, so the two steps alternate. With
    // durations of 2 and 1 seconds, the screen darkens every 3 seconds.
    m_HintTimer.m_OnDone = {};
    m_HintTimer.m_OnDone.Add(this, &ContinueFTUXHandler::EndDarkening);
    m_HintTimer.Start(m_LoopingHintDuration);
}

void ContinueFTUXHandler::EndDarkening() {
    m_CircleTransition->ShowScreen(m_CircleParameters, nullptr);
    m_HintTimer.m_OnDone = {};
    m_HintTimer.m_OnDone.Add(this, &ContinueFTUXHandler::StartCycle);
    m_HintTimer.Start(m_LoopingHintDelay);
}

}  // namespace TavixStudios::Velkar
