#pragma once

#include <map>

#include "core/initialization/ScriptableSingleton.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/Asset.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace TavixStudios::TavixUI {

class TXUIButton;
class TXUIImage;
class TXUIText;

/// Floating-point colours become 32-bit ones by truncation, so 0.5 is 127.
Engine::Color32 TruncateToColor32(Engine::Color color);

/// Describes a 32-bit colour, authored as any colour.
template <class Class, class Base>
void Color32Field(Engine::Fields<Class>& fields, std::string_view name, Engine::Color32 Base::*member) {
    fields.Property(
        name, [member](const Class& self) { return Engine::Color(self.*member); },
        [member](Class& self, Engine::Color color) { self.*member = TruncateToColor32(color); });
}

struct GrayscaleColorBlock {
    static void Describe(Engine::Fields<GrayscaleColorBlock>& fields);
    static GrayscaleColorBlock DefaultColorBlock() { return {}; }

    GrayscaleColorBlock() = default;
    /// Truncated to 32-bit colours, like every colour of a style.
    GrayscaleColorBlock(Engine::Color base, Engine::Color highlight, Engine::Color outline);

    Engine::Color32 BaseColor() const { return m_BaseColor; }
    void SetBaseColor(Engine::Color32 color) { m_BaseColor = color; }
    Engine::Color32 HighlightColor() const { return m_HighlightColor; }
    void SetHighlightColor(Engine::Color32 color) { m_HighlightColor = color; }
    Engine::Color32 OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(Engine::Color32 color) { m_OutlineColor = color; }

    Engine::Color32 m_BaseColor{255, 255, 255, 255};
    Engine::Color32 m_HighlightColor{255, 255, 255, 255};
    Engine::Color32 m_OutlineColor{255, 255, 255, 255};
};

namespace Styles {

/// The colour scheme of the toolkit's widgets.
class TXUIStyleResource final : public Engine::Asset {
public:
    static void Describe(Engine::Fields<TXUIStyleResource>& fields);
    /// The default block with every colour, the multiplier and the fade at zero.
    static Engine::ColorBlock ZeroColorBlock();

    /// Which aspects of a widget a style may change. A flag set: an authored 0 lets it change none.
    enum class eStyleMask : std::int32_t { Background = 1, SoundEffects = 2, Text = 4, Default = 2147483647 };
    friend ENGINE_ENUM(eStyleMask, Background, SoundEffects, Text, Default);

    struct Defaults {
        static inline const Engine::Color32 BACKGROUND_COLOR{0, 0, 0, 255};
        static inline const Engine::Color32 DISABLED_COLOR{127, 127, 127, 255};
        static inline const Engine::Color32 NEUTRAL_COLOR{255, 255, 255, 255};
        static inline const Engine::Color32 PRIMARY_COLOR{0, 0, 0, 255};
        static inline const Engine::ColorBlock BUTTON_COLORS = Engine::ColorBlock::Default();
        static inline const Engine::ColorBlock BUTTON_TEXT_COLORS = ZeroColorBlock();
        static inline const Engine::ColorBlock TOGGLE_BUTTON_COLORS = Engine::ColorBlock::Default();
        static inline const Engine::ColorBlock TOGGLE_BUTTON_TEXT_COLORS = ZeroColorBlock();
        static inline const Engine::ColorBlock TOGGLE_SWITCH_COLORS = Engine::ColorBlock::Default();
    };
    /// The grayscale shader's colours.
    struct PropertyNames {
        static constexpr std::string_view GRAYSCALE_BASE_COLOR = "_GrayscaleBaseColor";
        static constexpr std::string_view GRAYSCALE_HIGHLIGHT_COLOR = "_GrayscaleHighlightColor";
        static constexpr std::string_view GRAYSCALE_OUTLINE_COLOR = "_GrayscaleOutlineColor";
    };
    struct ShaderKeywords {
        static constexpr std::string_view USE_GRAYSCALE_COLORING = "USE_GRAYSCALE_COLORING";
        static constexpr std::string_view USE_KORVEL_UI = "USE_KORVEL_UI";
        static constexpr std::string_view USE_VERTEX_COLORS = "USE_VERTEX_COLORS";
    };
    static constexpr std::string_view GRAYSCALE_MATERIAL_NAME = "Grayscale";

    static bool ShouldStyleBackground(eStyleMask mask) {
        return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(eStyleMask::Background)) != 0;
    }
    static bool ShouldStyleText(eStyleMask mask) {
        return (static_cast<std::int32_t>(mask) & static_cast<std::int32_t>(eStyleMask::Text)) != 0;
    }

    Engine::Color32 PrimaryColor() const { return m_PrimaryColor; }
    Engine::Color32 NeutralColor() const { return m_NeutralColor; }
    Engine::Color32 DisabledColor() const { return m_DisabledColor; }
    Engine::Color32 TextColor() const { return m_TextColor; }
    Engine::Color32 BackgroundColor() const { return m_BackgroundColor; }
    Engine::ColorBlock ButtonColors() const { return m_ButtonColors; }
    Engine::ColorBlock ButtonTextColors() const { return m_ButtonTextColors; }
    Engine::ColorBlock ToggleButtonColors() const { return m_ToggleButtonColors; }
    Engine::ColorBlock ToggleButtonTextColors() const { return m_ToggleButtonTextColors; }
    Engine::ColorBlock ToggleSwitchColors() const { return m_ToggleSwitchColors; }
    Engine::Color32 ToggleSwitchActiveColor() const { return m_ToggleSwitchActiveColor; }
    Engine::Color32 ToggleSwitchInactiveColor() const { return m_ToggleSwitchInactiveColor; }
    const GrayscaleColorBlock& GrayscaleColors() const { return m_GrayscaleColors; }
    Engine::Ref<Engine::Material> GrayscaleMaterial() const { return m_GrayscaleMaterial; }

    /// Authoring aids that derive the scheme from the primary, neutral, disabled and switch colours.
    void GenerateColorSchemeFromPrimaryColor();
    void InitializeAppleTVColors();

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildGrayscaleMaterial();

    Engine::Color32 m_PrimaryColor = Defaults::PRIMARY_COLOR;
    Engine::Color32 m_NeutralColor = Defaults::NEUTRAL_COLOR;
    Engine::Color32 m_DisabledColor = Defaults::DISABLED_COLOR;
    Engine::Color32 m_TextColor = Defaults::PRIMARY_COLOR;
    float m_DarkeningFactor = 0.5f;
    Engine::Color32 m_BackgroundColor = Defaults::BACKGROUND_COLOR;
    Engine::ColorBlock m_ButtonColors = Defaults::BUTTON_COLORS;
    Engine::ColorBlock m_ButtonTextColors = Defaults::BUTTON_TEXT_COLORS;
    Engine::ColorBlock m_ToggleButtonColors = Defaults::TOGGLE_BUTTON_COLORS;
    Engine::ColorBlock m_ToggleButtonTextColors = Defaults::TOGGLE_BUTTON_TEXT_COLORS;
    Engine::ColorBlock m_ToggleSwitchColors = Defaults::TOGGLE_SWITCH_COLORS;
    Engine::Color32 m_ToggleSwitchActiveColor{57, 185, 126, 255};
    Engine::Color32 m_ToggleSwitchInactiveColor{213, 217, 218, 255};
    GrayscaleColorBlock m_GrayscaleColors;
    Engine::Ref<Engine::Shader> m_GrayscaleShader;
    Engine::Owned<Engine::Material> m_GrayscaleMaterial;
};

}  // namespace Styles

/// A style mask for each running platform, authored as a list of pairs.
struct PlatformStyleMaskPair {
    static void Describe(Engine::Fields<PlatformStyleMaskPair>& fields);
    int m_Key = 0;  // the running platform's value
    Styles::TXUIStyleResource::eStyleMask m_Value = Styles::TXUIStyleResource::eStyleMask::Default;
};

class PlatformStyleMaskDictionary {
public:
    static void Describe(Engine::Fields<PlatformStyleMaskDictionary>& fields);
    /// Rebuilds the map from the list: a platform already listed goes under its value plus its place in the list.
    void OnAfterDeserialize();
    const std::map<int, Styles::TXUIStyleResource::eStyleMask>& Map() const { return m_Map; }
    void SetPairs(std::vector<PlatformStyleMaskPair> pairs);

private:
    std::vector<PlatformStyleMaskPair> m_Pairs;
    std::map<int, Styles::TXUIStyleResource::eStyleMask> m_Map;
};

/// The running platform's mask from the map, or the default; the desktop counts as Android.
Styles::TXUIStyleResource::eStyleMask ResolveStyleMask(const PlatformStyleMaskDictionary& masks,
                                                       Styles::TXUIStyleResource::eStyleMask defaultMask);

namespace Styles {

/// The application's own style, "UI/TXUIStyle".
class TXUIStyle final : public Tavix::Initialization::ScriptableSingleton<TXUIStyle> {
public:
    static constexpr std::string_view kResourcePath = "UI/TXUIStyle";
    static void Describe(Engine::Fields<TXUIStyle>& fields);
    Engine::Ref<TXUIStyleResource> Style() const { return m_StyleResource; }

private:
    Engine::Ref<TXUIStyleResource> m_StyleResource;
};

}  // namespace Styles

/// What takes a style from its view. Every stylable takes a TXUIStyleResource, so one interface serves them all.
class ITXUIStylable {
public:
    virtual ~ITXUIStylable() = default;
    /// The one way in for a style.
    void Style(Engine::Ref<Styles::TXUIStyleResource> style) { SetStyle(std::move(style)); }
    virtual void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) = 0;
};

/// Gives a button the style's button colours.
class ButtonStyler final : public Engine::Component, public ITXUIStylable {
public:
    ButtonStyler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<ButtonStyler>& fields);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;

private:
    Engine::Ref<TXUIButton> m_Button;
    bool m_IsBackgroundStyled = true;
    bool m_IsForegroundStyled = true;
};

/// Colours a graphic with one colour of the style.
class GraphicColorStyler final : public Engine::Component, public ITXUIStylable {
public:
    enum class eColorType { DEFAULT, NEUTRAL, NEUTRAL_INVERTED, PRIMARY, PRIMARY_INVERTED, TEXT, TEXT_INVERTED };
    friend ENGINE_ENUM(eColorType, DEFAULT, NEUTRAL, NEUTRAL_INVERTED, PRIMARY, PRIMARY_INVERTED, TEXT, TEXT_INVERTED);

    GraphicColorStyler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<GraphicColorStyler>& fields);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;
    static Engine::Color GetColor(const Styles::TXUIStyleResource& style, eColorType type);

private:
    Engine::Ref<Engine::Graphic> m_Target;
    eColorType m_ColorType = eColorType::DEFAULT;
};

/// Colours a text field's background and text.
class TextFieldStyler final : public Engine::Component, public ITXUIStylable {
public:
    TextFieldStyler() : Component(Passive{}) {}
    static void Describe(Engine::Fields<TextFieldStyler>& fields);
    void SetStyle(Engine::Ref<Styles::TXUIStyleResource> style) override;

private:
    Engine::Ref<TXUIImage> m_Background;
    Engine::Ref<TXUIText> m_Text;
};

}  // namespace TavixStudios::TavixUI
