#include "bake/pipeline/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <semaphore>
#include <thread>
#include <vector>

namespace Bake {

namespace {

/// The cores that this process may run on, which may be fewer than the machine has.
std::ptrdiff_t CoresToRunOn() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
    return std::max(std::thread::hardware_concurrency(), 1u);
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    static std::counting_semaphore<> idleCores(CoresToRunOn() - 1);

    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto runNext = [&] {
        const size_t index = next++;
        if (index >= count) return false;
        try {
            work(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    // Looks for idle cores before every item, so that a long job takes over those that short ones have left.
    std::vector<std::jthread> workers;
    do {
        while (next + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) continue;
                idleCores.release();
            });
        }
    } while (runNext());
    workers.clear();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace Bake
