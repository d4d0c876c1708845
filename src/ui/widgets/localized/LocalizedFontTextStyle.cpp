/*
 * Layers a style and a per-language font override on top of the base class's font replacement.
 * Awake caches the authored font and style, lets Initialize do the base work and then calls
 * SetFontAndStyle, which has the last word on both. A locale change repeats the last two steps
 * through ForceRefresh and SetFontAndStyle.
 */
#include "ui/widgets/localized/LocalizedFontTextStyle.h"

#include "ui/widgets/localized/QZFontOverrider.h"

using Tavix::Localization::Services::ILocalizationService;
using TavixStudios::Velkar::QZFontOverrider;

ENGINE_CLASS(LocalizedFontTextStyle, LocalizedFontText);

void LocalizedFontTextStyle::Describe(Engine::Fields<LocalizedFontTextStyle>& fields) {
    fields.Requires<Engine::TextMesh>();
    fields.Optional("m_Style", &LocalizedFontTextStyle::m_Style);
}

// The base Awake is not called, so OnLocaleChanged is the one handler added here.
void LocalizedFontTextStyle::Awake() {
    m_CachedTextMesh = GetComponent<Engine::TextMesh>();
    // Cached before Initialize, which may put a replacement font on the mesh.
    m_CachedFont = m_CachedTextMesh->GetFont();
    m_CachedStyle = m_CachedTextMesh->GetFontStyle();
    if (const auto service = ILocalizationService::Find()) {
        const auto* entry = FindReplacement(m_CachedFont);
        if (entry && entry->GetFont() != m_CachedFont) m_CachedTextMesh->SetFontStyle(m_Style);
        service->LocaleUpdated.Add(this, &LocalizedFontTextStyle::OnLocaleChanged);
    }
    Initialize();
    SetFontAndStyle();
}

void LocalizedFontTextStyle::OnLocaleChanged(const Tavix::Localization::Locales::Locale&) {
    ForceRefresh();
    SetFontAndStyle();
}

// A locale without a replacement font shows the authored font and style again, as if it had been the first.
void LocalizedFontTextStyle::SetFontAndStyle() {
    if (!ILocalizationService::Find()) return;
    const auto* entry = FindReplacement(m_CachedFont);
    if (!entry || entry->GetFont() == m_CachedFont) {
        m_CachedTextMesh->SetFont(m_CachedFont);
        m_CachedTextMesh->SetFontStyle(m_CachedStyle);
        return;
    }

    // A non-null entry means that FindReplacement found both a service and a locale, so neither is
    // checked again.
    const std::string language = Engine::EnumName(ILocalizationService::Find()->GetLocale()->GetLanguage().Alpha2);
    const QZFontOverrider::sFontOverride chosen =
        QZFontOverrider::Instance()->GetOverridenFont(entry->GetFont(), language);
    m_CachedTextMesh->SetFont(chosen.OverrideFont ? chosen.OverrideFont : entry->GetFont());
    // When no override applies, the default result has m_UseFontStyle set, so m_Style is used. A
    // matching override can clear it to keep the authored style.
    m_CachedTextMesh->SetFontStyle(chosen.m_UseFontStyle ? m_Style : m_CachedStyle);
}
