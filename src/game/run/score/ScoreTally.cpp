#include "game/run/score/ScoreTally.h"

#include "core/logging/Detavix.h"
#include "game/run/score/ScoreConfig.h"

using namespace Engine;

namespace {

int SaturatedSum(int a, int b) {
    return Mathf::ToInt(static_cast<double>(a) + b);
}

}  // namespace

ScoreTally::ScoreTally(Ref<ScoreConfig> config) : m_Config(config) {
    for (const eScoreType type : EnumValues<eScoreType>()) m_ScoreTotalPerType[type] = 0;
}

int ScoreTally::Add(eScoreType type, float modifier, bool stopsAtTarget) {
    const int base = Mathf::ToInt(modifier * static_cast<float>(GetScoreForType(type)));
    int points = GetScoreToAdd(base);
    if (stopsAtTarget && TargetScore >= 1) points = std::min(points, RemainingScore());

    m_Score = SaturatedSum(m_Score, points);
    m_ScoreTotalPerType[type] = SaturatedSum(m_ScoreTotalPerType[type], points);
    Climb(base);
    return points;
}

void ScoreTally::Climb(int points) {
    m_MultiplierFill = SaturatedSum(m_MultiplierFill, points);
    const bool isTopStep = m_MultiplierIndex + 1 >= std::ssize(m_Config->Multipliers());
    if (isTopStep || FillToLeaveStep() < 1 || m_MultiplierFill <= FillToLeaveStep()) return;
    m_MultiplierFill -= FillToLeaveStep();
    ++m_MultiplierIndex;
}

int ScoreTally::GetScoreForType(eScoreType type) const {
    const auto found = m_Config->ScoreLookup().find(type);
    if (found != m_Config->ScoreLookup().end()) return found->second;
    Detavix::LogError("SCORE", "No score found for " + EnumName(type));
    return 0;
}

int ScoreTally::GetScoreToAdd(int scoreValue) const {
    // The boost counts twice: here, and in the multiplier.
    return Mathf::ToInt(BoostMultiplier * static_cast<float>(scoreValue) * static_cast<float>(Multiplier()) *
                        static_cast<float>(CharacterLevelScoreMultiplier));
}

int ScoreTally::HavocPoints() const {
    int sum = 0;
    for (const auto& [type, total] : m_ScoreTotalPerType) {
        if (type != eScoreType::DISTANCE) sum = SaturatedSum(sum, total);
    }
    return sum;
}

// The document can be replaced by a shorter one in the middle of a run.
int ScoreTally::AtStep(const std::vector<int>& ladder) const {
    return ladder[std::min<size_t>(m_MultiplierIndex, ladder.size() - 1)];
}

int ScoreTally::Multiplier() const {
    return Mathf::FloorToInt(BoostMultiplier * static_cast<float>(AtStep(m_Config->Multipliers())));
}

int ScoreTally::FillToLeaveStep() const {
    return AtStep(m_Config->ScorePerMultiplierIncrement());
}

float ScoreTally::FillRatio() const {
    return Mathf::InverseLerp(0.0f, static_cast<float>(FillToLeaveStep()), static_cast<float>(m_MultiplierFill));
}

float ScoreTally::LadderRatio() const {
    const float top = static_cast<float>(m_Config->Multipliers().size() - 1);
    return Mathf::InverseLerp(0.0f, top, static_cast<float>(m_MultiplierIndex));
}
