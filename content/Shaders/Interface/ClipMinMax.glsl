// Shows the picture only between two x in the world: a bar that empties behind a moving cursor.
#include "Include/Tinted"
uniform vec4 _ClipMinMax = vec4(-2000.0, 2000.0, 0.0, 0.0);  // the least x shown, the greatest

vec4 Fragment() {
    float shown = step(_ClipMinMax.x, v_World.x) * step(v_World.x, _ClipMinMax.y);
    return Tinted() * vec4(1.0, 1.0, 1.0, shown);
}
