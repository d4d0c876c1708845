#include "game/foundation/pools/ObjectPoolLog.h"

#include "engine/assets/Files.h"
#include "engine/base/AppState.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"

using namespace Engine;

namespace ObjectPoolLog {
namespace {

struct State {
    OrderedMap<std::string, int> logs;
};

}  // namespace

void AddLog(std::string_view poolName, int poolSize) {
    AppState<State>().logs.Set(poolName, poolSize);
}

void Clear() {
    AppState<State>().logs.Clear();
}

void Output() {
    const std::string now = DateTime::Now().ToString("F", Culture::Current());
    std::string text = fmt::format("\nTime: {}\nDevice Name: {}", now, SystemInfo::DeviceName());
    for (const auto& [name, size] : AppState<State>().logs) text += fmt::format("\n\t{}: {}", name, size);

    const std::string folder = Path::Combine(Application::PersistentDataPath(), "Logs");
    Files::CreateDirectory(folder);
    Files::Write(Path::Combine(folder, fmt::format("PoolInfo - {}.txt", now)), text);
}

}  // namespace ObjectPoolLog
