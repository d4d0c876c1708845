#pragma once

#include "game/meta/economy/heroes/CarUtilities.h"

class TavixSpriteAtlasData;

/// The sprite of a hero's menu atlas that shows it without a frame.
inline constexpr int kPortraitSpriteIndex = 1;

/// The hero's card and portrait; Zarvo's for a hero without any.
Engine::Ref<TavixSpriteAtlasData> LoadCharacterAtlas(eCars character);
/// The same atlas, from the game's resource bundle; a miss there is logged.
Engine::Ref<TavixSpriteAtlasData> LoadCharacterAtlasFromBundle(eCars character);
