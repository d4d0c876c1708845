/*
 * Turns a pixel rectangle of a texture into the texture coordinates and the local rectangle that
 * drawing needs. An empty m_Rect stands for the whole texture.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Fields.h"

namespace Engine {

ENGINE_CLASS(Sprite, Asset);

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Required("texture", &Sprite::m_Texture);
    fields.Optional("rect", &Sprite::m_Rect);
    fields.Optional("pivot", &Sprite::m_Pivot);
    fields.Optional("pixelsPerUnit", &Sprite::m_PixelsPerUnit);
    fields.Optional("border", &Sprite::m_Border);
}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border)
    : m_Texture(texture), m_Rect(rect), m_Pivot(pivot), m_PixelsPerUnit(pixelsPerUnit), m_Border(border) {}

Rect Sprite::GetRect() const {
    if (m_Rect != Rect() || !m_Texture) return m_Rect;
    return {0, 0, m_Texture->Size().x, m_Texture->Size().y};
}

Rect Sprite::UVRect() const {
    if (m_Rect == Rect() || !m_Texture) return {0, 0, 1, 1};
    // The size of the picture itself, which stays the same when only reduced levels are on the
    // GPU.
    const Vector2 size = m_Texture->Size();
    return {m_Rect.x / size.x, m_Rect.y / size.y, m_Rect.width / size.x, m_Rect.height / size.y};
}

// 200 by 100 pixels at 100 per unit with a centred pivot give {-1, -0.5, 2, 1}.
Rect Sprite::LocalRect() const {
    const Vector2 size = GetRect().Size() / m_PixelsPerUnit;
    return {-size.x * m_Pivot.x, -size.y * m_Pivot.y, size.x, size.y};
}

}  // namespace Engine
