// Repeats one rectangle of the texture, whose corners are the second and third coordinates, from the top left.
#pragma blend off
#include "Include/Tinted"

vec4 Fragment() {
    vec2 uv = mix(v_UV2, v_UV3, fract(v_UV));
    return textureLod(_MainTex, vec2(uv.x, 1.0 - uv.y), 0.0);
}
