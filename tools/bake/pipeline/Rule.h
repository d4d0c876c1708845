#pragma once

#include <memory>
#include <vector>

#include "bake/pipeline/Job.h"

namespace Bake {

/// Says how one kind of source becomes assets. Sources are named by their paths under the content folder.
class Rule {
public:
    virtual ~Rule() = default;

    /// A source goes to the first rule that claims it.
    virtual bool Claims(const Path& source) const = 0;

    /// The jobs for all the claimed sources, which come sorted. Every bake calls this, so it should read no files.
    /// The rule and the workspace outlive the jobs.
    virtual std::vector<Job> Plan(const Workspace& workspace, const std::vector<Path>& sources) const = 0;
};

using Rules = std::vector<std::unique_ptr<Rule>>;

/// A rule whose sources are baked each on its own.
class FileRule : public Rule {
public:
    std::vector<Job> Plan(const Workspace& workspace, const std::vector<Path>& sources) const final;

private:
    virtual Products BakeFile(const Workspace& workspace, const Path& source) const = 0;
};

}  // namespace Bake
