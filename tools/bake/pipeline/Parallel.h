#pragma once

#include <cstddef>
#include <functional>

namespace Bake {

/// Calls `work` with every index below `count`, on as many cores as are idle. Calls may nest. When some throw, the
/// exception of the lowest index is thrown once all have ended.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Bake
