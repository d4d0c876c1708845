#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of a texture, for canvas images and sprite renderers.
class Sprite final : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);

    Sprite() = default;
    /// `rect` is in pixels from the bottom left, and the whole texture when empty. `pivot` is a fraction of it.
    explicit Sprite(Ref<Texture> texture, Rect rect = {}, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
                    Vector4 border = {});

    Ref<Texture> GetTexture() const { return m_Texture; }
    Rect GetRect() const;
    Rect UVRect() const;
    /// Where it lies around its pivot, in units.
    Rect LocalRect() const;
    Vector2 Pivot() const { return m_Pivot; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The pixels that do not stretch when it is sliced: left, bottom, right, top.
    Vector4 Border() const { return m_Border; }

private:
    Ref<Texture> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot{0.5f, 0.5f};
    float m_PixelsPerUnit = 100;
    Vector4 m_Border;
};

}  // namespace Engine
