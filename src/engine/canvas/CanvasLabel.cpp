/*
 * Lays text out for its rectangle and draws the lines that fit. The layout is worked out lazily:
 * setters and resizes only mark it stale, and whatever needs the result goes through Layout, which
 * rebuilds the shared cache of layout, shown size and line count when needed. A change of text or
 * style also asks the layout system to place the elements again, since the preferred size may
 * differ. The clipping component at the end supplies a world rectangle.
 */
#include "engine/canvas/CanvasLabel.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/render/Batch.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesher.h"

namespace Engine {

ENGINE_CLASS(CanvasLabel, Graphic);
ENGINE_CLASS(CanvasMask, Component);

void CanvasLabel::Describe(Fields<CanvasLabel>& fields) {
    fields.Optional("text", &CanvasLabel::m_Text);
    fields.Optional("font", &CanvasLabel::m_Font);
    fields.Optional("fontSize", &CanvasLabel::m_FontSize);
    fields.Optional("minSize", &CanvasLabel::m_MinSize);
    fields.Optional("fontStyle", &CanvasLabel::m_FontStyle);
    fields.Optional("alignment", &CanvasLabel::m_Alignment);
    fields.Optional("richText", &CanvasLabel::m_RichText);
    fields.Optional("lineSpacing", &CanvasLabel::m_LineSpacing);
    fields.Optional("bestFit", &CanvasLabel::m_BestFit);
    fields.Optional("horizontalOverflow", &CanvasLabel::m_HorizontalOverflow);
    fields.Optional("verticalOverflow", &CanvasLabel::m_VerticalOverflow);
}

void CanvasLabel::Awake() {
    // The next read after a resize lays the text out again and raises LayoutCompleted, even if the
    // text is the same.
    if (const Ref<CanvasRect> rect = GetRect()) rect->SizeChanged.Add(this, [this] { m_IsStale = true; });
}

void CanvasLabel::OnEnable() {
    Changed();
}
void CanvasLabel::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(GetRect());
}

void CanvasLabel::Changed() {
    m_IsStale = true;
    // Before the label is awake only the flag is set; OnEnable calls this again and asks for the
    // layout then.
    if (IsAwake()) LayoutRebuilder::MarkLayoutForRebuild(GetRect());
}

// Setting the value it already has returns early, so code may set the same style repeatedly
// without causing a new layout.
#define CANVAS_LABEL_SETTER(Name, Type, member) \
    void CanvasLabel::Set##Name(Type value) {   \
        if (member == value) return;            \
        member = value;                         \
        Changed();                              \
    }
CANVAS_LABEL_SETTER(Font, Ref<Font>, m_Font)
CANVAS_LABEL_SETTER(FontSize, float, m_FontSize)
CANVAS_LABEL_SETTER(FontStyle, FontStyle, m_FontStyle)
CANVAS_LABEL_SETTER(Alignment, TextAnchor, m_Alignment)
CANVAS_LABEL_SETTER(RichText, bool, m_RichText)
CANVAS_LABEL_SETTER(LineSpacing, float, m_LineSpacing)
CANVAS_LABEL_SETTER(HorizontalOverflow, HorizontalOverflow, m_HorizontalOverflow)
CANVAS_LABEL_SETTER(VerticalOverflow, VerticalOverflow, m_VerticalOverflow)
#undef CANVAS_LABEL_SETTER

void CanvasLabel::SetText(std::string_view text) {
    if (m_Text == text) return;
    m_Text = text;
    Changed();
}

void CanvasLabel::SetBestFit(bool bestFit, float minSize) {
    m_BestFit = bestFit;
    m_MinSize = minSize;
    Changed();
}

Ref<Font> CanvasLabel::GetFont() const {
    return m_Font ? m_Font : Font::Default();
}

TextStyle CanvasLabel::StyleOf(float size, float wrapWidth) const {
    return {.font = m_Font,
            .size = size,
            .fontStyle = m_FontStyle,
            .alignment = AlignmentOf(m_Alignment),
            .lineSpacing = m_LineSpacing,
            .wrapWidth = wrapWidth,
            .isRichText = m_RichText};
}

// Const for its readers, yet it refills the mutable cache. The area is compared as well as the
// flag, so a size that differs from the last layout is noticed by itself.
const TextLayout& CanvasLabel::Layout() const {
    const Ref<CanvasRect> rect = GetRect();
    // Without a rectangle the area is infinite: nothing wraps, and any finite text fits.
    const Vector2 area = rect ? rect->Size() : Vector2(Mathf::Infinity);
    if (!m_IsStale && area == m_LaidOutFor) return m_Layout;
    const float wrap = m_HorizontalOverflow == HorizontalOverflow::Wrap ? std::max(area.x, 1.0f) : Mathf::Infinity;
    const auto fits = [&](const TextLayout& layout) {
        // The small tolerance keeps rounding from rejecting text that fits exactly.
        const Vector2 size = layout.Size();
        return size.x <= area.x + 0.01f && size.y <= area.y + 0.01f;
    };
    float size = m_FontSize;
    m_Layout.Set(m_Text, StyleOf(size, wrap));
    if (m_BestFit && !fits(m_Layout)) {
        // The largest size that fits, to a tenth of a unit; the smallest allowed when none does.
        float low = std::min(m_MinSize, m_FontSize), high = m_FontSize;
        TextLayout probe;
        // Each round halves the range. From 10 to 32 the gap of 22 falls below 0.1 after eight
        // probes (22 / 256 is about 0.09).
        while (high - low > 0.1f) {
            const float middle = (low + high) / 2;
            probe.Set(m_Text, StyleOf(middle, wrap));
            (fits(probe) ? low : high) = middle;
        }
        size = low;
        // The last probe may have been too large, and m_Layout still holds the full font size, so
        // the chosen size is laid out once more.
        m_Layout.Set(m_Text, StyleOf(size, wrap));
    }
    m_ShownSize = size;
    m_VisibleLines = static_cast<int>(m_Layout.Lines().size());
    if (m_VerticalOverflow == VerticalOverflow::Truncate) {
        int shown = 0;
        for (const TextLayout::Line& line : m_Layout.Lines()) {
            // Line bottoms run downwards as negative numbers, so the sign is turned to compare
            // with the height. Counting stops at the first line that passes it.
            if (-line.bottom > area.y + 0.01f) break;
            ++shown;
        }
        m_VisibleLines = shown;
    }
    const bool wasStale = m_IsStale;
    // Cleared before the event, so a handler that reads the layout gets the cached one instead of
    // starting over, and a handler that changes the text marks it stale again for the next read.
    m_IsStale = false;
    m_LaidOutFor = area;
    if (wasStale) LayoutCompleted.Raise();
    return m_Layout;
}

TextStyle CanvasLabel::CurrentStyle() const {
    const Ref<CanvasRect> rect = GetRect();
    const float wrap =
        m_HorizontalOverflow == HorizontalOverflow::Wrap && rect ? std::max(rect->Size().x, 1.0f) : Mathf::Infinity;
    return StyleOf(ShownSize(), wrap);
}

float CanvasLabel::ShownSize() const {
    // Called for its effect: it brings m_ShownSize up to date before that is read.
    Layout();
    return m_ShownSize;
}

int CanvasLabel::VisibleLineCount() const {
    Layout();
    return m_VisibleLines;
}

std::vector<int> CanvasLabel::LineStartIndices() const {
    std::vector<int> starts;
    for (const TextLayout::Line& line : Layout().Lines()) starts.push_back(line.firstCharacter);
    return starts;
}

// Measured at the font size and without wrapping, so the answer does not depend on the present
// width or on best fit.
float CanvasLabel::PreferredWidth() const {
    return TextLayout(m_Text, StyleOf(m_FontSize, Mathf::Infinity)).Size().x;
}

// Height does depend on the present width when wrapping, so the width has to be settled before
// this is asked.
float CanvasLabel::PreferredHeight() const {
    const Ref<CanvasRect> rect = GetRect();
    const float wrap =
        m_HorizontalOverflow == HorizontalOverflow::Wrap && rect ? std::max(rect->Size().x, 1.0f) : Mathf::Infinity;
    return TextLayout(m_Text, StyleOf(m_FontSize, wrap)).Size().y;
}

Ref<Material> CanvasLabel::DefaultMaterial() const {
    return Font::DefaultMaterial();
}

void CanvasLabel::Paint(Batch& batch, float alpha) {
    const Ref<CanvasRect> rect = GetRect();
    if (!rect || m_Text.empty()) return;
    const TextLayout& layout = Layout();
    Color color = DrawColor();
    color.a *= alpha;
    if (color.a <= 0.0f || m_VisibleLines == 0) return;
    auto characters = layout.Characters();
    const auto lines = layout.Lines();
    if (m_VisibleLines < static_cast<int>(lines.size())) {
        // The first hidden line's starting index is also the number of characters before it: with
        // lines starting at 0, 12 and 25 and two shown, the first 25 are kept.
        characters = characters.first(static_cast<std::size_t>(lines[m_VisibleLines].firstCharacter));
    }
    AddText(batch, PaintMaterial(), GetTransform()->LocalToWorld(), layout.Place(rect->GetRect(), m_Alignment),
            characters, color);
}

void CanvasMask::Describe(Fields<CanvasMask>& fields) {
    fields.Optional("showMaskGraphic", &CanvasMask::m_ShowMaskGraphic);
}

Rect CanvasMask::ClipRect() const {
    const Ref<CanvasRect> rect = GetComponent<CanvasRect>();
    return rect ? rect->WorldRect() : Rect{};
}

}  // namespace Engine
