// One colour with two soft holes, placed from the middle of the quad in the units of _Resolution.
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec2 _Resolution;
uniform vec2 _Origin;
uniform vec2 _SecondOrigin;
uniform float _Radius;
uniform float _SecondRadius;
uniform float _FuzzRatio = 0.1;

float Outside(vec2 origin, float radius) {
    float fuzz = max(radius * _FuzzRatio, 0.001);
    return smoothstep(radius, radius + fuzz, distance((v_MeshUV - 0.5) * _Resolution, origin));
}

vec4 Fragment() {
    return vec4(_Color.rgb, _Color.a * Outside(_Origin, _Radius) * Outside(_SecondOrigin, _SecondRadius));
}
