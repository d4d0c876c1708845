#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

class Batch;
class Canvas;
class CanvasRect;
class Material;

/// What a canvas draws on one element. Its colour is `color` tinted by a cross-fade, so that a widget can fade the
/// tint while its owner keeps the colour. The canvas draws it; nothing is drawn while it is disabled.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    /// Whether the pointer stops on it.
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool isTarget) { m_RaycastTarget = isTarget; }
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material) { m_Material = material; }

    /// Fades the tint to `target` over `duration`, in real or game time; without `useAlpha` the alpha stays.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The tint as it is now.
    Color Tint() const;
    /// `color` times the tint.
    Color DrawColor() const;

    Ref<CanvasRect> GetRect() const;
    Ref<Canvas> GetCanvas() const;
    /// Whether a world point on the element's plane lies on what it shows.
    virtual bool Raycast(Vector3 worldPoint) const;

    /// Adds what it shows, `alpha` being that of the groups above it.
    virtual void Paint(Batch& batch, float alpha) = 0;

protected:
    Graphic() : Component(Passive{}) {}
    /// For a graphic that needs the frame's updates.
    struct Updated {};
    explicit Graphic(Updated) {}
    /// The material of what it draws when none is set.
    virtual Ref<Material> DefaultMaterial() const;
    const Material& PaintMaterial() const;

private:
    struct Fade {
        Color from = Color::White;
        Color to = Color::White;
        float start = 0;
        float duration = 0;
        bool unscaled = true;
    };

    Color m_Color = Color::White;
    bool m_RaycastTarget = true;
    Ref<Material> m_Material;
    Fade m_Fade;
};

}  // namespace Engine
