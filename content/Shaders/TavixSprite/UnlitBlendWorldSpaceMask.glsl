#include "Include/Tinted"
uniform sampler2D _MaskTex;
uniform vec2 _MaskCenter;
uniform vec2 _MaskSize = vec2(1.0);

vec4 Fragment() {
    vec2 uv = (v_World.xy - _MaskCenter) / _MaskSize + 0.5;
    float isInside = float(uv == clamp(uv, 0.0, 1.0));
    return Tinted() * vec4(1.0, 1.0, 1.0, texture(_MaskTex, uv).a * isInside);
}
