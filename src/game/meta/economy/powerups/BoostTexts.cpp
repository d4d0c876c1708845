#include "game/meta/economy/powerups/BoostTexts.h"

#include "engine/base/Format.h"
#include "platform/localization/Localization.h"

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
    {ePickup::MAGNET_PICKUP, "Icon_Magnet", "MAGNET"},     {ePickup::REPAIR_PICKUP, "Icon_Repair", "HEALTH"},
    {ePickup::DAMAGE_PICKUP, "Icon_Damage", "DAMAGE"},     {ePickup::SCORE_PICKUP, "Icon_Score", "MULTIPLY"},
    {ePickup::TRI_SHOT_PICKUP, "Icon_TriShot", "TRISHOT"}, {ePickup::LASER_PICKUP, "Icon_Laser", "LASER"},
    {ePickup::SHIELD_PICKUP, "Icon_Shield", "SHIELD"},     {ePickup::HOMING_PICKUP, "Icon_Homing", "MISSILE"},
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
    return Format(GetText(fmt::format("TEXT_BOOST_{}", LookOf(boost).keySuffix)), GetText("CURRENCY_SC"),
                  GetText("CURRENCY_HC"));
}

}  // namespace BoostTexts
