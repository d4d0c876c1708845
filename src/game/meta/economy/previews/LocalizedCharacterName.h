#pragma once

#include "engine/scene/Component.h"

class TavixSprite;

/// Shows a hero's name from the title atlas of the current language, or else the English one, and follows the
/// language when it changes.
class LocalizedCharacterName final : public Engine::Component {
public:
    static constexpr const char* CHINESE_CODE_PREFIX = "ZH";
    static constexpr const char* CHINESE_CODE_OVERRIDE = "ZH_HANT";  // one atlas for every Chinese script
    static constexpr const char* NAME_ATLAS_PATH_FORMAT =
        "SpriteAtlases/InGame/CharacterTitles/CharacterTitles_{0}_{1}/CharacterTitles_{0}_{1}Data";

    static void Describe(Engine::Fields<LocalizedCharacterName>& fields);

    /// Upper case, and empty before localization has started.
    static std::string GetLanguageCode();

    std::string AtlasPath() const { return AtlasPath(GetLanguageCode()); }
    void RefreshCharacterNameAtlas();
    void ChangeCharacterData(int atlasIndex, int spriteID);

private:
    void Awake() override;
    std::string AtlasPath(std::string_view languageCode) const;

    Engine::Ref<TavixSprite> m_Asset;
    int m_AtlasIndex = 1;
    int m_SpriteID = 0;
};
