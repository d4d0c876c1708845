#pragma once

#include "engine/text/TextMesh.h"
#include "platform/localization/service/ILocalizationService.h"
#include "ui/widgets/text/BoundedText.h"

/// Gives the TextMesh on its object the current locale's replacement font, and moves and scales it to suit.
class LocalizedFontText : public Engine::Component {
public:
    static void Describe(Engine::Fields<LocalizedFontText>& fields);

    LocalizedFontText() : Component(Passive{}) {}

    /// Once; every other operation sees to it.
    void Initialize();
    void UpdateFont();
    /// Starts again from the authored font, and refreshes the text.
    void ForceRefresh();
    /// Refreshes the LocalizedText on this object, if there is one.
    void Refresh();
    /// The size before the replacement font's scale, and a BoundedText's smallest. Does nothing without a replacement
    /// font.
    void SetCharacterSize(float characterSize);
    /// Gives the widget the empty text and then the text, so that it fits it again.
    static void UpdateBoundedText(BoundedText& boundedText, const std::string& text);

protected:
    /// The entry with a font that replaces this one in the current locale, or null.
    static const Tavix::Localization::Assets::LocalizedFont* FindReplacement(Engine::Ref<Engine::Font> font);

    void Awake() override;
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale&) { ForceRefresh(); }

private:
    void ApplyScale(float scale);

    Engine::Vector3 m_DefaultObjectScale = Engine::Vectors::One;

    bool m_IsInitialized = false;
    Engine::Vector3 m_OriginalPosition{0.0f};
    Engine::Ref<Engine::Font> m_InitialFont;
    Engine::Ref<Engine::TextMesh> m_TextMesh;
    Engine::Ref<BoundedText> m_BoundedText;
    float m_AppliedScale = 1.0f;  // what the text's sizes hold now, so that it is never applied twice
};
