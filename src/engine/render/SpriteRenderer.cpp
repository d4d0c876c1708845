/*
 * Draws a sprite as one tinted rectangle, taking its bounds from the same LocalRect that Draw
 * uses, so what is culled matches what is shown.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Batch.h"

namespace Engine {

ENGINE_CLASS(SpriteRenderer, Renderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Optional("sprite", &SpriteRenderer::m_Sprite);
    fields.Optional("color", &SpriteRenderer::m_Color);
}

Bounds SpriteRenderer::ComputeBounds() const {
    // Bounds are asked for even without a sprite, hence the empty rectangle.
    return WorldBoundsOf(m_Sprite ? m_Sprite->LocalRect() : Rect());
}

void SpriteRenderer::Draw(Batch& batch) {
    if (!m_Sprite) return;
    batch.Use(*SharedMaterial(), m_Sprite->GetTexture().Get());
    batch.AddRect(LocalToWorld(), m_Sprite->LocalRect(), m_Sprite->UVRect(), m_Color);
}

}  // namespace Engine
