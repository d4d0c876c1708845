#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a Sprite, whose texture takes the place of the material's main one.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() : Renderer(Passive{}) {}

    static void Describe(Fields<SpriteRenderer>& fields);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }

private:
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;

    Ref<Sprite> m_Sprite;
    Color m_Color = Color::White;
};

}  // namespace Engine
