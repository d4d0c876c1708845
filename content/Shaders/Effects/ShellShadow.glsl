// The shadow of a shell, which thins out as the shell climbs.
uniform sampler2D _MainTex;
uniform float _AlphaCutoff = 0.0;

vec4 Fragment() {
    vec4 picture = texture(_MainTex, v_UV) * v_Color;
    return vec4(picture.rgb, max(picture.a - _AlphaCutoff, 0.0));
}
