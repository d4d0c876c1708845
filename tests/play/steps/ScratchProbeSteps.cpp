/*
 * Runs the game frame by frame until an active SidewalkDrone turns up or the given span of game
 * time has passed, then prints what it found, without failing the step when no drone comes.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "play/driver/Driver.h"
#include "play/driver/Inspection.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace Play;

PLAY_STEP("probe-sidewalk") {
    const float limit = line.Number(0);
    // Game time at which the hero's present stay at 6.5 or more from x = 0 began, or -1 while he
    // is nearer.
    float since = -1.0f;
    const float start = Time::GameTime();
    while (Time::GameTime() - start < limit) {
        driver.Frame();
        const auto hero = InGameServiceLocator::Find<PlayerCar>();
        const float x = hero->GetTransform()->Position().x;
        if (x <= -6.5f || x >= 6.5f) {
            // Set only on the first frame of a stay: one begun at 2.0 and still going at 5.0
            // prints 3.0.
            if (since < 0) since = Time::GameTime();
        } else {
            // Coming back inside discards the stay, so separate ones never add up.
            since = -1.0f;
        }
        const auto drones = FindObjects("SidewalkDrone");
        for (const auto& d : drones) {
            if (!d->IsActiveInHierarchy()) continue;
            const auto cam = CameraManager::Instance()->MainCamera();
            const Vector3 p = d->GetTransform()->Position();
            std::printf("drone at %.3f %.3f %.3f; cam top %.3f; hero x %.3f; stay %.3f (t=%.3f)\n", p.x, p.y, p.z,
                        cam->GetTransform()->Position().y + cam->OrthographicSize(), x,
                        since < 0 ? -1.0f : Time::GameTime() - since, Time::GameTime() - start);
            return;
        }
    }
    std::printf("no drone within %.1f, hero on sidewalk since %.3f\n", limit, since < 0 ? -1.0f : Time::GameTime() - since);
}
