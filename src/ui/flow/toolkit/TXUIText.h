#pragma once

#include <array>
#include <regex>

#include "core/pools/GameObjectPool.h"
#include "engine/canvas/CanvasLabel.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine
namespace Tavix::Localization::Locales {
class Locale;
}

namespace TavixStudios::TavixUI {

namespace Utilities {
class CanvasElementEvents;
}
namespace Utilities::Pooling {
class TXUIImagePool;
class TXUITextPool;
}  // namespace Utilities::Pooling

/// The toolkit's label: it can follow a localization key and the locale's font, treats zero-width spaces as break
/// hints, and in languages without spaces keeps closing punctuation off the start of a line.
class TXUIText : public Engine::CanvasLabel {
public:
    TXUIText() : CanvasLabel(Updated{}) {}
    static void Describe(Engine::Fields<TXUIText>& fields);
    static constexpr std::string_view DEBUG_TAG = "TavixUI";
    /// Languages whose letters have no italic or bold cut: their texts keep the normal style.
    static constexpr std::array<std::string_view, 3> CJK_LANGUAGE_CODES{"zh", "ja", "ko"};
    static constexpr std::string_view SPACE = " ";
    static constexpr std::string_view ZERO_WIDTH_SPACE = "\u200b";
    /// Locales whose texts mark word breaks with zero-width spaces only.
    static constexpr std::array<std::string_view, 2> LanguagesThatDontUseSpaces{"zh", "zh-Hant"};

    bool IsLocalized() const { return !m_LocalizationKey.empty(); }
    const std::string& LocalizationKey() const { return m_LocalizationKey; }
    /// Follows the key from now on, and at once; an empty key leaves the text as it is.
    void SetLocalizationKey(std::string key);
    const std::string& Value() const { return GetValue(); }
    const std::string& GetValue() const { return Text(); }
    void SetValue(std::string_view value);
    Engine::FontStyle FontStyle() const { return GetStyle(); }
    Engine::FontStyle GetStyle() const { return GetFontStyle(); }
    void SetStyle(Engine::FontStyle style);
    void UpdateLocalization();
    void OnLocaleUpdated(const Tavix::Localization::Locales::Locale& locale);

    /// The localization service's text, or the default without a service.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);
    template <typename T, typename Callback>
    static void SafeInvoke(const Callback& action, T value) {
        if (action) action(std::move(value));
    }
    /// A key that no string table has would show the authored text in every language.
    void OnValidate() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::string m_LocalizationKey;
    Engine::FontStyle m_FontStyle = Engine::FontStyle::Normal;
    std::string m_DefaultValue;
    Engine::Ref<Engine::Font> m_PreviousFont;
    bool _requiresReformating = false;
};

/// Swaps a label's font for languages that it lacks.
class TXUITextFallbackFont final : public Engine::Component {
public:
    TXUITextFallbackFont() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUITextFallbackFont>& fields);

private:
    void Awake() override;

    Engine::Ref<TXUIText> m_Text;
    Engine::Ref<Engine::Font> m_FallbackFont;
    std::vector<std::string> m_UnsupportedLanguages;
};

/// The label settings of pooled lines.
struct TXUIFontData {
    static void Describe(Engine::Fields<TXUIFontData>& fields);
    Engine::Ref<Engine::Font> font;
    float fontSize = 32;
    Engine::FontStyle fontStyle = Engine::FontStyle::Normal;
    Engine::TextAnchor alignment = Engine::TextAnchor::UpperLeft;
    Engine::HorizontalOverflow horizontalOverflow = Engine::HorizontalOverflow::Wrap;
    Engine::VerticalOverflow verticalOverflow = Engine::VerticalOverflow::Overflow;
    float lineSpacing = 1;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    bool richText = true;
    void ApplyTo(Engine::CanvasLabel& label) const;
};

/// A multi-line rich text whose lines are pooled labels, or pictures for lines with an img tag.
class TXUITextContent final : public Engine::Component {
public:
    TXUITextContent() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TXUITextContent>& fields);

    /// The whole of a line that is a picture: `<img src="Path/Name.png"/>`.
    struct Patterns {
        static const std::string IMG;
    };
    struct Expressions {
        static const std::regex IMG;  // Patterns::IMG, in any case
    };

    void SetContent(std::string_view value);
    void SetValue(std::string_view value) { SetContent(value); }
    /// A texture from the resources, by a path whose extension is dropped; none for an empty path.
    static Engine::Ref<Engine::Texture> LoadTexture(std::string_view filePath);
    static Engine::Owned<Engine::Sprite> LoadSprite(std::string_view path);
    void SetFontData(TXUIFontData fontData);
    void ResetFontAlignment() { m_FontData.alignment = m_TextAlignment; }
    void ClearExistingContent();
    void ForceLayoutRebuild();
    void AddChildImage(const Engine::Ref<Engine::Transform>& parent, Engine::Owned<Engine::Sprite> sprite);
    void AddChildText(const Engine::Ref<Engine::Transform>& parent, std::string_view textValue);
    Engine::Event<> LayoutCompleted;
    void OnLayoutCompleted() { LayoutCompleted.Raise(); }

private:
    void Awake() override;
    /// Only an enabled content passes on that its layout is complete.
    void OnEnable() override;
    void OnDisable() override;

    Engine::TextAnchor m_TextAlignment = Engine::TextAnchor::MiddleCenter;
    TXUIFontData m_FontData;
    Engine::Ref<Utilities::Pooling::TXUIImagePool> m_ImagePool;
    Engine::Ref<Utilities::Pooling::TXUITextPool> m_TextPool;
    Engine::Ref<Utilities::CanvasElementEvents> m_CanvasElementEvents;
    std::vector<Engine::Owned<Engine::Sprite>> m_Sprites;
};

namespace Utilities::Pooling {

/// A pool of labels for the lines of a text content.
class TXUITextPool final : public GameObjectPool {
public:
    static void Describe(Engine::Fields<Utilities::Pooling::TXUITextPool>& fields);
    static constexpr std::string_view DEFAULT_INSTANCE_NAME = "Text";
    const TXUIFontData& FontData() const { return m_FontData; }
    void SetFontData(TXUIFontData fontData) { m_FontData = std::move(fontData); }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnGameObjectCreated(Engine::Ref<Engine::GameObject> instance);

    TXUIFontData m_FontData;
    Engine::Color m_Color = Engine::Color::White;
    bool m_RaycastTarget = false;
    float m_FillInterval = 0.1f;
    int m_FillCount = 0;
    std::string m_InstanceName{DEFAULT_INSTANCE_NAME};
};

}  // namespace Utilities::Pooling

}  // namespace TavixStudios::TavixUI
