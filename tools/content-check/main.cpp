// Loads every record, template and scene that the bake made, as the game reads them, and fails on any error that
// loading logs: a class, field, layer or reference that content names and the game lacks, or a value of the wrong
// kind. The bake runs it once everything is written, so that such a fault fails the bake with its file and line.
#include <fmt/core.h>
#include <stdlib.h>

#include <filesystem>

#include "core/time/UpdateRunner.h"
#include "engine/assets/loading/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Window.h"

using namespace Engine;

namespace {

int CheckContent() {
    std::string folder = (std::filesystem::temp_directory_path() / "content-check-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the check's data");
    size_t errors = 0;
    {
        Application application(Platform::Virtual(folder));
        Window::Open();
        UpdateRunner::CreateInstance();
        Log::SetConsoleLevel(LogLevel::Error);
        errors = LoadEveryFile().size();
    }
    std::filesystem::remove_all(folder);
    if (errors > 0) fmt::print(stderr, "{} errors in loading the baked content\n", errors);
    return errors == 0 ? 0 : 1;
}

}  // namespace

int main() try { return CheckContent(); } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
}
