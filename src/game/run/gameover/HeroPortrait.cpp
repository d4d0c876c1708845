/*
 * Turns a hero's enum value into what a screen shows: a portrait sprite and a localized name.
 */
#include "game/run/gameover/HeroPortrait.h"

#include "core/tables/EnumExtensions.h"
#include "game/player/LocalizationUtilities.h"
#include "platform/localization/Localization.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using TavixStudios::Extensions::EnumExtensions::EnumToAssetName;

void ShowHeroPortrait(TavixSprite& sprite, eCars hero) {
    // Each hero has its own atlas, named by prefix and asset name, and needs its portrait there
    // under this id.
    constexpr int kPortraitId = 1;
    sprite.SwitchCollectionAndSprite(TavixSpriteAtlasData::Load("CharacterSelect_" + EnumToAssetName(hero)),
                                     kPortraitId);
}

std::string LocalizedHeroName(eCars hero) {
    return Tavix::Localization::GetText(LocalizationUtilities::CAR_TYPE_TOSTRING(hero));
}
