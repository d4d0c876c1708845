// The real game, its content baked, played on the virtual clock by the play scripts' autopilot. Times are real.
#include "RunBench.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "Allocations.h"
#include "engine/base/Log.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/FrameLoop.h"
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

std::unique_ptr<FrameRecorder>& Recorder() {
    static std::unique_ptr<FrameRecorder> recorder;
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
