/*
 * Turns a sprite, or a flat colour without one, into textured rectangles in a batch. Painting
 * first chooses the material and texture, then the area, then how to cut it: one piece for a
 * simple or filled image, up to nine for a sliced one. All pieces leave through one helper, which
 * also gives them coordinates for a mask. A mask needs a private material copy, made on first use
 * and kept until the material it came from is replaced by another.
 */
#include "engine/canvas/CanvasImage.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/render/Batch.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_CLASS(CanvasImage, Graphic);

void CanvasImage::Describe(Fields<CanvasImage>& fields) {
    fields.Optional("sprite", &CanvasImage::m_Sprite);
    fields.Optional("type", &CanvasImage::m_Type);
    fields.Optional("fillMethod", &CanvasImage::m_FillMethod);
    fields.Optional("fillAmount", &CanvasImage::m_FillAmount);
    fields.Optional("fillCenter", &CanvasImage::m_FillCenter);
    fields.Optional("preserveAspect", &CanvasImage::m_PreserveAspect);
    fields.Optional("pixelsPerUnitMultiplier", &CanvasImage::m_PixelsPerUnitMultiplier);
    fields.Optional("mask", &CanvasImage::m_Mask);
}

void CanvasImage::SetMask(Ref<Texture> mask) {
    m_Mask = mask;
    // Without a copy yet there is nothing to update: MaskedMaterial puts in the current mask when
    // it makes one.
    if (m_MaskedMaterial) m_MaskedMaterial->SetTexture(Material::MASK_TEXTURE, mask);
}

const Material& CanvasImage::MaskedMaterial() {
    const Ref<Material> own = GetMaterial();
    const Ref<Material> base = own && own->HasProperty(Material::MASK_TEXTURE) ? own : Material::Masked();
    // The copy is remade only when the base is a different material, so a mask change alone costs
    // no new material.
    if (!m_MaskedMaterial || m_MaskedFrom != base) {
        m_MaskedMaterial = Create<Material>();
        m_MaskedMaterial->CopyFrom(*base);
        m_MaskedMaterial->SetTexture(Material::MASK_TEXTURE, m_Mask);
        m_MaskedFrom = base;
    }
    return *m_MaskedMaterial;
}

void CanvasImage::AddPiece(Batch& batch, const Rect& piece, const Rect& pieceUv, const Rect& area, Color color) const {
    // The second coordinates say where on the drawn area a piece lies, for a mask over the whole image.
    const Rect onArea{(piece.x - area.x) / area.width, (piece.y - area.y) / area.height, piece.width / area.width,
                      piece.height / area.height};
    batch.AddRect(GetTransform()->LocalToWorld(), piece, pieceUv, color, onArea);
}

void CanvasImage::SetFillAmount(float amount) {
    m_FillAmount = Mathf::Clamp01(amount);
}

Vector2 CanvasImage::NativeSize() const {
    return m_Sprite ? m_Sprite->GetRect().Size() : Vector2(0.0f);
}

void CanvasImage::SetNativeSize() {
    // Without a sprite the native size is zero and would collapse the rectangle, so it is left
    // alone.
    if (const Ref<CanvasRect> rect = GetRect(); rect && m_Sprite) rect->SetSize(NativeSize());
}

Ref<Material> CanvasImage::DefaultMaterial() const {
    return Material::Default();
}

void CanvasImage::Paint(Batch& batch, float alpha) {
    const Ref<CanvasRect> rectangle = GetRect();
    if (!rectangle) return;
    Color color = DrawColor();
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    Rect area = rectangle->GetRect();
    if (area.width <= 0 || area.height <= 0) return;
    Texture* texture = m_Sprite ? m_Sprite->GetTexture().Get() : nullptr;
    batch.Use(m_Mask ? MaskedMaterial() : PaintMaterial(), texture);
    const Rect uv = m_Sprite ? m_Sprite->UVRect() : Rect{0, 0, 1, 1};
    if (m_PreserveAspect && m_Sprite && m_Type == ImageType::Simple) {
        const Vector2 native = NativeSize();
        if (native.x > 0 && native.y > 0) {
            // The smaller ratio lets the whole sprite fit: 50 by 50 in 200 by 100 gives min(4, 2)
            // = 2, so 100 by 100 about the same centre.
            const float scale = std::min(area.width / native.x, area.height / native.y);
            const Vector2 size = native * scale;
            area = {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
        }
    }
    if (m_Type == ImageType::Filled) {
        Rect part = area, partUv = uv;
        if (m_FillMethod == FillMethod::Horizontal) {
            // Rectangle and texture coordinates shrink by the same share, so the picture is
            // cropped, not squeezed. The origin stays, so it fills from the left, or from the
            // bottom in the other case.
            part.width *= m_FillAmount;
            partUv.width *= m_FillAmount;
        } else {
            part.height *= m_FillAmount;
            partUv.height *= m_FillAmount;
        }
        // The full area is passed on, so a mask stays in place while the fill amount changes.
        if (part.width > 0 && part.height > 0) AddPiece(batch, part, partUv, area, color);
        return;
    }
    const Vector4 border = m_Sprite ? m_Sprite->Border() : Vector4(0.0f);
    // A missing sprite has a zero border and ends here too, so the code below can use m_Sprite
    // unchecked.
    if (m_Type != ImageType::Sliced || border == Vector4(0.0f)) {
        AddPiece(batch, area, uv, area, color);
        return;
    }
    // Nine pieces: the borders keep their size, shrunk together where the rectangle is smaller than both.
    const Vector2 pixels = m_Sprite->GetRect().Size();
    Vector4 edge = border * m_PixelsPerUnitMultiplier;  // left, bottom, right, top
    // Borders of 30 and 30 in a width of 40 are both scaled by 40 / 60 and become 20 each, leaving
    // no middle.
    const float shrinkX = edge.x + edge.z > area.width ? area.width / (edge.x + edge.z) : 1.0f;
    const float shrinkY = edge.y + edge.w > area.height ? area.height / (edge.y + edge.w) : 1.0f;
    edge.x *= shrinkX;
    edge.z *= shrinkX;
    edge.y *= shrinkY;
    edge.w *= shrinkY;
    const float xs[4] = {area.x, area.x + edge.x, area.XMax() - edge.z, area.XMax()};
    const float ys[4] = {area.y, area.y + edge.y, area.YMax() - edge.w, area.YMax()};
    // Texture cuts use the border in sprite pixels, without the multiplier or the shrinking: a
    // border of 16 on a sprite 64 wide is a quarter of its texture width however wide it is drawn.
    const float us[4] = {uv.x, uv.x + uv.width * border.x / pixels.x, uv.XMax() - uv.width * border.z / pixels.x,
                         uv.XMax()};
    const float vs[4] = {uv.y, uv.y + uv.height * border.y / pixels.y, uv.YMax() - uv.height * border.w / pixels.y,
                         uv.YMax()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !m_FillCenter) continue;
            const Rect piece = Rect::MinMax(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (piece.width <= 0 || piece.height <= 0) continue;
            AddPiece(batch, piece, Rect::MinMax(us[column], vs[row], us[column + 1], vs[row + 1]), area, color);
        }
    }
}

}  // namespace Engine
