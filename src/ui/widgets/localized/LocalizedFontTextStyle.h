#pragma once

#include "ui/widgets/localized/LocalizedFontText.h"

/// Also gives a replacement font a style of its own, and honours the overrides of QZFontOverrider.
class LocalizedFontTextStyle final : public LocalizedFontText {
public:
    static void Describe(Engine::Fields<LocalizedFontTextStyle>& fields);

    void SetFontAndStyle();

private:
    void Awake() override;
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale& locale) override;

    Engine::FontStyle m_Style = Engine::FontStyle::Normal;

    Engine::Ref<Engine::TextMesh> m_CachedTextMesh;
    Engine::Ref<Engine::Font> m_CachedFont;
    Engine::FontStyle m_CachedStyle = Engine::FontStyle::Normal;
};
