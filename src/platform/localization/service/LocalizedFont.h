#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/text/Font.h"
#include "platform/localization/locales/Locale.h"

namespace Tavix::Localization::Assets {

/// The font that texts switch to in some locales.
class LocalizedFont {
public:
    static void Describe(Engine::Fields<LocalizedFont>& fields);

    LocalizedFont() = default;
    /// Throws without a font.
    LocalizedFont(Engine::Ref<Engine::Font> font, const std::vector<Locales::Locale>& locales);

    Engine::Ref<Engine::Font> GetFont() const { return m_Font; }
    void SetFont(Engine::Ref<Engine::Font> font) { m_Font = font; }
    /// How far a text moves, and by what its size is multiplied, when it switches to this font.
    Engine::Vector3 Offset() const { return m_Offset; }
    void SetOffset(Engine::Vector3 offset) { m_Offset = offset; }
    float Scale() const { return m_Scale != 0.0f ? m_Scale : 1.0f; }
    void SetScale(float scale) { m_Scale = scale; }

    /// Empty identifiers are left out. Throws FormatException for an authored identifier that is no locale.
    std::vector<Locales::Locale> GetLocales() const;
    /// An empty list replaces every font.
    const std::vector<Engine::Ref<Engine::Font>>& ReplacedFonts() const { return m_ReplacedFonts; }
    bool Replaces(Engine::Ref<Engine::Font> font) const;

    /// "ja, ko: * → Gothic"
    std::string Name() const;

private:
    Engine::Ref<Engine::Font> m_Font;
    Engine::Vector3 m_Offset = Engine::Vectors::One;
    float m_Scale = 1.0f;
    std::vector<std::string> m_Locales;
    std::vector<Engine::Ref<Engine::Font>> m_ReplacedFonts;
};

}  // namespace Tavix::Localization::Assets
