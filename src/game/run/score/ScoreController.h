#pragma once

#include "core/pools/Pool.h"
#include "game/foundation/loop/IOrderableExecution.h"
#include "game/run/score/ScoreTally.h"

namespace Engine {
class AudioClip;
class Material;
class ParticleSystem;
class Renderer;
class TextMesh;
}  // namespace Engine
class BossPanelHandler;
class MultiplierBar;
class ScoreVisual;
class TavixSprite;
class TextOutline;

/// Turns score events into points, and shows them in the run's interface.
class ScoreController final : public Engine::Component, public IOrderableExecution {
public:
    using eScoreType = ::eScoreType;

    static constexpr std::string_view HIGH_SCORE_KEY = "HIGH_SCORE";

    static void Describe(Engine::Fields<ScoreController>& fields);

    ScoreController() : Component(Passive{}) {}

    void AddScore(const ScoreEvent& event);
    void OnDamageTaken();
    /// Saves the high score.
    void OnRunComplete();
    void UpdateUI();
    void ShowCurrentBossPanel(float delay);
    void LoadCharacterScoreMultiplier();

    /// The boss's target, at which the score stops. Below 1 there is none.
    void SetScoreRequired(int score) { m_Tally.TargetScore = score; }
    bool BossScoreReached() const { return m_Tally.IsTargetReached(); }
    int RemainingScore() const { return m_Tally.RemainingScore(); }
    int Score() const { return m_Tally.Score(); }
    int TotalScore() const { return Score(); }
    int HighScore() const { return std::max(m_HighScore, Score()); }
    const std::map<eScoreType, int>& ScoreTotalPerType() const { return m_Tally.TotalPerType(); }
    /// All but the points for distance.
    int HavocPoints() const { return m_Tally.HavocPoints(); }
    int Multiplier() const { return m_Tally.Multiplier(); }

    float BoostMultiplier() const { return m_Tally.BoostMultiplier; }
    void SetBoostMultiplier(float multiplier);
    bool EnableScore() const { return m_EnableScore; }
    void SetEnableScore(bool isEnabled);

    int GetScoreToAdd(int scoreValue) const { return m_Tally.GetScoreToAdd(scoreValue); }
    int UIGetScoreToAdd(int scoreValue) const;

    void OnAwake() override;
    void OnUpdate() override;

private:
    void UpdateMultiplierText();
    void OnMultiplierChanged(int previousIndex);
    void SetCelebrating(bool isCelebrating);
    void ShowScoreVisual(int value, Engine::Vector2 position);
    Engine::Ref<ScoreVisual> CreateScoreVisual();
    void OnScoreVisualDone(Engine::Ref<ScoreVisual> visual);

    Engine::Ref<Engine::TextMesh> m_ScoreText;
    Engine::Ref<BossPanelHandler> m_BossPanelHandler;
    Engine::Ref<Engine::TextMesh> m_MultiplierText;
    Engine::Ref<Engine::Component> m_MultiplierPulse;
    Engine::Ref<MultiplierBar> m_MultiplierBar;
    Engine::Ref<Engine::Transform> m_MultiplierBarRightBound;
    Engine::Ref<Engine::GameObject> m_MultiplierParent;
    Engine::Ref<TavixSprite> m_MultiplierFillSprite;
    Engine::Ref<ScoreVisual> m_ScoreVisualPrefab;
    Engine::Ref<Engine::Transform> m_ScoreVisualAnchor;
    std::vector<Engine::Ref<TextOutline>> m_TextGlows;
    Engine::Ref<Engine::Material> m_MultiplierVisualMaterial;
    Engine::Ref<Engine::Material> m_BoostedMultiplierVisualMaterial;
    Engine::Ref<Engine::Renderer> m_BoostedVignette;
    Engine::Ref<Engine::ParticleSystem> m_BoostedParticleSystem;
    Engine::Ref<Engine::AudioClip> m_MultiplierUpSFX;

    Engine::Ref<ScoreConfig> m_Config;
    ScoreTally m_Tally;
    int m_HighScore = 0;  // of earlier runs
    bool m_EnableScore = true;
    int m_PreviousMultiplierIndex = -1;
    Pool<Engine::Ref<ScoreVisual>> m_ScoreVisualsPool{{this, &ScoreController::CreateScoreVisual}};
    std::vector<Engine::Ref<ScoreVisual>> m_CurrentScoreVisuals;
};
