// For showing a render texture, whose colours already hold their alpha. The tints are straight, as everywhere.
#pragma blend premultiplied
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Fragment() {
    vec4 tint = v_Color * _Color;
    return texture(_MainTex, v_UV) * vec4(tint.rgb * tint.a, tint.a);
}
