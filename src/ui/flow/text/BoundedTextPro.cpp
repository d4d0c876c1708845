/*
 * Fits a localized text into the rectangle of its DistanceFieldText by trying font sizes from the
 * largest down. Refresh sets a size and Show lays the text out at that size and tells whether it
 * fits. New content and a resized rectangle both start the search afresh, so a text can grow again
 * as well as shrink.
 */
#include "ui/flow/text/BoundedTextPro.h"

#include <stdexcept>

#include "engine/text/DistanceFieldText.h"
#include "engine/text/FontFace.h"
#include "engine/text/TextLayout.h"
#include "ui/flow/text/LocalizedTextUtility.h"

using namespace Engine;

namespace Tavix::UIComponents::Text {

ENGINE_CLASS(BoundedTextPro, Component);

void BoundedTextPro::Describe(Fields<BoundedTextPro>& fields) {
    fields.Optional("m_Content", &BoundedTextPro::m_Content);
    fields.Optional("m_Text", &BoundedTextPro::m_Text);
    fields.Optional("m_FontSizeMax", &BoundedTextPro::m_FontSizeMax);
    fields.Optional("m_FontSizeMin", &BoundedTextPro::m_FontSizeMin);
    fields.Optional("m_IsMultiline", &BoundedTextPro::m_IsMultiline);
    fields.Optional("m_ResizeMode", &BoundedTextPro::m_ResizeMode);
}

void BoundedTextPro::Awake() {
    // A text assigned in the data wins over the one on the same object.
    if (!m_Text) m_Text = GetComponent<DistanceFieldText>();
    m_Text->Resized.Add(this, &BoundedTextPro::Refresh);
    Refresh();
}

void BoundedTextPro::SetContent(std::string value) {
    m_Content = std::move(value);
    // Before there is a text this does nothing, but the content is kept and Awake shows it.
    Refresh();
}

float BoundedTextPro::GetPreferredWidth(std::string_view value) const {
    // The hyphen leaves room for one at the end of a broken line. Text on a single line is
    // measured with it too.
    return m_Text ? m_Text->PreferredWidth(std::string(value) + "-") : 0.0f;
}

Vector2 BoundedTextPro::GetRenderedSize(const Ref<DistanceFieldText>& text, std::string_view value) {
    if (!text) throw std::invalid_argument("text");
    const TextLayout layout = text->Measure(value);
    // Starting from the opposite extremes lets the first visible character set all four bounds.
    Vector2 low = LargePositiveVector2, high = LargeNegativeVector2;
    bool isAnyVisible = false;
    for (const TextLayout::Character& character : layout.Characters()) {
        if (!character.IsVisible()) continue;
        isAnyVisible = true;
        const FontFace& face = *character.glyph->face;
        low.x = std::min(low.x, character.pen.x + character.glyph->ink.x * character.size);
        high.x = std::max(high.x, character.pen.x + character.advance);
        // Height comes from the face and not from the ink, so "a" and "g" in one face and size are
        // equally tall. At size 10 with ascender 0.9 and descender -0.2, a line at pen height 0
        // spans -2 to 9, which is 11.
        low.y = std::min(low.y, character.pen.y + face.Descender() * character.size);
        high.y = std::max(high.y, character.pen.y + face.Ascender() * character.size);
    }
    return isAnyVisible ? high - low : Vector2();
}

void BoundedTextPro::Refresh() {
    if (!m_Text) return;

    const std::string text = LocalizedTextUtility::GetLocalizedText(m_Content);
    m_Text->SetFontSize(m_FontSizeMax);
    // Ends at the first size that fits, or once the size is no longer above the minimum, even if
    // the text is still too large. From 36, Accurate goes on to 35 and 34, Approximate to 18 and
    // 9.
    while (!Show(text) && m_Text->FontSize() > m_FontSizeMin) {
        const float size = m_Text->FontSize();
        m_Text->SetFontSize(m_ResizeMode == eResizeMode::Approximate ? size / 2.0f : size - 1.0f);
    }
    Refreshed.Raise();
}

bool BoundedTextPro::Show(const std::string& text) {
    const Vector2 room = m_Text->Size();
    if (!m_IsMultiline) {
        m_Text->SetText(text);
        // A single line is judged by its width alone.
        return GetPreferredWidth(text) <= room.x;
    }

    const auto widthOf = [this](std::string_view piece) { return GetPreferredWidth(piece); };
    // Lines are broken anew for each size, as the widths depend on it. The breaking deals with the
    // width, which leaves the height to check.
    m_Text->SetText(LocalizedTextUtility::FormatMultiline(text, room.x, widthOf));
    return m_Text->Layout().Size().y <= room.y;
}

}  // namespace Tavix::UIComponents::Text
