#pragma once

#include "game/run/score/ScoreEvent.h"
#include "persistence/config/FilterableConfiguration.h"

struct CharacterLevelMultiplierInfo {
    int ScoreMultiplier = 1;
    int SoftCurrencyMultiplier = 1;
};

/// The document "ScoreConfig".
class ScoreConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    ScoreConfig() { ParseConfig({}); }

    std::string Key() const override { return "ScoreConfig"; }

    /// The multiplier of each step of the ladder, and the fill that it takes to leave it. They are equally long.
    const std::vector<int>& Multipliers() const { return m_Multipliers; }
    const std::vector<int>& ScorePerMultiplierIncrement() const { return m_ScorePerMultiplierIncrement; }
    /// Points are shown this many times as large.
    int ScoreFactor() const { return m_ScoreFactor; }
    int ToShownPoints(int points) const;
    float DistanceScoreIncrement() const { return m_DistanceScoreIncrement; }
    const std::map<eScoreType, int>& ScoreLookup() const { return m_ScoreLookup; }

    /// A level past the table's end has the last entry.
    int GetCharacterScoreMultiplier(int characterLevel) const { return Level(characterLevel).ScoreMultiplier; }
    int GetCharacterSoftCurrencyMultiplier(int characterLevel) const {
        return Level(characterLevel).SoftCurrencyMultiplier;
    }

    void ParseConfig(const Engine::Table& document);

private:
    void LoadFromJsonFile(const TavixStudios::Configurations::JSONFile& document) override;
    void ParseScoreLookup(const Engine::Table* lookup);
    void ParseCharacterLevelMultipliers(const Engine::List* levels);
    const CharacterLevelMultiplierInfo& Level(int characterLevel) const;

    std::vector<int> m_Multipliers;
    std::vector<int> m_ScorePerMultiplierIncrement;
    int m_ScoreFactor = 100;
    float m_DistanceScoreIncrement = 10.0f;
    std::map<eScoreType, int> m_ScoreLookup;
    std::vector<CharacterLevelMultiplierInfo> m_CharacterLevelMultipliers;
};
