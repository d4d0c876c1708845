#pragma once

#include <cstddef>

namespace Engine {

/// Tells the processor that these bytes will be read soon, and waits for nothing. Walks over thousands of objects
/// that lie apart on the heap spend most of their time waiting on memory; asking a few objects ahead lets those
/// waits overlap.
inline void Prefetch(const void* start, std::size_t size) {
    for (std::size_t offset = 0; offset < size; offset += 64)
        __builtin_prefetch(static_cast<const char*>(start) + offset);
}

}  // namespace Engine
