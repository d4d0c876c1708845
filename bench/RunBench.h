#pragma once

namespace Bench {

/// Plays the real game through a script of play steps, with the bench's own steps that measure it. False when a
/// step failed, which it reports.
bool PlayRun(const char* script);

}  // namespace Bench
