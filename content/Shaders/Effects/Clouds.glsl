// As _Ratio rises to 1 the clouds dissolve, from their thin edges inwards.
#include "Include/Tinted"
uniform float _Ratio = 1.0;

vec4 Fragment() {
    float density = texture(_MainTex, v_UV).a;
    return vec4(_Color.rgb, _Color.a * clamp(density * 0.7 + 0.3 - _Ratio, 0.0, 1.0));
}
