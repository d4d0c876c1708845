/*
 * Reads the system's clocks through clock_gettime, and works out the virtual wall clock from a
 * boot time plus the uptime.
 */
#include "engine/device/Clock.h"

#include <ctime>

namespace Engine {

double SystemClock::Uptime() const {
    timespec now{};
    // CLOCK_MONOTONIC would stand still while the device is suspended.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t SystemClock::UnixMicroseconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

std::int64_t VirtualClock::UnixMicroseconds() const {
    // Since the uptime is a term of the sum, Advance moves this clock too, while SetUnixSeconds
    // shifts only the boot time.
    return std::llround((m_BootTime + m_Uptime) * 1e6);
}

}  // namespace Engine
