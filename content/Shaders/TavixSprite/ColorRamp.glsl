// The sprite shader with ramps, which give a colour for each brightness of the picture. Their alpha is their strength.
// It serves for colourizing too, so that a material can take part in both.
#pragma keywords COLORIZE_ON
uniform sampler2D _MainTex;
uniform sampler2D _RampTex;
uniform sampler2D _StartRampTex;
uniform sampler2D _TargetRampTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _FlashColor = vec4(1.0);
uniform float _Multiplier = 1.0;
uniform float _ColorizeRatio = 0.0;

// Rows count from the top.
vec3 Ramped(vec3 color, sampler2D ramps, float row) {
    float brightness = dot(color, vec3(0.299, 0.587, 0.114));
    vec4 ramp = textureLod(ramps, vec2(brightness, 1.0 - (row + 0.5) / float(textureSize(ramps, 0).y)), 0.0);
    return mix(color, ramp.rgb, ramp.a);
}

vec4 Fragment() {
    vec4 picture = texture(_MainTex, v_UV);
    // No tint has a negative green, so that marks the red as a row, and plain sprites can share the material. A ramped
    // sprite's blue is 1 less the strength of a hit's flash.
    bool ramped = v_Color.g < 0.0;
    vec3 color = ramped ? Ramped(picture.rgb, _RampTex, v_Color.r) : picture.rgb * v_Color.rgb;
#ifdef COLORIZE_ON
    color = mix(Ramped(color, _StartRampTex, 0.0), Ramped(color, _TargetRampTex, 0.0), _ColorizeRatio);
#endif
    if (ramped) color = mix(_FlashColor.rgb, color, clamp(v_Color.b, 0.0, 1.0));
    return vec4(color * _Multiplier, picture.a * v_Color.a) * _Color;
}
