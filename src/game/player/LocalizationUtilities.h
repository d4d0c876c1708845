#pragma once

#include <map>
#include <string>

#include "game/meta/economy/heroes/CarUtilities.h"

namespace LocalizationUtilities {

/// The string key of each hero's name.
inline const std::map<eCars, std::string> CAR_TYPE_TOSTRING{
    {eCars::ZARVO, "VALKIN_NAME_ZARVO"},     {eCars::BRENTA, "VALKIN_NAME_UNDERCOVERZARVO"},
    {eCars::BRAXOR, "VALKIN_NAME_BRAXOR"},   {eCars::WENNA, "VALKIN_NAME_WENNA"},
    {eCars::KESTROW, "VALKIN_NAME_KESTROW"}, {eCars::TUMBO, "VALKIN_NAME_TUMBO"},
    {eCars::MEDRIN, "VALKIN_NAME_MEDRIN"},   {eCars::DORREL, "VALKIN_NAME_DORREL"},
    {eCars::SKELDA, "VALKIN_NAME_SKELDA"},   {eCars::HELVI, "VALKIN_NAME_HELVI"},
    {eCars::GARVEL, "VALKIN_NAME_GARVEL"},
};

/// The string key of each upgradable power-up's name.
inline const std::map<ePickup, std::string> BOOST_TO_NAME{
    {ePickup::MAGNET_PICKUP, "NAME_BOOST_MAGNET"},    {ePickup::REPAIR_PICKUP, "NAME_BOOST_HEALTH"},
    {ePickup::DAMAGE_PICKUP, "NAME_BOOST_DAMAGE"},    {ePickup::SCORE_PICKUP, "NAME_BOOST_MULTIPLY"},
    {ePickup::TRI_SHOT_PICKUP, "NAME_BOOST_TRISHOT"}, {ePickup::LASER_PICKUP, "NAME_BOOST_LASER"},
    {ePickup::SHIELD_PICKUP, "NAME_BOOST_SHIELD"},    {ePickup::HOMING_PICKUP, "NAME_BOOST_MISSILE"},
};

/// Each upgradable power-up's description, localized now; none without a localization service.
std::map<ePickup, std::string> BOOST_TO_DESCRIPTION();

}  // namespace LocalizationUtilities
