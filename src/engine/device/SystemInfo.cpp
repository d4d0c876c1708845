/*
 * Answers questions about the machine from system calls and from the small text files of the
 * kernel under /sys. Every query except DeviceName first checks for a virtual clock, and then
 * gives a fixed value or the platform's own. Nothing is cached, so each call asks the system again
 * and follows a changing battery.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

namespace Engine {
namespace {

// The clock is what tells the platforms apart, so one with a virtual clock counts as virtual
// whatever its other settings.
bool IsVirtual() {
    return Platform::Current().clock->IsVirtual();
}

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    // If the file cannot be opened the line stays empty, so callers see a missing file and a blank
    // one alike.
    std::getline(file, line);
    return Strings::Trim(line);
}

/// The folder of the first battery that the kernel lists, or empty.
std::string BatteryFolder() {
    for (const char* name : {"BAT0", "BAT1", "battery"}) {
        const std::string folder = std::string("/sys/class/power_supply/") + name + "/";
        // A readable status serves as the sign that the battery exists. The first match wins, so
        // with both BAT0 and BAT1 only BAT0 is reported.
        if (!FirstLine((folder + "status").c_str()).empty()) return folder;
    }
    return {};
}

}  // namespace

int SystemInfo::MemoryMegabytes() {
    if (IsVirtual()) return Platform::Current().memoryMegabytes;
    // The product is taken before the shift, which turns bytes into megabytes: 4,194,304 pages of
    // 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

std::string SystemInfo::DeviceName() {
    char name[256] = {};
    // The last byte is held back and stays zero, since a name that is cut short need not be
    // terminated by gethostname.
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string SystemInfo::OperatingSystem() {
    if (IsVirtual()) return Platform::Current().operatingSystem;
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.release;
}

std::string SystemInfo::DeviceModel() {
    if (IsVirtual()) return "Virtual Phone";
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // Trimming again removes the joining space when either part is missing, and leaves an empty
    // string when both are.
    const std::string model = Strings::Trim(vendor + " " + product);
    return model.empty() ? "Desktop" : model;
}

int SystemInfo::ProcessorCount() {
    if (IsVirtual()) return 4;
    // hardware_concurrency may return 0 when the count is not known, hence the floor of 1.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::string SystemInfo::ProcessorType() {
    if (IsVirtual()) return "x86_64";
    utsname system{};
    return uname(&system) == 0 ? system.machine : "";
}

SystemInfo::BatteryStatus SystemInfo::Battery() {
    if (IsVirtual()) return BatteryStatus::Unknown;
    const std::string folder = BatteryFolder();
    if (folder.empty()) return BatteryStatus::Unknown;
    const std::string status = FirstLine((folder + "status").c_str());
    // These must match the kernel's spelling exactly, including the space and small c of "Not
    // charging". Other text falls through to Unknown.
    if (status == "Charging") return BatteryStatus::Charging;
    if (status == "Discharging") return BatteryStatus::Discharging;
    if (status == "Not charging") return BatteryStatus::NotCharging;
    if (status == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

float SystemInfo::BatteryLevel() {
    if (IsVirtual()) return -1.0f;
    const std::string folder = BatteryFolder();
    if (folder.empty()) return -1.0f;
    const std::string capacity = FirstLine((folder + "capacity").c_str());
    char* end = nullptr;
    const long percent = std::strtol(capacity.c_str(), &end, 10);
    // The whole line must be a number from 0 to 100: "85" gives 0.85, while "85%" stops at the
    // sign and gives -1. The test for empty text is needed because strtol reads it as 0 with end
    // at the terminator, which would pass for a flat battery.
    if (capacity.empty() || *end != '\0' || percent < 0 || percent > 100) return -1.0f;
    return static_cast<float>(percent) / 100.0f;
}

}  // namespace Engine
