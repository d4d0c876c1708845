#pragma once

#include "core/time/Timer.h"

namespace Tavix::Advertisements {

/// Counts the whole minutes that the application has run, over all sessions, in "TotalPlayTime".
class PlayTimeTracker final : public Engine::Tracked {
public:
    static constexpr const char* TOTAL_PLAY_TIME = "TotalPlayTime";

    explicit PlayTimeTracker(float seconds) : m_AdTimer(seconds, true) {}
    ~PlayTimeTracker() override { StopTimer(); }

    void StartTimer();
    void StopTimer();
    /// Adds one to the count and starts the next period.
    void SaveTimer();

private:
    void Tick() { m_AdTimer.Update(); }

    Timer m_AdTimer;
    bool m_IsCounting = false;
};

}  // namespace Tavix::Advertisements
