#pragma once

#include <deque>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/render/LineRenderer.h"

namespace Engine {

/// A band along the way its object has lately come. Its width, in world units, and its colour run from 0 at the object
/// to 1 at the tail. It is cleared when disabled, and goes along when the world is shifted.
class TrailRenderer final : public Renderer {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    /// The scaled seconds that a point lasts. A change also counts for the points already laid.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    /// While off, the trail lets go of its object and runs out. Switching it on again starts a new one.
    bool IsEmitting() const { return m_IsEmitting; }
    void SetEmitting(bool isEmitting) { m_IsEmitting = isEmitting; }

    float WidthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
    /// Without keys it counts as 1.
    const AnimationCurve& WidthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(const AnimationCurve& curve) { m_WidthCurve = curve; }
    const Gradient& ColorGradient() const { return m_ColorGradient; }
    void SetColorGradient(const Gradient& gradient) { m_ColorGradient = gradient; }

    int PositionCount() const { return static_cast<int>(m_Points.size()); }
    /// The next point is laid at the end of the frame, so the object can be placed after the call.
    void Clear() { m_Points.clear(); }

private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
        float way = 0.0f;  // from the trail's very beginning, which pins a tiled texture to the ground
    };

    void OnEnable() override;
    void OnDisable() override;
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;
    Ref<Material> DefaultMaterial() const override;

    void Simulate();
    void Extend(Vector3 position);
    void Expire();
    float WidthAt(float share) const;

    float m_Duration = 0.5f;
    float m_MinVertexDistance = 0.25f;
    bool m_IsEmitting = true;
    float m_WidthMultiplier = 1.0f;
    AnimationCurve m_WidthCurve;
    Gradient m_ColorGradient;
    Ref<Texture> m_Texture;
    LineTextureMode m_TextureMode = LineTextureMode::Stretch;
    bool m_IsAdditive = false;
    int m_CapVertices = 0;

    std::deque<Point> m_Points;  // the newest first
    Vector3 m_LastPosition;
    bool m_WasEmitting = false;
    std::vector<RibbonPoint> m_Ribbon;  // kept between draws for its memory
};

}  // namespace Engine
