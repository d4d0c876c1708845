/*
 * Creates and loads the difficulty document when the singleton starts, and copies its factors into
 * ActiveInfo.
 */
#include "game/foundation/attributes/GlobalDifficultyScaler.h"

void GlobalDifficultyConfig::LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) {
    const auto read = [&](std::string_view key) { return document.Values().Get(key).ToFloat(); };
    // Filled by position, so the order must match the fields of GlobalDifficultyInfo.
    ActiveInfo = {read("ObjectHealthMultiplier"), read("ObjectDamageMultiplier"), read("BossHealtMultiplier"),
                  read("BossDamageMultiplier")};
}

void GlobalDifficultyScaler::Initialize() {
    m_Config = Engine::Create<GlobalDifficultyConfig>();
    m_Config->Load();
}
