// A panel cut off by BackPanelMasking. The limits are world positions; the cut-off is a share of the height.
#include "Include/Tinted"
uniform float _TopCutoff = 0.0;
uniform float _LimitLeft = -100000.0;
uniform float _LimitRight = 100000.0;
uniform vec4 _Dimensions;

vec4 Fragment() {
    float belowCut = (1.0 - _TopCutoff - v_MeshUV.y) * max(_Dimensions.y, 1.0);
    float inside = min(belowCut, min(v_World.x - _LimitLeft, _LimitRight - v_World.x));
    return Tinted() * vec4(1.0, 1.0, 1.0, step(0.0, inside));
}
