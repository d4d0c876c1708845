#include "game/meta/economy/powerups/BoostTexts.h"

#include "@Format"
#include "@Localization"

using namespace Engine;
using Tavix::Localization::GetText;

namespace BoostTexts {
namespace {

struct Look {
    ePickup boost;
    const char* icon;
    const char* keySuffix;
};

constexpr Look kLooks[] = {
    {ePickup::MAGNET_PICKUP, "PickUp_Magnet", "MAGNET"},      {ePickup::REPAIR_PICKUP, "PickUp_Health", "HEALTH"},
    {ePickup::DAMAGE_PICKUP, "PickUp_DamageBoost", "DAMAGE"}, {ePickup::SCORE_PICKUP, "Pickup_Multiplier", "MULTIPLY"},
    {ePickup::TRI_SHOT_PICKUP, "PickUp_Trishot", "TRISHOT"},  {ePickup::LASER_PICKUP, "PickUp_Lazer", "LASER"},
    {ePickup::SHIELD_PICKUP, "PickUp_Shield", "SHIELD"},      {ePickup::HOMING_PICKUP, "PickUp_HomingMissile", "MISSILE"},
};

const Look& LookOf(ePickup boost) {
    const Look* look = std::ranges::find(kLooks, boost, &Look::boost);
    if (look == std::end(kLooks)) throw ArgumentException(fmt::format("{} is no power-up.", boost));
    return *look;
}

}  // namespace

std::string Icon(ePickup boost) {
    return LookOf(boost).icon;
}

std::string Name(ePickup boost) {
    return GetText(fmt::format("NAME_BOOST_{}", LookOf(boost).keySuffix));
}

std::string Description(ePickup boost) {
    return Format(GetText(fmt::format("TEXT_BOOST_{}", LookOf(boost).keySuffix)), GetText("CURRENCY_SC"), GetText("CURRENCY_HC"));
}

}  // namespace BoostTexts
