/*
 * Presents an upgradable pickup to the menus by looking up its icon, name or description, after a
 * shared check against BoostsView::BOOST_TO_ICON.
 */
#include "game/meta/economy/powerups/BoostTexts.h"

#include "game/meta/economy/powerups/BoostsView.h"
#include "game/player/LocalizationUtilities.h"
#include "platform/localization/Localization.h"

using namespace Engine;

namespace BoostTexts {
namespace {

void CheckIsPowerUp(ePickup boost) {
    if (!BoostsView::BOOST_TO_ICON.contains(boost)) throw ArgumentException(fmt::format("{} is no power-up.", boost));
}

}  // namespace

std::string Icon(ePickup boost) {
    CheckIsPowerUp(boost);
    return BoostsView::BOOST_TO_ICON.at(boost);
}

std::string Name(ePickup boost) {
    CheckIsPowerUp(boost);
    // Unlike a description, a name has no fallback here, so a pickup added to the icon map needs
    // an entry in this table too.
    return Tavix::Localization::GetText(LocalizationUtilities::BOOST_TO_NAME.at(boost));
}

std::string Description(ePickup boost) {
    CheckIsPowerUp(boost);
    const std::map<ePickup, std::string> descriptions = LocalizationUtilities::BOOST_TO_DESCRIPTION();
    const auto found = descriptions.find(boost);
    // A power-up without a description gives an empty text instead of an exception.
    return found == descriptions.end() ? std::string() : found->second;
}

}  // namespace BoostTexts
