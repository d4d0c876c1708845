/*
 * Writes the run's elapsed time to a label at each update, formatted by the event manager's time
 * formatter. Awake settles where the time comes from, and Update does nothing while either the
 * tracker or the label is absent.
 */
#include "debug/testing/RunTimeDashboard.h"

#include "engine/assets/Fields.h"
#include "engine/canvas/CanvasLabel.h"
#include "engine/scene/GameObject.h"
#include "game/meta/progression/events/EventManager.h"
#include "game/run/progress/RunDurationTracker.h"

using namespace Engine;

ENGINE_CLASS(RunTimeDashboard, Engine::Component);

void RunTimeDashboard::Describe(Fields<RunTimeDashboard>& fields) {
    fields.Optional("m_TimeText", &RunTimeDashboard::m_TimeText);
    fields.Optional("m_RunLength", &RunTimeDashboard::m_RunLength);
}

void RunTimeDashboard::Awake() {
    // An authored tracker wins. The search by name happens once, here, so a GameScene object that
    // appears later is not picked up.
    if (m_RunLength) return;
    if (const Ref<GameObject> scene = GameObject::Find("GameScene"))
        m_RunLength = scene->GetComponent<RunDurationTracker>();
}

void RunTimeDashboard::Update() {
    if (m_RunLength && m_TimeText) {
        m_TimeText->SetText(
            TavixStudios::Velkar::WorldWideEvents::EventManager::FormatTime(m_RunLength->ElapsedTime()));
    }
}
