/*
 * Keeps pool sizes by name in application-wide state and writes them out as one text report.
 * Output formats whatever AddLog has collected and leaves it in place, so a caller who wants a
 * fresh report calls Clear first.
 */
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
    OrderedMap<std::string, int> m_Logs;
};

std::string LocalTime() {
    return DateTime::Now().ToString("F", Culture::Current());
}

}  // namespace

void AddLog(std::string_view poolName, int poolSize) {
    AppState<State>().m_Logs.Set(poolName, poolSize);
}

void Clear() {
    AppState<State>().m_Logs.Clear();
}

void Output() {
    using namespace LogFormats;
    // After an empty first line come the time and the device, then one indented line for each
    // pool, such as "m_TavixSpritePool: 10", in the order the names were first added.
    std::string text(NEWLINE);
    text += fmt::format(fmt::runtime(TIME_STAMP), LocalTime());
    text += NEWLINE;
    text += fmt::format(fmt::runtime(DEVICE_ENTRY), SystemInfo::DeviceName());
    for (const auto& [name, size] : AppState<State>().m_Logs) {
        text += NEWLINE_TAB;
        text += fmt::format(fmt::runtime(POOL_ENTRY), name, size);
    }

    const std::string folder = fmt::format(fmt::runtime(FILE_PATH), Application::PersistentDataPath());
    Files::CreateDirectory(folder);
    Files::Write(folder + fmt::format(fmt::runtime(FILE_NAME), LocalTime()), text);
}

}  // namespace ObjectPoolLog
