// A text cut softly at two world-space edges along one axis, as a scrolled window's contents are.
#include "Include/Text"
uniform float _PositionTop = 100000.0;
uniform float _PositionBottom = -100000.0;
uniform float _EdgeSoftness = 6.0;

vec4 ClippedText(float position) {
    float low = min(_PositionTop, _PositionBottom);
    float high = max(_PositionTop, _PositionBottom);
    float inside = clamp((position - low) / _EdgeSoftness, 0.0, 1.0) * clamp((high - position) / _EdgeSoftness, 0.0, 1.0);
    vec4 text = Text();
    return vec4(text.rgb, text.a * inside);
}
