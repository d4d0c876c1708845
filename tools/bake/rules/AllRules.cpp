#include "bake/rules/AllRules.h"

#include "bake/rules/AtlasRule.h"
#include "bake/rules/CopyRule.h"

namespace Bake {

Rules AllRules() {
    Rules rules;
    rules.push_back(std::make_unique<AtlasRule>());
    rules.push_back(std::make_unique<CopyRule>());
    return rules;
}

}  // namespace Bake
