/*
 * Drives the dodging track, where distance raises both the car's speed and the difficulty of the
 * city and dirt stretches. Init must come before AddDistance, since it fetches the movement
 * controller that receives the speed. Each added distance then sets the speed and recalculates the
 * difficulty, each from its own configured maximum.
 */
#include "game/run/progress/CarProgression.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/car/PlayerMovementController.h"
#include "game/run/modes/GameModeControllerConfig.h"

using namespace Engine;

namespace {

const GameModeControllerConfig::sRunProgressionConfig& Config() {
    return ConfigLoader::Instance()->GameModeConfig()->ActiveConfig.RunProgressionConfig;
}

}  // namespace

ENGINE_CLASS(CarProgression, BaseProgression);

void CarProgression::Describe(Fields<CarProgression>& fields) {
    fields.Required("m_SpeedUpCurve", &CarProgression::m_SpeedUpCurve);
}

void CarProgression::Init(Ref<PlayerCar> player) {
    m_PlayerMovementController = player->MovementController();
    // The controller is already set by this point, so without the manager the track still works.
    // Both speeds then keep their current values, 15 unless changed, and the car does not speed
    // up.
    if (PlayerCarsDataManager::IsInstanceNull()) {
        return Log::Warning("You are running the game without a PLayerCarsDataManager!");
    }
    const MinMaxFloat speeds = PlayerCarsDataManager::Instance()->CarSpeeds();
    m_BaseCarSpeed = speeds.Min;
    m_MaxCarSpeed = speeds.Max;
}

void CarProgression::AddDistance(float delta) {
    // The total must grow first, because the speed and the difficulty below are both read from it.
    BaseProgression::AddDistance(delta);
    m_PlayerMovementController->SetVerticalSpeed(CurrentCarSpeed());
    CalculateDifficulty(
        FractionOf(Config().CarMaxDistanceProgression, DEFAULT_MAX_PROGRESSION_DISTANCE),
        {{eGameModeStateId::DODGING_STATE, eBiomeId::CITY}, {eGameModeStateId::DODGING_STATE, eBiomeId::DIRT}});
}

float CarProgression::CurrentCarSpeed() const {
    // Speed has its own maximum distance, so it can peak earlier or later than difficulty. With
    // speeds of 15 and 25, a curve value of 0.5 gives 20.
    const float fraction = FractionOf(Config().MaxSpeedUpDistance, DEFAULT_MAX_PROGRESSION_DISTANCE);
    return Mathf::Lerp(m_BaseCarSpeed, m_MaxCarSpeed, m_SpeedUpCurve.Evaluate(fraction));
}
