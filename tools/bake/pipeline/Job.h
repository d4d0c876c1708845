#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/pipeline/Cache.h"
#include "bake/pipeline/Files.h"

namespace Bake {

/// Where a bake reads and writes.
struct Workspace {
    Path content;
    Path assets;
    Cache cache;
};

/// What one job made. Nothing reaches the disk unless the job ends without throwing.
struct Products {
    /// Bytes by path under the assets folder.
    std::map<Path, std::string> files;
    /// Sources that the job turned out to need besides its inputs, under the content folder.
    std::set<Path> alsoRead;
};

/// One unit of baking. It runs, on any thread, when an input or the baker has changed or an output is missing.
struct Job {
    /// Tells the job from all others, from one bake to the next. Usually the path of its source.
    std::string name;
    /// Paths under the content folder.
    std::vector<Path> inputs;
    /// Throws BakeError for a fault in a source.
    std::function<Products()> run;
};

}  // namespace Bake
