#pragma once

#include <cstdint>

namespace Engine {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the device started, time asleep included. It ignores changes to the wall clock.
    virtual double Uptime() const = 0;
    /// The wall clock: microseconds since 1970, UTC.
    virtual std::int64_t UnixMicroseconds() const = 0;
    /// Called as each frame begins.
    virtual void BeginFrame() {}
    virtual bool IsVirtual() const { return false; }
};

class SystemClock final : public Clock {
public:
    double Uptime() const override;
    std::int64_t UnixMicroseconds() const override;
};

/// Moves by a fixed step each frame, and otherwise only when told to.
class VirtualClock final : public Clock {
public:
    double Uptime() const override { return m_Uptime; }
    std::int64_t UnixMicroseconds() const override;
    void BeginFrame() override { Advance(m_FrameSeconds); }
    bool IsVirtual() const override { return true; }

    double FrameSeconds() const { return m_FrameSeconds; }
    void SetFrameSeconds(double seconds) { m_FrameSeconds = seconds; }
    /// Lets time pass, on the wall clock too.
    void Advance(double seconds) { m_Uptime += seconds; }
    /// Sets the wall clock alone, as a player might.
    void SetUnixSeconds(double seconds) { m_BootTime = seconds - m_Uptime; }

private:
    double m_FrameSeconds = 1.0 / 60.0;
    double m_Uptime = 1000.0;
    double m_BootTime = 1'800'014'400.0 - 1000.0;  // so that it starts at noon on 15 January 2027
};

}  // namespace Engine
