// Spreads the shape in a render texture into a halo of one colour.
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec2 _Spread = vec2(0.018, 0.072);  // the halo's reach, as a share of the quad

vec4 Fragment() {
    const int TAPS = 16;
    const float GOLDEN_ANGLE = 2.39996;  // a spiral at this angle covers a disc evenly
    float cover = 0.0;
    for (int i = 0; i < TAPS; ++i) {
        float turn = float(i) * GOLDEN_ANGLE;
        vec2 offset = vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(TAPS));
        cover += texture(_MainTex, v_UV + offset * _Spread).a;
    }
    return vec4(1.0, 1.0, 1.0, min(1.5 * cover / float(TAPS), 1.0)) * v_Color * _Color;
}
