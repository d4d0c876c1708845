/*
 * Creates the desktop application, opens its window, starts it with the two hooks and runs it; an
 * exception from these steps is printed and becomes exit code 1.
 */
#include <cstdio>

#include "app/startup/LoadHooks.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"

int main() try {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    Engine::Application application(Engine::Platform::Desktop());
    Engine::Window::Open();
    application.Start({&App::RunHooksBeforeFirstScene, &App::RunHooksAfterFirstScene});
    application.Run();
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
