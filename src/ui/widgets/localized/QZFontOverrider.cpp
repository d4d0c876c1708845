/*
 * Looks up a font override by language and by the locale's replacement font, in a list filled from
 * authored fields. The result is a copy, so callers cannot change the list through it.
 */
#include "ui/widgets/localized/QZFontOverrider.h"

namespace TavixStudios::Velkar {

ENGINE_CLASS(QZFontOverrider, SingletonComponent<QZFontOverrider>);

void QZFontOverrider::sFontOverride::Describe(Engine::Fields<sFontOverride>& fields) {
    fields.Required("m_Language", &sFontOverride::m_Language);
    fields.Required("LocalizedFont", &sFontOverride::LocalizedFont);
    fields.Optional("OverrideFont", &sFontOverride::OverrideFont);
    fields.Optional("m_UseFontStyle", &sFontOverride::m_UseFontStyle);
}

void QZFontOverrider::Describe(Engine::Fields<QZFontOverrider>& fields) {
    fields.Optional("m_AndroidOverrides", &QZFontOverrider::m_AndroidOverrides);
    fields.Optional("m_IOSOverrides", &QZFontOverrider::m_IOSOverrides);
}

QZFontOverrider::sFontOverride QZFontOverrider::GetOverridenFont(Engine::Ref<Engine::Font> localizedFont,
                                                                 std::string_view language) const {
    // Both must match exactly, including the language's case, and the first match wins over later
    // duplicates.
    const auto found = std::ranges::find_if(m_AndroidOverrides, [&](const sFontOverride& each) {
        return each.m_Language == language && each.LocalizedFont == localizedFont;
    });
    // A match without an OverrideFont is treated as no match, so its m_UseFontStyle is ignored and
    // the default, true, is returned.
    return found != m_AndroidOverrides.end() && found->OverrideFont ? *found : sFontOverride();
}

}  // namespace TavixStudios::Velkar
