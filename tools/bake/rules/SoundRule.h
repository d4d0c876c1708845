#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Makes a WAV file of each recipe in a .sounds file, in that file's folder. The .instruments files serve them all.
class SoundRule final : public Rule {
public:
    bool Claims(const Path& source) const override;
    std::vector<Job> Plan(const Workspace& workspace, const std::vector<Path>& sources) const override;
};

}  // namespace Bake
