#include "bake/rules/AllRules.h"

#include "bake/rules/AtlasRule.h"
#include "bake/rules/CopyRule.h"
#include "bake/rules/RecordRule.h"

namespace Bake {

Rules AllRules() {
    Rules rules;
    rules.push_back(std::make_unique<AtlasRule>());
    rules.push_back(std::make_unique<CopyRule>());
    rules.push_back(std::make_unique<RecordRule>());
    return rules;
}

}  // namespace Bake
