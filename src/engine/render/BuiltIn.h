#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/base/Exceptions.h"

namespace Engine {

/// A resource that the engine itself cannot do without. `cache` may be a static: it empties when an application ends.
template <class T>
Ref<T> BuiltIn(Ref<T>& cache, std::string_view path) {
    if (!cache) cache = Resources::Load<T>(path);
    if (!cache) throw FileNotFound(fmt::format("The built-in resource {} is missing.", path));
    return cache;
}

}  // namespace Engine
