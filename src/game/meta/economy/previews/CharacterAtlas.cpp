#include "game/meta/economy/previews/CharacterAtlas.h"

#include "core/tables/EnumExtensions.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

Ref<TavixSpriteAtlasData> LoadCharacterAtlas(eCars character) {
    const auto atlas = Resources::Load<TavixSpriteAtlasData>(
        fmt::format("SpriteAtlases/InGame/Characters/{0}/CharacterSelect_{0}/CharacterSelect_{0}Data",
                    TavixStudios::Extensions::EnumExtensions::EnumToAssetName(character)));
    return atlas || character == eCars::ZARVO ? atlas : LoadCharacterAtlas(eCars::ZARVO);
}
