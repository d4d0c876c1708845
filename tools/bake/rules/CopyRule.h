#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Copies the texts that the game reads as they are, after checking that each is UTF-8 and, if JSON or XML, parses.
class CopyRule final : public FileRule {
public:
    bool Claims(const Path& source) const override;

private:
    Products BakeFile(const Workspace& workspace, const Path& source) const override;
};

}  // namespace Bake
