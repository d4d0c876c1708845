/*
 * Holds the colours of a style, derives whole schemes from a few base colours and applies them to
 * buttons, graphics and text fields. The two scheme methods overwrite the text, background,
 * grayscale and control state colours from the primary, neutral, disabled and toggle switch
 * colours; the stylers only read the style handed to their SetStyle. The grayscale material is
 * built from the grayscale colours when the resource is enabled and given up when it is disabled.
 * Style masks are listed by platform and looked up through a map built from that list.
 */
#include "ui/flow/toolkit/TXUIStyleResource.h"

#include "core/colors/ColorExtensions.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "ui/flow/toolkit/CanvasUtilities.h"
#include "ui/flow/toolkit/TXUIButton.h"
#include "ui/flow/toolkit/TXUIImage.h"
#include "ui/flow/toolkit/TXUIInitializer.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;
using TavixStudios::TavixUI::Extensions::Color32Extensions;

namespace TavixStudios::TavixUI {

using Styles::TXUIStyle;
using Styles::TXUIStyleResource;
using Utilities::PlatformUtility;

// Clamps each channel to 0 to 1, which keeps the cast within a byte, then drops the fraction
// instead of rounding: 0.5 gives 127.5 and so 127, and 1.7 gives 255.
Color32 TruncateToColor32(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Mathf::Clamp01(channel) * 255.0f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

ENGINE_CLASS(TXUIStyleResource, Asset);
ENGINE_CLASS(TXUIStyle, Asset);
ENGINE_CLASS(ButtonStyler, Component);
ENGINE_CLASS(GraphicColorStyler, Component);
ENGINE_CLASS(TextFieldStyler, Component);

void GrayscaleColorBlock::Describe(Fields<GrayscaleColorBlock>& fields) {
    Color32Field(fields, "m_BaseColor", &GrayscaleColorBlock::m_BaseColor);
    Color32Field(fields, "m_HighlightColor", &GrayscaleColorBlock::m_HighlightColor);
    Color32Field(fields, "m_OutlineColor", &GrayscaleColorBlock::m_OutlineColor);
}

GrayscaleColorBlock::GrayscaleColorBlock(Color base, Color highlight, Color outline)
    : m_BaseColor(TruncateToColor32(base)),
      m_HighlightColor(TruncateToColor32(highlight)),
      m_OutlineColor(TruncateToColor32(outline)) {}

void PlatformStyleMaskPair::Describe(Fields<PlatformStyleMaskPair>& fields) {
    fields.Optional("m_Key", &PlatformStyleMaskPair::m_Key);
    fields.Optional("m_Value", &PlatformStyleMaskPair::m_Value);
}

void PlatformStyleMaskDictionary::Describe(Fields<PlatformStyleMaskDictionary>& fields) {
    // Read through SetPairs and not as a plain field, because the map has to be rebuilt whenever
    // the pairs change; lookups use only the map.
    fields.Property(
        "m_Pairs", [](const PlatformStyleMaskDictionary& masks) { return masks.m_Pairs; },
        [](PlatformStyleMaskDictionary& masks, std::vector<PlatformStyleMaskPair> pairs) {
            masks.SetPairs(std::move(pairs));
        });
}

void PlatformStyleMaskDictionary::SetPairs(std::vector<PlatformStyleMaskPair> pairs) {
    m_Pairs = std::move(pairs);
    OnAfterDeserialize();
}

// Rebuilds the map from the list. A platform listed again is stored under its number plus its
// index in the list: keys 8, 8 end up as 8 and 9. With keys 10, 8, 8 the last one also lands on
// 10, which is taken, so the first value stays and the error is logged. Lookups by platform
// therefore find the first pair listed for it.
void PlatformStyleMaskDictionary::OnAfterDeserialize() {
    m_Map.clear();
    for (int index = 0; index < static_cast<int>(m_Pairs.size()); ++index) {
        const PlatformStyleMaskPair& pair = m_Pairs[index];
        int key = pair.m_Key;
        if (m_Map.contains(key)) key += index;
        if (!m_Map.emplace(key, pair.m_Value).second) {
            Log::Error("The style masks list platform {} twice at the same key {}.", pair.m_Key, key);
        }
    }
}

// Only an exact match with the target platform's number counts; otherwise the caller's default
// applies.
TXUIStyleResource::eStyleMask ResolveStyleMask(const PlatformStyleMaskDictionary& masks,
                                               TXUIStyleResource::eStyleMask defaultMask) {
    const auto found = masks.Map().find(PlatformUtility::GetTargetPlatform());
    return found == masks.Map().end() ? defaultMask : found->second;
}

// The grayscale material is not among the fields, since OnEnable builds it from the shader and
// grayscale colours read here.
void TXUIStyleResource::Describe(Fields<TXUIStyleResource>& fields) {
    Color32Field(fields, "m_PrimaryColor", &TXUIStyleResource::m_PrimaryColor);
    Color32Field(fields, "m_NeutralColor", &TXUIStyleResource::m_NeutralColor);
    Color32Field(fields, "m_DisabledColor", &TXUIStyleResource::m_DisabledColor);
    Color32Field(fields, "m_TextColor", &TXUIStyleResource::m_TextColor);
    fields.Optional("m_DarkeningFactor", &TXUIStyleResource::m_DarkeningFactor);
    Color32Field(fields, "m_BackgroundColor", &TXUIStyleResource::m_BackgroundColor);
    fields.Optional("m_ButtonColors", &TXUIStyleResource::m_ButtonColors);
    fields.Optional("m_ButtonTextColors", &TXUIStyleResource::m_ButtonTextColors);
    fields.Optional("m_ToggleButtonColors", &TXUIStyleResource::m_ToggleButtonColors);
    fields.Optional("m_ToggleButtonTextColors", &TXUIStyleResource::m_ToggleButtonTextColors);
    fields.Optional("m_ToggleSwitchColors", &TXUIStyleResource::m_ToggleSwitchColors);
    Color32Field(fields, "m_ToggleSwitchActiveColor", &TXUIStyleResource::m_ToggleSwitchActiveColor);
    Color32Field(fields, "m_ToggleSwitchInactiveColor", &TXUIStyleResource::m_ToggleSwitchInactiveColor);
    fields.Optional("m_GrayscaleColors", &TXUIStyleResource::m_GrayscaleColors);
    fields.Optional("m_GrayscaleShader", &TXUIStyleResource::m_GrayscaleShader);
}

ColorBlock TXUIStyleResource::ZeroColorBlock() {
    return {Color::Clear, Color::Clear, Color::Clear, Color::Clear, Color::Clear, 0.0f, 0.0f};
}

void TXUIStyleResource::OnEnable() {
    BuildGrayscaleMaterial();
}

// Release leaves the holder empty, so the style no longer offers a material that is about to go.
// The next OnEnable builds a new one.
void TXUIStyleResource::OnDisable() {
    // Images that took the material may still draw with it in this frame.
    if (m_GrayscaleMaterial) Destroy(m_GrayscaleMaterial.Release());
}

void TXUIStyleResource::BuildGrayscaleMaterial() {
    // A style without a shader has no grayscale material, which TXUIGrayscaleImage checks for
    // before it takes one.
    if (!m_GrayscaleShader) return;
    m_GrayscaleMaterial = Create<Material>(m_GrayscaleShader);
    m_GrayscaleMaterial->SetName(std::string(GRAYSCALE_MATERIAL_NAME));
    m_GrayscaleMaterial->EnableKeyword(ShaderKeywords::USE_GRAYSCALE_COLORING);
    m_GrayscaleMaterial->EnableKeyword(ShaderKeywords::USE_KORVEL_UI);
    m_GrayscaleMaterial->EnableKeyword(ShaderKeywords::USE_VERTEX_COLORS);
    // A shader may lack some of the three colour properties; those are skipped and the others
    // still set.
    const auto set = [&](std::string_view name, Color32 color) {
        if (m_GrayscaleMaterial->HasProperty(name)) m_GrayscaleMaterial->SetColor(name, Color(color));
    };
    set(PropertyNames::GRAYSCALE_BASE_COLOR, m_GrayscaleColors.m_BaseColor);
    set(PropertyNames::GRAYSCALE_HIGHLIGHT_COLOR, m_GrayscaleColors.m_HighlightColor);
    set(PropertyNames::GRAYSCALE_OUTLINE_COLOR, m_GrayscaleColors.m_OutlineColor);
}

namespace {
// The derivations work in 32-bit colours, and come back to them by truncation like every colour of a style.
Color32 Lerp32(Color32 a, Color32 b, float t) {
    // Alpha is blended along with the other channels. From 255 towards 0 at 0.1 a channel comes to
    // 229.5, stored as 229.
    return TruncateToColor32(Color::Lerp(Color(a), Color(b), t));
}
Color32 Darken(Color32 color, float amount) {
    return TruncateToColor32(ColorExtensions::Darken(Color(color), amount));
}
Color32 Lighten(Color32 color, float amount) {
    return TruncateToColor32(ColorExtensions::Lighten(Color(color), amount));
}
Color ToColor(Color32 color) {
    return color;
}
// Sets four of a block's five colours. The fifth, and the two numbers that ZeroColorBlock shows at
// the end, keep what they had.
void SetBlock(ColorBlock& block, Color32 normal, Color32 highlighted, Color32 pressed, Color32 disabled) {
    block.normalColor = ToColor(normal);
    block.highlightedColor = ToColor(highlighted);
    block.pressedColor = ToColor(pressed);
    block.disabledColor = ToColor(disabled);
}
}  // namespace

// Overwrites every derived colour, including any set by hand, and leaves the base colours as they
// are. The short names are copies taken at the start.
void TXUIStyleResource::GenerateColorSchemeFromPrimaryColor() {
    const Color32 P = m_PrimaryColor, N = m_NeutralColor, D = m_DisabledColor, black{0, 0, 0, 255};
    const Color32 A = m_ToggleSwitchActiveColor, I = m_ToggleSwitchInactiveColor;
    // Has to come before T is read, as the text states below build on the new text colour. A white
    // neutral gives black text; alpha stays that of the neutral.
    m_TextColor = Color32Extensions::Invert(N, false);
    const Color32 T = m_TextColor;
    // The black used here is opaque, so an opaque neutral stays opaque when pressed. A white one
    // is pressed as 229, 229, 229.
    SetBlock(m_ButtonColors, N, N, Lerp32(N, black, 0.1f), D);
    // Disabled text lies halfway between the text and disabled colours: 0 and 201 give 100.
    SetBlock(m_ButtonTextColors, T, Lighten(P, 0.25f), P, Lerp32(T, D, 0.5f));
    SetBlock(m_ToggleButtonColors, N, N, Lerp32(N, P, 0.5f), D);
    SetBlock(m_ToggleButtonTextColors, P, Lighten(P, 0.25f), T, Lerp32(P, D, 0.5f));
    // The disabled slot carries the switch's inactive colour, not the style's disabled colour.
    SetBlock(m_ToggleSwitchColors, A, Darken(A, 0.5f), Darken(A, 0.5f), I);
    // Changes only the stored colours. A material built earlier keeps its old ones until
    // BuildGrayscaleMaterial runs again.
    m_GrayscaleColors = {P, {255, 255, 255, 255}, Darken(P, m_DarkeningFactor)};
    m_BackgroundColor = P;
}

// Fills the same fields as GenerateColorSchemeFromPrimaryColor, so whichever of the two runs last
// decides the scheme. Here highlighted and pressed buttons take shades of the primary colour
// instead of staying near the neutral one.
void TXUIStyleResource::InitializeAppleTVColors() {
    const Color32 P = m_PrimaryColor, N = m_NeutralColor, D = m_DisabledColor, black{0, 0, 0, 255};
    const Color32 A = m_ToggleSwitchActiveColor, I = m_ToggleSwitchInactiveColor;
    const float f = m_DarkeningFactor;
    m_TextColor = Color32Extensions::Invert(N, false);
    const Color32 T = m_TextColor;
    // The highlight is darkened by a quarter of the factor and the press by all of it: a factor of
    // 0.4 gives 0.1 and 0.4.
    SetBlock(m_ButtonColors, N, Darken(P, f / 4), Darken(P, f), D);
    SetBlock(m_ButtonTextColors, T, P, N, D);
    SetBlock(m_ToggleButtonColors, N, Darken(P, f / 4), Darken(P, f), D);
    SetBlock(m_ToggleButtonTextColors, black, N, N, D);
    // The highlighted state is darkened from the inactive colour, the pressed one from the active
    // colour.
    SetBlock(m_ToggleSwitchColors, A, Darken(I, 0.5f), Darken(A, 0.5f), I);
    m_GrayscaleColors = {P, {255, 255, 255, 255}, Darken(P, f)};
    m_BackgroundColor = P;
}

void TXUIStyle::Describe(Fields<TXUIStyle>& fields) {
    fields.Optional("m_StyleResource", &TXUIStyle::m_StyleResource);
}

void ButtonStyler::Describe(Fields<ButtonStyler>& fields) {
    fields.Optional("m_Button", &ButtonStyler::m_Button);
    fields.Optional("m_IsBackgroundStyled", &ButtonStyler::m_IsBackgroundStyled);
    fields.Optional("m_IsForegroundStyled", &ButtonStyler::m_IsForegroundStyled);
}

void ButtonStyler::SetStyle(Ref<TXUIStyleResource> style) {
    if (!m_Button || !style) return;
    // The background part of the button's mask decides for both: without it the text colours are
    // not applied either, whatever m_IsForegroundStyled says.
    if (!TXUIStyleResource::ShouldStyleBackground(m_Button->ActiveStyleMask())) return;
    if (m_IsBackgroundStyled) m_Button->SetBackgroundColors(style->ButtonColors());
    if (m_IsForegroundStyled) m_Button->SetForegroundColors(style->ButtonTextColors());
}

void GraphicColorStyler::Describe(Fields<GraphicColorStyler>& fields) {
    fields.Optional("m_Target", &GraphicColorStyler::m_Target);
    fields.Optional("m_ColorType", &GraphicColorStyler::m_ColorType);
}

void GraphicColorStyler::SetStyle(Ref<TXUIStyleResource> style) {
    if (style && m_Target) m_Target->SetColor(GetColor(*style, m_ColorType));
}

// Inverted types keep the alpha of their source: a primary of (255, 64, 0) gives (0, 191, 255).
// Any type without a case of its own takes the text colour, so a new type needs a case here.
Color GraphicColorStyler::GetColor(const TXUIStyleResource& style, eColorType type) {
    switch (type) {
        case eColorType::NEUTRAL: return Color(style.NeutralColor());
        case eColorType::NEUTRAL_INVERTED: return Color(Color32Extensions::Invert(style.NeutralColor(), false));
        case eColorType::PRIMARY: return Color(style.PrimaryColor());
        case eColorType::PRIMARY_INVERTED: return Color(Color32Extensions::Invert(style.PrimaryColor(), false));
        case eColorType::TEXT_INVERTED: return Color(Color32Extensions::Invert(style.TextColor(), false));
        default: return Color(style.TextColor());
    }
}

void TextFieldStyler::Describe(Fields<TextFieldStyler>& fields) {
    fields.Optional("m_Background", &TextFieldStyler::m_Background);
    fields.Optional("m_Text", &TextFieldStyler::m_Text);
}

void TextFieldStyler::SetStyle(Ref<TXUIStyleResource> style) {
    if (!style) return;
    // Background and text are each optional. After either scheme method has run, the two colours
    // are inverses of each other in red, green and blue.
    if (m_Background) m_Background->SetColor(Color(style->NeutralColor()));
    if (m_Text) m_Text->SetColor(Color(style->TextColor()));
}

}  // namespace TavixStudios::TavixUI
