#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Joins Strings/*.yaml, where each key has its text in every language, into one table for each supported locale. It
/// fails on a key that is defined twice, a missing language, and a translation whose "{0}" holes differ from the first.
class StringsRule final : public Rule {
public:
    bool Claims(const Path& source) const override;
    std::vector<Job> Plan(const Workspace& workspace, const std::vector<Path>& sources) const override;
};

}  // namespace Bake
