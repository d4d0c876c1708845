/*
 * Builds the path of a hero's atlas from its enum name and loads it through Resources or from the
 * resource bundle, each route falling back to Zarvo's atlas by the same route.
 */
#include "game/meta/economy/previews/CharacterAtlas.h"

#include "core/tables/EnumExtensions.h"
#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/meta/economy/previews/CharacterUI.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace {

std::string CharacterAtlasPath(eCars character) {
    const std::string name = TavixStudios::Extensions::EnumExtensions::EnumToAssetName(character);
    // The pattern takes the name twice. fmt::runtime moves its check to run time, so a malformed
    // pattern throws here instead of failing the build.
    return fmt::format(fmt::runtime(CharacterUI::CHARACTER_ATLAS_PATH_FORMAT), name, name);
}

}  // namespace

Ref<TavixSpriteAtlasData> LoadCharacterAtlas(eCars character) {
    const auto atlas = Resources::Load<TavixSpriteAtlasData>(CharacterAtlasPath(character));
    // The test for ZARVO ends the recursion: another hero's miss leads to one more call, while a
    // miss for Zarvo returns null. Callers can therefore still get null.
    return atlas || character == eCars::ZARVO ? atlas : LoadCharacterAtlas(eCars::ZARVO);
}

Ref<TavixSpriteAtlasData> LoadCharacterAtlasFromBundle(eCars character) {
    const auto atlas = AssetBundleHelper::GetAssetFromBundle<TavixSpriteAtlasData>(GameConstants::RESOURCES_BUNDLE,
                                                                                   CharacterAtlasPath(character));
    return atlas || character == eCars::ZARVO ? atlas : LoadCharacterAtlasFromBundle(eCars::ZARVO);
}
