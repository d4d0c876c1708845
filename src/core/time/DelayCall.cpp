/*
 * Runs callbacks after a delay or a frame later, through one DelayedCalls object that AppState
 * supplies. Timed calls sit in reusable slots that TickTimedCalls counts down. Next-frame calls
 * pass through two queues that InvokeDelayedCalls empties in turn. UpdateRunner's event drives
 * both pumps.
 */
#include "core/time/DelayCall.h"

#include "core/logging/Detavix.h"
#include "core/time/UpdateRunner.h"
#include "engine/base/AppState.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace {

struct TimeDelayedCall {
    float SecondsRemaining = 0.0f;
    bool IsComplete = true;  // fired or cancelled: the slot is free
    int ID = 0;
    std::string Tag;
    Action<> m_Callback;
};

/// Each of its two pumps is on the runner's list only while it has work.
class DelayedCalls final : public Tracked {
public:
    DelayedCalls() { m_TimeDelayedCalls.reserve(DelayCall::DEFAULT_QUEUE_SIZE); }

    int AddTimed(float length, Action<> callback, std::string tag) {
        // Finished slots are reused before the vector grows; slots are never erased, so an index
        // stays valid while callbacks add calls.
        auto slot = std::ranges::find(m_TimeDelayedCalls, true, &TimeDelayedCall::IsComplete);
        if (slot == m_TimeDelayedCalls.end()) slot = m_TimeDelayedCalls.emplace(slot);
        *slot = {length, false, GetNextID(), std::move(tag), std::move(callback)};
        SetSubscribed(m_TimedCallsUpdateSubscribed, &DelayedCalls::TickTimedCalls, true);
        return m_NextID;
    }

    /// Of calls that share the identifier (one from 65535 calls before), the first slot's.
    bool CancelFirst(int callID) {
        for (TimeDelayedCall& call : m_TimeDelayedCalls) {
            // Only the flag changes; the callback and what it holds stay until the slot is reused.
            if (!call.IsComplete && call.ID == callID) return call.IsComplete = true;
        }
        return false;
    }

    bool CancelAll(std::string_view callTag) {
        bool hasCancelled = false;
        for (TimeDelayedCall& call : m_TimeDelayedCalls) {
            // Several calls may share a tag, so the search goes on after a match.
            if (!call.IsComplete && call.Tag == callTag) hasCancelled = call.IsComplete = true;
        }
        return hasCancelled;
    }

    void AddForNextFrame(Action<> callback) {
        m_QueuedDelayedInvoke.push_back(std::move(callback));
        SetSubscribed(m_DelayedSubscribed, &DelayedCalls::InvokeDelayedCalls, true);
    }

private:
    int GetNextID() {
        // The 16-bit counter wraps from 65535 to 0, which is skipped, so identifiers run from 1 to
        // 65535.
        if (++m_NextID == 0) m_NextID = 1;
        return m_NextID;
    }

    void SetSubscribed(bool& flag, void (DelayedCalls::*pump)(), bool isSubscribed) {
        // Does nothing when the state is unchanged, so a pump is never added twice.
        if (std::exchange(flag, isSubscribed) == isSubscribed) return;
        Event<>& frames = UpdateRunner::UpdateCallback();
        isSubscribed ? frames.Add(this, pump) : frames.Remove(this, pump);
    }

    void TickTimedCalls() {
        bool hasTicked = false;
        // The size is read afresh each time: a call that a callback appends is ticked in this same
        // pass, while one put in an earlier slot waits for the next.
        for (size_t i = 0; i < m_TimeDelayedCalls.size(); ++i) {
            TimeDelayedCall& call = m_TimeDelayedCalls[i];
            if (call.IsComplete) continue;
            hasTicked = true;
            // Fire may make the vector reallocate, so the reference must not be used after it.
            if ((call.SecondsRemaining -= Time::DeltaTime()) <= 0.0f) Fire(i);
        }
        // A pass that fired its last call still counts as ticked. The pump leaves only after a
        // pass without live calls, which also keeps it on for calls added by callbacks.
        SetSubscribed(m_TimedCallsUpdateSubscribed, &DelayedCalls::TickTimedCalls, hasTicked);
    }

    void Fire(size_t slot) {
        const int id = m_TimeDelayedCalls[slot].ID;
        try {
            // Moved out before it runs, because the callback may add calls that move or overwrite
            // its slot.
            std::exchange(m_TimeDelayedCalls[slot].m_Callback, nullptr)();
        } catch (const std::exception& error) {
            Log::Error("Unable to invoke delayed call '{}' as an exception was thrown {}", "[Non-Debug Build]",
                       error.what());
        }
        // The callback may have cancelled itself and given its slot to a new call.
        if (m_TimeDelayedCalls[slot].ID == id) m_TimeDelayedCalls[slot].IsComplete = true;
    }

    void InvokeDelayedCalls() {
        // The callbacks run from a list of their own, and each is caught separately, so one that
        // throws doesn't stop the rest.
        for (const Action<>& callback : std::exchange(m_DelayedInvoke, {})) {
            try {
                callback();
            } catch (const NullReference& error) {
                Detavix::LogError(
                    "An object that a delayed call uses has been destroyed. "
                    "Make sure you cancel any requests that you don't need before cleaning up. " +
                    error.Message());
            } catch (const std::exception& error) {
                Detavix::LogException(error);
            }
        }
        // Queued calls become due only now: the first pass after queuing moves them here, and the
        // next one runs them.
        m_DelayedInvoke = std::exchange(m_QueuedDelayedInvoke, {});
        SetSubscribed(m_DelayedSubscribed, &DelayedCalls::InvokeDelayedCalls, !m_DelayedInvoke.empty());
    }

    std::vector<TimeDelayedCall> m_TimeDelayedCalls;
    std::vector<Action<>> m_QueuedDelayedInvoke;
    std::vector<Action<>> m_DelayedInvoke;
    std::uint16_t m_NextID = 0;
    bool m_TimedCallsUpdateSubscribed = false;
    bool m_DelayedSubscribed = false;
};

}  // namespace

// A length of zero or less fires at the call's first tick, not at once.
int DelayCall::BySeconds(float length, DelayedDelegate callback, std::string tag) {
    return AppState<DelayedCalls>().AddTimed(length, std::move(callback), std::move(tag));
}

bool DelayCall::CancelWithID(int callID) {
    return AppState<DelayedCalls>().CancelFirst(callID);
}

bool DelayCall::CancelWithTag(std::string_view callTag) {
    // Calls may carry an empty tag, and matching it would cancel all of those together.
    if (callTag.empty()) return false;
    return AppState<DelayedCalls>().CancelAll(callTag);
}

void DelayCall::ByOneFrame(DelayedDelegate callback) {
    AppState<DelayedCalls>().AddForNextFrame(std::move(callback));
}

void DelayCallUtilities::SafeCancel(int& callID) {
    // Resetting the caller's variable to -1 makes a second cancel harmless and keeps an old
    // identifier from hitting a later call that reuses it.
    if (callID >= 0) DelayCall::CancelWithID(std::exchange(callID, -1));
}
