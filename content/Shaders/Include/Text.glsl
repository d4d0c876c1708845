uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);

// The text mesher turns these into layers of quads behind the letters. Lengths are in ems, up to 0.2 in all.
uniform vec4 _FaceColor = vec4(1.0);
uniform vec4 _OutlineColor = vec4(0.078, 0.102, 0.18, 1.0);
uniform float _OutlineWidth = 0.0;
uniform vec4 _GlowColor = vec4(0.0);
uniform float _GlowWidth = 0.0;
uniform vec2 _GlowOffset = vec2(0.0);

// One layer of a text. v_UV2 is the distance at which the layer ends and how softly; v_UV3.x is 1 for the letters
// themselves, which alone take the material's hue.
vec4 Text() {
    float distance = texture(_MainTex, v_MeshUV).r;
    float fade = max(0.9 * fwidth(distance), 0.001) + v_UV2.y;
    float coverage = clamp((distance - v_UV2.x) / fade + 0.5, 0.0, 1.0);
    vec4 tint = mix(vec4(1.0, 1.0, 1.0, _Color.a * _Color.a), _Color, v_UV3.x);
    return v_Color * vec4(tint.rgb, tint.a * coverage);
}
