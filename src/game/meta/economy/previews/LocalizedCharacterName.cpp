/*
 * Puts a hero's title on a sprite, choosing the atlas by language and atlas number. Waking, a
 * change of locale and ChangeCharacterData all lead to the same refresh, which reads the language
 * anew, tries its atlas and then falls back to English.
 */
#include "game/meta/economy/previews/LocalizedCharacterName.h"

#include "engine/assets/AssetBundle.h"
#include "engine/base/Strings.h"
#include "game/foundation/configs/GameConstants.h"
#include "game/foundation/loading/AssetBundleHelper.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

ENGINE_CLASS(LocalizedCharacterName, Component);

void LocalizedCharacterName::Describe(Fields<LocalizedCharacterName>& fields) {
    fields.Optional("m_Asset", &LocalizedCharacterName::m_Asset);
    fields.Optional("m_AtlasIndex", &LocalizedCharacterName::m_AtlasIndex);
    fields.Optional("m_SpriteID", &LocalizedCharacterName::m_SpriteID);
}

void LocalizedCharacterName::Awake() {
    RefreshCharacterNameAtlas();
    // A screen kept across the settings would go on naming its heroes in the language it was made in.
    if (const auto service = Tavix::Localization::Services::ILocalizationService::Find()) {
        service->LocaleUpdated.Add(this, [this](const auto&) { RefreshCharacterNameAtlas(); });
    }
}

std::string LocalizedCharacterName::GetLanguageCode() {
    const auto service = Tavix::Localization::Services::ILocalizationService::Find();
    // The empty code still makes a path, with nothing between its underscores; when no atlas loads
    // from it, the refresh goes on to the English one.
    if (!service || !service->GetLocale()) return {};
    const std::string code =
        Strings::ToUpper(Tavix::Localization::Locales::FirstCodeName(service->GetLocale()->GetLanguage().Alpha2));
    // A code containing ZH becomes ZH_HANT, while one such as FR passes unchanged.
    return code.find(CHINESE_CODE_PREFIX) != std::string::npos ? CHINESE_CODE_OVERRIDE : code;
}

// Each value is used twice: EN and 1 give the folder CharacterTitles_EN_1 and the asset
// CharacterTitles_EN_1Data in it.
std::string LocalizedCharacterName::AtlasPath(std::string_view languageCode) const {
    return fmt::format(fmt::runtime(NAME_ATLAS_PATH_FORMAT), languageCode, m_AtlasIndex);
}

void LocalizedCharacterName::RefreshCharacterNameAtlas() {
    if (!m_Asset) return;
    using GameConstants::RESOURCES_BUNDLE;
    // Only some languages have titles of their own: the others take the English ones, which is no fault, so only a
    // missing English atlas is reported.
    const Ref<AssetBundle> bundle = AssetBundleHelper::GetAndCacheBundle(RESOURCES_BUNDLE);
    Ref<TavixSpriteAtlasData> atlas = bundle ? bundle->LoadAsset<TavixSpriteAtlasData>(AtlasPath()) : nullptr;
    if (!atlas) atlas = AssetBundleHelper::GetAssetFromBundle<TavixSpriteAtlasData>(RESOURCES_BUNDLE, AtlasPath("EN"));
    // If neither atlas loads, the sprite keeps what it showed before.
    if (atlas) m_Asset->SwitchCollectionAndSprite(atlas, m_SpriteID);
}

// Both numbers are stored before the one refresh, so the new atlas is not shown with the old
// sprite index.
void LocalizedCharacterName::ChangeCharacterData(int atlasIndex, int spriteID) {
    m_AtlasIndex = atlasIndex;
    m_SpriteID = spriteID;
    RefreshCharacterNameAtlas();
}
