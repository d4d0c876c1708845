// A sprite that flashes: the strength is 1 less the blue of its colour, so it takes no tint.
#pragma keywords DISABLE_COLOUR_RAMP
uniform sampler2D _MainTex;
uniform sampler2D _RampTex;
uniform vec4 _FlashColor = vec4(1.0);

vec4 Fragment() {
    vec4 picture = texture(_MainTex, v_UV);
#ifndef DISABLE_COLOUR_RAMP
    // A negative green marks the red as a row of the ramps.
    if (v_Color.g < 0.0) {
        float row = 1.0 - (v_Color.r + 0.5) / float(textureSize(_RampTex, 0).y);
        vec4 ramp = textureLod(_RampTex, vec2(dot(picture.rgb, vec3(0.299, 0.587, 0.114)), row), 0.0);
        picture.rgb = mix(picture.rgb, ramp.rgb, ramp.a);
    }
#endif
    return vec4(mix(_FlashColor.rgb, picture.rgb, clamp(v_Color.b, 0.0, 1.0)), picture.a * v_Color.a);
}
