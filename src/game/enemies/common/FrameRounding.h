#pragma once

/// Frame times are floats, and a sum or a countdown of them kept in a float is a few millionths of a second off on the
/// frame on which a span of whole frames is due, and so ends a frame late. The countdowns that keep their own float
/// count allow this much for it (a Timer needs nothing: it counts in double).
inline constexpr float kFrameTimeRounding = 1e-4f;
