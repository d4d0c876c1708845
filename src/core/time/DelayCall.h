#pragma once

#include <string>

#include "engine/base/Callback.h"

/// Calls made later, by the update runner. A call whose owner has gone is dropped.
class DelayCall {
public:
    using DelayedDelegate = Engine::Action<>;

    /// Room for this many timed calls at first; the slots are reused, and grow only past it.
    static constexpr int DEFAULT_QUEUE_SIZE = 5;

    /// After that much scaled time, and never before the next frame's tick; the pause manager does not hold it.
    /// Gives an identifier from 1 to 65535.
    static int BySeconds(float length, DelayedDelegate callback, std::string tag = {});
    /// True when a pending call was cancelled.
    static bool CancelWithID(int callID);
    static bool CancelWithTag(std::string_view callTag);

    /// At least one whole frame later, whatever the time scale.
    static void ByOneFrame(DelayedDelegate callback);
};

namespace DelayCallUtilities {

/// For a variable that holds -1 while no call is pending, as it does afterwards.
void SafeCancel(int& callID);

}  // namespace DelayCallUtilities
