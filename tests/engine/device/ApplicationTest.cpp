#include "engine/device/Application.h"

#include <csignal>

#include "engine/scene/FrameLoop.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ApplicationSignalTest : public EngineTest, public testing::WithParamInterface<int> {};

TEST_P(ApplicationSignalTest, AsksForAnOrderlyQuit) {
    FrameLoop::At(FramePhase::Input).Add(Make("{}"), [signal = GetParam()] { std::raise(signal); });
    App().Run();
    EXPECT_TRUE(Application::IsQuitRequested());
}

INSTANTIATE_TEST_SUITE_P(InterruptAndTerminate, ApplicationSignalTest, testing::Values(SIGINT, SIGTERM));

}  // namespace
}  // namespace Engine
