#pragma once

namespace Engine {
class TextMesh;
class TimelineDirector;
}  // namespace Engine

/// The points of one event, floating up from where they were won.
class ScoreVisual final : public Engine::Component {
public:
    static constexpr float MAX_SCALE = 1.6f;
    static constexpr float MAX_START_DELAY = 0.25f;

    static void Describe(Engine::Fields<ScoreVisual>& fields);

    void Show(int score, Engine::Vector2 position, Engine::Action<Engine::Ref<ScoreVisual>> onDone);

private:
    void Awake() override { m_BaseScale = GetTransform()->LocalScale(); }

    Engine::Routine Play(Engine::Action<Engine::Ref<ScoreVisual>> onDone);

    int m_ValueForMaxScale = 1000;
    Engine::Ref<Engine::TextMesh> m_Text;
    Engine::Ref<Engine::TimelineDirector> m_Playable;
    Engine::Vector3 m_BaseScale;
};
