/*
 * Maps the game mode document onto nested structs and checks what was read. The Describe methods
 * tie the names in the document to members, all of them optional. LoadFromJsonFile replaces the
 * whole ActiveConfig and then corrects the mortar speed, so GameModeController can read its
 * targets, overrides and speed limit straight from there.
 */
#include "game/run/modes/GameModeControllerConfig.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "persistence/json/JsonConvert.h"

using namespace Engine;
using namespace TavixStudios::JsonUtilities;

// The key stays text here and is parsed only on lookup, so a misspelt one raises no error on
// loading and simply matches no stretch.
void GameModeControllerConfig::sGameModeLengthOverride::Describe(Fields<sGameModeLengthOverride>& fields) {
    fields.Optional("ModeBiomeKey", &sGameModeLengthOverride::ModeBiomeKey);
    fields.Optional("LengthOverride", &sGameModeLengthOverride::LengthOverride);
}

void GameModeControllerConfig::sGameModeConfig::Describe(Fields<sGameModeConfig>& fields) {
    fields.Optional("ChaseTargetPercent", &sGameModeConfig::ChaseTargetPercent);
    fields.Optional("DodgeDirtTargetPercent", &sGameModeConfig::DodgeDirtTargetPercent);
    fields.Optional("DodgeCityTargetPercent", &sGameModeConfig::DodgeCityTargetPercent);
    fields.Optional("RobotTargetPercent", &sGameModeConfig::RobotTargetPercent);
    fields.Optional("SidewalkStayDurationBeforeDislodge", &sGameModeConfig::SidewalkStayDurationBeforeDislodge);
    fields.Optional("MortarModeMaxSpeed", &sGameModeConfig::MortarModeMaxSpeed);
    fields.Optional("GameModeLengthOverrides", &sGameModeConfig::GameModeLengthOverrides);
}

void GameModeControllerConfig::sRunProgressionConfig::Describe(Fields<sRunProgressionConfig>& fields) {
    fields.Optional("MaxSpeedUpDistance", &sRunProgressionConfig::MaxSpeedUpDistance);
    fields.Optional("DifficultyLevels", &sRunProgressionConfig::DifficultyLevels);
    fields.Optional("CarMaxDistanceProgression", &sRunProgressionConfig::CarMaxDistanceProgression);
    fields.Optional("RobotMaxDistanceProgression", &sRunProgressionConfig::RobotMaxDistanceProgression);
}

void GameModeControllerConfig::sGameModeControllerConfig::Describe(Fields<sGameModeControllerConfig>& fields) {
    fields.Optional("GameModeConfig", &sGameModeControllerConfig::GameModeConfig);
    fields.Optional("RunProgressionConfig", &sGameModeControllerConfig::RunProgressionConfig);
}

void GameModeControllerConfig::LoadFromJsonFile(const JSONFile& jsonFile) {
    // Nothing of an earlier document survives this assignment, so the correction has to come after
    // it.
    ActiveConfig = JsonConvert::Deserialize<sGameModeControllerConfig>(jsonFile.ToJson());
    // Without a limit the mortar fight would hold the hero still.
    float& mortarSpeed = ActiveConfig.GameModeConfig.MortarModeMaxSpeed;
    // Written as a negation so that NaN is caught too, which a test for <= 0 would let through. 0,
    // -5 and NaN all become 20.
    if (!(mortarSpeed > 0.0f)) {
        // Logged before the overwrite, while the reference still holds the document's value.
        Log::Error("The game mode document gives MortarModeMaxSpeed {}, which is no speed; {} is taken", mortarSpeed,
                   sGameModeConfig::FALLBACK_MORTAR_MODE_MAX_SPEED);
        mortarSpeed = sGameModeConfig::FALLBACK_MORTAR_MODE_MAX_SPEED;
    }
}
