#pragma name Tavix Studios/UI Grayscale
// A locked or spent widget in the style's three tones: dark parts take the outline colour, middles the base colour and
// lights the highlight, by the brightness of what the image shows.
#pragma keywords USE_GRAYSCALE_COLORING USE_KORVEL_UI USE_VERTEX_COLORS
#include "Include/Tinted"
uniform vec4 _GrayscaleBaseColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _GrayscaleHighlightColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _GrayscaleOutlineColor = vec4(1.0, 1.0, 1.0, 1.0);

vec4 Fragment() {
    vec4 color = Tinted();
#ifdef USE_GRAYSCALE_COLORING
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    vec3 low = mix(_GrayscaleOutlineColor.rgb, _GrayscaleBaseColor.rgb, clamp(light * 2.0, 0.0, 1.0));
    color.rgb = mix(low, _GrayscaleHighlightColor.rgb, clamp(light * 2.0 - 1.0, 0.0, 1.0));
#endif
    return color;
}
