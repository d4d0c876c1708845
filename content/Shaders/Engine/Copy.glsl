#pragma blend off
uniform sampler2D _MainTex;

vec4 Fragment() {
    return texture(_MainTex, v_UV);
}
