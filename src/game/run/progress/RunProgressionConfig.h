/*
 * Holds the base jump chance read from its own configuration document, and keeps the built-in
 * value until a load supplies another.
 */
#pragma once

#include "persistence/config/FilterableConfiguration.h"

/// The document "RunProgression". The tracks themselves are tuned in "GameModeController".
class RunProgressionConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view DATA_SERVER_RUN_PROGRESSION_FILENAME = "RunProgression";
    static constexpr std::string_view BASE_JUMP_KEY = "BaseJumpChance";

    std::string Key() const override { return std::string(DATA_SERVER_RUN_PROGRESSION_FILENAME); }
    float BaseJumpChance() const { return m_BaseJumpChance; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override {
        // The current value is passed as the fallback, so a document without the key leaves the
        // chance unchanged.
        m_BaseJumpChance = jsonFile.GetValue(BASE_JUMP_KEY, m_BaseJumpChance);
    }

    // ObstacleSpawnerConfig reads a key of the same name into its own field, so changing one does
    // not change the other.
    float m_BaseJumpChance = 0.05f;
};
