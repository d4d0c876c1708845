// The real game, its content baked, played on the virtual clock by the play scripts' autopilot. Times are real.
#include "RunBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>

#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Allocations.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "game/foundation/loading/LoadingManager.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/SegmentSpawner.h"
#include "play/driver/Driver.h"
#include "support/TemporaryFolder.h"

namespace Bench {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

const Clock::time_point kProgramStart = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What the process has in memory now.
double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The share `p` of the values lie at or below it.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0.0;
    std::ranges::sort(values);
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

/// Times each frame's phases. Logic is everything but drawing: the frame up to the survey of what is visible, and
/// what follows the overlay. A frame ends once the GL has finished drawing it.
class FrameRecorder final : public Tracked {
public:
    void Begin() {
        FrameLoop::At(FramePhase::Input).Add(this, [this] { OnFrameBegun(); });
        FrameLoop::At(FramePhase::Video).Add(this, [this] { m_LogicEnd = Clock::now(); });
        FrameLoop::At(FramePhase::Overlay).Add(this, [this] { m_DrawEnd = Clock::now(); });
        FrameLoop::At(FramePhase::Present).Add(this, [this] { OnFrameEnded(); });
    }

    void End(const std::string& prefix) {
        for (const FramePhase phase :
             {FramePhase::Input, FramePhase::Video, FramePhase::Overlay, FramePhase::Present}) {
            FrameLoop::At(phase).RemoveAll(this);
        }
        if (m_Frames.empty()) throw Play::StepFailed("no frame was measured");
        const auto print = [&](std::string_view name, double value, int decimals) {
            fmt::print("{}{} {:.{}f}\n", prefix, name, value, decimals);
        };
        print("logic_p99_ms", Percentile(m_Logic, 0.99), 2);
        print("frame_p99_ms", Percentile(m_Frames, 0.99), 2);
        print("draw_calls_max", std::ranges::max(m_DrawCalls), 0);
        print("allocations_per_frame", Percentile(m_Allocations, 0.5), 0);
        print("frames", static_cast<double>(m_Frames.size()), 0);
    }

private:
    void OnFrameBegun() {
        m_Begin = Clock::now();
        m_LogicEnd = m_DrawEnd = m_Begin;
        m_DrawCallsBefore = Gpu::DrawCallCount();
        m_AllocationsBefore = AllocationCount();
    }

    void OnFrameEnded() {
        const Clock::time_point tail = Clock::now();
        m_Allocations.push_back(static_cast<double>(AllocationCount() - m_AllocationsBefore));
        glFinish();
        const auto ms = [](Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); };
        m_Logic.push_back(ms(m_LogicEnd - m_Begin) + ms(tail - m_DrawEnd));
        m_Frames.push_back(ms(Clock::now() - m_Begin));
        m_DrawCalls.push_back(static_cast<double>(Gpu::DrawCallCount() - m_DrawCallsBefore));
    }

    Clock::time_point m_Begin;
    Clock::time_point m_LogicEnd;
    Clock::time_point m_DrawEnd;
    std::uint64_t m_DrawCallsBefore = 0;
    std::uint64_t m_AllocationsBefore = 0;
    std::vector<double> m_Logic;
    std::vector<double> m_Frames;
    std::vector<double> m_DrawCalls;
    std::vector<double> m_Allocations;
};

/// Over a long stretch of play: how much the memory grows after the first minute, and whether frames slow down.
/// Times a frame from its input to its end, as the recorder above does.
class GrowthRecorder final : public Tracked {
public:
    void Begin() {
        m_Start = Time::RealtimeSinceStartup();
        FrameLoop::At(FramePhase::Input).Add(this, [this] { m_Begin = Clock::now(); });
        FrameLoop::At(FramePhase::Present).Add(this, [this] { OnFrameEnded(); });
    }

    void End() {
        for (const FramePhase phase : {FramePhase::Input, FramePhase::Present}) FrameLoop::At(phase).RemoveAll(this);
        const double elapsed = Time::RealtimeSinceStartup() - m_Start;
        if (!m_RssAfterFirstMinute || elapsed < 2 * MINUTE) throw Play::StepFailed("less than two minutes were played");
        std::vector<double> start;
        std::vector<double> end;
        for (const auto& [at, ms] : m_Frames) {
            if (at < MINUTE) start.push_back(ms);
            if (at >= elapsed - MINUTE) end.push_back(ms);
        }
        const double startMs = Percentile(start, 0.5);
        const double endMs = Percentile(end, 0.5);
        fmt::print("played_minutes {:.0f}\n", elapsed / MINUTE);
        fmt::print("rss_growth_mib {:.1f}\n", ResidentMib() - *m_RssAfterFirstMinute);
        fmt::print("frame_p50_ms_start {:.2f}\nframe_p50_ms_end {:.2f}\n", startMs, endMs);
        fmt::print("frame_growth_ratio {:.3f}\n", endMs / startMs);
    }

private:
    static constexpr double MINUTE = 60.0;

    void OnFrameEnded() {
        glFinish();
        const double at = Time::RealtimeSinceStartup() - m_Start;
        m_Frames.emplace_back(at, std::chrono::duration<double, std::milli>(Clock::now() - m_Begin).count());
        if (!m_RssAfterFirstMinute && at >= MINUTE) m_RssAfterFirstMinute = ResidentMib();
    }

    double m_Start = 0.0;
    Clock::time_point m_Begin;
    std::optional<double> m_RssAfterFirstMinute;
    std::vector<std::pair<double, double>> m_Frames;  // seconds of play since the start, and milliseconds
};

std::unique_ptr<FrameRecorder>& Recorder() {
    static std::unique_ptr<FrameRecorder> recorder;
    return recorder;
}

std::unique_ptr<GrowthRecorder>& Growth() {
    static std::unique_ptr<GrowthRecorder> recorder;
    return recorder;
}

bool IsRoadLaid() {
    if (LoadingManager::IsInstanceNull() || !LoadingManager::Instance()->FinishedLoading()) return false;
    const Ref<SegmentSpawner> spawner = InGameServiceLocator::Find<SegmentSpawner>();
    return spawner && spawner->CurrentEndPosition() > 0.0f;
}

}  // namespace

// From the program's start to the end of the first frame that drew anything.
PLAY_STEP("bench-first-picture") {
    const std::uint64_t before = Gpu::DrawCallCount();
    if (!driver.RunUntil([&] { return Gpu::DrawCallCount() > before; }, 10.0f)) {
        throw Play::StepFailed("nothing was drawn");
    }
    glFinish();
    fmt::print("first_picture_ms {:.0f}\n", MillisecondsSince(kProgramStart));
}

// bench-run-load BUTTON: from the tap on the button until the run has its assets and its first segment.
PLAY_STEP("bench-run-load") {
    const Clock::time_point start = Clock::now();
    driver.Perform({.place = line.place, .step = "tap", .arguments = {line.Text(0)}});
    if (!driver.RunUntil(IsRoadLaid, 30.0f)) throw Play::StepFailed("the run never loaded");
    glFinish();
    fmt::print("run_load_ms {:.0f}\n", MillisecondsSince(start));
}

PLAY_STEP("bench-begin") {
    Recorder() = std::make_unique<FrameRecorder>();
    Recorder()->Begin();
}

// bench-end [PREFIX]: the figures of the frames since bench-begin, their names prefixed.
PLAY_STEP("bench-end") {
    if (!Recorder()) throw Play::StepFailed("no bench-begin came first");
    Recorder()->End(line.TextOr(0, ""));
    Recorder().reset();
}

PLAY_STEP("bench-growth-begin") {
    Growth() = std::make_unique<GrowthRecorder>();
    Growth()->Begin();
}

PLAY_STEP("bench-growth-end") {
    if (!Growth()) throw Play::StepFailed("no bench-growth-begin came first");
    Growth()->End();
    Growth().reset();
}

PLAY_STEP("bench-memory") {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("rss_peak_mib {:.0f}\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

bool PlayRun(const char* script) {
    Log::SetConsoleLevel(LogLevel::Error);  // the figures alone go to the output
    const TemporaryFolder data;
    Play::Options options;
    options.dataFolder = data.Path();
    options.isOffline = true;
    Play::Driver driver(options);
    driver.NextPlatform().display = DisplayMode::Offscreen;
    driver.NextPlatform().drawsEveryFrame = true;
    for (const Play::Line& line : Play::ReadScript(script)) {
        try {
            driver.Perform(line);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: {}: {}\n", line.place, line.step, failure.what());
            return false;
        }
    }
    driver.Quit();
    return true;
}

}  // namespace Bench
