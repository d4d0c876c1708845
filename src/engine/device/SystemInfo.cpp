#include "engine/device/SystemInfo.h"

#include <unistd.h>

#include "engine/device/Platform.h"

int Engine::SystemInfo::MemoryMegabytes() {
    if (Platform::Current().clock->IsVirtual()) return 4096;
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string Engine::SystemInfo::DeviceName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}
