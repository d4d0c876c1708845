#pragma once

#include "ui/widgets/localized/LocalizedFontText.h"

/// Also gives a replacement font a style of its own, and honours the overrides of QZFontOverrider.
class LocalizedFontTextStyle final : public LocalizedFontText {
public:
    static void Describe(Engine::Fields<LocalizedFontTextStyle>& fields);

    void SetFontAndStyle();
    /// The locale's font again, and then its override and style.
    void OnLocaleChanged(const Tavix::Localization::Locales::Locale& newLocale);

private:
    void Awake() override;

    Engine::FontStyle m_Style = Engine::FontStyle::Normal;

    Engine::Ref<Engine::TextMesh> m_CachedTextMesh;
    Engine::Ref<Engine::Font> m_CachedFont;
    Engine::FontStyle m_CachedStyle = Engine::FontStyle::Normal;
};
