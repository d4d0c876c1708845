// For grounds and backdrops: without blending, a full screen costs much less.
#pragma blend off
#include "Include/Tinted"

vec4 Fragment() {
    return vec4(Tinted().rgb, 1.0);
}
