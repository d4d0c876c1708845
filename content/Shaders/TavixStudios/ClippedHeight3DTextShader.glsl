// The text of a scrolled window, cut at two world-space edges along y like Clip Height Alpha.
#include "Include/ClippedText"

vec4 Fragment() { return ClippedText(v_World.y); }
