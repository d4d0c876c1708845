#pragma once

#include "persistence/config/FilterableConfiguration.h"

/// The document "RunProgression". The tracks themselves are tuned in "GameModeController".
class RunProgressionConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "RunProgression"; }
    float BaseJumpChance() const { return m_BaseJumpChance; }

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override {
        m_BaseJumpChance = jsonFile.GetValue("BaseJumpChance", m_BaseJumpChance);
    }

    float m_BaseJumpChance = 0.05f;
};
