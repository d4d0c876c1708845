#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Derives the tables of languages, countries and scripts from the iso-codes files that Configs/Localization/Codes.yaml
/// names, and the table of the world's areas from ICU.
class CodeTablesRule final : public FileRule {
public:
    bool Claims(const Path& source) const override { return source == "Configs/Localization/Codes.yaml"; }

private:
    Products BakeFile(const Workspace& workspace, const Path& source) const override;
};

}  // namespace Bake
