#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Bakes each folder of SVG sheets under Art/ into the atlas "Atlases/<folder name>": its record, and a texture and a
/// material for each page.
class AtlasRule final : public Rule {
public:
    bool Claims(const Path& source) const override;
    std::vector<Job> Plan(const Workspace& workspace, const std::vector<Path>& sources) const override;
};

}  // namespace Bake
