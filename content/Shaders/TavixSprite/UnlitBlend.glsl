// What atlas pages are drawn with. _Multiplier brightens, for pulses and flickers.
#include "Include/Tinted"
uniform float _Multiplier = 1.0;

vec4 Fragment() {
    vec4 color = Tinted();
    return vec4(color.rgb * _Multiplier, color.a);
}
