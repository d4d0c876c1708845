#pragma once

/// Seconds throughout. The frame's values are fixed as it begins.
namespace Engine::Time {

/// Scaled, and at most MaximumDeltaTime before scaling. Inside a fixed step it is that step.
float DeltaTime();
/// Unscaled, and at most MaximumDeltaTime.
float UnscaledDeltaTime();
/// The sums of the two above.
float GameTime();
float UnscaledTime();
/// Read from the clock at each call. It counts time in the background and ignores changes to the wall clock.
double RealtimeSinceStartup();
int FrameCount();

/// A new scale shows in the next frame's DeltaTime.
float Scale();
void SetScale(float scale);

float FixedDeltaTime();
/// Never below a ten-thousandth of a second.
void SetFixedDeltaTime(float seconds);
float MaximumDeltaTime();
void SetMaximumDeltaTime(float seconds);

}  // namespace Engine::Time
