// Flashes the hero towards white while _Intensity is above 0. Its shadow, which is translucent, stays dark.
#include "Include/Tinted"
uniform float _Intensity = 0.0;

vec4 Fragment() {
    vec4 color = Tinted();
    float flash = max(_Intensity, 0.0) * 0.85 * smoothstep(0.6, 0.9, color.a);
    return vec4(mix(color.rgb, vec3(1.0), flash), color.a);
}
