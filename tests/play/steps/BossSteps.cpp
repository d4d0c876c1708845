// Setting boss fights up.
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/health/HealthComponent.h"
#include "game/run/score/ScoreController.h"
#include "play/driver/Driver.h"

using namespace Engine;
using namespace Play;

namespace {

template <class T>
Ref<T> RequireService(const Line& line) {
    const Ref<T> service = InGameServiceLocator::Find<T>();
    if (!service) throw StepFailed(fmt::format("'{}' needs a run", line.step));
    return service;
}

}  // namespace

PLAY_STEP("call-boss") {
    const auto score = RequireService<ScoreController>(line);
    score->SetScoreRequired(score->Score() + 1);
}

PLAY_STEP("knock-out") {
    const Ref<HealthComponent> health = RequireService<PlayerCar>(line)->Health();
    health->SetInvulnerable(false);
    health->SetLockInvulnerable(false);
    health->Hit(health->CurrentHealth());
}
