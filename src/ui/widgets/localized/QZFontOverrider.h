#pragma once

#include "core/patterns/SingletonComponent.h"
#include "engine/assets/Fields.h"
#include "engine/text/Font.h"

namespace TavixStudios::Velkar {

/// Exceptions, by language, to the locales' replacement fonts.
class QZFontOverrider final : public SingletonComponent<QZFontOverrider> {
public:
    struct sFontOverride {
        static void Describe(Engine::Fields<sFontOverride>& fields);

        std::string m_Language;  // in upper case: "JA"
        Engine::Ref<Engine::Font> LocalizedFont;
        Engine::Ref<Engine::Font> OverrideFont;
        bool m_UseFontStyle = true;
    };

    static void Describe(Engine::Fields<QZFontOverrider>& fields);

    bool HasOverride() const { return !m_AndroidOverrides.empty(); }
    /// An override without fonts when none applies.
    sFontOverride GetOverridenFont(Engine::Ref<Engine::Font> localizedFont, std::string_view language) const;

private:
    std::vector<sFontOverride> m_AndroidOverrides;
    std::vector<sFontOverride> m_IOSOverrides;  // authored for iOS builds, which this one is not; never read
};

}  // namespace TavixStudios::Velkar
