// Shows what lies to the left of the line, seen from its start, and between two sides.
#include "Include/Tinted"
uniform vec2 _LineStart;
uniform vec2 _LineEnd;
uniform vec4 _ClipWidth = vec4(-1000.0, 5000.0, 5000.0, 1.0);  // left, right, where the fade begins, the most it takes

vec4 Fragment() {
    vec2 along = _LineEnd - _LineStart;
    vec2 here = v_World.xy - _LineStart;
    float shown = step(0.0, along.x * here.y - along.y * here.x);
    shown *= step(_ClipWidth.x, v_World.x) * step(v_World.x, _ClipWidth.y);
    float fade = clamp((v_World.x - _ClipWidth.z) / max(_ClipWidth.y - _ClipWidth.z, 0.001), 0.0, 1.0);
    return Tinted() * vec4(1.0, 1.0, 1.0, shown * (1.0 - fade * _ClipWidth.w));
}
