#include "Include/Text"

vec4 Fragment() {
    return Text();
}
