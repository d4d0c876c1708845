// A slanted band of light, for UIShineEffect. It travels across the whole texture, so give it one of its own.
#include "Include/Tinted"
uniform float _ShineLocation = 0.0;
uniform float _ShineWidth = 0.2;

vec4 Fragment() {
    vec4 color = Tinted();
    float away = abs((v_UV.x + v_UV.y) * 0.5 - _ShineLocation);
    color.rgb += 0.6 * (1.0 - smoothstep(0.0, _ShineWidth, away));
    return color;
}
