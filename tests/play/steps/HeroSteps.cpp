// The hero in a run: its forms, its health and its steering.
#include <fmt/ranges.h>

#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/announcements/InGameInfoPanel.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/foundation/pools/RoadObjectPool.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/player/boosts/Boost.h"
#include "game/player/boosts/BoostController.h"
#include "game/player/car/CarContext.h"
#include "game/player/car/PlayerCar.h"
#include "game/player/forms/RobotRunState.h"
#include "game/player/health/HealthComponent.h"
#include "game/player/pickups/PickupController.h"
#include "game/player/weapons/FiringComponent.h"
#include "media/audio/AudioManager.h"
#include "play/driver/Driver.h"
#include "presentation/cameras/CameraManager.h"

using namespace Engine;
using namespace Play;

namespace {

// The pickups off the segments when the last entity was laid; a collected one stays in the list for a while.
std::vector<Ref<Pickup>> g_PickupsBeforeEntity;

PlayerCar& Hero() {
    const Ref<PlayerCar> hero = InGameServiceLocator::Find<PlayerCar>();
    if (!hero) throw StepFailed("there is no run");
    return *hero;
}

}  // namespace

PLAY_STEP("transform") {
    line.Text(0) == "robot" ? Hero().GoToRobot() : Hero().GoToCar(false);
}

// Whether the car is kept at the robot's pace, as it is while a destroyed base's banner plays.
PLAY_STEP("expect-held-pace") {
    const bool isHeld = Hero().MovementController()->IsHoldingSpeed();
    if (isHeld != (line.Text(0) == "yes")) throw StepFailed(fmt::format("it is {}held", isHeld ? "" : "not "));
}

// The run's banner announces a destroyed base, as when the hero has just shot one down.
PLAY_STEP("base-destroyed") {
    const Ref<InGameInfoPanel> panel = FindObjectOfType<InGameInfoPanel>(Search::IncludeInactive);
    if (!panel) throw StepFailed("the run has no banner");
    panel->BeginBaseDestroyedSequence();
}

// Whether the finger's height steers the hero, as it does a robot's, or it keeps to its line, as a car does.
PLAY_STEP("expect-free-height") {
    const bool isFree = Hero().MovementController()->AllowVerticalMovement();
    if (isFree != (line.Text(0) == "yes"))
        throw StepFailed(isFree ? "it follows the finger up and down" : "it keeps to its line");
}

PLAY_STEP("wait-form") {
    const auto form = ParseEnum<eCarStates>(line.Text(0));
    if (driver.RunUntil([&] { return Hero().Context()->IsIn(form); }, line.NumberOr(1, 5.0f))) return;
    throw StepFailed(fmt::format("the form is {}", EnumName(Hero().Context()->StateValue())));
}

// By that share of its full health.
PLAY_STEP("hit-hero") {
    Hero().Health()->Hit(line.Number(0) * Hero().Health()->MaxHealth());
}

// Through whatever protects it.
PLAY_STEP("wreck-hero") {
    const Ref<HealthComponent> health = Hero().Health();
    health->SetInvulnerable(false);
    health->SetLockInvulnerable(false);
    health->Hit(health->CurrentHealth());
}

PLAY_STEP("expect-hero") {
    const bool isSafe = Hero().Health()->Invulnerable();
    if (isSafe != (line.Text(0) == "safe")) throw StepFailed(isSafe ? "it cannot be hurt" : "it can be hurt");
}

// Whose body it collides with: the robot's or the car's.
PLAY_STEP("expect-body") {
    const bool isRobot = Hero().Collider() == Hero().Context()->RobotCollider();
    if (isRobot != (line.Text(0) == "robot")) throw StepFailed(isRobot ? "it has the robot's" : "it has the car's");
}

PLAY_STEP("call-backup") {
    Hero().OnPlayerRevived(ParseEnum<eCars>(line.Text(0)));
}

// Lays a pickup on the road just ahead.
PLAY_STEP("drop") {
    const auto pickups = InGameServiceLocator::Find<PickupController>();
    const std::string path = CarUtilities::GetPickupPath(ParseEnum<ePickup>(line.Text(0)));
    const Ref<Pickup> pickup = InGameServiceLocator::Find<RoadObjectPool>()->GetPickup(path);
    pickups->NotInSegmentPickups.push_back(pickup);
    pickup->GetTransform()->SetParent(pickups->GetTransform());
    pickup->GetTransform()->SetPosition(Hero().GetTransform()->Position() + Vectors::Up * 4.0f);
    pickup->SeedRandom(std::make_shared<SeededRandom::Random>(1));
    pickup->Initialize(nullptr);
}

// Lays a road entity, such as a crate, just ahead, as a segment would place it; its attribute row is its name.
PLAY_STEP("drop-entity") {
    const std::string path = line.Text(0);
    const Ref<GameObject> original = Resources::Load<GameObject>(path);
    if (!original) throw StepFailed(fmt::format("there is no template '{}'", path));
    const auto pool = InGameServiceLocator::Find<RoadObjectPool>();
    g_PickupsBeforeEntity = InGameServiceLocator::Find<PickupController>()->NotInSegmentPickups;
    pool->CreateEntityPool(path, original, 1);
    const Ref<GameEntity> entity = pool->GetEntity(path);
    if (!entity) throw StepFailed("its pool gave no entity");
    auto data = std::make_shared<GameEntityData>();
    data->m_ID = path;
    data->m_AttributeID = original->Name();
    entity->Data = data;
    // Seeded before it is moved ahead of the hero: an entity's numbers depend on where it stands, and the hero's
    // place on the screen's shape.
    entity->GetTransform()->SetPosition(Vector3(0.0f));
    entity->LoadEntityData();
    entity->SeedRandom(std::make_shared<SeededRandom::Random>(static_cast<int>(line.NumberOr(1, 1.0f))));
    entity->GetTransform()->SetPosition(Hero().GetTransform()->Position() + Vectors::Up * 6.0f);
    entity->Initialize(nullptr);
}

// Waits until the entity laid last has dropped a pickup of that kind.
PLAY_STEP("expect-drop") {
    const auto kind = ParseEnum<ePickup>(line.Text(0));
    const auto pickups = InGameServiceLocator::Find<PickupController>();
    const auto dropped = [&] {
        std::vector<Ref<Pickup>> added;
        for (const Ref<Pickup>& pickup : pickups->NotInSegmentPickups)
            if (pickup && std::ranges::count(g_PickupsBeforeEntity, pickup) == 0) added.push_back(pickup);
        return added;
    };
    const auto isDropped = [&] {
        return std::ranges::any_of(dropped(), [&](const Ref<Pickup>& pickup) { return pickup->PickupType() == kind; });
    };
    if (driver.RunUntil(isDropped, line.NumberOr(1, 2.0f))) return;
    std::vector<std::string> seen;
    for (const Ref<Pickup>& pickup : dropped()) seen.push_back(EnumName(pickup->PickupType()));
    throw StepFailed(fmt::format("it dropped [{}]", fmt::join(seen, ", ")));
}

// Waits until no power-up of the class (Laser, Shield...) keeps its looping sound.
PLAY_STEP("expect-no-power-up-loop") {
    const auto isSilent = [&] {
        return std::ranges::none_of(FindObjectsOfType<Boost>(Search::IncludeInactive), [&](const Ref<Boost>& boost) {
            return boost->ClassName() == line.Text(0) &&
                   AudioManager::Instance()->IsLoopingSFXPlaying(boost->GetLoopingEffectKey());
        });
    };
    if (!driver.RunUntil(isSilent, line.NumberOr(1, 1.0f))) throw StepFailed("its loop still plays");
}

// Waits until the hero's main gun may fire, or may not.
PLAY_STEP("expect-main-gun") {
    const Ref<Transform> gun = Hero().GetTransform()->Find("Guns/Blaster");
    if (!gun) throw StepFailed("the hero has no main gun");
    const auto holds = [&] { return gun->GetComponent<FiringComponent>()->CanFire() == (line.Text(0) == "on"); };
    if (!driver.RunUntil(holds, line.NumberOr(1, 1.0f))) throw StepFailed("it is not");
}

namespace {

// Waits until the hero's gun at `path` fires that many rows a shot.
void ExpectGunRows(Play::Driver& driver, const Play::Line& line, const char* path) {
    const Ref<Transform> gun = Hero().GetTransform()->Find(path);
    if (!gun) throw StepFailed(fmt::format("the hero has no {}", path));
    const Ref<FiringComponent> firing = gun->GetComponent<FiringComponent>();
    const auto holds = [&] { return firing->Rows() == static_cast<int>(line.Number(0)); };
    if (!driver.RunUntil(holds, line.NumberOr(1, 1.0f))) throw StepFailed(fmt::format("it fires {}", firing->Rows()));
}

}  // namespace

PLAY_STEP("expect-main-gun-rows") {
    ExpectGunRows(driver, line, "Guns/Blaster");
}

PLAY_STEP("expect-missile-gun-rows") {
    ExpectGunRows(driver, line, "Guns/Missiles");
}

// Waits until one of the hero's laser guns may fire, or neither may, for a second unless told otherwise.
PLAY_STEP("expect-laser-guns") {
    const auto mayFire = [&](const char* path) {
        const Ref<Transform> gun = Hero().GetTransform()->Find(path);
        if (!gun) throw StepFailed(fmt::format("the hero has no {}", path));
        return gun->GetComponent<FiringComponent>()->CanFire();
    };
    const auto holds = [&] {
        return (mayFire("Guns/LeftLaser") || mayFire("Guns/RightLaser")) == (line.Text(0) == "on");
    };
    if (!driver.RunUntil(holds, line.NumberOr(1, 1.0f))) throw StepFailed("they are not");
}

// Waits until each of the hero's laser guns deals that many times a plain beam's share of its laser damage.
PLAY_STEP("expect-laser-damage") {
    const PlayerCar& hero = Hero();
    const Ref<CharacterData> data = hero.Context()->CurrentCharacterData();
    std::vector<Ref<FiringComponent>> guns;
    if (data->m_LeftGunEnabled)
        guns.push_back(hero.GetTransform()->Find("Guns/LeftLaser")->GetComponent<FiringComponent>());
    if (data->m_RightGunEnabled)
        guns.push_back(hero.GetTransform()->Find("Guns/RightLaser")->GetComponent<FiringComponent>());
    const float plain = hero.CurrentCarStats().WeaponData.LaserDPS * 0.25f / static_cast<float>(guns.size());
    const float wanted = line.Number(0) * plain;
    const auto holds = [&] {
        return std::ranges::all_of(guns,
                                   [&](const auto& gun) { return std::abs(gun->Damage() - wanted) < 1e-3f * wanted; });
    };
    if (!driver.RunUntil(holds, line.NumberOr(1, 1.0f))) {
        throw StepFailed(fmt::format("they deal {}, not {}", guns.front()->Damage(), wanted));
    }
}

// Waits until the power-up is on or off, for a second unless told otherwise.
PLAY_STEP("expect-power-up") {
    const auto type = ParseEnum<Boost::eType>(line.Text(0));
    const auto holds = [&] { return Hero().GetBoostController()->IsActive(type) == (line.Text(1) == "on"); };
    if (!driver.RunUntil(holds, line.NumberOr(2, 1.0f))) throw StepFailed("it is not");
}

PLAY_STEP("expect-health") {
    const float ratio = Hero().Health()->Ratio();
    if (std::abs(ratio - line.Number(0)) > 0.01f) throw StepFailed(fmt::format("it is {}", ratio));
}

// In screen fractions; the y may be left out. With "ahead", the y is the finger's, which a robot runs ahead of by a
// reach that is the same on any screen, and so a share of the screen that is not.
PLAY_STEP("expect-hero-at") {
    const Vector3 place =
        CameraManager::Instance()->MainCamera()->WorldToViewportPoint(Hero().GetTransform()->Position());
    const bool ahead = line.Count() > 2 && line.Text(2) == "ahead";
    const float lead = ahead ? place.y - line.Number(1) : 0.0f;
    const bool leads = !ahead || (lead > 0.01f && lead < 0.1f);
    if (!leads ||
        glm::distance(Vectors::XY(place), Vector2(line.Number(0), line.NumberOr(1, place.y) + lead)) > 0.03f) {
        throw StepFailed(fmt::format("it is at {:.3f} {:.3f}", place.x, place.y));
    }
}

// Shows all heroes side by side over the present screen, and tells them to be a car, a robot or a wreck.
PLAY_STEP("line-up") {
    if (!GameObject::Find("LineUp")) {
        const Ref<Transform> stage = GameObject::Create("LineUp")->GetTransform();
        for (int hero = 0; hero < static_cast<int>(EnumValues<eCars>().size()); ++hero) {
            const auto forms = Instantiate(Resources::Load<CarContext>("Prefabs/Player/Forms"), stage);
            forms->GetGameObject()->SetLayer(Layers::Find("UI"));
            forms->GetTransform()->SetPosition({(hero % 3 - 1) * 240, 460 - hero / 3 * 310, -500});
            forms->GetTransform()->SetLocalScale({54.0f, 54.0f, 1.0f});
            forms->Initialize(eCars(hero));
            forms->SetViewportVelocity({0.0f, 1.0f});
        }
    }
    for (const auto& forms : GameObject::Find("LineUp")->GetComponentsInChildren<CarContext>()) {
        if (line.Text(0) == "car") forms->GoToCar();
        if (line.Text(0) == "robot") forms->GoToRobot();
        if (line.Text(0) == "wreck") forms->GoToDeath();
        if (line.Text(0) == "hit" && forms->IsIn(eCarStates::ROBOT_RUN)) {
            forms->CurrentState().As<RobotRunState>()->TakeDamage();
        }
    }
}
