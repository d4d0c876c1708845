/*
 * Declares how a hero's portrait and display name are obtained.
 */
#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"

class TavixSprite;

void ShowHeroPortrait(TavixSprite& sprite, eCars hero);
std::string LocalizedHeroName(eCars hero);
