#include "play/driver/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/colliders/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/enemies/flying/FlyingBossEntity.h"
#include "game/enemies/flying/PlaneEntity.h"
#include "game/foundation/entities/GameEntityCollidable.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/projectiles/LaserComponent.h"
#include "game/player/projectiles/ProjectileController.h"
#include "game/player/projectiles/SkyProjectileComponent.h"
#include "play/driver/ChaserTactics.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;

namespace Play {
namespace {

constexpr int kColumns = 25;
constexpr float kColumnWidth = 0.5f;
constexpr int kSlices = 15;
constexpr float kSliceSeconds = 0.1f;
constexpr int kColumnsPerSlice = 2;
constexpr float kSteeringCost = 0.02f;  // for each column
constexpr float kAimWorth = 0.15f;      // for each slice with a target straight ahead
constexpr float kGunOffset = 1.25f;
constexpr float kWarningWorth = -6.0f;
constexpr float kLongestLine = 46.0f;
constexpr float kFingerHeight = 0.16f;
constexpr float kClearance = 0.25f;
constexpr float kWidestPad = 4.0f;        // half a width; wider triggers span the road and need no steering
constexpr float kFastest = 100.0f;        // anything faster has been moved, by its pool or by a world shift
constexpr float kReactionSeconds = 0.3f;  // from a shot coming into view to steering away from it
constexpr float kFastestPlane = 400.0f;
constexpr float kStripeHalfWidth = 3.0f;  // a charging plane is wider than the stripe it leaves

struct Kind {
    const char* layer;
    float worth;
    bool isTarget;
    bool isShot = false;
};

constexpr Kind kKinds[] = {
    {"Pickup", 0.3f, false},
    {"PlayerTrigger", 4.0f, false},
    {"Obstacle", -10.0f, false},
    {"Traffic", -15.0f, false},
    {"IndestructibleWall", -30.0f, false},
    {"Destructible", -8.0f, true},
    {"EnemyProjectile", -6.0f, false, true},
    {"Enemy", 1.0f, true},
};

float XOf(int column) {
    return static_cast<float>(column - kColumns / 2) * kColumnWidth;
}

}  // namespace

Vector2 Autopilot::Steer(PlayerCar& player) {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    // The finger goes by the screen, of which the run's view is only the middle column in a wide window.
    const auto onScreen = [&](Vector2 inView) {
        const Rect view = camera->GetPixelRect();
        return (view.Min() + inView * view.Size()) / Screen::Size();
    };
    if (!player.Collider()) return onScreen({0.5f, kFingerHeight});

    const float x = SteerAgainstChasers(player).value_or(Plan(Look(player), player));
    const Vector3 place = camera->WorldToViewportPoint({x, 0.0f, 0.0f});
    return onScreen({std::clamp(place.x, 0.01f, 0.99f), kFingerHeight});
}

bool Autopilot::IsNoticed(std::uint64_t id) {
    if (!m_IsFacingFlyingBoss) return true;
    // What is in view at the first look the player has been watching already.
    const auto before = m_SeenFor.find(id);
    const float earlier = before != m_SeenFor.end() ? before->second : (m_HasLooked ? 0.0f : kReactionSeconds);
    const float seconds = earlier + Time::UnscaledDeltaTime();
    m_SeenNow[id] = seconds;
    return seconds >= kReactionSeconds;
}

std::vector<Autopilot::Thing> Autopilot::Look(PlayerCar& player) {
    const Ref<Camera> camera = CameraManager::Instance()->MainCamera();
    const Vector2 bottomLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector2 topRight = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    const auto lastSeen = std::exchange(m_LastSeen, {});
    // A flying boss shoots from the top of the screen, and its shots take a second or more to arrive: a player sees
    // one only once it is out, and steers a moment later. A turret's or a tank's shot comes from close by, out of a
    // gun that the player has watched take aim, and is dodged by watching the gun.
    m_IsFacingFlyingBoss = static_cast<bool>(FindObjectOfType<FlyingBossEntity>());

    std::vector<Thing> things;
    for (const Kind& kind : kKinds) {
        for (const auto& collider : Physics2D::OverlapAreaAll(bottomLeft, topRight, LayerMask::Of({kind.layer}))) {
            const bool isProp = std::string_view(kind.layer) == "Obstacle";
            const Ref<GameEntityCollidable> prop = isProp ? collider->GetComponent<GameEntityCollidable>() : nullptr;
            if (prop && prop->AttributeData.DamageAmountOnCollision == 0 && !prop->AttributeData.IsInstaKill) continue;

            const Bounds bounds = collider->GetBounds();
            // A plane charges across the road faster than anything else moves.
            const bool isPlane = static_cast<bool>(collider->GetComponentInParent<PlaneEntity>());
            Thing thing{bounds.center, bounds.extents, {0.0f, 0.0f}, kind.worth, kind.isTarget};
            if (thing.worth > 0.0f && !thing.isTarget && thing.extents.x > kWidestPad) continue;

            if (lastSeen.contains(collider) && Time::DeltaTime() > 0.0f) {
                const Vector2 velocity = (thing.center - lastSeen.at(collider)) / Time::DeltaTime();
                if (glm::length(velocity) < (isPlane ? kFastestPlane : kFastest)) thing.velocity = velocity;
            }
            m_LastSeen[collider] = thing.center;
            if (!kind.isShot || IsNoticed(collider.GetHandle().Bits())) things.push_back(thing);
        }
    }
    AddWarnings(things, player);
    m_SeenFor = std::exchange(m_SeenNow, {});
    m_HasLooked = true;
    return things;
}

void Autopilot::AddWarnings(std::vector<Thing>& things, PlayerCar& player) {
    const Vector2 withTheView{0.0f, player.VerticalSpeed()};
    const auto addLine = [&](Vector2 from, Vector2 direction, float halfWidth) {
        for (float along = 0.0f; along < kLongestLine; along += 2.0f) {
            things.push_back({from + direction * along, Vector2(halfWidth), withTheView, kWarningWorth, false});
        }
    };

    if (const auto shots = InGameServiceLocator::Find<ProjectileController>()) {
        for (const auto& shot : shots->Projectiles()) {
            if (!shot || shot->GetGameObject()->Layer() != Layers::Find("EnemyProjectile")) continue;
            const Ref<Transform> place = shot->GetTransform();
            if (!IsNoticed(shot.GetHandle().Bits())) continue;
            if (shot.As<LaserComponent>()) addLine(place->Position(), place->Up(), 0.8f);
            if (shot.As<SkyProjectileComponent>())
                things.push_back({place->Position(), Vector2(1.3f), withTheView, kWarningWorth, false});
        }
    }

    // The stripe goes out just before the plane comes, but stays where it was.
    const auto stripe = player.MovementController()->CameraMover()->Find("Stripe(Clone)");
    const auto plane = stripe ? FindObjectOfType<PlaneEntity>() : nullptr;
    if (plane && plane->CurrentMode() == PlaneEntity::ePlaneMode::Charging && IsNoticed(stripe.GetHandle().Bits()))
        addLine(stripe->Position(), -stripe->Up(), kStripeHalfWidth);
}

float Autopilot::Plan(const std::vector<Thing>& things, PlayerCar& player) {
    const Bounds hero = player.Collider()->GetBounds();
    const bool isShooting = player.Context()->IsRobot();
    const float speed = player.VerticalSpeed();

    const auto worthAt = [&](int column, int slice) {
        const float time = static_cast<float>(slice + 1) * kSliceSeconds;
        float worth = 0.0f;
        bool isAiming = false;
        for (const Thing& thing : things) {
            const Vector2 offset =
                thing.center + thing.velocity * time - Vector2(XOf(column), hero.center.y + speed * time);
            const float sweep = std::abs(speed - thing.velocity.y) * kSliceSeconds / 2.0f;
            // What crosses the road quickly would otherwise pass the hero between two looks.
            const float width = thing.extents.x + std::abs(thing.velocity.x) * kSliceSeconds / 2.0f +
                                (thing.worth < 0.0f ? hero.extents.x + kClearance : 0.0f);
            const float length = thing.extents.y + hero.extents.y + sweep;
            if (std::abs(offset.x) < width && std::abs(offset.y) < length) worth += thing.worth;
            isAiming |= isShooting && thing.isTarget && offset.y > 0.0f &&
                        std::abs(offset.x - kGunOffset) < thing.extents.x * 0.7f;
        }
        return worth + (isAiming ? kAimWorth : 0.0f);
    };

    // Backwards through time: `ahead` is what the rest of the way is worth from each column.
    std::array<float, kColumns> ahead{};
    const auto bestStep = [&](int from) {
        std::pair<float, int> best{ahead[from], from};
        for (int to = std::max(from - kColumnsPerSlice, 0); to <= std::min(from + kColumnsPerSlice, kColumns - 1);
             ++to) {
            const float worth = ahead[to] - kSteeringCost * static_cast<float>(std::abs(to - from));
            if (worth > best.first) best = {worth, to};
        }
        return best;
    };
    for (int slice = kSlices - 1; slice >= 0; --slice) {
        std::array<float, kColumns> here{};
        // What is sooner is surer, which also makes it steer early.
        for (int column = 0; column < kColumns; ++column)
            here[column] = worthAt(column, slice) + 0.95f * bestStep(column).first;
        ahead = here;
    }
    const int column = std::clamp(Mathf::RoundToInt(hero.center.x / kColumnWidth) + kColumns / 2, 0, kColumns - 1);
    const int next = bestStep(column).second;
    return XOf(next + (next - column) / 2);  // the hero lags behind the finger
}

}  // namespace Play
