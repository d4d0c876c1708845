#pragma once

#include <optional>

#include "presentation/sprites/TavixSprite.h"

/// Picks the locale's picture for the sprite on its object, once, when it wakes.
class LocalizedSprite : public Engine::Component {
public:
    static void Describe(Engine::Fields<LocalizedSprite>& fields);
    /// The base name followed by "ES_LA", or by "es-419"; alone while there is no locale.
    static std::string GetLocalizedName(const std::string& spriteBaseName, bool useOldLocale);

    LocalizedSprite() : Component(Passive{}) {}

    const std::string& SpriteBaseName() const { return m_SpriteBaseName; }
    /// A name that is given becomes the base name.
    void Localize(std::optional<std::string> spriteName = std::nullopt);

protected:
    void Awake() override { Localize(); }

private:
    std::string m_SpriteBaseName;
    std::string m_FallbackLanguage;  // the suffix for a locale without a picture
};
