#pragma once

#include "bake/pipeline/Rule.h"
#include "engine/assets/Node.h"

namespace Bake {

/// Reads YAML into a tree that remembers its lines. `file` only names the text in errors.
Engine::Node ParseYaml(const std::string& text, const Path& file);

/// Bakes each scene, template and record from "Name.yaml" to "Name.node", a binary form that is much quicker to read.
class RecordRule final : public FileRule {
public:
    bool Claims(const Path& source) const override;

private:
    Products BakeFile(const Workspace& workspace, const Path& source) const override;
};

}  // namespace Bake
