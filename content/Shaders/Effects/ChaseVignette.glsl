// Darkens the screen outside an ellipse.
uniform vec4 _Size = vec4(1.0, 1.0, 0.2, 0.0);  // the ellipse's width and height, and its soft edge, as screen fractions
uniform vec4 _Center = vec4(0.5, 0.5, 0.0, 0.0);

vec4 Fragment() {
    float beyond = length((v_MeshUV - _Center.xy) / _Size.xy) - 0.5;
    return vec4(v_Color.rgb, v_Color.a * smoothstep(0.0, 2.0 * _Size.z, beyond));
}
