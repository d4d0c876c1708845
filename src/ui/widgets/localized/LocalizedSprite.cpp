/*
 * Builds sprite names from a base name and a locale suffix, and switches the sprite to the first
 * one that its atlas holds. Localize tries two spellings of the locale and then the fallback
 * language.
 */
#include "ui/widgets/localized/LocalizedSprite.h"

#include "platform/localization/service/ILocalizationService.h"
#include "platform/localization/sources/XmlContentProvider.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Tavix::Localization;

ENGINE_CLASS(LocalizedSprite, Engine::Component);

void LocalizedSprite::Describe(Engine::Fields<LocalizedSprite>& fields) {
    fields.Optional("m_SpriteBaseName", &LocalizedSprite::m_SpriteBaseName);
    fields.Optional("m_FallbackLanguage", &LocalizedSprite::m_FallbackLanguage);
}

std::string LocalizedSprite::GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale) {
    const auto service = Services::ILocalizationService::Find();
    if (!service || !service->GetLocale()) return spriteBaseName;
    const Locales::Locale& locale = *service->GetLocale();
    return spriteBaseName + (useOldLocale ? IO::XmlContentProvider::GetTavixLocaleID(locale) : locale.ID());
}

void LocalizedSprite::Localize(std::optional<std::string> spriteName) {
    // The name is kept even if there is no sprite to switch yet.
    if (spriteName) m_SpriteBaseName = std::move(*spriteName);
    const Engine::Ref<TavixSprite> sprite = GetComponent<TavixSprite>();
    if (!sprite || m_SpriteBaseName.empty()) return;

    const Engine::Ref<TavixSpriteAtlasData> atlas = sprite->AtlasData();
    const auto isMissing = [&](const std::string& name) {
        // Without atlas data no name counts as missing, so the first spelling is used unchecked.
        return atlas && std::ranges::count(atlas->Sprites(), name) == 0;
    };
    // For base name "icon_" in Latin American Spanish this tries "icon_ES_LA", then "icon_es-419",
    // then "icon_" with m_FallbackLanguage. The last name tried goes to SwitchSprite even if the
    // atlas lacks it.
    std::string name = GetLocalizedName(m_SpriteBaseName, true);
    if (isMissing(name)) name = GetLocalizedName(m_SpriteBaseName, false);
    if (isMissing(name) && !m_FallbackLanguage.empty()) name = m_SpriteBaseName + m_FallbackLanguage;
    sprite->SwitchSprite(name);
}
