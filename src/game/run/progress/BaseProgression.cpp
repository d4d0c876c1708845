/*
 * Turns the distance driven on a track into a whole number of difficulty levels. RobotProgression
 * adds the distance first and then works out its fraction of a configured maximum, so the new step
 * counts at once. CalculateDifficulty passes that fraction through the curve and tells
 * SegmentDataManager only when the level changes.
 */
#include "game/run/progress/BaseProgression.h"

#include "engine/assets/Fields.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/run/modes/GameModeControllerConfig.h"
#include "game/run/progress/RunProgression.h"
#include "game/run/road/SegmentDataManager.h"

using namespace Engine;

ENGINE_CLASS(BaseProgression, Component);
ENGINE_CLASS(RobotProgression, BaseProgression);
ENGINE_CLASS(ChaseProgression, BaseProgression);

void BaseProgression::Describe(Fields<BaseProgression>& fields) {
    fields.Optional("m_DifficultyCurve", &BaseProgression::m_DifficultyCurve);
}

float BaseProgression::FractionOf(int units, float fallback) const {
    // Units are segment lengths of 25, so 100 units make a maximum of 2500 and a distance of 500
    // gives 0.2. The result is not capped here and passes 1 beyond the maximum.
    return m_TotalDistance / (units > 0 ? static_cast<float>(units) * Segment::UNIT_LENGTH : fallback);
}

void BaseProgression::CalculateDifficulty(float fraction, std::initializer_list<ModeAndBiome> stretches) {
    const auto levels = static_cast<float>(RunProgression::NumAdditionalDifficultiesToLoad());
    // The cast drops the fraction, so a level counts only once fully reached: with 4 levels, a
    // curve value of 0.7 gives 2.8 and so level 2.
    const int difficulty = static_cast<int>(m_DifficultyCurve.Evaluate(fraction) * levels);
    // The new level is stored even as the old one is compared. The level starts at 0, so a first
    // result of 0 notifies nobody.
    if (std::exchange(m_Difficulty, difficulty) == difficulty) return;

    for (const ModeAndBiome stretch : stretches)
        SegmentDataManager::Instance()->SetGameModeDifficulty(stretch, difficulty);
}

void RobotProgression::AddDistance(float delta) {
    BaseProgression::AddDistance(delta);
    const auto& config = ConfigLoader::Instance()->GameModeConfig()->ActiveConfig.RunProgressionConfig;
    CalculateDifficulty(FractionOf(config.RobotMaxDistanceProgression, DEFAULT_MAX_PROGRESSION_DISTANCE),
                        {{eGameModeStateId::ROBOT_STATE, eBiomeId::BASE}});
}
