#pragma once

#include <string_view>

/// Collects the sizes that pools have reached, for tuning their starting sizes.
namespace ObjectPoolLog {

namespace LogFormats {
constexpr std::string_view TIME_STAMP = "Time: {0}";
constexpr std::string_view DEVICE_ENTRY = "Device Name: {0}";
constexpr std::string_view POOL_ENTRY = "{0}: {1}";
constexpr std::string_view NEWLINE = "\n";
constexpr std::string_view NEWLINE_TAB = "\n\t";
constexpr std::string_view FILE_PATH = "{0}/Logs/";
constexpr std::string_view FILE_NAME = "PoolInfo - {0}.txt";
}  // namespace LogFormats

/// A repeated name keeps its place and takes the new size.
void AddLog(std::string_view poolName, int poolSize);
void Clear();
/// Writes a file below "Logs" in the data folder, named after the local time. Throws when that fails.
void Output();

}  // namespace ObjectPoolLog
