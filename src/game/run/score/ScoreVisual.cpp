#include "game/run/score/ScoreVisual.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Random.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

ENGINE_CLASS(ScoreVisual, Component);

void ScoreVisual::Describe(Fields<ScoreVisual>& fields) {
    fields.Optional("VALUE_FOR_MAX_SCALE", &ScoreVisual::m_ValueForMaxScale);
    fields.Required("m_Text", &ScoreVisual::m_Text);
    fields.Required("m_Playable", &ScoreVisual::m_Playable);
}

void ScoreVisual::Show(int score, Vector2 position, Action<Ref<ScoreVisual>> onDone) {
    m_Text->SetText(std::to_string(score));
    const float size = Mathf::Lerp(1.0f, MAX_SCALE, static_cast<float>(score) / static_cast<float>(m_ValueForMaxScale));
    GetTransform()->SetLocalScale(m_BaseScale * size);
    GetTransform()->SetPosition({position, GetTransform()->Position().z});
    StopAllRoutines();
    StartRoutine(Play(std::move(onDone)));
}

Routine ScoreVisual::Play(Action<Ref<ScoreVisual>> onDone) {
    // Popups of one frame would otherwise move as one.
    co_await WaitForSeconds(Random::Range(0.0f, MAX_START_DELAY));
    m_Playable->Play();
    while (m_Playable->IsPlaying()) co_await WaitForNextFrame();
    onDone(this);
}
