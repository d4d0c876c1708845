// Two layers of falling streaks from one texture.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

vec4 Fragment() {
    vec2 uv = v_UV + vec2(v_UV.y * -0.12, 0.0);
    float near = texture(_MainTex, uv + vec2(0.0, u_Time * 3.1)).a;
    float far = texture(_MainTex, uv * 1.7 + vec2(0.37, u_Time * 3.7)).a;
    return vec4(_Color.rgb, min(1.0, _Color.a * (near * 2.0 + far)));
}
