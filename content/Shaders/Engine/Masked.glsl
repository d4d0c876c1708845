// What a canvas image shows, cut by the alpha of a mask stretched over the image (v_UV2 runs 0..1 across it).
#include "Include/Tinted"
uniform sampler2D _SrcTex;

vec4 Fragment() {
    vec4 color = Tinted();
    color.a *= texture(_SrcTex, v_UV2).a;
    return color;
}
