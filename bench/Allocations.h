#pragma once

#include <cstdint>

namespace Bench {

/// Calls of operator new in any thread since the start. Memory that C libraries take with malloc is not counted.
std::uint64_t AllocationCount();

}  // namespace Bench
