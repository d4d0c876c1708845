#pragma once

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "engine/base/Exceptions.h"

/// The time server's time, asked for at most every ten seconds.
namespace InternetTime {

inline constexpr double SECONDS_BETWEEN_INTERNET_CALLS = 10.0;
inline constexpr float INTERNET_REQUEST_TIMEOUT_MILLISECONDS = 3000.0f;

/// The error is null on success.
using Callback = Engine::Action<Engine::DateTime, const Engine::Exception*>;

/// Between requests, and during one, it answers at once with the last server time plus what the device's clock has
/// moved since. So does a request that times out, with an error.
void AsyncGetInternetTime(Callback callback);

}  // namespace InternetTime
