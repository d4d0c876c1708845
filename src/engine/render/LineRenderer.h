#pragma once

#include <span>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// Stretch lays the texture once along the line, Tile once for each unit of its length.
enum class LineTextureMode { Stretch, Tile };
ENGINE_ENUM(LineTextureMode, Stretch, Tile);

/// A band through a list of points. Its width is in world units, whatever the object's scale. The width curve and the
/// gradient run from 0 to 1 along its length.
class LineRenderer final : public Renderer {
public:
    LineRenderer() : Renderer(Passive{}) {}

    static void Describe(Fields<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(m_Positions.size()); }
    /// New points are at zero.
    void SetPositionCount(int count);
    /// These two throw IndexOutOfRange.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    std::span<const Vector3> Positions() const { return m_Positions; }
    /// Sets the count too.
    void SetPositions(std::span<const Vector3> positions);
    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace) { m_UseWorldSpace = useWorldSpace; }
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    float WidthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
    /// Without keys it counts as 1.
    const AnimationCurve& WidthCurve() const { return m_WidthCurve; }
    void SetWidthCurve(const AnimationCurve& curve) { m_WidthCurve = curve; }
    /// Replaces the curve and the multiplier.
    void SetWidths(float start, float end);

    /// Its keys show exactly where they fall, also between points.
    const Gradient& ColorGradient() const { return m_ColorGradient; }
    void SetColorGradient(const Gradient& gradient) { m_ColorGradient = gradient; }
    Color StartColor() const { return m_ColorGradient.Evaluate(0); }
    Color EndColor() const { return m_ColorGradient.Evaluate(1); }
    /// These change the gradient's first or last keys.
    void SetStartColor(Color color);
    void SetEndColor(Color color);

    void SetCapVertices(int count) { m_CapVertices = count; }
    void SetTextureMode(LineTextureMode mode) { m_TextureMode = mode; }

private:
    Bounds ComputeBounds() const override;
    void Draw(Batch& batch) override;
    float WidthAt(float time) const;
    float NextKeyAfter(float time) const;
    void EnsureEndKeys();
    void CheckIndex(int index) const;

    std::vector<Vector3> m_Positions;
    bool m_UseWorldSpace = false;
    bool m_Loop = false;
    float m_WidthMultiplier = 1;
    AnimationCurve m_WidthCurve;
    Gradient m_ColorGradient;
    int m_CapVertices = 0;
    LineTextureMode m_TextureMode = LineTextureMode::Stretch;
    std::vector<RibbonPoint> m_Ribbon;  // kept between draws for its memory
};

}  // namespace Engine
