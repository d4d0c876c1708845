#pragma once

#include <string>
#include <vector>

#include "persistence/config/FilterableConfiguration.h"

/// How a run is shared out among its modes, and how fast it gets harder. Lengths are in segment units.
class GameModeControllerConfig final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    struct sGameModeLengthOverride {
        static void Describe(Engine::Fields<sGameModeLengthOverride>& fields);

        std::string ModeBiomeKey;  ///< As in "DODGING_STATE-CITY".
        int LengthOverride = 0;
    };

    /// The targets are fractions of 1.
    struct sGameModeConfig {
        /// Taken, with an error, when a document gives the mortar fight no speed limit above zero.
        static constexpr float FALLBACK_MORTAR_MODE_MAX_SPEED = 20.0f;

        static void Describe(Engine::Fields<sGameModeConfig>& fields);

        float ChaseTargetPercent = 0.0f;
        float DodgeDirtTargetPercent = 0.0f;
        float DodgeCityTargetPercent = 0.0f;
        float RobotTargetPercent = 0.0f;
        float SidewalkStayDurationBeforeDislodge = 0.0f;
        float MortarModeMaxSpeed = 0.0f;
        std::vector<sGameModeLengthOverride> GameModeLengthOverrides;
    };

    struct sRunProgressionConfig {
        static void Describe(Engine::Fields<sRunProgressionConfig>& fields);

        int MaxSpeedUpDistance = 0;
        int DifficultyLevels = 0;
        int CarMaxDistanceProgression = 0;
        int RobotMaxDistanceProgression = 0;
    };

    struct sGameModeControllerConfig {
        static void Describe(Engine::Fields<sGameModeControllerConfig>& fields);

        sGameModeConfig GameModeConfig;
        sRunProgressionConfig RunProgressionConfig;
    };

    static constexpr const char* DATA_SERVER_CLIENT_KEY = "GameModeController";

    std::string Key() const override { return DATA_SERVER_CLIENT_KEY; }

    sGameModeControllerConfig ActiveConfig;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& jsonFile) override;
};
