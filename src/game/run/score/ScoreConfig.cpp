/*
 * Turns the score document into tables that can be read without further checks. Gaps and
 * unreadable entries are filled with defaults while parsing, so the lists are never empty and the
 * getters need no error path.
 */
#include "game/run/score/ScoreConfig.h"

#include "engine/base/Format.h"

using namespace Engine;
using namespace TavixStudios::Configurations;
using TavixStudios::Extensions::HashtableExtensions::GetValue;

ENGINE_CLASS(ScoreConfig, Filtering::FilterableConfiguration);

namespace {

constexpr int kDefaultSteps = 10;
constexpr int kDefaultFillPerStep = 10;

/// A missing or empty list gives unit, 2 × unit and so on.
std::vector<int> ReadLadder(const Value& member, int unit) {
    std::vector<int> steps;
    if (const List* list = member.TryAs<List>()) {
        // An entry that is not a number becomes unit and keeps its place, so later steps do not
        // shift.
        for (const Value& each : *list) steps.push_back(TryParse<int>(each.ToString()).value_or(unit));
    }
    if (steps.empty()) {
        for (int step = 1; step <= kDefaultSteps; ++step) steps.push_back(step * unit);
    }
    return steps;
}

}  // namespace

void ScoreConfig::LoadFromJsonFile(const JSONFile& document) {
    ParseConfig(document.Values());
}

// An empty table gives a complete default set, with multipliers 1 to 10 and fills 10 to 100, which
// the constructor relies on.
void ScoreConfig::ParseConfig(const Table& document) {
    m_Multipliers = ReadLadder(document.Get("Multipliers"), 1);
    m_ScorePerMultiplierIncrement = ReadLadder(document.Get("ScorePerMultiplierIncrement"), kDefaultFillPerStep);
    const int lastFill = m_ScorePerMultiplierIncrement.back();
    // With four multipliers, the fills 10, 20 become 10, 20, 20, 20; surplus fills are cut off.
    m_ScorePerMultiplierIncrement.resize(m_Multipliers.size(), lastFill);

    // The current value is the fallback, so parsing again without this key keeps the earlier
    // number, while the lists are rebuilt.
    m_ScoreFactor = GetValue(document, "ScoreFactor", m_ScoreFactor);
    m_DistanceScoreIncrement = GetValue(document, "DistanceScoreIncrement", m_DistanceScoreIncrement);
    ParseScoreLookup(document.Get("ScoreLookup").TryAs<Table>());
    ParseCharacterLevelMultipliers(document.Get("CharacterLevelMultipliers").TryAs<List>());
}

void ScoreConfig::ParseScoreLookup(const Table* lookup) {
    m_ScoreLookup.clear();
    for (const eScoreType type : EnumValues<eScoreType>()) {
        if (!lookup) {
            m_ScoreLookup[type] = 1;
        } else if (lookup->Contains(EnumName(type))) {
            // With a lookup present, a type it does not name gets no entry at all.
            m_ScoreLookup[type] = TryParse<int>(lookup->Get(EnumName(type)).ToString()).value_or(1);
        }
    }
}

void ScoreConfig::ParseCharacterLevelMultipliers(const List* levels) {
    m_CharacterLevelMultipliers.clear();
    int compounded = 1;
    for (const Value& each : levels ? *levels : List()) {
        const Table* level = each.TryAs<Table>();
        if (!level) continue;
        // Score multipliers build on each other: 2 then 3 gives 2 and 6. The currency multiplier
        // is taken as written.
        compounded = Mathf::ToInt(static_cast<double>(compounded) * GetValue(*level, "ScoreMultiplier", 1));
        m_CharacterLevelMultipliers.push_back({compounded, GetValue(*level, "SoftCurrencyMultiplier", 1)});
    }
    // Level needs at least one entry; this one is 1 and 1.
    if (m_CharacterLevelMultipliers.empty()) m_CharacterLevelMultipliers.emplace_back();
}

const CharacterLevelMultiplierInfo& ScoreConfig::Level(int characterLevel) const {
    const int last = static_cast<int>(m_CharacterLevelMultipliers.size()) - 1;
    // With three entries, level 7 reads index 2 and level -1 reads index 0.
    return m_CharacterLevelMultipliers[std::clamp(characterLevel, 0, last)];
}

int ScoreConfig::ToShownPoints(int points) const {
    return Mathf::ToInt(static_cast<double>(points) * m_ScoreFactor);
}
