#pragma once

#include <string_view>

/// Collects the sizes that pools have reached, for tuning their starting sizes.
namespace ObjectPoolLog {

/// A repeated name keeps its place and takes the new size.
void AddLog(std::string_view poolName, int poolSize);
void Clear();
/// Writes a file below "Logs" in the data folder, named after the local time. Throws when that fails.
void Output();

}  // namespace ObjectPoolLog
