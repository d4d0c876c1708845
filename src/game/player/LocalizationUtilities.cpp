/*
 * Looks up the localized power-up descriptions by key at the moment of the call and returns them
 * by value, so a map that a caller keeps does not follow a later change of language.
 */
#include "game/player/LocalizationUtilities.h"

#include "engine/base/Format.h"
#include "platform/localization/service/ILocalizationService.h"

namespace LocalizationUtilities {

std::map<ePickup, std::string> BOOST_TO_DESCRIPTION() {
    using Tavix::Localization::Services::ILocalizationService;
    const Engine::Ref<ILocalizationService> texts = ILocalizationService::Find();
    if (!texts) return {};
    const auto text = [&](std::string_view key) { return texts->GetText(key, key); };
    const std::string soft = text("CURRENCY_SC");
    const std::string hard = text("CURRENCY_HC");
    // Only the magnet's text is filled in as a format string, with the soft currency's name as
    // argument 0 and the hard currency's as argument 1.
    return {
        {ePickup::MAGNET_PICKUP, Engine::Format(text("TEXT_BOOST_MAGNET"), soft, hard)},
        {ePickup::REPAIR_PICKUP, text("TEXT_BOOST_HEALTH")},
        {ePickup::DAMAGE_PICKUP, text("TEXT_BOOST_DAMAGE")},
        {ePickup::SCORE_PICKUP, text("TEXT_BOOST_MULTIPLY")},
        {ePickup::TRI_SHOT_PICKUP, text("TEXT_BOOST_TRISHOT")},
        {ePickup::LASER_PICKUP, text("TEXT_BOOST_LASER")},
        {ePickup::SHIELD_PICKUP, text("TEXT_BOOST_SHIELD")},
        {ePickup::HOMING_PICKUP, text("TEXT_BOOST_MISSILE")},
    };
}

}  // namespace LocalizationUtilities
