/*
 * Gives the network code its time readings, a stopwatch, a pause event, rounding and sprite
 * creation. Unix seconds come from the platform clock and dates from ValidatedTime, so the two
 * need not agree. The stopwatch is built on the Unix seconds.
 */
#include "services/network/core/NetworkUtilities.h"

#include <cmath>

#include "engine/device/Platform.h"
#include "engine/render/Texture.h"
#include "persistence/clock/ValidatedTime.h"

namespace TavixStudios::TavixNetwork {

ENGINE_CLASS(ApplicationPauseRelay, Engine::Component);

double Timestamp::GetUnixTimestampUnTruncated() {
    return static_cast<double>(Engine::Platform::Current().clock->UnixMicroseconds()) / 1e6;
}

double Timestamp::GetUnixTimestamp() {
    return std::trunc(GetUnixTimestampUnTruncated());
}

Engine::DateTime Timestamp::GetUTCDateTime() {
    return ValidatedTime::UtcTime();
}

Engine::DateTime Timestamp::GetDateTime() {
    return GetUTCDateTime().Date();
}

void DurationTracker::Begin(bool unTruncated) {
    m_StartTime = unTruncated ? Timestamp::GetUnixTimestampUnTruncated() : Timestamp::GetUnixTimestamp();
}

// Pass the same flag as to Begin. Whole seconds count boundaries crossed: from 10.9 to 11.1 gives
// 1. The start is then cleared, so call Begin before measuring again.
double DurationTracker::End(bool unTruncated) {
    const double now = unTruncated ? Timestamp::GetUnixTimestampUnTruncated() : Timestamp::GetUnixTimestamp();
    const double elapsed = now - m_StartTime;
    m_StartTime = m_EndTime = 0.0;
    return elapsed;
}

// Leaves the start untouched, so it can be read repeatedly while the tracker runs.
double DurationTracker::CurrentTimeElapsed(bool unTruncated) {
    m_EndTime = unTruncated ? Timestamp::GetUnixTimestampUnTruncated() : Timestamp::GetUnixTimestamp();
    return m_EndTime - m_StartTime;
}

Engine::Event<bool>& ApplicationPauseRelay::OnApplicationPaused() {
    return Engine::AppState<Engine::Event<bool>>();
}

double MathExtensions::Truncate(double value) {
    return std::trunc(value);
}

float MathExtensions::TruncateToTwoDecimals(float value) {
    // Rounded in decimal, as the text of the float reads: 2.345f lies a little below 2.345 in binary.
    return static_cast<float>(std::round(std::stod(std::to_string(value)) * 100.0) / 100.0);
}

// Cuts toward zero, so -2.349 gives -2.34. It works on the binary value: 0.29f lies just below
// 0.29 and gives 0.28.
float MathExtensions::TruncateTwoDecimalsNoRounding(float value) {
    return static_cast<float>(std::trunc(static_cast<double>(value) * 100.0) / 100.0);
}

// The texture must not be null, since its size is read at once.
Engine::Owned<Engine::Sprite> GraphicExtensions::SpriteFromTexture(const Engine::Ref<Engine::Texture>& texture) {
    const Engine::Rect whole{0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    return Engine::Create<Engine::Sprite>(texture, whole, Engine::Vector2(0.5f, 0.5f), 1.0f);
}

}  // namespace TavixStudios::TavixNetwork
