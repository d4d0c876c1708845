// A captured picture, whose colours already hold their alpha, cut to a window of the quad. Each axis gives the lowest
// and highest coordinate of the quad's own 0 to 1 that is kept, then how far the picture fades in above the lowest and
// out below the highest, so that the edge can be soft.
#pragma blend premultiplied
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0);
uniform vec4 _ClipUMinMaxLengths = vec4(0.0, 1.0, 0.0, 0.0);
uniform vec4 _ClipVMinMaxLengths = vec4(0.0, 1.0, 0.0, 0.0);

float Kept(float at, vec4 clip) {
    float fromLow = (at - clip.x) / max(clip.z, 0.0001);
    float fromHigh = (clip.y - at) / max(clip.w, 0.0001);
    return clamp(fromLow, 0.0, 1.0) * clamp(fromHigh, 0.0, 1.0);
}

vec4 Fragment() {
    vec4 tint = v_Color * _Color;
    float kept = Kept(v_MeshUV.x, _ClipUMinMaxLengths) * Kept(v_MeshUV.y, _ClipVMinMaxLengths);
    return texture(_MainTex, v_UV) * vec4(tint.rgb * tint.a, tint.a) * kept;
}
