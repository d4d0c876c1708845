#pragma once

#include <memory>

namespace Engine {

/// Something under way on the network. It is looked after once per frame, so that all its results arrive on the main
/// thread, never inside the call that started it.
class NetworkJob {
public:
    virtual ~NetworkJob() = default;

    /// Makes what progress it can without blocking or calling back. True once there is nothing left to wait for.
    virtual bool Poll() = 0;
    /// Hands the outcome to whoever asked. Called once.
    virtual void Deliver() = 0;
};

class Network {
public:
    /// Keeps the job until it has been delivered.
    static void Start(std::shared_ptr<NetworkJob> job);

    /// For virtual clocks, which outrun any server: each frame stands still until the jobs begun before it have their
    /// answers, so that these always arrive in the same frame, however busy the machine.
    static void SetWaitsForReplies(bool waits);
    /// While a server may hold its replies back on purpose, a job that takes seconds is not waited for again.
    static void SetRepliesMayBeHeld(bool held);
};

}  // namespace Engine
