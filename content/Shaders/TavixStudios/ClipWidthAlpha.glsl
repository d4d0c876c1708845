// Cuts away what lies beyond two world-space edges along x, fading over a few units so that a scrolled row slides
// out of its window rather than being sliced. Top is the larger x (for width: the left edge is "top").
#include "Include/Tinted"
uniform float _PositionTop = 100000.0;
uniform float _PositionBottom = -100000.0;
uniform float _EdgeSoftness = 6.0;

vec4 Fragment() {
    float low = min(_PositionTop, _PositionBottom);
    float high = max(_PositionTop, _PositionBottom);
    float inside = clamp((v_World.x - low) / _EdgeSoftness, 0.0, 1.0) * clamp((high - v_World.x) / _EdgeSoftness, 0.0, 1.0);
    return Tinted() * vec4(1.0, 1.0, 1.0, inside);
}
