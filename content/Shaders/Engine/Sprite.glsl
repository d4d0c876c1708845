#include "Include/Tinted"

vec4 Fragment() {
    return Tinted();
}
