/*
 * Gives each source a job of its own, so that one changed file does not rebake its neighbours.
 */
#include "bake/pipeline/Rule.h"

namespace Bake {

std::vector<Job> FileRule::Plan(const Workspace& workspace, const std::vector<Path>& sources) const {
    std::vector<Job> jobs;
    for (const Path& source : sources) {
        jobs.push_back({source.string(), {source}, [this, &workspace, source] { return BakeFile(workspace, source); }});
    }
    return jobs;
}

}  // namespace Bake
