#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Font;

enum class HorizontalOverflow { Wrap, Overflow };
ENGINE_ENUM(HorizontalOverflow, Wrap, Overflow);
enum class VerticalOverflow { Truncate, Overflow };
ENGINE_ENUM(VerticalOverflow, Truncate, Overflow);

/// Text in its rectangle, over the engine's text. With best fit it takes the largest size from `minSize` to
/// `fontSize` at which it fits; truncated, lines that do not fit in the height are left out.
class CanvasLabel : public Graphic, public ILayoutElement {
public:
    CanvasLabel() = default;
    static void Describe(Fields<CanvasLabel>& fields);

    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);
    Ref<Font> GetFont() const;
    void SetFont(Ref<Font> font);
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return m_RichText; }
    void SetRichText(bool richText);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    bool BestFit() const { return m_BestFit; }
    void SetBestFit(bool bestFit, float minSize = 10);
    HorizontalOverflow GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow overflow);
    VerticalOverflow GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow overflow);

    /// As shown: fitted to the rectangle, in local units. Up to date whenever it is read.
    const TextLayout& Layout() const;
    /// The size that best fit chose, or the font size.
    float ShownSize() const;
    /// The index of the first character of each shown line.
    std::vector<int> LineStartIndices() const;
    /// How many lines are shown, after truncation.
    int VisibleLineCount() const;
    /// Raised when a change of text or style has been laid out.
    Event<> LayoutCompleted;

    void Paint(Batch& batch, float alpha) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    /// The style in which it is laid out now, size and wrapping included.
    TextStyle CurrentStyle() const;

protected:
    explicit CanvasLabel(Updated updated) : Graphic(updated) {}
    Ref<Material> DefaultMaterial() const override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    TextStyle StyleOf(float size, float wrapWidth) const;

    std::string m_Text;
    Ref<Font> m_Font;
    float m_FontSize = 32;
    float m_MinSize = 10;
    FontStyle m_FontStyle = FontStyle::Normal;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_RichText = true;
    float m_LineSpacing = 1;
    bool m_BestFit = false;
    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;

    mutable TextLayout m_Layout;
    mutable float m_ShownSize = 0;
    mutable int m_VisibleLines = 0;
    mutable Vector2 m_LaidOutFor{-1.0f};
    mutable bool m_IsStale = true;
};

/// Clips everything below it to its rectangle; its own graphic is drawn only with `showMaskGraphic`.
class CanvasMask : public Component {
public:
    CanvasMask() : Component(Passive{}) {}
    static void Describe(Fields<CanvasMask>& fields);
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    /// In the world's xy plane.
    Rect ClipRect() const;

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
