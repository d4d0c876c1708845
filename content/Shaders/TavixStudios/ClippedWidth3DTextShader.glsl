// The text of a scrolled window, cut at two world-space edges along x like Clip Width Alpha.
#include "Include/ClippedText"

vec4 Fragment() { return ClippedText(v_World.x); }
