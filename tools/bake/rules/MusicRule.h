#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Makes a looping FLAC file of an ABC score. FLAC, because a lossy format would spoil the seam.
class MusicRule final : public FileRule {
public:
    bool Claims(const Path& source) const override;

private:
    Products BakeFile(const Workspace& workspace, const Path& source) const override;
};

}  // namespace Bake
