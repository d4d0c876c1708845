// The whole picture, torn into bands with its colours apart while the keyword is on.
#pragma blend off
#pragma keywords ENABLE_GLITCH
uniform sampler2D _MainTex;
uniform float _GlitchIntensity;

vec4 Fragment() {
#ifdef ENABLE_GLITCH
    float band = floor(v_UV.y * 22.0) + floor(u_Time * 14.0) * 7.0;
    float tear = fract(sin(band * 12.9898) * 437.585) - 0.5;
    vec2 uv = v_UV + vec2(tear * step(0.3, abs(tear)) * 0.05 * _GlitchIntensity, 0.0);
    vec2 split = vec2(0.008 * _GlitchIntensity, 0.0);
    return vec4(texture(_MainTex, uv + split).r, texture(_MainTex, uv - split).gb, 1.0);
#else
    return vec4(texture(_MainTex, v_UV).rgb, 1.0);
#endif
}
