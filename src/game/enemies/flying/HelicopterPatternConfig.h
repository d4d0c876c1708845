#pragma once

#include "engine/assets/Fields.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

/// Retunes from which difficulty index on a flying boss may choose each of its authored patterns.
class HelicopterPatternConfig final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    struct PatternDifficulty {
        static void Describe(Engine::Fields<PatternDifficulty>& fields);

        std::string ID;
        int Difficulty = 0;
    };

    static constexpr const char* DATA_SERVER_CLIENT_KEY = "HeliPatternConfig";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }

    /// The first entry for an ID counts. A pattern without one keeps its difficulty.
    template <class Pattern>
    void ApplyTo(std::vector<Pattern>& patterns) const {
        for (Pattern& pattern : patterns) {
            const auto entry = std::ranges::find(ActiveConfig, pattern.ID, &PatternDifficulty::ID);
            if (entry != ActiveConfig.end()) pattern.Difficulty = entry->Difficulty;
        }
    }

    std::vector<PatternDifficulty> ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};
