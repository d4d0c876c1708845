// The text of a scrolled window, cut at two world-space edges along y like Clip Height Alpha.
#include "Include/Text"
uniform float _PositionTop = 100000.0;
uniform float _PositionBottom = -100000.0;
uniform float _EdgeSoftness = 6.0;

vec4 Fragment() {
    float low = min(_PositionTop, _PositionBottom);
    float high = max(_PositionTop, _PositionBottom);
    float inside = clamp((v_World.y - low) / _EdgeSoftness, 0.0, 1.0) * clamp((high - v_World.y) / _EdgeSoftness, 0.0, 1.0);
    vec4 text = Text();
    return vec4(text.rgb, text.a * inside);
}
