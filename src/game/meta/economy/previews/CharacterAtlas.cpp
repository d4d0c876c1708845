#include "game/meta/economy/previews/CharacterAtlas.h"

#include "core/tables/EnumExtensions.h"
#include "game/meta/economy/previews/CharacterUI.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

Ref<TavixSpriteAtlasData> LoadCharacterAtlas(eCars character) {
    const std::string name = TavixStudios::Extensions::EnumExtensions::EnumToAssetName(character);
    const auto atlas = Resources::Load<TavixSpriteAtlasData>(
        fmt::format(fmt::runtime(CharacterUI::CHARACTER_ATLAS_PATH_FORMAT), name, name));
    return atlas || character == eCars::ZARVO ? atlas : LoadCharacterAtlas(eCars::ZARVO);
}
