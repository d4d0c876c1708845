#pragma blend off
uniform sampler2D _MainTex;

vec4 Fragment() {
    return vec4(vec3(dot(texture(_MainTex, v_UV).rgb, vec3(0.299, 0.587, 0.114))), 1.0);
}
