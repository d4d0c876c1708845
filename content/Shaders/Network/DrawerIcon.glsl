// An app icon of the drawer, cut by its mask (_SrcTex).
#include "Include/Tinted"
uniform sampler2D _SrcTex;

vec4 Fragment() {
    vec4 color = Tinted();
    color.a *= texture(_SrcTex, v_UV).a;
    return color;
}
