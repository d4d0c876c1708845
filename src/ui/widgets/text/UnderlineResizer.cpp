/*
 * Sums the advances of a text's characters, widens the sum, caps it at the text's rectangle and
 * sets a line's two ends that far apart around x 0. Resize runs once on Awake and again whenever
 * the rectangle beside this component changes size.
 */
#include "ui/widgets/text/UnderlineResizer.h"

#include "engine/base/Strings.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/LineRenderer.h"
#include "engine/text/Font.h"
#include "ui/flow/toolkit/TXUIText.h"

using namespace Engine;

ENGINE_CLASS(UnderlineResizer, Component);

void UnderlineResizer::Describe(Fields<UnderlineResizer>& fields) {
    fields.Optional("m_Text", &UnderlineResizer::m_Text);
    fields.Optional("m_UnderlineRenderer", &UnderlineResizer::m_UnderlineRenderer);
}

void UnderlineResizer::Awake() {
    if (const Ref<CanvasRect> rect = GetComponent<CanvasRect>()) rect->SizeChanged.Add(this, &UnderlineResizer::Resize);
    Resize();
}

float UnderlineResizer::CalculateWidth() const {
    if (!m_Text) return 0;
    const Ref<Font> font = m_Text->GetFont();
    float width = 0;
    for (const char32_t character : Strings::ToUtf32(m_Text->Text())) {
        if (font->HasCharacter(character))
            width += font->Advance(character, m_Text->FontSize(), m_Text->GetFontStyle());
    }
    return width;
}

float UnderlineResizer::GetWidth() const {
    if (!m_Text) return 0;
    const Ref<CanvasRect> rect = m_Text->GetRect();
    // Without a rectangle nothing caps the width. Advances of 200 become 230, which a rectangle of
    // 220 cuts to 220.
    const float box = rect ? rect->Size().x : Mathf::Infinity;
    return std::min(box, 1.15f * CalculateWidth());
}

void UnderlineResizer::Resize() {
    if (!m_UnderlineRenderer) return;
    const float width = GetWidth();
    // A width of 230 puts the ends at -115 and 115; without a text both fall on 0.
    m_UnderlineRenderer->SetPosition(0, {-width / 2, 5, -1});
    m_UnderlineRenderer->SetPosition(1, {width / 2, 5, -1});
}
