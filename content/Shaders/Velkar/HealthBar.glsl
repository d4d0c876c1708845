// The vertex colour holds the fill, the world x of the bar's left and right ends, and the alpha.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Fragment() {
    vec4 color = texture(_MainTex, v_UV) * _Color;
    float isFilled = step(v_World.x, mix(v_Color.g, v_Color.b, v_Color.r));
    return vec4(color.rgb, color.a * v_Color.a * isFilled);
}
