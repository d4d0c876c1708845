#pragma once

#include "game/run/score/ScoreEvent.h"

class ScoreConfig;

/// The arithmetic of a run's score: its totals, and the ladder of multipliers that scoring climbs. Sums saturate.
class ScoreTally {
public:
    explicit ScoreTally(Engine::Ref<ScoreConfig> config = nullptr);

    /// Gives the points added. With `stopsAtTarget` they end exactly on the target.
    int Add(eScoreType type, float modifier, bool stopsAtTarget);
    void DropLadder() { m_MultiplierIndex = m_MultiplierFill = 0; }

    int Score() const { return m_Score; }
    bool IsTargetReached() const { return TargetScore >= 1 && m_Score >= TargetScore; }
    int RemainingScore() const { return TargetScore > m_Score ? TargetScore - m_Score : 0; }
    const std::map<eScoreType, int>& TotalPerType() const { return m_ScoreTotalPerType; }
    int HavocPoints() const;

    int GetScoreForType(eScoreType type) const;
    int GetScoreToAdd(int scoreValue) const;

    int Multiplier() const;
    int MultiplierIndex() const { return m_MultiplierIndex; }
    /// How full the present step is, and how high up the ladder it stands.
    float FillRatio() const;
    float LadderRatio() const;

    int TargetScore = 0;
    float BoostMultiplier = 1.0f;
    int CharacterLevelScoreMultiplier = 1;

private:
    int AtStep(const std::vector<int>& ladder) const;
    int FillToLeaveStep() const;
    void Climb(int points);

    Engine::Ref<ScoreConfig> m_Config;
    int m_Score = 0;
    std::map<eScoreType, int> m_ScoreTotalPerType;
    int m_MultiplierIndex = 0;
    int m_MultiplierFill = 0;
};
