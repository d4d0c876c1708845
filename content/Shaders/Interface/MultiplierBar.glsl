// The vertex colour is no tint here: red is the fill, and green and blue are the bar's edges in the world.
uniform sampler2D _MainTex;

vec4 Fragment() {
    vec4 picture = texture(_MainTex, v_UV);
    float isFilled = 1.0 - step(mix(v_Color.g, v_Color.b, v_Color.r), v_World.x);
    return vec4(picture.rgb, picture.a * v_Color.a * isFilled);
}
