uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

// The main texture in the vertex colour and the material's (tinted at the corners), with straight alpha.
vec4 Tinted() {
    return texture(_MainTex, v_UV) * v_TintedColor;
}
