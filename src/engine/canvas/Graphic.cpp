/*
 * Gives canvas elements their colour, hit test and material. A fade is kept as two colours, a
 * start and a duration, and Tint works it out when asked, so nothing has to run each frame;
 * DrawColor multiplies the result into the graphic's own colour.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace Engine {

ENGINE_CLASS(Graphic, Component);

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Optional("color", &Graphic::m_Color);
    fields.Optional("raycastTarget", &Graphic::m_RaycastTarget);
    fields.Optional("material", &Graphic::m_Material);
}

namespace {
float Now(bool unscaled) {
    return unscaled ? Time::UnscaledTime() : Time::GameTime();
}
}  // namespace

Color Graphic::Tint() const {
    // Covers the graphic without a running fade and keeps the division below from dividing by
    // zero.
    if (m_Fade.duration <= 0.0f) return m_Fade.to;
    // A fade of 0.5 seconds started at 2.0 is halfway at 2.25. The clock must be the one the start
    // was taken from.
    const float t = (Now(m_Fade.unscaled) - m_Fade.start) / m_Fade.duration;
    return Color::Lerp(m_Fade.from, m_Fade.to, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the present tint lets a new fade replace a running one without a jump.
    const Color current = Tint();
    if (!useAlpha) target.a = current.a;
    m_Fade = {current, target, Now(ignoreTimeScale), std::max(duration, 0.0f), ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = Tint();
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

Color Graphic::DrawColor() const {
    const Color tint = Tint();
    return {m_Color.r * tint.r, m_Color.g * tint.g, m_Color.b * tint.b, m_Color.a * tint.a};
}

Ref<CanvasRect> Graphic::GetRect() const {
    return GetComponent<CanvasRect>();
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector3 worldPoint) const {
    const Ref<CanvasRect> rect = GetRect();
    return rect && rect->ContainsWorldPoint(worldPoint);
}

Ref<Material> Graphic::DefaultMaterial() const {
    return Material::Default();
}

const Material& Graphic::PaintMaterial() const {
    const Ref<Material> material = m_Material ? m_Material : DefaultMaterial();
    return *material;
}

}  // namespace Engine
