// A bar that fills by its texture's alpha, which falls along it from 1 to 0. _FadeRatio softens the leading edge.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform float _AlphaCutoff = 0.0;
uniform float _FadeRatio = 0.025;

vec4 Fragment() {
    vec4 picture = texture(_MainTex, v_UV);
    float filled = clamp((picture.a - (1.0 - _AlphaCutoff)) / max(_FadeRatio, 0.001), 0.0, 1.0);
    return vec4(picture.rgb, filled) * v_Color * _Color;
}
