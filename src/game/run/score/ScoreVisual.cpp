#include "game/run/score/ScoreVisual.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Random.h"
#include "engine/text/TextMesh.h"

using namespace Engine;

ENGINE_CLASS(ScoreVisual, Component);

void ScoreVisual::Describe(Fields<ScoreVisual>& fields) {
    fields.Required("m_Text", &ScoreVisual::m_Text);
    fields.Required("m_Playable", &ScoreVisual::m_Playable);
}

void ScoreVisual::Show(int score, Vector3 position, Action<Ref<ScoreVisual>> onDone) {
    m_OnDone = std::move(onDone);
    m_Text->SetText(std::to_string(score));
    const float share = std::min(1.0f, std::max(0.0f, static_cast<float>(score) / VALUE_FOR_MAX_SCALE));
    GetTransform()->SetLocalScale(m_BaseScale * (MIN_SCALE + (MAX_SCALE - MIN_SCALE) * share));
    GetTransform()->SetPosition({position.x, position.y, GetTransform()->Position().z});
    // Popups of one frame would otherwise move as one.
    m_DelayTimer.m_OnDone.Clear();
    m_DelayTimer.m_OnDone.Add(this, [this] { m_Playable->Play(); });
    m_DelayTimer.Start(Random::Range(0.0f, MAX_START_DELAY));
}

void ScoreVisual::Update() {
    if (m_OnDone && m_DelayTimer.IsDone() && !m_Playable->IsPlaying()) OnHidden();
    m_DelayTimer.Update();
}

void ScoreVisual::OnHidden() {
    if (!m_OnDone) return;
    const Action<Ref<ScoreVisual>> onDone = std::exchange(m_OnDone, {});
    onDone(this);
}
