/*
 * Draws a subclass's label in screen pixels while the component is enabled. OnEnable hands Draw to
 * the overlay and OnDisable takes it back. Each draw asks GetLabel afresh, so text, anchor and
 * colour may change between draws.
 */
#include "core/rendering/OverlayLabel.h"

#include "engine/device/Screen.h"
#include "engine/render/Batch.h"
#include "engine/render/Graphics.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesher.h"

using namespace Engine;

namespace {

constexpr float kLinesOnScreen = 50.0f;
constexpr Color kBoxColor = Color::Black.WithAlpha(0.6f);

}  // namespace

void OverlayLabel::OnEnable() {
    Graphics::Overlay().Add(this, &OverlayLabel::Draw);
}

void OverlayLabel::OnDisable() {
    Graphics::Overlay().Remove(this, &OverlayLabel::Draw);
}

void OverlayLabel::Draw(Batch& batch) {
    const Label label = GetLabel();
    if (label.text.empty()) return;

    const Vector2 screen = Screen::Size();
    // The text size follows the screen's height: 1080 pixels give 1080 / 50 = 21.6, rounded to 22.
    // Lines wrap at the full screen width.
    const TextLayout layout(label.text, {.size = Mathf::Round(screen.y / kLinesOnScreen),
                                         .alignment = AlignmentOf(label.anchor),
                                         .wrapWidth = screen.x});
    const Rect box = layout.Place({0.0f, 0.0f, screen.x, screen.y}, label.anchor);
    const Matrix4 inPixels(1.0f);
    batch.Use(*Material::Default());
    batch.AddRect(inPixels, box, {0.0f, 0.0f, 1.0f, 1.0f}, kBoxColor);
    AddText(batch, *Font::DefaultMaterial(), inPixels, box, layout.Characters(), label.color);
}
