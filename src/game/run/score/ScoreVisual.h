#pragma once

#include "core/time/VelkarTimer.h"

namespace Engine {
class TextMesh;
class TimelineDirector;
}  // namespace Engine

/// The points of one event, floating up from where they were won.
class ScoreVisual final : public Engine::Component {
public:
    /// The shown value at which the popup is at its largest.
    static constexpr int VALUE_FOR_MAX_SCALE = 1000;
    static constexpr float MIN_SCALE = 1.0f;
    static constexpr float MAX_SCALE = 1.6f;
    static constexpr float MAX_START_DELAY = 0.25f;

    static void Describe(Engine::Fields<ScoreVisual>& fields);

    void Show(int score, Engine::Vector3 position, Engine::Action<Engine::Ref<ScoreVisual>> onDone);
    /// Hands the popup to its done callback, once.
    void OnHidden();

private:
    void Awake() override { m_BaseScale = GetTransform()->LocalScale(); }
    void Update() override;

    Engine::Ref<Engine::TextMesh> m_Text;
    Engine::Ref<Engine::TimelineDirector> m_Playable;
    Engine::Action<Engine::Ref<ScoreVisual>> m_OnDone;
    Engine::Vector3 m_BaseScale;
    VelkarTimer m_DelayTimer;
};
