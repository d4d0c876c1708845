/*
 * Turns a list of points into ribbon points with width, colour and texture coordinate, and hands
 * them to AddRibbon. Draw measures the whole line first, since the curve and gradient are read by
 * the share of the length covered so far. It adds extra points at gradient keys that fall inside a
 * segment, found through NextKeyAfter. The setters only change stored values, which the next Draw
 * reads afresh.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/base/Exceptions.h"

namespace Engine {
namespace {

// How far to either side of a gradient key its two colours are read, as a share of the line.
constexpr float KEY_MARGIN = 0.00001f;

}  // namespace

ENGINE_CLASS(LineRenderer, Renderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    // The ribbon buffer is not listed, as Draw rebuilds it from these.
    fields.Optional("positions", &LineRenderer::m_Positions);
    fields.Optional("useWorldSpace", &LineRenderer::m_UseWorldSpace);
    fields.Optional("loop", &LineRenderer::m_Loop);
    fields.Optional("widthMultiplier", &LineRenderer::m_WidthMultiplier);
    fields.Optional("widthCurve", &LineRenderer::m_WidthCurve);
    fields.Optional("colorGradient", &LineRenderer::m_ColorGradient);
    fields.Optional("capVertices", &LineRenderer::m_CapVertices);
    fields.Optional("textureMode", &LineRenderer::m_TextureMode);
}

void LineRenderer::SetPositionCount(int count) {
    m_Positions.resize(std::max(count, 0));
}

Vector3 LineRenderer::GetPosition(int index) const {
    CheckIndex(index);
    return m_Positions[index];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    CheckIndex(index);
    m_Positions[index] = position;
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    m_Positions.assign(positions.begin(), positions.end());
}

void LineRenderer::SetWidths(float start, float end) {
    // With the multiplier at 1, the curve's values are the widths themselves.
    m_WidthMultiplier = 1;
    m_WidthCurve = AnimationCurve::Linear(0, start, 1, end);
}

void LineRenderer::SetStartColor(Color color) {
    // Colour and alpha have separate key lists, and both must have an entry to change.
    EnsureEndKeys();
    m_ColorGradient.colorKeys.front().color = color;
    m_ColorGradient.alphaKeys.front().alpha = color.a;
}

void LineRenderer::SetEndColor(Color color) {
    EnsureEndKeys();
    m_ColorGradient.colorKeys.back().color = color;
    m_ColorGradient.alphaKeys.back().alpha = color.a;
}

// With a single key, first and last would be the same one, and setting one end would recolour the
// other. The colour is read before either list is replaced; lists of two or more keys are kept.
void LineRenderer::EnsureEndKeys() {
    const Color color = StartColor();
    if (m_ColorGradient.colorKeys.size() < 2) m_ColorGradient.colorKeys = {{color, 0}, {color, 1}};
    if (m_ColorGradient.alphaKeys.size() < 2) m_ColorGradient.alphaKeys = {{color.a, 0}, {color.a, 1}};
}

void LineRenderer::CheckIndex(int index) const {
    if (index < 0 || index >= PositionCount()) throw IndexOutOfRange();
}

float LineRenderer::WidthAt(float time) const {
    return m_WidthMultiplier * (m_WidthCurve.Length() > 0 ? m_WidthCurve.Evaluate(time) : 1);
}

float LineRenderer::NextKeyAfter(float time) const {
    // Infinity stands for no further key and so ends the loop in Draw.
    float next = Mathf::Infinity;
    const auto consider = [&](const auto& keys) {
        for (const auto& key : keys) {
            if (key.time > time) next = std::min(next, key.time);
        }
    };
    consider(m_ColorGradient.colorKeys);
    consider(m_ColorGradient.alphaKeys);
    return next;
}

Bounds LineRenderer::ComputeBounds() const {
    if (m_Positions.empty()) return WorldBoundsOf({});
    Bounds bounds(m_Positions.front(), {});
    for (const Vector3& position : m_Positions) bounds.Encapsulate(position);
    // Width is added after the transform because it is in world units and must not grow with the
    // object's scale.
    if (!m_UseWorldSpace) bounds = bounds.Transformed(LocalToWorld());

    const auto& keys = m_WidthCurve.Keys();
    const float widest = keys.empty() ? 1 : std::ranges::max(keys, {}, &Keyframe::value).value;
    bounds.Expand(Vector3(Vector2(std::abs(m_WidthMultiplier * widest)), 0));
    return bounds;
}

void LineRenderer::Draw(Batch& batch) {
    // Three points make two segments, or three in a loop, where the modulo below leads the last
    // one back to point 0.
    const int segments = PositionCount() - (m_Loop ? 0 : 1);
    const Matrix4 toWorld = m_UseWorldSpace ? Matrix4(1) : LocalToWorld();
    const auto point = [&](int i) { return Matrices::MultiplyPoint(toWorld, m_Positions[i % PositionCount()]); };
    float length = 0;
    for (int i = 0; i < segments; ++i) length += glm::distance(point(i), point(i + 1));
    // Catches no points, a single point and points that all coincide, before anything divides by
    // the length.
    if (length <= 0) return;

    const float repeats = m_TextureMode == LineTextureMode::Tile ? length : 1;
    const auto add = [&](Vector3 position, float time) {
        m_Ribbon.push_back({position, WidthAt(time), m_ColorGradient.Evaluate(time), time * repeats});
    };
    m_Ribbon.clear();
    add(point(0), 0);
    float start = 0;
    for (int i = 0; i < segments; ++i) {
        const float end = start + glm::distance(point(i), point(i + 1)) / length;
        // A segment of no length has end equal to start, so this loop does not run and the
        // division by their difference is not reached.
        for (float key = NextKeyAfter(start); key < end - KEY_MARGIN; key = NextKeyAfter(key)) {
            // For points at x = 0, 1 and 4, the second segment runs from 0.25 to 1; a key at 0.5
            // lies a third of the way along it, at x = 2.
            const Vector3 position = glm::mix(point(i), point(i + 1), (key - start) / (end - start));
            // Two points at one place, read just before and just after the key, let a sudden
            // colour change show as a sharp edge instead of a blend.
            add(position, key - KEY_MARGIN);
            add(position, key + KEY_MARGIN);
        }
        add(point(i + 1), end);
        start = end;
    }
    AddRibbon(batch, m_Ribbon, m_Loop ? 0 : m_CapVertices);
}

}  // namespace Engine
