#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/scene/Asset.h"

namespace Engine {

class Sprite;
class Texture;

enum class ImageType { Simple, Sliced, Filled };
ENGINE_ENUM(ImageType, Simple, Sliced, Filled);
enum class FillMethod { Horizontal, Vertical };
ENGINE_ENUM(FillMethod, Horizontal, Vertical);

/// A sprite, or a flat colour without one, stretched over its rectangle. A sliced one keeps its borders at
/// `pixelsPerUnitMultiplier` canvas units a sprite pixel; a filled one shows `fillAmount` of itself from one side.
class CanvasImage : public Graphic {
public:
    static void Describe(Fields<CanvasImage>& fields);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite) { m_Sprite = sprite; }
    ImageType Type() const { return m_Type; }
    void SetType(ImageType type) { m_Type = type; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
    /// The sprite's size in pixels, or zero.
    Vector2 NativeSize() const;
    void SetNativeSize();
    /// Cuts what it shows to the alpha of `mask`, stretched over the area it draws, whatever part of a texture its
    /// sprite is. It then draws with its own copy of its material, when that one reads a mask, or of the engine's
    /// masked one; none takes the mask off.
    Ref<Texture> GetMask() const { return m_Mask; }
    void SetMask(Ref<Texture> mask);

    void Paint(Batch& batch, float alpha) override;

protected:
    Ref<Material> DefaultMaterial() const override;

private:
    const Material& MaskedMaterial();
    void AddPiece(Batch& batch, const Rect& piece, const Rect& pieceUv, const Rect& area, Color color) const;

    Ref<Sprite> m_Sprite;
    Ref<Texture> m_Mask;
    Owned<Material> m_MaskedMaterial;
    Ref<Material> m_MaskedFrom;  // the material that m_MaskedMaterial copies
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    float m_PixelsPerUnitMultiplier = 1;
};

}  // namespace Engine
