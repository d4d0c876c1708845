/*
 * Reads the list of pattern IDs and their difficulties from a JSON document.
 */
#include "game/enemies/flying/HelicopterPatternConfig.h"

using namespace Engine;

ENGINE_CLASS(HelicopterPatternConfig, TavixStudios::Configurations::SwrveDynamicConfiguration);

void HelicopterPatternConfig::PatternDifficulty::Describe(Fields<PatternDifficulty>& fields) {
    fields.Optional("ID", &PatternDifficulty::ID);
    fields.Optional("Difficulty", &PatternDifficulty::Difficulty);
}

void HelicopterPatternConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    // Filled apart and then moved in, so each load replaces the whole list. A document without
    // Patterns leaves it empty, and ApplyTo then changes nothing.
    std::vector<PatternDifficulty> patterns;
    if (const Value& listed = document.Values().Get("Patterns"); !listed.IsNull()) FromValue(listed, patterns);
    ActiveConfig = std::move(patterns);
}
