#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// What the two kinds of world-space text share. A text is its own renderer, and its bounds are its layout's box,
/// right as soon as anything is set. Outline and glow come from the material.
class TextRenderer : public Renderer {
public:
    TextRenderer() : Renderer(Passive{}) {}

    static void Describe(Fields<TextRenderer>& fields);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text) { m_Text = text; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    Ref<Font> GetFont() const { return m_Font ? m_Font : Font::Default(); }
    void SetFont(Ref<Font> font) { m_Font = font; }
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { m_FontStyle = style; }
    /// Which point of the text lies on the object, or on the same point of its rectangle. Lines align to that side.
    TextAnchor Anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor anchor) { m_Anchor = anchor; }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    bool RichText() const { return m_RichText; }
    void SetRichText(bool richText) { m_RichText = richText; }

    /// The shown text, in local units. These three work while the object is inactive too.
    const TextLayout& Layout() const;
    /// Another text, as it would be shown.
    TextLayout Measure(std::string_view text) const { return {text, Style()}; }
    /// The width of its longest line, unwrapped.
    float PreferredWidth(std::string_view text) const;

protected:
    virtual TextStyle Style() const;
    /// The local rectangle in which the text is anchored.
    virtual Rect Area() const { return {}; }

private:
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;
    Ref<Material> DefaultMaterial() const override { return Font::DefaultMaterial(); }

    std::string m_Text;
    Color m_Color = Color::White;
    Ref<Font> m_Font;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Anchor = TextAnchor::MiddleCenter;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    mutable TextLayout m_Layout;
};

}  // namespace Engine
