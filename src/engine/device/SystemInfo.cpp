#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

namespace Engine {
namespace {

bool IsVirtual() {
    return Platform::Current().clock->IsVirtual();
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Strings::Trim(line);
}

}  // namespace

int SystemInfo::MemoryMegabytes() {
    if (IsVirtual()) return 4096;
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string SystemInfo::DeviceName() {
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string SystemInfo::OperatingSystem() {
    if (IsVirtual()) return "Linux 6.1.0";
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.release;
}

std::string SystemInfo::DeviceModel() {
    if (IsVirtual()) return "Virtual Phone";
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    const std::string model = Strings::Trim(vendor + " " + product);
    return model.empty() ? "Desktop" : model;
}

int SystemInfo::ProcessorCount() {
    if (IsVirtual()) return 4;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string SystemInfo::ProcessorType() {
    if (IsVirtual()) return "x86_64";
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

}  // namespace Engine
