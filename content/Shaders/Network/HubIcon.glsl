// The floating button's app icon: cut by the mask, ringed by the outline, crossed by a shine and brightened by a flash.
#include "Include/Tinted"
uniform sampler2D _MaskTex;
uniform sampler2D _OutlineTex;
uniform float _ShineLocation = 0.0;
uniform float _FlashAmount = 0.0;

vec4 Fragment() {
    vec4 color = Tinted();
    vec4 outline = texture(_OutlineTex, v_UV);
    color.rgb = mix(color.rgb, outline.rgb, outline.a);
    float away = abs((v_UV.x + (1.0 - v_UV.y)) * 0.5 - (_ShineLocation - 0.5));
    color.rgb += 0.55 * (1.0 - smoothstep(0.0, 0.14, away));
    color.rgb = mix(color.rgb, vec3(1.0), _FlashAmount);
    color.a *= texture(_MaskTex, v_UV).a;
    return color;
}
